// Where the play field and the HUD land on the display: the layout for real display
// sizes, worked out by hand; what the presentation copies where; and world points
// mapped to display pixels through camera, zoom and layout.
#include "core/estado_global.h"
#include "platform/dibujo.h"
#include "render/presentacion.h"
#include "tests/entorno.h"
#include "tests/guion.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

namespace {

constexpr Color ROJO{220, 30, 40};
constexpr Color AZUL{30, 40, 220};
constexpr Color NEGRO{0, 0, 0};
constexpr Color VERDE{40, 200, 60};

// A world with a display (880 × 576, in a window) and its two off-screen surfaces.
using PruebaPresentacion = PruebaConPantalla;

struct CasoDisposicion {
    int sw, sh;
    double escala;
    SDL_Rect juego, hud;
    int marca_x, marca_y;  // play-field px (406, 307) on the display
};

void PrintTo(const CasoDisposicion& c, std::ostream* os) { *os << c.sw << " × " << c.sh; }

class Disposiciones : public PruebaPresentacion, public ::testing::WithParamInterface<CasoDisposicion> {};

// In fullscreen the HUD is 112 × 576 scaled by sh / 576, its width cut; the play
// field 768 × 576 takes the smaller of sh / 576 and what the display's width less
// the HUD's 112·sh/576 (cut) leaves over 768. The block is centred across, the
// play field down. 880 × 576 and wider keep the scaled-HUD block as it always was;
// narrower displays fit the play field beside the HUD as drawn, so the block stays
// whole. For example:
// - 1920 × 1080: scale 1080/576 = 1.875, HUD 210 wide, play field 1440 × 1080, the
//   block 1650 wide from (1920 − 1650)/2 = 135;
// - 1366 × 768: scale 768/576 = 4/3, HUD 149 (149.3 cut), play field 1024 × 768,
//   from (1366 − 1173)/2 = 96;
// - 1280 × 800: scale 800/576 = 1.3889 (the 1125 px left would allow 1.46), play
//   field 1066 (1066.7 cut) × 800, HUD 155, from (1280 − 1221)/2 = 29;
// - 1024 × 768: the HUD leaves 1024 − 149 = 875 < 1024, scale 875/768, play
//   field 875 × 656 (656.25 cut), (768 − 656)/2 = 56 from the top.
// The marker, play-field px (406, 307), lands at the field's corner plus
// 406·scale and 307·scale, each cut: at 1920 × 1080, 135 + 761 (761.25) and
// 575 (575.625); at 1024 × 768, 462 (355250/768 = 462.6) and 56 + 349 (349.8).
INSTANTIATE_TEST_SUITE_P(
    Pantallas, Disposiciones,
    ::testing::Values(CasoDisposicion{880, 576, 1.0, {0, 0, 768, 576}, {768, 0, 112, 576}, 406, 307},
                      CasoDisposicion{1760, 1152, 2.0, {0, 0, 1536, 1152}, {1536, 0, 224, 1152}, 812, 614},
                      CasoDisposicion{1920, 1080, 1.875, {135, 0, 1440, 1080}, {1575, 0, 210, 1080}, 896, 575},
                      CasoDisposicion{1366, 768, 768.0 / 576, {96, 0, 1024, 768}, {1120, 0, 149, 768}, 637, 409},
                      CasoDisposicion{1280, 800, 800.0 / 576, {29, 0, 1066, 800}, {1095, 0, 155, 800}, 592, 426},
                      CasoDisposicion{1024, 768, 875.0 / 768, {0, 56, 875, 656}, {875, 0, 149, 768}, 462, 405},
                      CasoDisposicion{1280, 1024, 1081.0 / 768, {0, 107, 1081, 810}, {1081, 0, 199, 1024}, 571, 539},
                      CasoDisposicion{1600, 1200, 1367.0 / 768, {0, 87, 1367, 1025}, {1367, 0, 233, 1200}, 722, 633}),
    [](const ::testing::TestParamInfo<CasoDisposicion>& i) {
        return std::to_string(i.param.sw) + "x" + std::to_string(i.param.sh);
    });

TEST_P(Disposiciones, TablaDeLaPantallaCompleta) {
    const CasoDisposicion& c = GetParam();
    const Disposicion d = calcular_disposicion(c.sw, c.sh, true);
    EXPECT_NEAR(d.escala_juego, c.escala, 1e-12);
    EXPECT_EQ(d.juego, c.juego);
    EXPECT_EQ(d.hud, c.hud);
    EXPECT_EQ(d.hud.x, d.juego.x + d.juego.w) << "side by side";
    EXPECT_GE(d.juego.x, 0) << "the block fits the display";
    EXPECT_LE(d.hud.x + d.hud.w, c.sw);
}

// The presentation shows each play-field point at the display pixel that
// punto_a_ventana gives for it, the play field's corners at its rectangle's, and
// the HUD whole, with black around the block; on a display of the play field's
// own format (scaled straight into it) and of another (through a scaled copy).
TEST_P(Disposiciones, PuntoAVentanaCaeDondeSePresentaElCampo) {
    const CasoDisposicion& c = GetParam();
    for (Uint32 formato : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(formato));
        Superficie pantalla(SDL_CreateRGBSurfaceWithFormat(0, c.sw, c.sh, 32, formato));
        ASSERT_TRUE(pantalla);
        rellenar(pantalla.get(), Color{7, 7, 7});
        G.screen = pantalla.get();
        G.SCREEN_W = c.sw;
        G.SCREEN_H = c.sh;
        G.fullscreen = true;
        G.MX = 10.5;  // the view's corner at world px (252, 198)
        G.MY = 8.25;
        G.zoom_factor = 2.0;
        // A marker block of 16 × 16 play-field px, drawn straight on the play field.
        rellenar(G.surface_game.get(), VERDE);
        rellenar_rect(G.surface_game.get(), SDL_Rect{400, 300, 16, 16}, ROJO);
        rellenar(G.surface_hud.get(), AZUL);
        {
            Volteos volteos;
            presentar_en_pantalla();
            EXPECT_EQ(volteos.n, 1);
        }

        // World px (455, 351.5) is play-field px (406, 307) at zoom 2.
        EXPECT_EQ(punto_a_ventana(455.0, 351.5), std::make_pair(c.marca_x, c.marca_y));
        EXPECT_EQ(leer_pixel(pantalla.get(), c.marca_x, c.marca_y), ROJO);
        // The corners of the play field map onto the play field's rectangle.
        EXPECT_EQ(punto_a_ventana(252.0, 198.0), std::make_pair(c.juego.x, c.juego.y));
        const auto [x1, y1] = punto_a_ventana(252.0 + GAME_W / 2.0, 198.0 + GAME_H / 2.0);
        EXPECT_NEAR(x1, c.juego.x + c.juego.w, 1);
        EXPECT_NEAR(y1, c.juego.y + c.juego.h, 1);
        const int derecha = c.juego.x + c.juego.w - 1, abajo = c.juego.y + c.juego.h - 1;
        for (auto [x, y] : {std::pair{c.juego.x, c.juego.y}, {derecha, c.juego.y}, {c.juego.x, abajo}, {derecha, abajo}})
            EXPECT_EQ(leer_pixel(pantalla.get(), x, y), VERDE) << "the play field's corner " << x << ", " << y;
        // The HUD is on the display whole, down to its last column.
        EXPECT_EQ(leer_pixel(pantalla.get(), c.hud.x, 0), AZUL);
        EXPECT_EQ(leer_pixel(pantalla.get(), c.hud.x + c.hud.w - 1, c.sh - 1), AZUL);
        // Black wherever the block does not reach.
        if (c.juego.x > 0) {
            EXPECT_EQ(leer_pixel(pantalla.get(), c.juego.x - 1, c.sh / 2), NEGRO);
        }
        if (c.hud.x + c.hud.w < c.sw) {
            EXPECT_EQ(leer_pixel(pantalla.get(), c.sw - 1, 0), NEGRO);
        }
        if (c.juego.y > 0) {
            EXPECT_EQ(leer_pixel(pantalla.get(), c.juego.x + 5, c.juego.y - 1), NEGRO);
            EXPECT_EQ(leer_pixel(pantalla.get(), c.juego.x + 5, abajo + 1), NEGRO);
        }
    }
}

