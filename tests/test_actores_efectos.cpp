// The capture's plus sign and the burst around the player's hole.
#include "actors/efectos.h"
#include "platform/dibujo.h"
#include "render/presentacion.h"
#include "tests/azar_guionizado.h"
#include "tests/entorno.h"
#include "tests/guion.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr Color FONDO{0, 0, 100};
constexpr Color AMARILLO{255, 255, 0};

class PruebaEfectos : public PruebaConPantalla {
protected:
    void SetUp() override {
        PruebaConPantalla::SetUp();
        G.MX = 48.0;
        G.MY = 52.0;
        G.zoom_factor = 1.0;
        rellenar(G.screen, FONDO);
    }
    static Color en(int x, int y) { return leer_pixel(G.screen, x, y); }
    RelojFalso reloj;
};

TEST_F(PruebaEfectos, PopCreceSeisPasosSobreElPuntoMapeado) {
    // (1548, 1548) lies at (396, 300) on the display.
    const int64_t t0 = reloj.ahora();
    Volteos volteos([](int i) {
        const int h = 5 + i;
        EXPECT_EQ(en(396 - h, 300), AMARILLO) << "step " << i;
        EXPECT_EQ(en(396, 300 - h), AMARILLO) << "step " << i;
        EXPECT_NE(en(396 - h - 2, 300), AMARILLO) << "step " << i;
        EXPECT_NE(en(396, 300 - h - 2), AMARILLO) << "step " << i;
    });
    animacion_pop(1548, 1548);
    EXPECT_EQ(volteos.n, 6);
    EXPECT_EQ(reloj.ahora() - t0, 6 * 40);
    // The last plus sign stays: 21 px across each way.
    EXPECT_EQ(en(396, 300), AMARILLO);
    EXPECT_EQ(en(386, 300), AMARILLO);
    EXPECT_EQ(en(405, 300), AMARILLO);
    EXPECT_EQ(en(396, 290), AMARILLO);
    EXPECT_EQ(en(396, 309), AMARILLO);
    EXPECT_EQ(en(383, 300), FONDO);
    EXPECT_EQ(en(409, 300), FONDO);
    EXPECT_EQ(en(390, 294), FONDO);
    // Strokes 2 px thick: rows 299 and 300 across, columns 395 and 396 down.
    for (int y : {298, 299, 300, 301}) EXPECT_EQ(en(390, y) == AMARILLO, y == 299 || y == 300) << "row " << y;
    for (int x : {394, 395, 396, 397}) EXPECT_EQ(en(x, 294) == AMARILLO, x == 395 || x == 396) << "column " << x;
}

TEST_F(PruebaEfectos, PopFueraDeLaPantallaNoPintaPeroTardaLoMismo) {
    G.zoom_factor = 2.0;  // (792, 600): below the 576-px window
    const int64_t t0 = reloj.ahora();
    Volteos volteos;
    animacion_pop(1548, 1548);
    EXPECT_EQ(volteos.n, 6);
    EXPECT_EQ(reloj.ahora() - t0, 240);
    for (int y = 0; y < G.screen->h; y += 3)
        for (int x = 0; x < G.screen->w; x += 3) ASSERT_EQ(en(x, y), FONDO) << x << "," << y;
}

TEST_F(PruebaEfectos, PopEnPantallaCompletaSigueLaColocacionDelCampo) {
    preparar_pantalla_de_prueba(1024, 768);
    G.fullscreen = true;
    rellenar(G.screen, FONDO);
    const auto [sx, sy] = punto_a_ventana(1548, 1548);
    ASSERT_NE(std::pair(sx, sy), std::pair(396, 300));  // the play field is scaled and moved
    Volteos volteos;
    animacion_pop(1548, 1548);
    EXPECT_EQ(en(sx, sy), AMARILLO);
    EXPECT_EQ(en(sx - 10, sy), AMARILLO);  // strokes stay 10 px long at any scale
    EXPECT_EQ(en(sx - 13, sy), FONDO);
    EXPECT_EQ(en(sx, sy + 9), AMARILLO);
    EXPECT_EQ(en(sx, sy + 12), FONDO);
}

