// glotovor_generar_logotipo: draws the publisher's logo, "logotipo.png".
//
//   glotovor_generar_logotipo <font.ttf> <out.png>
//
// A 600 × 600 picture on a transparent background: a warm ringed planet with a
// few sparkles, and under it the word "PEXLORA" in white heavy capitals with a
// soft shadow. It is made to be scaled down to 300 × 300 and shown on the
// splash screen's blue. Shapes are drawn from signed distances, so every edge
// is antialiased; the text comes from the given font through SDL_ttf.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int LADO = 600;
constexpr double PI = 3.14159265358979323846;

struct Rgb { double r, g, b; };

Rgb mezcla(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Premultiplied RGBA canvas in [0, 1], composited with "over".
class Lienzo {
public:
    Lienzo() : px_(static_cast<size_t>(LADO * LADO) * 4, 0.0) {}
    void pintar(int x, int y, Rgb c, double alfa) {
        if (alfa <= 0 || x < 0 || y < 0 || x >= LADO || y >= LADO) return;
        alfa = std::min(alfa, 1.0);
        double* p = &px_[(static_cast<size_t>(y) * LADO + static_cast<size_t>(x)) * 4];
        p[0] = c.r * alfa + p[0] * (1 - alfa);
        p[1] = c.g * alfa + p[1] * (1 - alfa);
        p[2] = c.b * alfa + p[2] * (1 - alfa);
        p[3] = alfa + p[3] * (1 - alfa);
    }
    // Calls f(x, y) for every pixel centre and paints what it returns.
    template <typename F>
    void cada_pixel(F f) {
        for (int y = 0; y < LADO; ++y)
            for (int x = 0; x < LADO; ++x) {
                double alfa = 0;
                const Rgb c = f(x + 0.5, y + 0.5, alfa);
                pintar(x, y, c, alfa);
            }
    }
    void guardar(const std::string& ruta) const {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, LADO, LADO, 32, SDL_PIXELFORMAT_RGBA32);
        if (!s) throw std::runtime_error(SDL_GetError());
        auto* dst = static_cast<Uint8*>(s->pixels);
        for (int y = 0; y < LADO; ++y)
            for (int x = 0; x < LADO; ++x) {
                const double* p = &px_[(static_cast<size_t>(y) * LADO + static_cast<size_t>(x)) * 4];
                Uint8* q = dst + y * s->pitch + x * 4;
                const double a = p[3];
                for (int k = 0; k < 3; ++k) q[k] = static_cast<Uint8>(std::lround(std::clamp(a > 0 ? p[k] / a : 0.0, 0.0, 1.0) * 255));
                q[3] = static_cast<Uint8>(std::lround(std::clamp(a, 0.0, 1.0) * 255));
            }
        const int r = IMG_SavePNG(s, ruta.c_str());
        SDL_FreeSurface(s);
        if (r != 0) throw std::runtime_error(std::string("IMG_SavePNG: ") + IMG_GetError());
    }
private:
    std::vector<double> px_;
};

// Coverage of a pixel by a shape whose signed distance (negative inside) is d.
double cobertura(double d) { return std::clamp(0.5 - d, 0.0, 1.0); }

// ---- The emblem ----------------------------------------------------------------

constexpr double CX = 300, CY = 232, RADIO = 148;                  // the planet
constexpr double ANILLO_RX = 246, ANILLO_RY = 60, ANILLO_GROSOR = 9;  // its ring, half thickness
const double INCLINACION = -18.0 * PI / 180.0;

// Ring point in its own frame: u along the long axis, v across (v > 0 is the near half).
void marco_anillo(double x, double y, double& u, double& v) {
    const double dx = x - CX, dy = y - CY;
    u = dx * std::cos(INCLINACION) + dy * std::sin(INCLINACION);
    v = -dx * std::sin(INCLINACION) + dy * std::cos(INCLINACION);
}

// Approximate signed distance to the ring band (the ellipse stroked thick).
double distancia_anillo(double x, double y) {
    double u, v;
    marco_anillo(x, y, u, v);
    const double a = u / ANILLO_RX, b = v / ANILLO_RY;
    const double f = std::sqrt(a * a + b * b);
    const double gu = u / (ANILLO_RX * ANILLO_RX), gv = v / (ANILLO_RY * ANILLO_RY);
    const double grad = std::sqrt(gu * gu + gv * gv) / std::max(f, 1e-9);
    return std::fabs((f - 1.0) / std::max(grad, 1e-9)) - ANILLO_GROSOR;
}

Rgb color_anillo(double x, double y) {
    double u, v;
    marco_anillo(x, y, u, v);
    return mezcla({0.80, 0.93, 1.0}, {1.0, 1.0, 1.0}, std::clamp(0.5 + u / (2 * ANILLO_RX), 0.0, 1.0));
}