// A display narrower than the HUD scaled to its height leaves the play field no
// room: at 100 × 576 the HUD is 112 wide, the play field 0 × 0 at scale 0, and the
// 112-px block centred across starts at (100 − 112)/2 = −6; the play field sits
// halfway down, at 288. Every world point lands on its corner. The display shows
// the HUD from its seventh column on.
TEST_F(PruebaPresentacion, UnaPantallaMasEstrechaQueElHudNoDejaSitioAlCampo) {
    const Disposicion d = calcular_disposicion(100, 576, true);
    EXPECT_EQ(d.escala_juego, 0.0);
    EXPECT_EQ(d.juego, (SDL_Rect{-6, 288, 0, 0}));
    EXPECT_EQ(d.hud, (SDL_Rect{-6, 0, 112, 576}));

    Superficie pantalla = crear_superficie_opaca(100, 576);
    G.screen = pantalla.get();
    G.SCREEN_W = 100;
    G.SCREEN_H = 576;
    G.fullscreen = true;
    EXPECT_EQ(punto_a_ventana(500.0, 400.0), std::make_pair(-6, 288));
    rellenar(G.surface_game.get(), ROJO);
    rellenar(G.surface_hud.get(), AZUL);
    poner_pixel(G.surface_hud.get(), 6, 0, VERDE);
    poner_pixel(G.surface_hud.get(), 105, 575, VERDE);
    Volteos volteos;
    presentar_en_pantalla();
    EXPECT_EQ(volteos.n, 1);
    EXPECT_EQ(leer_pixel(pantalla.get(), 0, 0), VERDE);
    EXPECT_EQ(leer_pixel(pantalla.get(), 99, 575), VERDE);
    EXPECT_EQ(contar_color(pantalla.get(), SDL_Rect{0, 0, 100, 576}, AZUL), 100 * 576 - 2);
}

