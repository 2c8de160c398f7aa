#include "platform/dibujo.h"
#include "platform/mezcla.h"
#include "platform/pixeles.h"
#include "platform/recorte.h"

#include "core/aritmetica.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// A surface being drawn on in one colour: it writes horizontal runs of pixels,
// clipped to the surface's clip rectangle. Coordinates are 64-bit so that no
// arithmetic on far-off shapes can overflow before the clip drops them.
class Lienzo {
public:
    Lienzo(SDL_Surface* s, Color c)
        : s_(s),
          bloqueo_(s),
          pixel_(SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a)),
          izq_(s->clip_rect.x),
          der_(int64_t{s->clip_rect.x} + s->clip_rect.w - 1),
          arriba_(s->clip_rect.y),
          abajo_(int64_t{s->clip_rect.y} + s->clip_rect.h - 1) {}

    int64_t arriba() const { return arriba_; }
    int64_t abajo() const { return abajo_; }
    int64_t izq() const { return izq_; }
    int64_t der() const { return der_; }

    // Pixels x0..x1 (both included) of row y.
    void tramo(int64_t y, int64_t x0, int64_t x1) {
        if (y < arriba_ || y > abajo_) return;
        x0 = std::max(x0, izq_);
        x1 = std::min(x1, der_);
        if (x0 > x1) return;
        if (s_->format->BytesPerPixel == 4) {
            auto* fila = fila_de_pixeles(s_, y);
            std::fill(fila + x0, fila + x1 + 1, pixel_);
        } else {
            SDL_Rect r{static_cast<int>(x0), static_cast<int>(y), static_cast<int>(x1 - x0 + 1), 1};
            if (SDL_FillRect(s_, &r, pixel_) != 0) fallo_sdl("SDL_FillRect");
        }
    }

    void punto(int64_t x, int64_t y) { tramo(y, x, x); }

private:
    SDL_Surface* s_;
    Bloqueo bloqueo_;
    Uint32 pixel_;
    int64_t izq_, der_, arriba_, abajo_;
};

// Whole square root, floor(sqrt(m)) for m >= 0.
int64_t raiz_entera(int64_t m) {
    auto r = static_cast<int64_t>(std::sqrt(static_cast<double>(m)));
    while (r > 0 && r * r > m) --r;
    while ((r + 1) * (r + 1) <= m) ++r;
    return r;
}

// A circle of whole radius R centred on a pixel corner, seen row by row: in the
// j-th row above or below the centre (j = 0 touches it) the covered pixels on one
// side number k, the largest k with (k - 1/2)^2 + (j + 1/2)^2 <= R^2. In whole
// numbers: (2k - 1)^2 + (2j + 1)^2 <= 4 R^2.
int64_t medio_ancho_circulo(int64_t radio, int64_t j) {
    const int64_t m = 4 * radio * radio - (2 * j + 1) * (2 * j + 1);
    if (m < 1) return 0;
    return (raiz_entera(m) + 1) / 2;
}

// A rectangle with corners rounded by quarter circles of radius `radio` (at most
// half the shorter side). A circle is the 2r x 2r case with radius r.
struct Redondeado {
    int64_t x, y, w, h, radio;

    Redondeado(int64_t x_, int64_t y_, int64_t w_, int64_t h_, int64_t radio_)
        : x(x_), y(y_), w(w_), h(h_), radio(std::clamp<int64_t>(radio_, 0, std::min(w_, h_) / 2)) {}

    bool vacio() const { return w <= 0 || h <= 0; }

    // The covered run of row `fila`, or false when the row misses the shape.
    bool tramo(int64_t fila, int64_t& x0, int64_t& x1) const {
        if (vacio() || fila < y || fila >= y + h) return false;
        const int64_t t = fila - y;
        int64_t hueco = 0;
        if (t < radio) {
            hueco = radio - medio_ancho_circulo(radio, radio - 1 - t);
        } else if (t >= h - radio) {
            hueco = radio - medio_ancho_circulo(radio, t - (h - radio));
        }
        x0 = x + hueco;
        x1 = x + w - 1 - hueco;
        return x0 <= x1;
    }
};