double distancia_planeta(double x, double y) { return std::hypot(x - CX, y - CY) - RADIO; }

Rgb color_planeta(double x, double y) {
    const double nx = (x - CX) / RADIO, ny = (y - CY) / RADIO;
    const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    // Warm gradient from the upper left (gold) through orange to a deep pink.
    const double t = std::clamp((nx + ny) * 0.5 * 0.8 + 0.5, 0.0, 1.0);
    Rgb c = t < 0.5 ? mezcla({1.0, 0.86, 0.38}, {1.0, 0.52, 0.22}, t * 2) : mezcla({1.0, 0.52, 0.22}, {0.93, 0.20, 0.50}, t * 2 - 1);
    // Soft lighter bands along the ring's tilt, like a gas giant.
    double u, v;
    marco_anillo(x, y, u, v);
    const double banda = 0.5 + 0.5 * std::sin(v / RADIO * 7.0 + 0.6);
    c = mezcla(c, {1.0, 0.95, 0.85}, 0.10 * banda * banda);
    // Light from the upper left.
    const double lx = -0.5, ly = -0.6, lz = 0.62, ln = std::sqrt(lx * lx + ly * ly + lz * lz);
    const double luz = std::max(0.0, (nx * lx + ny * ly + nz * lz) / ln);
    const double sombra = 0.68 + 0.32 * luz;
    c = {c.r * sombra, c.g * sombra, c.b * sombra};
    const double brillo = std::pow(luz, 24.0) * 0.35;
    return mezcla(c, {1, 1, 1}, brillo);
}

// Four-pointed star: a pinched diamond, as a signed distance.
double distancia_destello(double x, double y, double cx, double cy, double r) {
    const double dx = std::fabs(x - cx) / r, dy = std::fabs(y - cy) / r;
    // Astroid-like curve |x|^p + |y|^p = 1 with p < 1 gives concave sides.
    constexpr double p = 0.55;
    const double f = std::pow(dx, p) + std::pow(dy, p);
    return (std::pow(f, 1.0 / p) - 1.0) * r * 0.35;
}

void dibujar_emblema(Lienzo& l) {
    const Rgb blanco{1, 1, 1};
    // The whole ring first: its far half shows where the planet does not cover it.
    l.cada_pixel([](double x, double y, double& a) { a = cobertura(distancia_anillo(x, y)); return color_anillo(x, y); });
    l.cada_pixel([](double x, double y, double& a) { a = cobertura(distancia_planeta(x, y)); return color_planeta(x, y); });
    // The near half's shadow on the planet, then the near half itself.
    l.cada_pixel([](double x, double y, double& a) {
        double u, v;
        marco_anillo(x, y - 14, u, v);
        a = v > 0 ? 0.28 * cobertura(distancia_anillo(x, y - 14) - 3) * cobertura(distancia_planeta(x, y)) : 0.0;
        return Rgb{0.25, 0.02, 0.18};
    });
    l.cada_pixel([](double x, double y, double& a) {
        double u, v;
        marco_anillo(x, y, u, v);
        a = v > 0 ? cobertura(distancia_anillo(x, y)) : 0.0;
        return color_anillo(x, y);
    });
    struct Destello { double x, y, r; };
    for (const Destello d : {Destello{478, 82, 34}, Destello{112, 118, 20}, Destello{530, 300, 14}})
        l.cada_pixel([&](double x, double y, double& a) { a = cobertura(distancia_destello(x, y, d.x, d.y, d.r)); return blanco; });
}

// ---- The word ------------------------------------------------------------------