// In a window the display shows both surfaces as they are, side by side: the play
// field in columns 0–767, the HUD in 768–879, with one flip.
TEST_F(PruebaPresentacion, EnVentanaSeCopianLasDosSuperficiesTalCual) {
    rellenar(G.surface_game.get(), ROJO);
    poner_pixel(G.surface_game.get(), 767, 575, AZUL);
    rellenar(G.surface_hud.get(), VERDE);
    poner_pixel(G.surface_hud.get(), 0, 0, AZUL);
    poner_pixel(G.surface_hud.get(), 111, 575, ROJO);
    Volteos volteos;
    presentar_en_pantalla();
    EXPECT_EQ(volteos.n, 1);
    EXPECT_EQ(contar_color(G.screen, SDL_Rect{0, 0, 768, 576}, ROJO), 768 * 576 - 1);
    EXPECT_EQ(leer_pixel(G.screen, 767, 575), AZUL);
    EXPECT_EQ(contar_color(G.screen, SDL_Rect{768, 0, 112, 576}, VERDE), 112 * 576 - 2);
    EXPECT_EQ(leer_pixel(G.screen, 768, 0), AZUL);
    EXPECT_EQ(leer_pixel(G.screen, 879, 575), ROJO);
}

// In fullscreen the enlarged HUD is kept from frame to frame, but only while the
// HUD's own pixels stay the same.
TEST_F(PruebaPresentacion, ElHudAmpliadoSigueAlHud) {
    Superficie pantalla = crear_superficie_opaca(1920, 1080);
    G.screen = pantalla.get();
    G.SCREEN_W = 1920;
    G.SCREEN_H = 1080;
    G.fullscreen = true;
    Volteos volteos;
    for (Color c : {AZUL, ROJO, ROJO, AZUL}) {
        rellenar(G.surface_hud.get(), c);
        presentar_en_pantalla();
        EXPECT_EQ(leer_pixel(pantalla.get(), 1575 + 105, 540), c);  // the middle of the HUD's 210 × 1080
    }
    EXPECT_EQ(volteos.n, 4);
}

// A world point less the view's corner (MX, MY tiles of 24 px), times the zoom,
// times the layout's scale, from the play field's corner; each coordinate cut
// toward zero.
TEST_F(PruebaPresentacion, PuntoAVentanaEnVentanaYEnPantallaCompleta) {
    struct Caso { bool completa; int sw, sh; double mx, my, zoom, x, y; int sx, sy; };
    const Caso casos[] = {
        {false, 880, 576, 0, 0, 1.0, 100.7, 50.2, 100, 50},
        {false, 880, 576, 0, 0, 1.0, -0.5, 10, 0, 10},       // cut toward zero
        {false, 880, 576, 0, 0, 1.0, -1.5, 10, -1, 10},
        {false, 880, 576, 10.5, 8.25, 1.0, 500, 400, 248, 202},  // 500 − 252, 400 − 198
        {false, 880, 576, 48, 52, 2.0, 1548, 1548, 792, 600},  // (1548 − 1152)·2, (1548 − 1248)·2: not clamped
        {true, 1920, 1080, 0, 0, 1.0, 384, 288, 855, 540},      // 135 + 384·1.875, 288·1.875
        {true, 1920, 1080, 10.5, 8.25, 1.5, 500, 400, 832, 568},  // 135 + 372·1.875 = 832.5, 303·1.875 = 568.1
        {true, 1920, 1080, 48, 52, 1.0, 1548, 1548, 877, 562},  // 135 + 396·1.875 = 877.5, 300·1.875 = 562.5
        {true, 1280, 1024, 0, 0, 1.0, 384, 288, 540, 512},      // 384·1081/768 = 540.5, 107 + 405.4
        {true, 1024, 768, 0, 0, 1.0, 0, 0, 0, 56},
    };
    for (const Caso& c : casos) {
        G.fullscreen = c.completa;
        G.SCREEN_W = c.sw;
        G.SCREEN_H = c.sh;
        G.MX = c.mx;
        G.MY = c.my;
        G.zoom_factor = c.zoom;
        EXPECT_EQ(punto_a_ventana(c.x, c.y), std::make_pair(c.sx, c.sy))
            << c.sw << " × " << c.sh << (c.completa ? " fullscreen" : " window") << ", point (" << c.x << ", " << c.y << ")";
    }
}

}  // namespace