// Fills `fuera`, or with grosor > 0 only the ring between it and the same shape
// moved `grosor` pixels inwards on every side.
void rellenar_redondeado(Lienzo& l, const Redondeado& fuera, int64_t grosor) {
    if (fuera.vacio()) return;
    const Redondeado dentro(fuera.x + grosor, fuera.y + grosor, fuera.w - 2 * grosor,
                            fuera.h - 2 * grosor, fuera.radio - grosor);
    const bool hueco = grosor > 0 && !dentro.vacio();
    const int64_t fila0 = std::max(fuera.y, l.arriba());
    const int64_t fila1 = std::min(fuera.y + fuera.h - 1, l.abajo());
    for (int64_t fila = fila0; fila <= fila1; ++fila) {
        int64_t a0, a1;
        if (!fuera.tramo(fila, a0, a1)) continue;
        int64_t b0, b1;
        if (hueco && dentro.tramo(fila, b0, b1)) {
            l.tramo(fila, a0, b0 - 1);
            l.tramo(fila, b1 + 1, a1);
        } else {
            l.tramo(fila, a0, a1);
        }
    }
}

// The circle of whole centre and radius as the 2r x 2r rounded square.
Redondeado circulo_de(double cx, double cy, double radio) {
    const int64_t x = a_px(cx), y = a_px(cy), r = a_px(radio);
    if (r <= 0) return Redondeado(0, 0, 0, 0, 0);
    return Redondeado(x - r, y - r, 2 * r, 2 * r, r);
}

// A real coordinate kept as it is, unless it is not finite or too large to mean
// anything on a surface: then it goes off-surface, as a_px sends it.
double coordenada_real(double v) {
    constexpr double limite = static_cast<double>(1 << 28);
    if (!std::isfinite(v) || v >= limite || v <= -limite) return FUERA_DE_SUPERFICIE;
    return v;
}

// Scanline fill by pixel centres with the non-zero winding rule. A centre on an
// edge counts when the edge is a top or left one (rows sample y in [top, bottom),
// runs sample x in [left, right)), so shapes that share an edge never overlap.
void rellenar_poligono(Lienzo& l, const std::vector<Punto>& v) {
    const size_t n = v.size();
    if (n < 3) return;
    double ymin = v[0].y, ymax = v[0].y;
    for (const Punto& p : v) {
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    const int64_t fila0 = std::max(static_cast<int64_t>(std::ceil(ymin - 0.5)), l.arriba());
    const int64_t fila1 = std::min(static_cast<int64_t>(std::ceil(ymax - 0.5)) - 1, l.abajo());

    struct Cruce {
        double x;
        int sentido;
    };
    std::vector<Cruce> cruces;
    cruces.reserve(n);
    for (int64_t fila = fila0; fila <= fila1; ++fila) {
        const double yc = static_cast<double>(fila) + 0.5;
        cruces.clear();
        for (size_t i = 0; i < n; ++i) {
            const Punto& p = v[i];
            const Punto& q = v[(i + 1) % n];
            int sentido;
            if (p.y <= yc && yc < q.y) {
                sentido = 1;
            } else if (q.y <= yc && yc < p.y) {
                sentido = -1;
            } else {
                continue;
            }
            cruces.push_back({p.x + (yc - p.y) * (q.x - p.x) / (q.y - p.y), sentido});
        }
        std::sort(cruces.begin(), cruces.end(),
                  [](const Cruce& a, const Cruce& b) { return a.x < b.x; });
        int vueltas = 0;
        for (size_t i = 0; i + 1 < cruces.size(); ++i) {
            vueltas += cruces[i].sentido;
            if (vueltas == 0) continue;
            // Columns whose centre x + 0.5 lies in [cruces[i].x, cruces[i + 1].x).
            const double xa = std::max(cruces[i].x - 0.5, static_cast<double>(l.izq() - 1));
            const double xb = std::min(cruces[i + 1].x - 0.5, static_cast<double>(l.der() + 1));
            l.tramo(fila, static_cast<int64_t>(std::ceil(xa)), static_cast<int64_t>(std::ceil(xb)) - 1);
        }
    }
}

// One-pixel line between whole points: step by step along the longer axis, the
// other coordinate is the start's plus the exact slope's offset rounded to the
// nearest pixel (a tie goes away from the start). Only the steps that fall inside
// the clip are visited, so far-off ends cost nothing.
void linea_fina(Lienzo& l, int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    const int64_t dx = x1 - x0, dy = y1 - y0;
    const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const int64_t sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    const bool horizontal = adx >= ady;
    const int64_t largo = horizontal ? adx : ady;    // steps along the longer axis
    const int64_t corto = horizontal ? ady : adx;
    const int64_t m0 = horizontal ? x0 : y0, n0 = horizontal ? y0 : x0;
    const int64_t sm = horizontal ? sx : sy, sn = horizontal ? sy : sx;
    const int64_t lo = horizontal ? l.izq() : l.arriba();
    const int64_t hi = horizontal ? l.der() : l.abajo();
    // Steps i in [0, largo] with m0 + sm * i inside [lo, hi].
    int64_t i0 = sm > 0 ? lo - m0 : m0 - hi;
    int64_t i1 = sm > 0 ? hi - m0 : m0 - lo;
    i0 = std::max<int64_t>(i0, 0);
    i1 = std::min(i1, largo);
    for (int64_t i = i0; i <= i1; ++i) {
        const int64_t desvio = largo == 0 ? 0 : (2 * i * corto + largo) / (2 * largo);
        const int64_t m = m0 + sm * i, nn = n0 + sn * desvio;
        if (horizontal) {
            l.punto(m, nn);
        } else {
            l.punto(nn, m);
        }
    }
}

}  // namespace

