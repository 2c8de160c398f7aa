#pragma once
// Shared ground for the tests: the media layer is started once for the whole run
// (dummy video and audio drivers), and PruebaConEstado gives each test a fresh
// game-state record, seeded randomness and, on request, a display. Also the one
// flip counter and the pixel probes every test reads pictures with.
#include "core/estado_global.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "tests/sonidos_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>

// Colours print as (r, g, b, a) in every failed expectation.
inline std::ostream& operator<<(std::ostream& o, const Color& c) {
    return o << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

// Opens an 880 × 576 window (dummy driver) as G.ventana / G.screen, and the two
// off-screen surfaces surface_game and surface_hud.
void preparar_pantalla_de_prueba(int w = VENTANA_W, int h = VENTANA_H);

// Counts display flips while it lives, running `al_voltear` (given the number of
// flips before it: 0 at the first) at each one, while the frame is shown. Counters
// nest: an inner one counts its own flips and hands each on to the one it
// replaced, which it puts back when it ends. The outermost one stands in for the
// real flip: nothing reaches the window while a counter lives.
struct Volteos {
    int n = 0;
    std::function<void(int)> f;
    explicit Volteos(std::function<void(int)> al_voltear = nullptr)
        : f(std::move(al_voltear)), previo_(std::move(costuras().voltear)) {
        costuras().voltear = [this] {
            if (f) f(n);
            ++n;
            if (previo_) previo_();
        };
    }
    ~Volteos() { costuras().voltear = std::move(previo_); }
    Volteos(const Volteos&) = delete;
    Volteos& operator=(const Volteos&) = delete;

private:
    std::function<void()> previo_;
};

// ---- pixels ------------------------------------------------------------------------

// Pixels of exactly colour `c` (alpha ignored) inside `r`.
inline int contar_color(SDL_Surface* s, const SDL_Rect& r, Color c) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const Color p = leer_pixel(s, x, y);
            n += p.r == c.r && p.g == c.g && p.b == c.b;
        }
    return n;
}

// The smallest rectangle inside `r` holding every pixel of colour `c` whose alpha
// is at least `alfa_minima` (w = h = 0 when there is none). On an opaque display
// every pixel qualifies; on a picture with alpha, 255 keeps its solid pixels only.
inline SDL_Rect caja_de_color(SDL_Surface* s, const SDL_Rect& r, Color c, int alfa_minima = 1) {
    int x0 = r.x + r.w, y0 = r.y + r.h, x1 = -1, y1 = -1;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const Color p = leer_pixel(s, x, y);
            if (p.r != c.r || p.g != c.g || p.b != c.b || p.a < alfa_minima) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    if (x1 < 0) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

inline bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
inline std::ostream& operator<<(std::ostream& o, const SDL_Rect& r) {
    return o << "{" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << "}";
}

// The brightest pixel (by the sum of its channels) inside `r`.
inline Color mas_brillante(SDL_Surface* s, const SDL_Rect& r) {
    Color mejor{0, 0, 0, 255};
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const Color c = leer_pixel(s, x, y);
            if (c.r + c.g + c.b > mejor.r + mejor.g + mejor.b) mejor = c;
        }
    return mejor;
}

// Both surfaces hold the same colour and alpha everywhere; otherwise the failure
// says how many pixels differ and where the first one is.
inline ::testing::AssertionResult mismos_pixeles(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h)
        return ::testing::AssertionFailure() << "sizes differ: " << a->w << " x " << a->h << " vs " << b->w << " x "
                                             << b->h;
    int distintos = 0, x0 = 0, y0 = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            if (!(leer_pixel(a, x, y) == leer_pixel(b, x, y)) && distintos++ == 0) x0 = x, y0 = y;
    if (distintos == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << distintos << " pixels differ, the first at (" << x0 << ", " << y0
                                         << "): " << leer_pixel(a, x0, y0) << " vs " << leer_pixel(b, x0, y0);
}

// An opaque w × h surface of one colour, a target to draw on.
inline Superficie lienzo(int w, int h, Color c) {
    Superficie s = crear_superficie_opaca(w, h);
    rellenar(s.get(), c);
    return s;
}