TEST_F(PruebaEfectos, EstallidoEnElHoyoConDiscoQueSeDesvanece) {
    G.hpx = 1548;  // the burst's centre, (396, 300) on the display
    G.hpy = 1548;
    const int64_t t0 = reloj.ahora();
    // Only the disc reaches 45 px from the centre. It fades with the time elapsed,
    // 30 ms per step on this clock, from opaque white to nothing at 600 ms: white
    // of alpha 255 × (1 − t / 600) over the background's blue 100.
    const struct { int paso, rojo, azul; } disco[] = {
        {0, 255, 255},   // alpha 255
        {1, 242, 247},   // 570 / 600 × 255 = 242.25: alpha 242
        {10, 127, 177},  // alpha 127
        {19, 12, 107},   // 30 / 600 × 255 = 12.75: alpha 12
    };
    Volteos volteos([&](int i) {
        EXPECT_EQ(reloj.ahora() - t0, 30 * i);
        for (const auto& d : disco) {
            if (d.paso != i) continue;
            EXPECT_NEAR(en(396 + 45, 300).r, d.rojo, 2) << "step " << i;
            EXPECT_NEAR(en(396, 300 - 45).b, d.azul, 2) << "step " << i;
        }
        // Beyond the disc the frozen frame is restored at every step.
        EXPECT_EQ(en(396 + 51, 300), FONDO);
        EXPECT_EQ(en(396 - 70, 300 + 10), FONDO);
    });
    animacion_muerte_nemesis();
    EXPECT_EQ(volteos.n, 20);
    EXPECT_EQ(reloj.ahora() - t0, 600);
}

// On a slow machine, where every wait of the burst takes twice its time, the disc
// still fades with the time elapsed: half gone at 300 ms (step 5, alpha 127) and
// gone from 600 ms on (step 10 and after), however late the last steps come.
TEST_F(PruebaEfectos, EnUnaMaquinaLentaElDiscoSeVaALos600Ms) {
    G.hpx = 1548;  // the burst's centre, (396, 300) on the display
    G.hpy = 1548;
    const int64_t t0 = reloj.ahora();
    costuras().esperar = [this](int64_t ms) { reloj.avanzar(2 * ms); };
    Volteos volteos([&](int i) {
        EXPECT_EQ(reloj.ahora() - t0, 60 * i);
        if (i == 5) {
            EXPECT_NEAR(en(396 + 45, 300).r, 127, 2);
        }
        if (i >= 10) {
            EXPECT_EQ(en(396 + 45, 300), FONDO) << "step " << i;
        }
    });
    animacion_muerte_nemesis();
    costuras().esperar = [this](int64_t ms) { reloj.avanzar(ms); };
    EXPECT_EQ(volteos.n, 20);
}

// The size in pixels of the smallest patch of white (touching pixels, corners
// included) within `r` px of (cx, cy) on the display.
int mancha_blanca_mas_pequena(int cx, int cy, int r) {
    const int lado = 2 * r + 1;
    std::vector<char> blanco(static_cast<size_t>(lado) * lado, 0);
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x) {
            const Color c = leer_pixel(G.screen, cx - r + x, cy - r + y);
            blanco[static_cast<size_t>(y) * lado + x] = c.r >= 252 && c.g >= 252 && c.b >= 252;
        }
    int menor = 1 << 30;
    for (int inicio = 0; inicio < lado * lado; ++inicio) {
        if (!blanco[inicio]) continue;
        int n = 0;
        std::vector<int> pila{inicio};
        blanco[inicio] = 0;
        while (!pila.empty()) {
            const int i = pila.back();
            pila.pop_back();
            ++n;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = i % lado + dx, y = i / lado + dy;
                    if (x < 0 || y < 0 || x >= lado || y >= lado || !blanco[y * lado + x]) continue;
                    blanco[y * lado + x] = 0;
                    pila.push_back(y * lado + x);
                }
        }
        menor = std::min(menor, n);
    }
    return menor;
}