void poner_pixel(SDL_Surface* s, int x, int y, Color c) {
    Lienzo l(s, c);
    l.punto(x, y);
}

Color leer_pixel(SDL_Surface* s, int x, int y) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return Color{0, 0, 0, 0};
    Bloqueo bloqueo(s);
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + int64_t{y} * s->pitch +
                     int64_t{x} * s->format->BytesPerPixel;
    Uint32 valor = 0;
    switch (s->format->BytesPerPixel) {
        case 1: valor = *p; break;
        case 2: { Uint16 v16; std::memcpy(&v16, p, 2); valor = v16; break; }
        case 3:
            valor = SDL_BYTEORDER == SDL_BIG_ENDIAN ? (Uint32{p[0]} << 16) | (Uint32{p[1]} << 8) | p[2]
                                                    : Uint32{p[0]} | (Uint32{p[1]} << 8) | (Uint32{p[2]} << 16);
            break;
        default: std::memcpy(&valor, p, 4); break;
    }
    Color c;
    SDL_GetRGBA(valor, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

SDL_Rect rect_real(double x, double y, double w, double h) {
    return SDL_Rect{a_px(x), a_px(y), a_px(w), a_px(h)};
}

void rellenar(SDL_Surface* s, Color c) {
    Bloqueo bloqueo(s);
    if (SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a)) != 0)
        fallo_sdl("SDL_FillRect");
}

void rellenar_rect(SDL_Surface* s, const SDL_Rect& r, Color c) {
    Lienzo l(s, c);
    rellenar_redondeado(l, Redondeado(r.x, r.y, r.w, r.h, 0), 0);
}

void circulo_relleno(SDL_Surface* s, double cx, double cy, double radio, Color c) {
    Lienzo l(s, c);
    rellenar_redondeado(l, circulo_de(cx, cy, radio), 0);
}

void circulo(SDL_Surface* s, double cx, double cy, double radio, Color c, int ancho) {
    Lienzo l(s, c);
    rellenar_redondeado(l, circulo_de(cx, cy, radio), std::max(ancho, 0));
}