// A copy of a surface as it is now, in its own format (the display's included).
inline Superficie copia(SDL_Surface* s) {
    return Superficie(exigir(SDL_ConvertSurface(s, s->format, 0), "SDL_ConvertSurface"));
}

// `texto` rendered with `fuente` at the pixel size `tam` in `color` shows on `s` with
// its top-left corner at (x, y): where its own picture is fully opaque, `s` has the
// text's colour; where it is fully transparent, `s` has what `fondo` says for that
// place (unchecked without `fondo`). What falls outside `s` is cut, as a blit cuts it.
inline ::testing::AssertionResult texto_en(SDL_Surface* s, int x, int y, const char* fuente, int tam,
                                           const std::string& texto, Color color,
                                           const std::function<Color(int, int)>& fondo = nullptr) {
    Fuente f = abrir_fuente(fuente, tam);
    Superficie pic = render_texto(f.get(), texto, color);
    int solidos = 0;
    for (int j = 0; j < pic->h; ++j)
        for (int i = 0; i < pic->w; ++i) {
            const int a = leer_pixel(pic.get(), i, j).a, px = x + i, py = y + j;
            if ((a != 0 && a != 255) || (a == 0 && !fondo) || px < 0 || py < 0 || px >= s->w || py >= s->h)
                continue;
            const Color esperado = a == 255 ? Color{color.r, color.g, color.b, 255} : fondo(px, py);
            solidos += a == 255;
            const Color visto = leer_pixel(s, px, py);
            if (visto.r != esperado.r || visto.g != esperado.g || visto.b != esperado.b)
                return ::testing::AssertionFailure() << "\"" << texto << "\" at (" << px << ", " << py
                                                     << "): " << visto << ", expected " << esperado;
        }
    if (solidos == 0) return ::testing::AssertionFailure() << "\"" << texto << "\" has no solid pixel there";
    return ::testing::AssertionSuccess();
}

// The width of `texto`'s picture with `fuente` at the pixel size `tam`.
inline int ancho_de_texto(const char* fuente, int tam, const std::string& texto) {
    Fuente f = abrir_fuente(fuente, tam);
    return render_texto(f.get(), texto, Color{255, 255, 255})->w;
}

class PruebaConEstado : public ::testing::Test {
protected:
    void SetUp() override {
        reiniciar_estado();
        azar().sembrar(12345);
        azar_sonido().sembrar(678);
    }
    void TearDown() override { reiniciar_estado(); }
};

// ---------------------------------------------------------------- object placement
#include "world/mundo.h"

// An empty w × h map: an empty grid and no objects.
inline void mapa_vacio(int w, int h) {
    G.MAPW = w;
    G.MAPH = h;
    G.MAPA = Mapa(w, h);
    G.ENTIDADES.clear();
}

// An object of kind `id` appended to the list and marked on the grid, its
// top-left corner on tile (tx, ty).
inline Entidad& poner_objeto(int id, int tx, int ty, int w = 1, int h = 1) {
    G.ENTIDADES.push_back(std::make_unique<Entidad>(id, tx, ty, w, h));
    marcar_entidad(*G.ENTIDADES.back());
    return *G.ENTIDADES.back();
}

// `e` given `imagen` as its picture (objects placed above have none), for tests
// that draw it: con_imagen(poner_objeto(3, 10, 5), picture).
inline Entidad& con_imagen(Entidad& e, Superficie imagen) {
    e.surface = std::move(imagen);
    return e;
}

// A 1 × 1 object of kind `id` appended to the list but left off the grid, its
// top-left corner at world px (px, py): for actors that look at the list only.
inline Entidad& objeto_suelto_en_px(int id, double px, double py) {
    G.ENTIDADES.push_back(std::make_unique<Entidad>(id, 0, 0, 1, 1));
    Entidad& e = *G.ENTIDADES.back();
    e.x = px / TILE_SIZE;
    e.y = py / TILE_SIZE;
    return e;
}
