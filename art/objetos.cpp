// The edible objects' pictures: a shadow, the body and a highlight, every measure
// taken from the radius. Each picture is drawn once, when its object is made.
#include "art/objetos.h"

#include "core/aritmetica.h"
#include "core/constantes.h"
#include "platform/costuras.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double PI = std::numbers::pi;

// Black at alpha 60: the shadow every shape casts 3 px right and 3 px down.
constexpr Color SOMBRA{0, 0, 0, 60};
constexpr Color NEGRO{0, 0, 0, 255};
constexpr int DESPLAZAMIENTO_SOMBRA = 3;

constexpr std::array<Color, 6> PALETA{{
    {255, 128, 64, 255},
    {255, 80, 80, 255},
    {80, 200, 120, 255},
    {80, 160, 255, 255},
    {220, 220, 80, 255},
    {200, 100, 200, 255},
}};

// What every recipe draws with.
struct Lienzo {
    SDL_Surface* surf;
    double r;       // radius_px
    int cx, cy;     // picture centre, whole pixels
    Color cuerpo;   // body colour, opaque
    Color luz;      // highlight colour
};

// A rectangle from real values, each of the four cut toward zero on its own.
SDL_Rect rect_de(double x, double y, double w, double h) {
    return SDL_Rect{a_px(x), a_px(y), a_px(w), a_px(h)};
}

SDL_Rect movido(SDL_Rect r, int dx, int dy) {
    r.x += dx;
    r.y += dy;
    return r;
}

// The shadow outline: every vertex 3 px right and down.
std::vector<Punto> puntos_sombra(const std::vector<Punto>& pts) {
    std::vector<Punto> res;
    res.reserve(pts.size());
    for (const Punto& p : pts) res.push_back({p.x + DESPLAZAMIENTO_SOMBRA, p.y + DESPLAZAMIENTO_SOMBRA});
    return res;
}

// The highlight outline: the body shrunk to 40 % about the picture centre, then
// moved 0.4 × radius up and to the left.
std::vector<Punto> puntos_luz(const Lienzo& l, const std::vector<Punto>& pts) {
    std::vector<Punto> res;
    res.reserve(pts.size());
    for (const Punto& p : pts) {
        res.push_back({l.cx + (p.x - l.cx) * 0.4 - l.r * 0.4, l.cy + (p.y - l.cy) * 0.4 - l.r * 0.4});
    }
    return res;
}

// Shadow, body and highlight of a polygon outline.
void poligono_con_sombra_y_luz(const Lienzo& l, const std::vector<Punto>& pts) {
    poligono_relleno(l.surf, puntos_sombra(pts), SOMBRA);
    poligono_relleno(l.surf, pts, l.cuerpo);
    poligono_relleno(l.surf, puntos_luz(l, pts), l.luz);
}

void dibujar_circulo(const Lienzo& l) {
    const int radio = a_px(l.r);
    circulo_relleno(l.surf, l.cx + DESPLAZAMIENTO_SOMBRA, l.cy + DESPLAZAMIENTO_SOMBRA, radio, SOMBRA);
    circulo_relleno(l.surf, l.cx, l.cy, radio, l.cuerpo);
    circulo_relleno(l.surf, a_px(l.cx - l.r * 0.4), a_px(l.cy - l.r * 0.4), a_px(l.r * 0.4), l.luz);
}

void dibujar_cuadrado(const Lienzo& l) {
    const double s = l.r * 2;
    const SDL_Rect rect = rect_de(l.cx - l.r, l.cy - l.r, s, s);
    rellenar_rect(l.surf, movido(rect, DESPLAZAMIENTO_SOMBRA, DESPLAZAMIENTO_SOMBRA), SOMBRA);
    rellenar_rect(l.surf, rect, l.cuerpo);
    const int margen = a_px(s * 0.15);
    const int lado_luz = a_px(s * 0.45);
    rellenar_rect(l.surf, SDL_Rect{rect.x + margen, rect.y + margen, lado_luz, lado_luz}, l.luz);
}

void dibujar_rombo(const Lienzo& l) {
    poligono_con_sombra_y_luz(l, {{double(l.cx), l.cy - l.r},
                                  {l.cx + l.r, double(l.cy)},
                                  {double(l.cx), l.cy + l.r},
                                  {l.cx - l.r, double(l.cy)}});
}

// Five points at the full radius and five inner corners at half of it, the first
// point straight to the right of the centre.
void dibujar_estrella(const Lienzo& l) {
    std::vector<Punto> pts;
    for (int i = 0; i < 10; ++i) {
        const double ang = i * PI / 5;
        const double r = (i % 2 == 0) ? l.r : l.r * 0.5;
        pts.push_back({l.cx + std::cos(ang) * r, l.cy + std::sin(ang) * r});
    }
    poligono_con_sombra_y_luz(l, pts);
}

void dibujar_hexagono(const Lienzo& l) {
    std::vector<Punto> pts;
    for (int i = 0; i < 6; ++i) {
        const double ang = 2 * PI * i / 6;
        pts.push_back({l.cx + std::cos(ang) * l.r, l.cy + std::sin(ang) * l.r});
    }
    poligono_con_sombra_y_luz(l, pts);
}