// Alpha mask of the word, letter-spaced, centred on (cx, cy) and fitted to `ancho`.
std::vector<double> mascara_palabra(const std::string& fuente, const std::string& palabra, double cx, double cy, double ancho) {
    std::vector<double> m(static_cast<size_t>(LADO * LADO), 0.0);
    int tam = 120;
    TTF_Font* f = TTF_OpenFont(fuente.c_str(), tam);
    if (!f) throw std::runtime_error(std::string("TTF_OpenFont: ") + TTF_GetError());
    const int espacio = 10;  // extra px between letters at size 120
    auto medir = [&] {
        int total = 0;
        for (char ch : palabra) {
            int minx, maxx, miny, maxy, avance;
            if (TTF_GlyphMetrics(f, static_cast<Uint16>(ch), &minx, &maxx, &miny, &maxy, &avance) != 0)
                throw std::runtime_error(std::string("TTF_GlyphMetrics: ") + TTF_GetError());
            total += avance + espacio;
        }
        return total - espacio;
    };
    const double escala = ancho / medir();
    TTF_CloseFont(f);
    tam = static_cast<int>(std::floor(tam * escala));
    f = TTF_OpenFont(fuente.c_str(), tam);
    if (!f) throw std::runtime_error(std::string("TTF_OpenFont: ") + TTF_GetError());
    const int sep = static_cast<int>(std::lround(espacio * escala));
    int total = 0;
    for (char ch : palabra) {
        int minx, maxx, miny, maxy, avance;
        TTF_GlyphMetrics(f, static_cast<Uint16>(ch), &minx, &maxx, &miny, &maxy, &avance);
        total += avance + sep;
    }
    total -= sep;
    // Cap height: the top of the letters sits at ascent − maxy of a capital.
    int minx, maxx, miny, maxy, avance;
    TTF_GlyphMetrics(f, 'P', &minx, &maxx, &miny, &maxy, &avance);
    const int arriba = static_cast<int>(std::lround(cy)) - maxy / 2 - TTF_FontAscent(f) + maxy;
    int x = static_cast<int>(std::lround(cx - total / 2.0));
    for (char ch : palabra) {
        const char texto[2] = {ch, 0};
        SDL_Surface* g = TTF_RenderUTF8_Blended(f, texto, SDL_Color{255, 255, 255, 255});
        if (!g) throw std::runtime_error(std::string("TTF_RenderUTF8_Blended: ") + TTF_GetError());
        SDL_Surface* a = SDL_ConvertSurfaceFormat(g, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(g);
        if (!a) throw std::runtime_error(SDL_GetError());
        for (int yy = 0; yy < a->h; ++yy)
            for (int xx = 0; xx < a->w; ++xx) {
                const int px = x + xx, py = arriba + yy;
                if (px < 0 || py < 0 || px >= LADO || py >= LADO) continue;
                const Uint8 alfa = static_cast<const Uint8*>(a->pixels)[yy * a->pitch + xx * 4 + 3];
                double& d = m[static_cast<size_t>(py * LADO + px)];
                d = std::max(d, alfa / 255.0);
            }
        SDL_FreeSurface(a);
        TTF_GlyphMetrics(f, static_cast<Uint16>(ch), &minx, &maxx, &miny, &maxy, &avance);
        x += avance + sep;
    }
    TTF_CloseFont(f);
    return m;
}

// Box blur, run three times (close to a Gaussian).
std::vector<double> difuminar(std::vector<double> m, int radio) {
    std::vector<double> t(m.size());
    for (int pasada = 0; pasada < 3; ++pasada) {
        for (int eje = 0; eje < 2; ++eje) {
            for (int y = 0; y < LADO; ++y)
                for (int x = 0; x < LADO; ++x) {
                    double s = 0;
                    for (int k = -radio; k <= radio; ++k) {
                        const int xx = eje == 0 ? x + k : x, yy = eje == 0 ? y : y + k;
                        if (xx >= 0 && yy >= 0 && xx < LADO && yy < LADO) s += m[static_cast<size_t>(yy * LADO + xx)];
                    }
                    t[static_cast<size_t>(y * LADO + x)] = s / (2 * radio + 1);
                }
            m.swap(t);
        }
    }
    return m;
}

void dibujar_palabra(Lienzo& l, const std::string& fuente) {
    const auto letras = mascara_palabra(fuente, "PEXLORA", CX, 500, 500);
    const auto sombra = difuminar(letras, 3);
    constexpr int BAJADA = 6;
    for (int y = 0; y < LADO; ++y)
        for (int x = 0; x < LADO; ++x) {
            const int ys = y - BAJADA;
            if (ys >= 0) l.pintar(x, y, {0.0, 0.04, 0.18}, 0.45 * sombra[static_cast<size_t>(ys * LADO + x)]);
        }
    for (int y = 0; y < LADO; ++y)
        for (int x = 0; x < LADO; ++x) l.pintar(x, y, {1, 1, 1}, letras[static_cast<size_t>(y * LADO + x)]);
    // A thin warm underline accent, echoing the planet's colours.
    l.cada_pixel([](double x, double y, double& a) {
        const double dx = std::max(std::fabs(x - CX) - 70.0, 0.0), dy = std::fabs(y - 566.0);
        a = cobertura(std::hypot(dx, dy) - 4.0);
        return mezcla({1.0, 0.75, 0.30}, {0.95, 0.30, 0.50}, std::clamp((x - CX + 74) / 148, 0.0, 1.0));
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <font.ttf> <out.png>\n", argv[0]);
        return 2;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "TTF_Init: %s\n", TTF_GetError());
        return 1;
    }
    int estado = 0;
    try {
        Lienzo lienzo;
        dibujar_emblema(lienzo);
        dibujar_palabra(lienzo, argv[1]);
        lienzo.guardar(argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "logotipo: %s\n", e.what());
        estado = 1;
    }
    TTF_Quit();
    return estado;
}
