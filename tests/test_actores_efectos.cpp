// The capture's plus sign and the burst around the player's hole.
#include "actors/efectos.h"
#include "platform/dibujo.h"
#include "render/presentacion.h"
#include "tests/entorno.h"

#include <cmath>
#include <functional>

namespace {

constexpr Color FONDO{0, 0, 100};
constexpr Color AMARILLO{255, 255, 0};

class PruebaEfectos : public PruebaConEstado {
protected:
    void SetUp() override {
        PruebaConEstado::SetUp();
        preparar_pantalla_de_prueba();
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
    Volteos volteos([&](int i) {
        // Only the disc reaches 45 px from the centre; it fades with the time
        // elapsed: 30 ms per step on this clock.
        const int alpha = static_cast<int>(255 * (1 - (reloj.ahora() - t0) / 600.0));
        EXPECT_EQ(reloj.ahora() - t0, 30 * i);
        EXPECT_NEAR(en(396 + 45, 300).r, alpha, 2) << "step " << i;
        EXPECT_NEAR(en(396, 300 - 45).b, 100 + (155 * alpha) / 255, 2) << "step " << i;
        // Beyond the disc the frozen frame is restored at every step.
        EXPECT_EQ(en(396 + 51, 300), FONDO);
        EXPECT_EQ(en(396 - 70, 300 + 10), FONDO);
    });
    animacion_muerte_nemesis();
    EXPECT_EQ(volteos.n, 20);
    EXPECT_EQ(reloj.ahora() - t0, 600);

    // The last step's white particles (under the faint disc) stay on the display,
    // all within 40 px.
    int blancos = 0;
    for (int y = 300 - 60; y <= 300 + 60; ++y)
        for (int x = 396 - 60; x <= 396 + 60; ++x) {
            const Color c = en(x, y);
            if (c.r < 250 || c.g < 250 || c.b < 250) continue;
            ++blancos;
            EXPECT_LE(std::hypot(x + 0.5 - 396, y + 0.5 - 300), 41.0) << x << "," << y;
        }
    EXPECT_GT(blancos, 100);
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