// A car seen from the side: a body 2r × r on the centre, a cabin in the
// highlight colour standing on it, a highlight disc and two black wheels.
void dibujar_coche(const Lienzo& l) {
    const double ancho = l.r * 2.0;
    const double alto = l.r * 1.0;
    const double cabina_alt = alto * 0.6;

    const SDL_Rect cuerpo = rect_de(l.cx - ancho / 2, l.cy - alto / 2, ancho, alto);
    rellenar_rect(l.surf, movido(cuerpo, DESPLAZAMIENTO_SOMBRA, DESPLAZAMIENTO_SOMBRA), SOMBRA);
    rellenar_rect(l.surf, cuerpo, l.cuerpo);

    const SDL_Rect cabina =
        rect_de(l.cx - ancho * 0.25, (l.cy - alto / 2) - cabina_alt, ancho * 0.5, cabina_alt);
    rellenar_rect(l.surf, cabina, l.luz);
    circulo_relleno(l.surf, a_px(l.cx - l.r * 0.5), a_px(l.cy - l.r * 0.4), a_px(l.r * 0.4), l.luz);

    dibujar_oval(l.surf, {l.cx - ancho * 0.35, l.cy + alto / 2}, alto * 0.18, alto * 0.22, NEGRO);
    dibujar_oval(l.surf, {l.cx + ancho * 0.35, l.cy + alto / 2}, alto * 0.18, alto * 0.22, NEGRO);
}

// A locomotive seen from the side: the shadow of its whole box, a seven-corner
// profile with a sloping roof, a black chimney and three black wheels.
void dibujar_locomotora(const Lienzo& l) {
    const double ancho = l.r * 2.2;
    const double alto = l.r * 1.4;

    const SDL_Rect cuerpo = rect_de(l.cx - ancho / 2, l.cy - alto / 2, ancho, alto);
    rellenar_rect(l.surf, movido(cuerpo, DESPLAZAMIENTO_SOMBRA, DESPLAZAMIENTO_SOMBRA), SOMBRA);

    const std::vector<Punto> pts{
        {l.cx - ancho * 0.5, l.cy + alto * 0.5},  // bottom left
        {l.cx - ancho * 0.5, l.cy - alto * 0.1},  // top of the left side
        {l.cx - ancho * 0.1, l.cy - alto * 0.3},  // left end of the roof
        {l.cx + ancho * 0.2, l.cy - alto * 0.3},  // right end of the roof
        {l.cx + ancho * 0.4, l.cy - alto * 0.1},  // foot of the right slope
        {l.cx + ancho * 0.5, l.cy - alto * 0.1},  // top of the right side
        {l.cx + ancho * 0.5, l.cy + alto * 0.5},  // bottom right
    };
    poligono_con_sombra_y_luz(l, pts);

    const SDL_Rect chim =
        rect_de(l.cx - ancho * 0.35, (l.cy - alto * 0.3) - l.r * 0.6, l.r * 0.3, l.r * 0.6);
    rellenar_rect(l.surf, chim, NEGRO);

    for (int i = -1; i <= 1; ++i) {
        dibujar_oval(l.surf, {l.cx + ancho * 0.3 * i, l.cy + alto * 0.45}, alto * 0.22, alto * 0.22,
                     NEGRO);
    }
}

}  // namespace

Color color_luz(Color base) {
    const auto canal = [](Uint8 c) { return static_cast<Uint8>(std::min<int64_t>(255, truncar(c * 1.4))); };
    return Color{canal(base.r), canal(base.g), canal(base.b), 255};
}

void dibujar_oval(SDL_Surface* surface, Punto centro, double rx, double ry, Color color, int steps) {
    std::vector<Punto> pts;
    pts.reserve(static_cast<size_t>(std::max(steps, 0)));
    for (int i = 0; i < steps; ++i) {
        const double ang = 2 * PI * i / steps;
        pts.push_back({centro.x + std::cos(ang) * rx, centro.y + std::sin(ang) * ry});
    }
    poligono_relleno(surface, pts, color);
}

Superficie generar_superficie_edible(int forma, double radius_px, Color color_base) {
    const int size = static_cast<int>(truncar(radius_px * 3));
    Superficie surf = crear_superficie_alfa(size, size);
    const int centro = static_cast<int>(div_piso(int64_t{size}, int64_t{2}));
    const Lienzo l{surf.get(), radius_px, centro, centro,
                   Color{color_base.r, color_base.g, color_base.b, 255}, color_luz(color_base)};

    switch (forma) {
        case FORMA_CIRCULO: dibujar_circulo(l); break;
        case FORMA_CUADRADO: dibujar_cuadrado(l); break;
        case FORMA_ROMBO: dibujar_rombo(l); break;
        case FORMA_ESTRELLA: dibujar_estrella(l); break;
        case FORMA_HEXAGONO: dibujar_hexagono(l); break;
        case FORMA_COCHE: dibujar_coche(l); break;
        case FORMA_LOCOMOTORA: dibujar_locomotora(l); break;
        default: break;  // an unknown code leaves the picture transparent
    }
    return surf;
}

int random_forma() {
    static constexpr std::array<int, 7> FORMAS{FORMA_CIRCULO,  FORMA_CUADRADO, FORMA_ROMBO,
                                               FORMA_ESTRELLA, FORMA_HEXAGONO, FORMA_COCHE,
                                               FORMA_LOCOMOTORA};
    return FORMAS[static_cast<size_t>(azar().entero(0, static_cast<int64_t>(FORMAS.size()) - 1))];
}

Color random_color() {
    return PALETA[static_cast<size_t>(azar().entero(0, static_cast<int64_t>(PALETA.size()) - 1))];
}