void poligono_relleno(SDL_Surface* s, const std::vector<Punto>& vertices, Color c) {
    std::vector<Punto> enteros;
    enteros.reserve(vertices.size());
    for (const Punto& p : vertices) enteros.push_back({double(a_px(p.x)), double(a_px(p.y))});
    Lienzo l(s, c);
    rellenar_poligono(l, enteros);
}

void poligono_relleno_real(SDL_Surface* s, const std::vector<Punto>& vertices, Color c) {
    std::vector<Punto> reales;
    reales.reserve(vertices.size());
    for (const Punto& p : vertices) reales.push_back({coordenada_real(p.x), coordenada_real(p.y)});
    Lienzo l(s, c);
    rellenar_poligono(l, reales);
}

void linea(SDL_Surface* s, Punto a, Punto b, Color c, int ancho) {
    if (ancho <= 0) return;
    Lienzo l(s, c);
    if (ancho == 1) {
        linea_fina(l, a_px(a.x), a_px(a.y), a_px(b.x), a_px(b.y));
        return;
    }
    a = {coordenada_real(a.x), coordenada_real(a.y)};
    b = {coordenada_real(b.x), coordenada_real(b.y)};
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double largo = std::hypot(dx, dy);
    if (largo == 0.0) return;
    // Half the width along the unit normal of the segment.
    const double nx = -dy / largo * (ancho / 2.0), ny = dx / largo * (ancho / 2.0);
    rellenar_poligono(l, {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny},
                          {a.x - nx, a.y - ny}});
}

void rectangulo(SDL_Surface* s, const SDL_Rect& r, Color c, int ancho, int radio_borde) {
    if (ancho < 0) return;
    Lienzo l(s, c);
    rellenar_redondeado(l, Redondeado(r.x, r.y, r.w, r.h, radio_borde), ancho);
}

bool blit_sin_ajustes(SDL_Surface* s, SDL_BlendMode modo) {
    SDL_BlendMode propio;
    Uint8 r, g, b, alfa;
    Uint32 clave;
    SDL_GetSurfaceBlendMode(s, &propio);
    SDL_GetSurfaceColorMod(s, &r, &g, &b);
    SDL_GetSurfaceAlphaMod(s, &alfa);
    return propio == modo && r == 255 && g == 255 && b == 255 && alfa == 255 && SDL_GetColorKey(s, &clave) != 0;
}

namespace {

// The blit of `src` at (x, y) clipped to the target's clip rectangle, as SDL clips,
// each row drawn by `fila(source pixels, target pixels, count)`.
template <typename Fila>
void por_filas(SDL_Surface* src, SDL_Surface* dst, int x, int y, Fila fila) {
    const Visible v = parte_visible(dst, x, y, src->w, src->h);
    for (int f = v.y0; f < v.y1; ++f)
        fila(fila_de_pixeles(src, int64_t{f} - y) + (v.x0 - x), fila_de_pixeles(dst, f) + v.x0, v.x1 - v.x0);
}

}  // namespace

void blit(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    // Far-off positions draw nothing; SDL's own clipping would overflow on them.
    constexpr int lejos = 1 << 29;
    if (x >= lejos || y >= lejos || x <= -lejos || y <= -lejos) return;
    if (src && dst && mezcla_propia(src, dst)) {
        por_filas(src, dst, x, y, mezclar_fila);
        return;
    }
    // Rows copied with ordinary stores, unlike SDL's copy, which streams past the
    // cache: whatever is drawn next over the copy finds it there. A copy as large
    // as a whole display would only push everything else out of the cache, and is
    // mostly the finished frame going out, so it is left to SDL.
    constexpr int64_t copia_por_la_cache = int64_t{1} << 20;
    if (src && dst && copia_tal_cual(src, dst) && int64_t{src->w} * src->h <= copia_por_la_cache) {
        por_filas(src, dst, x, y, [](const Uint32* s, Uint32* d, int n) { std::memcpy(d, s, 4 * size_t(n)); });
        return;
    }
    SDL_Rect destino{x, y, 0, 0};
    if (SDL_BlitSurface(src, nullptr, dst, &destino) < 0) fallo_sdl("SDL_BlitSurface");
}