// The particles, over several seeds. Ten are born at the centre every step, each
// with a speed of 1 to 3 px a step in any direction and a radius of 2 to 4 px;
// they move before they are drawn and are gone after twelve moves. At step s
// (from 0) the particles alive have moved 1 to m = min(s + 1, 12) times: every
// white pixel lies within 3m + 4 px of the centre (two more for the pixel grid),
// the newest cover the centre, and the oldest, at least 1 px a move and most of
// them faster, put white at least 2m px out. At the last step white shows in
// every eighth of the turn.
TEST_F(PruebaEfectos, LasParticulasSalenDelCentroYVivenDoceMovimientos) {
    G.hpx = 1548;  // the burst's centre, (396, 300) on the display
    G.hpy = 1548;
    const auto blanco = [](int x, int y) {
        const Color c = en(x, y);
        return c.r >= 252 && c.g >= 252 && c.b >= 252;
    };
    int menor_mancha = 1 << 30;
    for (uint64_t semilla = 1; semilla <= 8; ++semilla) {
        SCOPED_TRACE("seed " + std::to_string(semilla));
        azar().sembrar(semilla);
        rellenar(G.screen, FONDO);
        bool octantes[8] = {};
        Volteos volteos([&](int paso) {
            if (paso == 0) return;  // the disc is still opaque white over them
            const int m = std::min(paso + 1, 12);
            double lejos = 0;
            for (int y = 300 - 60; y <= 300 + 60; ++y)
                for (int x = 396 - 60; x <= 396 + 60; ++x) {
                    if (!blanco(x, y)) continue;
                    const double d = std::hypot(x - 396, y - 300);
                    ASSERT_LE(d, 3.0 * m + 4 + 2) << "step " << paso << " at " << x << "," << y;
                    lejos = std::max(lejos, d);
                    if (paso == 19 && d > 10) {
                        const double a = std::atan2(y - 300, x - 396) + std::numbers::pi;  // 0 .. 2 pi
                        octantes[std::min(7, static_cast<int>(a / (std::numbers::pi / 4)))] = true;
                    }
                }
            EXPECT_GE(lejos, 2.0 * m) << "step " << paso;
            EXPECT_TRUE(blanco(396, 300)) << "step " << paso;
        });
        animacion_muerte_nemesis();
        ASSERT_EQ(volteos.n, 20);
        for (int o = 0; o < 8; ++o) EXPECT_TRUE(octantes[o]) << "eighth " << o;
        menor_mancha = std::min(menor_mancha, mancha_blanca_mas_pequena(396, 300, 60));
    }
    // Among hundreds of particles some lie alone: the smallest lone one is a disc
    // of radius 2, 12 pixels (radius 3 takes 32).
    EXPECT_LT(menor_mancha, 25);
}

// The burst with every draw scripted at one point of its range. A quarter of the
// way: a quarter turn, straight down the display, at 1.5 px a step, and the first
// of the three radii, 2. Half way: half a turn, straight left, at 2 px a step, with
// radius 3. Every particle of a step is then the same one; the source is scripted
// afresh at every flip, and the draws a step took show in the next output: ten
// particles of three draws each (direction, speed, radius). A particle k moves
// out, with radius r, covers columns x - r .. x + r - 1 and rows y - r .. y + r - 1
// around its centre (x, y) cut down to whole pixels. Only particles are pure
// white: the disc alone is no longer opaque after step 0.
TEST_F(PruebaEfectos, EstallidoConElAzarGuionizado) {
    G.hpx = 1548;  // the burst's centre, (396, 300) on the display
    G.hpy = 1548;
    const struct Caso {
        const char* nombre;
        uint64_t tirada;
        SDL_Rect paso5, paso19;  // the pure-white box: moves 1 to 6, then 1 to 12
    } casos[] = {
        // Centres (396, 300 + 1.5 k) cut to rows 301, 303, 304, ..., 309 (k = 6),
        // ..., 318 (k = 12); columns 394 .. 397.
        {"a quarter: down", uint64_t{1} << 62, {394, 299, 4, 12}, {394, 299, 4, 21}},
        // Centres (396 − 2 k, 300): columns 381 (k = 6) or 369 (k = 12) .. 396,
        // rows 297 .. 302.
        {"a half: left", uint64_t{1} << 63, {381, 297, 16, 6}, {369, 297, 28, 6}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        rellenar(G.screen, FONDO);
        guionizar_azar(c.tirada);
        Volteos volteos([&](int paso) {
            EXPECT_EQ(azar().motor()(), c.tirada + 30) << "step " << paso;
            guionizar_azar(c.tirada);
            if (paso != 5 && paso != 19) return;
            int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
            for (int y = 300 - 60; y <= 300 + 60; ++y)
                for (int x = 396 - 60; x <= 396 + 60; ++x) {
                    const Color p = en(x, y);
                    if (p.r < 252 || p.g < 252 || p.b < 252) continue;
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
            const SDL_Rect caja{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
            EXPECT_EQ(caja, paso == 5 ? c.paso5 : c.paso19) << "step " << paso;
        });
        animacion_muerte_nemesis();
        EXPECT_EQ(volteos.n, 20);
    }
}

TEST_F(PruebaEfectos, EstallidoSeguidoCopiaLoQueDejoElAnterior) {
    G.hpx = 1548;
    G.hpy = 1548;
    animacion_muerte_nemesis();
    const Color rastro = en(396 + 45, 300);  // the first burst's faint disc
    ASSERT_NE(rastro, FONDO);
    Volteos volteos([&](int) { EXPECT_EQ(en(396 + 55, 300), FONDO); });
    animacion_muerte_nemesis();
    // The second burst restored the first one's picture at every step and faded
    // its own disc over it.
    EXPECT_GE(en(396 + 45, 300).r, rastro.r);
}

}  // namespace
