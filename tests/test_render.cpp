// The play-field renderer probed pixel by pixel on small hand-built worlds: the
// floor checker, the player's hole, object placement and the view's edges, the
// rival, the HUD rows and what fits in them, and the minimap. (The hole glyph is
// tested in test_render_nucleo.cpp, the display layout in test_render_presentacion.cpp.)
#include "core/estado_global.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "render/cache.h"
#include "render/cache_interno.h"
#include "render/frame.h"
#include "render/nucleo.h"
#include "render/presentacion.h"
#include "render/suelo.h"
#include "tests/entorno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr Color OSCURO = SUELO_OSCURO_VERDE;
constexpr Color CLARO = SUELO_CLARO_VERDE;
constexpr Color ROJO{220, 30, 40};
constexpr Color AZUL{30, 40, 220};
constexpr Color NEGRO{0, 0, 0};

// A picture of one solid colour, opaque everywhere, w × h.
Superficie lamina(int w, int h, Color c) {
    Superficie s = crear_superficie_alfa(w, h);
    rellenar(s.get(), c);
    return s;
}

// A world with a display, a fake clock at `inicio`, the green floor, the camera
// at the map's corner, zoom 1.0 and the hole parked far off the view, so that a
// test adds only what it probes.
class PruebaRender : public PruebaConEstado {
protected:
    void SetUp() override {
        PruebaConEstado::SetUp();
        reloj = std::make_unique<RelojFalso>(0);
        preparar_pantalla_de_prueba();
        G.TILE_SUELO_SURFACE = generar_tile_suelo();
        G.MX = G.MY = 0.0;
        G.zoom_activo = false;
        G.zoom_factor = 1.0;
        G.hpx = G.hpy = -5000.0;
        G.nivel = 1;
        G.nivel_start_time = 0;
    }
    void TearDown() override {
        PruebaConEstado::TearDown();
        reloj.reset();
    }

    Color juego(int x, int y) { return leer_pixel(G.surface_game.get(), x, y); }
    Color hud(int x, int y) { return leer_pixel(G.surface_hud.get(), x, y); }

    std::unique_ptr<RelojFalso> reloj;
};

// ---------------------------------------------------------------- floor tile

TEST(TileSuelo, CuadrantesOscurosArribaIzquierdaYAbajoDerecha) {
    struct Caso { Color oscuro, claro; };
    for (const Caso& c : {Caso{OSCURO, CLARO}, Caso{Color{40, 60, 140}, Color{70, 100, 200}}}) {
        Superficie t = generar_tile_suelo(c.oscuro, c.claro);
        ASSERT_EQ(t->w, TILE_SIZE);
        ASSERT_EQ(t->h, TILE_SIZE);
        EXPECT_EQ(t->format->Amask, 0u) << "the tile covers what lies under it";
        for (int y = 0; y < TILE_SIZE; ++y)
            for (int x = 0; x < TILE_SIZE; ++x)
                ASSERT_EQ(leer_pixel(t.get(), x, y), ((x < 12) == (y < 12)) ? c.oscuro : c.claro)
                    << "pixel (" << x << ", " << y << ")";
    }
}

TEST(TileSuelo, DosColoresIgualesDanUnaBaldosaLisa) {
    Superficie t = generar_tile_suelo(ROJO, ROJO);
    for (int y = 0; y < TILE_SIZE; ++y)
        for (int x = 0; x < TILE_SIZE; ++x) ASSERT_EQ(leer_pixel(t.get(), x, y), ROJO);
}

// ---------------------------------------------------------------- floor in the frame

struct CasoSuelo {
    double mx, my, zoom;
    int x, y;
    bool oscuro;
};

TEST_F(PruebaRender, ElSueloSigueALaCamaraYAlZoom) {
    const CasoSuelo casos[] = {
        // zoom 1.0, camera on a tile corner: 12-px quadrants from the surface's corner
        {0, 0, 1.0, 0, 0, true}, {0, 0, 1.0, 11, 11, true}, {0, 0, 1.0, 12, 11, false},
        {0, 0, 1.0, 11, 12, false}, {0, 0, 1.0, 12, 12, true}, {0, 0, 1.0, 24, 0, true},
        {0, 0, 1.0, 767, 575, true},
        // zoom 2.0: 48-px tiles, 24-px quadrants
        {0, 0, 2.0, 23, 23, true}, {0, 0, 2.0, 24, 0, false}, {0, 0, 2.0, 48, 0, true},
        {0, 0, 2.0, 0, 24, false}, {0, 0, 2.0, 767, 575, true},
        // half a tile across: the grid starts 12 px left of the corner
        {0.5, 0, 1.0, 0, 0, false}, {0.5, 0, 1.0, 11, 0, false}, {0.5, 0, 1.0, 12, 0, true},
        {0, 0.5, 1.0, 0, 11, false}, {0, 0.5, 1.0, 0, 12, true},
        // a negative scroll takes the floored remainder: the same phase as +half a tile
        {-0.5, 0, 1.0, 0, 0, false}, {-0.5, 0, 1.0, 12, 0, true},
        // zoom 1.5 with a quarter tile: 36-px tiles shifted int(6 × 1.5) = 9 px
        {0.25, 0, 1.5, 8, 0, true}, {0.25, 0, 1.5, 9, 0, false}, {0.25, 0, 1.5, 26, 0, false},
        {0.25, 0, 1.5, 27, 0, true},
        // zoom 1.99: 47-px tiles
        {0, 0, 1.99, 46, 0, false}, {0, 0, 1.99, 47, 0, true},
    };
    for (const CasoSuelo& c : casos) {
        G.MX = c.mx;
        G.MY = c.my;
        G.zoom_factor = c.zoom;
        dibujar();
        EXPECT_EQ(juego(c.x, c.y), c.oscuro ? OSCURO : CLARO)
            << "camera (" << c.mx << ", " << c.my << ") zoom " << c.zoom << " at (" << c.x << ", " << c.y << ")";
    }
}

TEST_F(PruebaRender, LosNivelesPrimosPorEncimaDeSeisLatenEnAmbosModos) {
    struct Caso { int nivel; ModoJuego modo; bool late; };
    for (const Caso c : {Caso{7, MODO_SOLITARIO, true}, Caso{11, MODO_ARCADE, true},
                         Caso{5, MODO_ARCADE, false}, Caso{9, MODO_SOLITARIO, false}}) {
        G.nivel = c.nivel;
        G.modo_juego = c.modo;
        G.t_primo = -1.0;
        dibujar();  // tick count 0
        EXPECT_EQ(G.t_primo, 0.0) << "the prime test runs on every frame";
        EXPECT_EQ(juego(0, 0), (c.late ? Color{60, 176, 0} : OSCURO)) << "level " << c.nivel;
        EXPECT_EQ(juego(12, 0), (c.late ? Color{90, 216, 30} : CLARO)) << "level " << c.nivel;
    }
    // The pulse moves with the clock and never replaces the level's own tile.
    G.nivel = 7;
    reloj->avanzar(3000);
    dibujar();
    EXPECT_NE(juego(0, 0), (Color{60, 176, 0}));
    EXPECT_EQ(leer_pixel(G.TILE_SUELO_SURFACE.get(), 0, 0), OSCURO);
    // At 2933 ms (t 1.4665): r = 60 + 40 sin t, g = 140 + 40 sin(t + 2), b = 60 +
    // 80 sin(t + 4), cut toward zero and kept in 0 .. 255; the light colour adds
    // 30, 40 and 30.
    reloj->avanzar(2933 - 3000);
    dibujar();
    EXPECT_EQ(juego(0, 0), (Color{99, 127, 1}));
    EXPECT_EQ(juego(12, 0), (Color{129, 167, 31}));
}

// The pulse at chosen times: dark (60 + 40 sin t, 140 + 40 sin(t + 2), 60 + 80
// sin(t + 4)) cut toward zero and kept at 0 or more; light 30, 40 and 30 above.
TEST(PulsoDelSuelo, ColoresEnInstantesElegidos) {
    const double pi = std::acos(-1.0);
    struct Caso { double t; Color oscuro, claro; };
    const Caso casos[] = {
        {0.0, {60, 176, 0}, {90, 216, 30}},             // b = 60 − 60.54: below 0, kept at 0
        {pi / 2, {100, 123, 7}, {130, 163, 37}},        // sin 1, cos 2 = −0.416, cos 4 = −0.654
        {pi, {60, 103, 120}, {90, 143, 150}},           // g 103.63 and b 120.54 cut down
        {3 * pi / 2, {20, 156, 112}, {50, 196, 142}},
        {3 * pi / 2 - 4, {86, 156, 0}, {116, 196, 30}},  // b at its lowest, −20: 0, light 30
        {5 * pi / 2 - 2, {43, 180, 26}, {73, 220, 56}},  // g at its highest
        {1.4665, {99, 127, 1}, {129, 167, 31}},         // b 1.69: cut, not rounded
    };
    for (const Caso& c : casos) {
        const ColoresDelSuelo colores = colores_del_pulso(c.t);
        EXPECT_EQ(colores.oscuro, c.oscuro) << "t = " << c.t;
        EXPECT_EQ(colores.claro, c.claro) << "t = " << c.t;
    }
}

// Without a floor tile the play field is black under the objects.
TEST_F(PruebaRender, SinBaldosaElCampoQuedaNegro) {
    G.TILE_SUELO_SURFACE.reset();
    con_imagen(poner_objeto(3, 10, 5), lamina(25, 25, ROJO));
    dibujar();
    EXPECT_EQ(juego(0, 0), NEGRO);
    EXPECT_EQ(juego(767, 575), NEGRO);
    EXPECT_EQ(juego(240, 120), ROJO);
}

// The floor on a play field other than the plain 768 × 576 32-bit one: only inside
// its clip rectangle, in its own pixel format, within its own size. Camera at the
// corner, zoom 1.0: a pixel is dark where x mod 24 < 12 and y mod 24 < 12 agree.
TEST_F(PruebaRender, ElSueloRespetaElRecorteElFormatoYElTamanoDelCampo) {
    struct Muestra { int x, y; Color color; };
    const struct {
        const char* campo;
        Uint32 formato;
        int w, h;
        SDL_Rect recorte;  // no clip when empty
        std::vector<Muestra> puntos;
    } casos[] = {
        {"clipped to 100..299 x 50..149", SDL_PIXELFORMAT_RGB888, GAME_W, GAME_H, {100, 50, 200, 100},
         {{100, 50, OSCURO}, {112, 50, CLARO}, {299, 149, OSCURO}, {99, 50, ROJO}, {300, 149, ROJO},
          {100, 49, ROJO}, {299, 150, ROJO}, {0, 0, ROJO}, {767, 575, ROJO}}},
        {"24-bit", SDL_PIXELFORMAT_RGB24, GAME_W, GAME_H, {},
         {{0, 0, OSCURO}, {12, 0, CLARO}, {0, 12, CLARO}, {767, 575, OSCURO}}},
        {"500 x 300", SDL_PIXELFORMAT_RGB888, 500, 300, {}, {{0, 0, OSCURO}, {499, 299, CLARO}, {491, 299, OSCURO}}},
    };
    for (const auto& c : casos) {
        G.surface_game.reset(SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, c.formato));
        ASSERT_TRUE(G.surface_game) << c.campo;
        rellenar(G.surface_game.get(), ROJO);
        if (!SDL_RectEmpty(&c.recorte)) SDL_SetClipRect(G.surface_game.get(), &c.recorte);
        dibujar();
        for (const Muestra& p : c.puntos)
            EXPECT_EQ(juego(p.x, p.y), p.color) << c.campo << " at (" << p.x << ", " << p.y << ")";
    }
}

// ---------------------------------------------------------------- the player's hole

TEST_F(PruebaRender, ElHoyoDelJugadorLlevaUnContornoNegroDeTresPixeles) {
    G.hpx = 384.0;
    G.hpy = 288.0;  // centre of the view; radius 36, no breath at phase 0
    dibujar();
    for (int x : {384 - 36, 384 - 34, 384 + 35}) EXPECT_EQ(juego(x, 288), NEGRO) << "outline at x " << x;
    const Color dentro = juego(384 - 33, 288);
    EXPECT_NE(dentro, NEGRO) << "inside the 3-px outline the glyph shows the floor";
    EXPECT_NE(juego(384, 288), NEGRO);
    EXPECT_EQ(juego(384 - 37, 288), OSCURO) << "outside: the floor";
}

// The drawn radius, probed where the outline ends left of the centre: 36 px at the
// first zoomed frame whatever the growth, easing to the hole's own (growth 20: 86
// px) as the zoom falls to 1.0, never following the zoom; 0.8 of the hole's own
// with a drone, before the easing. The breath, sin(hole_phase) × 3 px, is added
// before the radius is cut to whole px, in both forms: growth 0.38 makes the
// hole 36.95 px, so at phase π/2 the outline ends at 39 px (39.95), at 3π/2 at 33.
TEST_F(PruebaRender, ElRadioDibujadoCreceDuranteElZoomYRespira) {
    const double pi = std::acos(-1.0);
    struct Caso { bool activo; double zoom; bool dron; double growth, fase; int radio; };
    const Caso casos[] = {
        {true, 2.0, false, 20.0, 0.0, 36},
        {true, 1.5, false, 20.0, 0.0, 36 + 25},     // halfway: 36 + (86 − 36) / 2
        {false, 1.0, false, 20.0, 0.0, 86},
        {false, 1.0, true, 20.0, 0.0, 68},          // 68.8
        {true, 1.5, true, 20.0, 0.0, 52},           // 36 + (68.8 − 36) / 2 = 52.4
        {false, 1.0, false, 0.38, pi / 2, 39},
        {false, 1.0, false, 0.38, 3 * pi / 2, 33},
        {true, 2.0, false, 20.0, pi / 2, 39},       // 36 + 3
        {true, 2.0, false, 20.0, 3 * pi / 2, 33},
    };
    for (const Caso& c : casos) {
        G.hpx = 384.0 / c.zoom;  // the centre of the view at (384, 288)
        G.hpy = 288.0 / c.zoom;
        G.zoom_activo = c.activo;
        G.zoom_factor = c.zoom;
        G.hole_growth = c.growth;
        G.hole_phase = c.fase;
        if (c.dron) G.cuadricoptero = std::make_unique<Cuadricoptero>(-9000.0, -9000.0);
        else G.cuadricoptero.reset();
        dibujar();
        const std::string caso = "zoom " + std::to_string(c.zoom) + (c.activo ? " zooming" : "") +
                                 (c.dron ? ", drone" : "") + ", growth " + std::to_string(c.growth) +
                                 ", phase " + std::to_string(c.fase);
        EXPECT_EQ(juego(384 - c.radio, 288), NEGRO) << caso;
        EXPECT_NE(juego(384 - c.radio - 1, 288), NEGRO) << caso;
    }
}

// ---------------------------------------------------------------- objects

TEST_F(PruebaRender, UnObjetoSeColocaEnLaEsquinaDeSuHuella) {
    con_imagen(poner_objeto(3, 10, 5), lamina(25, 25, ROJO));
    dibujar();
    EXPECT_EQ(juego(240, 120), ROJO);
    EXPECT_EQ(juego(264, 144), ROJO);
    EXPECT_NE(juego(239, 120), ROJO);
    EXPECT_NE(juego(265, 120), ROJO);
    EXPECT_NE(juego(240, 145), ROJO);
    G.zoom_factor = 2.0;  // position and size both double
    dibujar();
    EXPECT_EQ(juego(480, 240), ROJO);
    EXPECT_EQ(juego(529, 289), ROJO);
    EXPECT_NE(juego(479, 240), ROJO);
    EXPECT_NE(juego(530, 289), ROJO);
}

// A bomb's picture is moved left and up by (picture − tile) // 2, both scaled and
// floored: the tile at (10, 5) has its corner at (240, 120) × zoom.
TEST_F(PruebaRender, UnaBombaSeCentraEnSuBaldosa) {
    struct Caso { int lado; double zoom; int x, y, escalado; };
    const Caso casos[] = {
        {57, 1.0, 240 - 16, 120 - 16, 57},   // (57 − 24) // 2 = 16
        {57, 2.0, 480 - 33, 240 - 33, 114},  // (114 − 48) // 2 = 33
        {57, 1.5, 360 - 24, 180 - 24, 85},   // 85.5 cut to 85; (85 − 36) // 2 = 24.5 floored
        {21, 1.0, 240 + 2, 120 + 2, 21},     // (21 − 24) // 2 = −1.5 floored to −2: 2 px right
    };
    for (const Caso& c : casos) {
        G.ENTIDADES.clear();
        con_imagen(poner_objeto(ID_BOMBA_CUANTICA, 10, 5), lamina(c.lado, c.lado, AZUL));
        G.zoom_factor = c.zoom;
        dibujar();
        const SDL_Rect esperada{c.x, c.y, c.escalado, c.escalado};
        EXPECT_EQ(caja_de_color(G.surface_game.get(), SDL_Rect{0, 0, GAME_W, GAME_H}, AZUL), esperada)
            << c.lado << " px at zoom " << c.zoom;
    }
}

// An object drawn unturned stays unturned: the renderer starts no spin.
TEST_F(PruebaRender, UnObjetoQuietoSigueQuieto) {
    Entidad& e = con_imagen(poner_objeto(3, 10, 5), lamina(25, 25, ROJO));
    Entidad& fuera = con_imagen(poner_objeto(3, -100, 5), lamina(25, 25, ROJO));
    dibujar();
    EXPECT_FALSE(e.rotando);
    EXPECT_FALSE(fuera.rotando);
    reloj->avanzar(123);
    dibujar();
    EXPECT_EQ(juego(240, 120), ROJO);
    EXPECT_EQ(juego(264, 144), ROJO);
    EXPECT_NE(juego(239, 120), ROJO);
}

TEST_F(PruebaRender, LosObjetosMuertosOSinImagenNoSeDibujan) {
    con_imagen(poner_objeto(3, 10, 5), lamina(25, 25, ROJO)).viva = false;
    poner_objeto(3, 12, 5);
    dibujar();
    EXPECT_EQ(juego(240, 120), OSCURO);
}

// An object whose picture reaches one pixel into the view shows that pixel; one
// that only touches the edge shows nothing (and one beyond it is never scaled).
TEST_F(PruebaRender, BordesDeLaVista) {
    struct Caso { double x, y; int px, py; bool visible; };  // world px, the pixel probed
    const Caso casos[] = {
        {-24, 72, 0, 72, true},     // 25 wide: column 0
        {-25, 72, 0, 72, false},    // px + w = 0
        {-24.5, 72, 0, 72, true},   // px + w = 0.5: drawn from −24.5 cut to −24
        {767, 72, 767, 72, true},
        {768, 72, 767, 72, false},  // px = GAME_W
        {72, -24, 72, 0, true},
        {72, -25, 72, 0, false},
        {72, -24.5, 72, 0, true},
        {72, 575, 72, 575, true},
        {72, 576, 72, 575, false},
    };
    for (const Caso& c : casos) {
        G.ENTIDADES.clear();
        con_imagen(objeto_suelto_en_px(3, c.x, c.y), lamina(25, 25, ROJO));
        dibujar();
        EXPECT_EQ(juego(c.px, c.py) == ROJO, c.visible) << "object at (" << c.x << ", " << c.y << ")";
    }
}

// The view test uses the unturned box also for a turning object: one just off
// the view is skipped although its turned box (45°, 36 px) would reach in.
TEST_F(PruebaRender, UnObjetoQueGiraFueraDeLaVistaNoSeDibuja) {
    struct Caso { double x, y; int px, py; bool visible; };  // world px, the 5 × 5 px probed about (px, py)
    const Caso casos[] = {
        {-26, 240, 2, 252, false},   // unturned right edge at -1
        {-24, 240, 2, 252, true},
        {769, 240, 765, 252, false},  // left edge past GAME_W
        {768, 240, 765, 252, true},   // left edge on GAME_W: drawn, the turned box reaches in
        {240, -26, 252, 2, false},
        {240, 577, 252, 573, false},
        {240, 576, 252, 573, true},   // top edge on GAME_H
    };
    reloj->avanzar(125);  // 45° at speed 1
    for (const Caso& c : casos) {
        G.ENTIDADES.clear();
        Entidad& e = con_imagen(objeto_suelto_en_px(3, c.x, c.y), lamina(25, 25, ROJO));
        e.rotando = true;
        e.vel_rot = 1.0;
        dibujar();
        const int rojos = contar_color(G.surface_game.get(), SDL_Rect{c.px - 2, c.py - 2, 5, 5}, ROJO);
        EXPECT_EQ(rojos > 0, c.visible) << "object at (" << c.x << ", " << c.y << ")";
    }
}

// A turning object turns about its centre (252, 132) with the tick count: 0.36 ×
// vel degrees per ms, counter-clockwise on the display, at least 0.1. The picture
// is a square red on the left, blue on the right. Half a turn (500 ms at speed 1)
// swaps the halves. At 500 ms a speed of 0 (the floor 0.1) turns it by 18°: the
// dividing line leans from the centre up to the left, 8 px up it stands at x ≈
// 249.5. Unturned it stands at 252, clockwise it would lean right, at 36° it stands
// at 246.5. The renderer never stops a spin.
TEST_F(PruebaRender, UnObjetoQueGiraRotaSobreElCentroSegunElReloj) {
    Superficie dos = crear_superficie_alfa(24, 24);
    rellenar_rect(dos.get(), SDL_Rect{0, 0, 12, 24}, ROJO);
    rellenar_rect(dos.get(), SDL_Rect{12, 0, 12, 24}, AZUL);
    Entidad& e = con_imagen(poner_objeto(3, 10, 5), std::move(dos));
    e.rotando = true;
    struct Caso { double vel; int64_t ms; int x, y; Color color; };
    const Caso casos[] = {
        {1.0, 0, 240, 130, ROJO},     // tick 0: unturned
        {1.0, 0, 263, 130, AZUL},
        {1.0, 500, 240, 130, AZUL},   // half a turn
        {1.0, 500, 263, 130, ROJO},
        {0.0, 500, 251, 124, AZUL},   // 18°: right of the leaning line
        {0.0, 500, 248, 124, ROJO},   // not 36°
        {0.0, 500, 254, 140, ROJO},   // the lower half leans right
        {-3.0, 500, 251, 124, AZUL},  // a negative speed also turns at the floor
        {0.05, 500, 251, 124, AZUL},
        {0.1, 500, 248, 124, ROJO},
        {0.2, 500, 248, 124, AZUL},   // 36°
        {0.5, 500, 252, 122, AZUL},   // 90°: the blue right side turned to the top
        {0.5, 500, 252, 142, ROJO},
        {1.0, 250, 252, 122, AZUL},   // 90° again: speed × time
        {2.0, 125, 252, 122, AZUL},
    };
    for (const Caso& c : casos) {
        reloj.reset();  // the old clock puts the real one back when it goes
        reloj = std::make_unique<RelojFalso>(c.ms);
        e.vel_rot = c.vel;
        dibujar();
        EXPECT_EQ(juego(c.x, c.y), c.color) << "vel " << c.vel << " at " << c.ms << " ms, (" << c.x << ", " << c.y << ")";
        EXPECT_TRUE(e.rotando);
    }
    // The angle itself, to the degree and below, which the pixels cannot tell apart.
    struct Angulo { int64_t ms; double vel, grados; };
    for (const Angulo& a : {Angulo{500, 1.0, 180.0}, Angulo{1, 1.0, 0.36}, Angulo{1000, 1.0, 360.0},
                            Angulo{3000, 1.5, 1620.0}, Angulo{125, 2.0, 90.0}, Angulo{500, 0.2, 36.0},
                            Angulo{500, 0.0, 18.0}, Angulo{500, -3.0, 18.0}, Angulo{0, 1.0, 0.0}})
        EXPECT_NEAR(angulo_de_giro(a.ms, a.vel), a.grados, 1e-9) << a.ms << " ms at speed " << a.vel;
}

// The bomber, the drone and the floating texts go over the objects, in that
// order; the bomber and the drone follow the camera and the zoom, the texts
// neither.
TEST_F(PruebaRender, BombarderoDronYTextosSobreLosObjetos) {
    G.MX = 30;
    G.MY = 20;  // scroll (720, 480)
    G.zoom_factor = 2.0;
    // A blue sheet under the whole scene: screen (60, 30) .. (259, 229).
    con_imagen(objeto_suelto_en_px(3, 750, 495), lamina(100, 100, AZUL));
    // Bomber at world (760, 500): reference point (80, 40), 2 px per figure unit.
    G.monigote = std::make_unique<Monigote>(760.0, 500.0, 1.5, 0.0, 1);
    // Drone centred at screen (200, 180): body 28 px, propellers 20 px off.
    G.cuadricoptero = std::make_unique<Cuadricoptero>(0.0, 0.0);
    G.cuadricoptero->x = 720 + 100;
    G.cuadricoptero->y = 480 + 90;
    dibujar();
    EXPECT_EQ(juego(95, 60), (Color{200, 200, 200})) << "the column: (80 + 14, 40 + 8) 4 × 20";
    EXPECT_EQ(juego(93, 60), AZUL);
    EXPECT_EQ(juego(98, 60), AZUL);
    EXPECT_EQ(juego(96, 44), (Color{255, 255, 255})) << "the head at (96, 44)";
    EXPECT_EQ(juego(86, 72), (Color{80, 80, 80})) << "the deck from (84, 68), 24 × 8";
    EXPECT_EQ(juego(88, 80), NEGRO) << "a wheel";
    EXPECT_EQ(juego(200, 180), (Color{255, 120, 0})) << "the drone's body";
    EXPECT_EQ(juego(187, 180), (Color{255, 120, 0}));
    EXPECT_EQ(juego(185, 180), AZUL);
    EXPECT_EQ(juego(180, 160), NEGRO) << "a propeller";

    // At zoom 1.0 both shrink about the view's corner: bomber at (40, 20).
    G.zoom_factor = 1.0;
    G.ENTIDADES.clear();
    con_imagen(objeto_suelto_en_px(3, 720, 480), lamina(200, 200, AZUL));
    dibujar();
    EXPECT_EQ(juego(47, 30), (Color{200, 200, 200}));
    EXPECT_EQ(juego(49, 30), AZUL);
    EXPECT_EQ(juego(100, 90), (Color{255, 120, 0}));
    EXPECT_EQ(juego(93, 90), (Color{255, 120, 0})) << "body 14 px at zoom 1";
    EXPECT_EQ(juego(92, 90), AZUL);

    // A dead bomber and a dead drone are not drawn.
    G.monigote->vivo = false;
    G.cuadricoptero->vivo = false;
    dibujar();
    EXPECT_EQ(juego(47, 30), AZUL);
    EXPECT_EQ(juego(100, 90), AZUL);
}

TEST_F(PruebaRender, LosTextosFlotantesVanEncimaSinCamaraNiZoom) {
    G.MX = 30;
    G.MY = 20;
    G.zoom_factor = 2.0;
    con_imagen(objeto_suelto_en_px(3, 720, 480), lamina(200, 200, AZUL));  // screen 0 .. 399
    G.monigote = std::make_unique<Monigote>(720.0 + 45, 480.0 + 10, 1.5, 0.0, 1);  // (90, 20)
    // Two texts at one place: the later (green) one hides the earlier. A text is
    // centred on its x, its top at its y, in Nunito Black 28.
    G.MENSAJES.push_back(std::make_unique<MensajeFlotante>("VIDA EXTRA", 100.0, 30.0));
    G.MENSAJES.push_back(std::make_unique<MensajeFlotante>("VIDA EXTRA", 100.0, 30.0, Color{0, 255, 0}));
    const int x0 = 100 - ancho_de_texto("Nunito-Black.ttf", 28, "VIDA EXTRA") / 2, y0 = 30;
    dibujar();
    EXPECT_TRUE(texto_en(G.surface_game.get(), x0, y0, "Nunito-Black.ttf", 28, "VIDA EXTRA", Color{0, 255, 0}))
        << "every solid pixel of the last text shows, at its own place";
    G.MENSAJES.clear();
    dibujar();
    EXPECT_FALSE(texto_en(G.surface_game.get(), x0, y0, "Nunito-Black.ttf", 28, "VIDA EXTRA", AZUL))
        << "the bomber lies under the text: without it, not every pixel there shows the sheet";
}

// ---------------------------------------------------------------- rival and the rest

TEST_F(PruebaRender, ElRivalSeDibujaSoloEnArcadeYSinZoomEnElRadio) {
    G.MX = 30;
    G.MY = 20;
    G.nemesis = std::make_unique<Nemesis>(1000.0, 600.0, 60.0);
    auto hay_rojo_en_fila = [&](int y, int x0, int x1) {
        return contar_color(G.surface_game.get(), SDL_Rect{x0, y, x1 - x0 + 1, 1}, Color{255, 50, 50}) > 0;
    };
    G.modo_juego = MODO_SOLITARIO;
    dibujar();
    EXPECT_FALSE(hay_rojo_en_fila(120, 0, 767));
    G.modo_juego = MODO_ARCADE;
    dibujar();  // centre (280, 120), ring at 60 ± 8
    EXPECT_TRUE(hay_rojo_en_fila(120, 280 + 50, 280 + 70));
    EXPECT_TRUE(hay_rojo_en_fila(120, 280 - 70, 280 - 50));
    EXPECT_FALSE(hay_rojo_en_fila(120, 280 - 45, 280 + 45));
    EXPECT_NE(juego(280, 120), OSCURO) << "the glyph darkens the floor a little at its centre";
    EXPECT_EQ(juego(280 - 60, 120 - 60), CLARO) << "the glyph's corner is clear";
    G.zoom_factor = 2.0;  // centre (560, 240), radius still 60
    dibujar();
    EXPECT_TRUE(hay_rojo_en_fila(240, 560 + 50, 560 + 70));
    EXPECT_FALSE(hay_rojo_en_fila(240, 560 + 72, 767));
    G.nemesis->muriendo = true;
    dibujar();
    EXPECT_FALSE(hay_rojo_en_fila(240, 0, 767));
}

// The rival's ring carries noise of up to ±8 px around its radius: with the
// 2-px line every red pixel lies between 50 and 70 px from the centre, and over
// a few frames the noise reaches near both ends.
TEST_F(PruebaRender, ElAnilloDelRivalTieneRuidoDeOchoPixeles) {
    G.modo_juego = MODO_ARCADE;
    G.MX = 30;
    G.MY = 20;
    G.nemesis = std::make_unique<Nemesis>(1000.0, 600.0, 60.0);  // centre (280, 120)
    double cerca = 1e9, lejos = 0;
    for (int i = 0; i < 6; ++i) {
        dibujar();
        for (int y = 120 - 80; y <= 120 + 80; ++y)
            for (int x = 280 - 80; x <= 280 + 80; ++x)
                if (juego(x, y) == Color{255, 50, 50}) {
                    const double d = std::hypot(x - 280.0, y - 120.0);
                    cerca = std::min(cerca, d);
                    lejos = std::max(lejos, d);
                }
    }
    EXPECT_GE(cerca, 50.0);
    EXPECT_LT(cerca, 54.0);
    EXPECT_LE(lejos, 70.0);
    EXPECT_GT(lejos, 66.0);
}

TEST_F(PruebaRender, UnRivalDeRadioNuloONegativoNoDibujaNada) {
    G.modo_juego = MODO_ARCADE;
    G.MX = 30;
    G.MY = 20;
    dibujar();
    const Superficie sin_rival = copia(G.surface_game.get());
    for (double radio : {0.0, -5.0}) {
        G.nemesis = std::make_unique<Nemesis>(1000.0, 600.0, radio);
        dibujar();
        EXPECT_TRUE(mismos_pixeles(G.surface_game.get(), sin_rival.get())) << "radius " << radio;
    }
}

// ---------------------------------------------------------------- count of objects

TEST_F(PruebaRender, EntidadesRestantesCuentaLasVivasConBombas) {
    EXPECT_EQ(entidades_restantes(), 0);
    poner_objeto(3, 1, 1);
    poner_objeto(ID_BOMBA_CUANTICA, 2, 2);
    poner_objeto(ID_BOMBA_CUANTICA, 3, 3);
    poner_objeto(5, 4, 4).viva = false;
    poner_objeto(0, 5, 5);  // kind 0 is never counted
    EXPECT_EQ(entidades_restantes(), 3);
}

// ---------------------------------------------------------------- HUD

// A HUD text on its row: a label from x 12, a value ending 12 px from the panel's
// right edge (a long one is cut at the edge).
::testing::AssertionResult en_el_hud(const std::string& texto, const char* fuente, int tam, Color color, int y,
                                     bool a_la_derecha) {
    const int x = a_la_derecha ? HUD_W - ancho_de_texto(fuente, tam, texto) - 12 : 12;
    return texto_en(G.surface_hud.get(), x, y, fuente, tam, texto, color);
}

struct FilaHud {
    std::string texto;
    int y;
    bool valor;        // a value (right-aligned) or a label
    int tam = 20;      // value font size
    Color color{255, 255, 0};
};

struct CasoHud {
    const char* nombre;
    ModoJuego modo;
    bool con_records;
    std::vector<FilaHud> filas;
    std::vector<int> separadores;
};

void PrintTo(const CasoHud& c, std::ostream* os) { *os << c.nombre; }

class Hud : public PruebaRender, public ::testing::WithParamInterface<CasoHud> {};

TEST_P(Hud, EtiquetasYValoresEnSusFilas) {
    const CasoHud& caso = GetParam();
    G.modo_juego = caso.modo;
    G.score = 1234;
    G.nivel = 3;
    G.vidas = 2;
    G.tiempo_total_ms = 60000;
    reloj->avanzar(65000);  // level time 01:05, total 02:05
    poner_objeto(3, 1, 1);
    poner_objeto(ID_BOMBA_CUANTICA, 2, 2);
    poner_objeto(3, 3, 3).viva = false;
    if (caso.con_records) G.HIGHSCORES.push_back(EntradaHighscore{"ABC", 987, 4, 1000});
    dibujar();
    for (const FilaHud& f : caso.filas) {
        if (f.valor)
            EXPECT_TRUE(en_el_hud(f.texto, "ShareTechMono-regular.ttf", f.tam, f.color, f.y, true));
        else
            EXPECT_TRUE(en_el_hud(f.texto, "FiraMono-regular.ttf", 14, Color{180, 180, 180}, f.y, false));
    }
    for (int y : caso.separadores) {
        EXPECT_EQ(hud(12, y), (Color{60, 60, 60})) << "separator at y " << y;
        EXPECT_EQ(hud(100, y), (Color{60, 60, 60})) << "separator at y " << y;
        EXPECT_EQ(hud(11, y), NEGRO);
    }
}

std::vector<FilaHud> filas_desde(int y0, bool arcade) {
    std::vector<FilaHud> f = {{"PUNTOS", y0, false}, {"1234", y0 + 18, true},
                              {"NIVEL", y0 + 50, false}, {"3", y0 + 50, true}};
    int y = y0 + 82;
    if (arcade) {
        f.push_back({"VIDAS", y, false});
        f.push_back({"2", y, true});
        y += 38;
    }
    std::vector<FilaHud> resto = {{"TIEMPO TOTAL", y, false}, {"02:05", y + 18, true},
                                  {"TIEMPO NIVEL", y + 50, false}, {"01:05", y + 68, true},
                                  {"OBJETOS", y + 100, false}, {"2", y + 118, true}};
    f.insert(f.end(), resto.begin(), resto.end());
    return f;
}

std::vector<FilaHud> con_mejor(std::vector<FilaHud> f) {
    f.insert(f.begin(), {{"MEJOR", 16, false}, {"987", 34, true, 18, Color{255, 200, 0}}});
    return f;
}

INSTANTIATE_TEST_SUITE_P(
    Modos, Hud,
    ::testing::Values(CasoHud{"solitario", MODO_SOLITARIO, false, filas_desde(16, false), {}},
                      CasoHud{"arcade", MODO_ARCADE, false, filas_desde(16, true), {126}},
                      CasoHud{"solitario_con_record", MODO_SOLITARIO, true, con_mejor(filas_desde(98, false)), {66}},
                      CasoHud{"arcade_con_record", MODO_ARCADE, true, con_mejor(filas_desde(98, true)), {66, 208}}),
    [](const ::testing::TestParamInfo<CasoHud>& i) { return std::string(i.param.nombre); });

TEST_F(PruebaRender, LasFuentesDelHudCambianEnLosUmbrales) {
    struct Caso { int64_t score; int nivel; int tam_score; int tam_nivel; };
    for (const Caso c : {Caso{9999999, 9999, 20, 20}, Caso{10000000, 10000, 18, 14}}) {
        G.score = c.score;
        G.nivel = c.nivel;
        dibujar();
        EXPECT_TRUE(en_el_hud(std::to_string(c.score), "ShareTechMono-regular.ttf", c.tam_score,
                             Color{255, 255, 0}, 34, true));
        EXPECT_TRUE(en_el_hud(std::to_string(c.nivel), "ShareTechMono-regular.ttf", c.tam_nivel,
                             Color{255, 255, 0}, 66, true));
    }
}

TEST_F(PruebaRender, ElHudSaleIgualConLaCacheLlenaYVacia) {
    G.score = 4321;
    dibujar();
    Superficie primera = copia(G.surface_hud.get());
    soltar_cache_render();
    dibujar();
    EXPECT_TRUE(mismos_pixeles(G.surface_hud.get(), primera.get()));
    // A changed value is redrawn, not taken from the cache.
    G.score = 4322;
    dibujar();
    EXPECT_TRUE(en_el_hud("4322", "ShareTechMono-regular.ttf", 20, Color{255, 255, 0}, 34, true));
}

// A text picture lives while it is asked for between two prunings; one left unasked
// for a whole frame is dropped and made again. A mark written into the kept picture
// tells which is which.
TEST_F(PruebaRender, UnTextoQueNoSePideEnUnFotogramaSeTiraDeLaCache) {
    TTF_Font* f = fuente_cacheada("ShareTechMono-regular.ttf", 20);
    const Color amarillo{255, 255, 0};
    const Color marca{1, 2, 3};
    const auto marcado = [&](const char* texto) {
        return leer_pixel(texto_cacheado(f, texto, amarillo), 0, 0) == marca;
    };
    for (const char* texto : {"01:05", "4321"}) poner_pixel(texto_cacheado(f, texto, amarillo), 0, 0, marca);
    podar_textos_cacheados();  // both were asked for: kept
    EXPECT_TRUE(marcado("01:05"));
    podar_textos_cacheados();  // "01:05" was asked for again, "4321" not: dropped
    EXPECT_TRUE(marcado("01:05"));
    EXPECT_FALSE(marcado("4321")) << "made again, without the mark";
    EXPECT_FALSE(marcado("01:06")) << "another text is a picture of its own";
    soltar_cache_render();
}

// The panel under the texts and the border, where no text reaches: on the
// background (20, 20, 20) the panel (0, 0, 0) with alpha 120 (kept where the
// surface has alpha) from x 4 and y 4 to the right and bottom edges, and over it
// the 3-px border (255, 255, 0) along the edges, all corners rounded with radius
// 8. The panel is kept between frames: a HUD surface of another width, height or
// format gets its own.
//
// The corners worked out row by row from the quarter circles (a circle of radius R
// covers k pixels of its j-th row from the centre, the largest k with (2k − 1)² +
// (2j + 1)² <= 4R²): the border's outside of radius 8 leaves 5, 3, 2, 1, 1 px
// out in its first rows, its inside of radius 5 from (3, 3) 3, 1, 1; the panel
// of radius 8 from (4, 4) 5, 3, 2, 1, 1. On the right and bottom the panel runs
// to the edge, so its corner lies under the border's. B background, Y border,
// P panel; rows from the corner's edge inward, the columns too.
TEST_F(PruebaRender, ElPanelYElBordeEnCadaSuperficie) {
    const std::vector<std::string> arriba_izquierda = {"BBBBBYYYYY", "BBBYYYYYYY", "BBYYYYYYYY", "BYYYYYBBBB",
                                                       "BYYYBBBBBP", "YYYYBBBPPP", "YYYBBBPPPP", "YYYBBPPPPP",
                                                       "YYYBBPPPPP", "YYYBPPPPPP"};
    const std::vector<std::string> arriba_derecha = {"BBBBBYYYYY", "BBBYYYYYYY", "BBYYYYYYYY", "BYYYYYBBBB",
                                                     "BYYYBPPPPP", "YYYYPPPPPP", "YYYPPPPPPP", "YYYPPPPPPP",
                                                     "YYYPPPPPPP", "YYYPPPPPPP"};
    const std::vector<std::string> abajo_izquierda = {"BBBBBYYYYY", "BBBYYYYYYY", "BBYYYYYYYY", "BYYYYYPPPP",
                                                      "BYYYBPPPPP", "YYYYPPPPPP", "YYYBPPPPPP", "YYYBPPPPPP",
                                                      "YYYBPPPPPP", "YYYBPPPPPP"};
    const std::vector<std::string> abajo_derecha = {"BBBBBYYYYY", "BBBYYYYYYY", "BBYYYYYYYY", "BYYYYYPPPP",
                                                    "BYYYPPPPPP", "YYYYPPPPPP", "YYYPPPPPPP", "YYYPPPPPPP",
                                                    "YYYPPPPPPP", "YYYPPPPPPP"};
    // Along the straight edges, from the edge inward as far as no text reaches: the
    // left and top have one background column or row between the border and the
    // panel, the right and bottom none.
    const std::string borde_izquierdo = "YYYBPP", borde_derecho = "YYYP";
    struct Caso {
        int w, h;
        Uint32 formato;
        Uint8 alfa_panel;
    };
    const Caso casos[] = {{HUD_W, GAME_H, SDL_PIXELFORMAT_RGB888, 255}, {150, GAME_H, SDL_PIXELFORMAT_RGB888, 255},
                          {150, 500, SDL_PIXELFORMAT_RGB888, 255}, {150, 500, SDL_PIXELFORMAT_ARGB8888, 120},
                          {HUD_W, GAME_H, SDL_PIXELFORMAT_RGB888, 255}};
    for (const Caso& c : casos) {
        G.surface_hud.reset(SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, c.formato));
        dibujar();
        const std::string superficie =
            std::to_string(c.w) + " x " + std::to_string(c.h) + " " + SDL_GetPixelFormatName(c.formato);
        const auto color = [&](char k) {
            return k == 'Y' ? Color{255, 255, 0} : k == 'B' ? Color{20, 20, 20} : Color{0, 0, 0, c.alfa_panel};
        };
        // (i, j) counted from the corner given by the right and bottom flags.
        const auto en = [&](bool derecha, bool abajo, int i, int j) {
            return hud(derecha ? c.w - 1 - i : i, abajo ? c.h - 1 - j : j);
        };
        struct Esquina { const std::vector<std::string>& filas; bool derecha, abajo; };
        for (const Esquina& e : {Esquina{arriba_izquierda, false, false}, Esquina{arriba_derecha, true, false},
                                 Esquina{abajo_izquierda, false, true}, Esquina{abajo_derecha, true, true}})
            for (int j = 0; j < 10; ++j)
                for (int i = 0; i < 10; ++i)
                    ASSERT_EQ(en(e.derecha, e.abajo, i, j), color(e.filas[j][i]))
                        << superficie << ", corner " << (e.abajo ? "bottom " : "top ") << (e.derecha ? "right" : "left")
                        << ", " << i << " across and " << j << " down from it";
        for (int y = 10; y < c.h - 10; ++y) {
            for (int i = 0; i < int(borde_izquierdo.size()); ++i)
                ASSERT_EQ(en(false, false, i, y), color(borde_izquierdo[i])) << superficie << ", x " << i << " y " << y;
            for (int i = 0; i < int(borde_derecho.size()); ++i)
                ASSERT_EQ(en(true, false, i, y), color(borde_derecho[i]))
                    << superficie << ", x " << c.w - 1 - i << " y " << y;
        }
        for (int x = 10; x < c.w - 10; ++x) {
            for (int j = 0; j < int(borde_izquierdo.size()); ++j)
                ASSERT_EQ(en(false, false, x, j), color(borde_izquierdo[j])) << superficie << ", x " << x << " y " << j;
            for (int j = 0; j < int(borde_derecho.size()); ++j)
                ASSERT_EQ(en(false, true, x, j), color(borde_derecho[j]))
                    << superficie << ", x " << x << " y " << c.h - 1 - j;
        }
    }
}

// ---------------------------------------------------------------- minimap

TEST_F(PruebaRender, ElMinimapaMarcaObjetosYElHoyo) {
    constexpr Color VERDE{0, 255, 0}, AMBAR{255, 200, 0};
    poner_objeto(3, 10, 20);                  // centre (10.5, 20.5) -> (29, 512)
    poner_objeto(ID_BOMBA_CUANTICA, 40, 40);  // never marked
    poner_objeto(3, 60, 10).viva = false;     // never marked
    poner_objeto(3, -4, 10);                  // centre -3.5 -> px -1: off the map square
    G.HX = G.HY = 64;                         // -> (56, 534)
    dibujar();
    EXPECT_EQ(hud(29, 512), AMBAR);
    EXPECT_EQ(hud(56, 534), VERDE);
    EXPECT_EQ(hud(24 + 20, 502 + 20), NEGRO) << "the bomb";
    EXPECT_EQ(hud(24 + 30, 502 + 5), NEGRO) << "the swallowed object";
    for (auto [x, y] : {std::pair{24, 502}, std::pair{87, 502}, std::pair{24, 565}, std::pair{87, 565},
                        std::pair{50, 502}, std::pair{87, 530}})
        EXPECT_EQ(hud(x, y), VERDE) << "frame at (" << x << ", " << y << ")";
    EXPECT_EQ(hud(25, 503), NEGRO);
    EXPECT_EQ(hud(23, 530), NEGRO) << "the panel, left of the minimap";
    EXPECT_EQ(hud(30, 501), NEGRO);
    EXPECT_EQ(hud(24, 507), VERDE) << "nothing drawn for the object off the square";
}

TEST_F(PruebaRender, EnUnMapaPequenoElBordeSeMarca) {
    mapa_vacio(48, 48);  // 0.75 tiles per minimap pixel
    poner_objeto(3, 47, 0);  // 47.5 / 0.75 = 63.33 -> the frame's right column
    G.HX = 47;
    G.HY = 47;  // -> 62
    dibujar();
    EXPECT_EQ(hud(87, 502), (Color{255, 200, 0}));
    EXPECT_EQ(hud(24 + 62, 502 + 62), (Color{0, 255, 0}));
    EXPECT_EQ(hud(24 + 62, 502 + 61), NEGRO);
}

// The hole's pixel is written after every object's, also over one at its place;
// objects later in the list write over earlier ones at a shared pixel.
TEST_F(PruebaRender, ElPuntoDelHoyoSeEscribeElUltimo) {
    poner_objeto(3, 64, 64);  // centre 64.5 -> pixel 32, the hole's own
    G.HX = G.HY = 64;
    dibujar();
    EXPECT_EQ(hud(24 + 32, 502 + 32), (Color{0, 255, 0}));
    G.HX = G.HY = 10;
    dibujar();
    EXPECT_EQ(hud(24 + 32, 502 + 32), (Color{255, 200, 0}));
    EXPECT_EQ(hud(24 + 5, 502 + 5), (Color{0, 255, 0}));
}

// The best score is the first row of the table as it stands, whatever follows;
// the panel is the same as with that row alone and differs from the other row's.
TEST_F(PruebaRender, MejorEsLaPrimeraFilaDeLaTabla) {
    auto panel_con = [&](std::vector<int64_t> puntos) {
        G.HIGHSCORES.clear();
        for (int64_t p : puntos) G.HIGHSCORES.push_back(EntradaHighscore{"ABC", p, 1, 0});
        dibujar();
        return copia(G.surface_hud.get());
    };
    Superficie dos = panel_con({987, 500});
    Superficie primera = panel_con({987});
    Superficie segunda = panel_con({500});
    EXPECT_TRUE(mismos_pixeles(dos.get(), primera.get()));
    EXPECT_FALSE(mismos_pixeles(dos.get(), segunda.get()));
}

// Pixels on the minimap's first row and column and just outside its square: an
// object's mark needs both coordinates inside, and so does the hole's. On the
// 48-tile map the centre's half tile decides: x 1 gives 1.5 / 0.75 = pixel 2.
TEST_F(PruebaRender, LasMarcasDelMinimapaEnSusBordes) {
    constexpr Color VERDE{0, 255, 0}, AMBAR{255, 200, 0};
    mapa_vacio(48, 48);
    poner_objeto(3, 1, 1);                                      // -> (2, 2)
    poner_objeto(3, 0, 20);                                     // 0.5 / 0.75 -> 0: the frame's left column
    poner_objeto(3, 20, 0);                                     // -> the top row
    objeto_suelto_en_px(3, 47.5 * TILE_SIZE, 30 * TILE_SIZE);  // 48 / 0.75 = 64: just outside, not marked
    poner_objeto(3, -1, 30);                                    // -0.5 / 0.75 -> 0 by truncation: marked
    poner_objeto(3, -2, 40);                                    // -2 -> off on x only: nothing anywhere
    G.HX = -4;                                                  // -5.33: off on x only
    G.HY = 10;
    dibujar();
    EXPECT_EQ(hud(24 + 2, 502 + 2), AMBAR);
    EXPECT_EQ(hud(24 + 1, 502 + 1), NEGRO);
    EXPECT_EQ(hud(24, 502 + 27), AMBAR);
    EXPECT_EQ(hud(24 + 27, 502), AMBAR);
    EXPECT_EQ(hud(24 + 64, 502 + 40), NEGRO) << "x 64 lies outside the square";
    EXPECT_EQ(hud(24 + 63, 502 + 40), VERDE);
    EXPECT_EQ(hud(24, 502 + 40), AMBAR);
    EXPECT_EQ(hud(24, 502 + 54), VERDE) << "y 54 of the object at x -2: not marked";
    for (int x = 18; x < 24; ++x) {
        EXPECT_EQ(hud(x, 502 + 54), NEGRO) << x;
        EXPECT_EQ(hud(x, 502 + 13), NEGRO) << x << ": the hole off the square on x";
    }
    EXPECT_EQ(hud(24, 502 + 13), VERDE);
}

// Separators are 1 px lines from x 12 to x 100 at the rows the layout fixes.
TEST_F(PruebaRender, LosSeparadoresSonLineasDeUnPixel) {
    constexpr Color GRIS{60, 60, 60};
    G.modo_juego = MODO_ARCADE;
    G.HIGHSCORES.push_back(EntradaHighscore{"ABC", 987, 4, 1000});
    dibujar();
    for (int y : {66, 208}) {
        for (int x : {12, 50, 100}) EXPECT_EQ(hud(x, y), GRIS) << x << ", " << y;
        EXPECT_EQ(hud(11, y), NEGRO) << y;
        EXPECT_EQ(hud(101, y), NEGRO) << y;
        EXPECT_EQ(hud(50, y - 1), NEGRO) << y;
        EXPECT_EQ(hud(50, y + 1), NEGRO) << y;
    }
}

// ---------------------------------------------------------------- HUD labels and the fonts

// The HUD is drawn at 112 × 576 whatever the display (its scale is the display
// height over SCREEN_H, which follows the display): a label starts at x 12 and is
// cut at 112. None may be cut by more than a face 0.6 em wide would cut it.
TEST(DisposicionDelHud, LasEtiquetasCabenEnSuPanel) {
    for (const char* etiqueta : {"MEJOR", "PUNTOS", "NIVEL", "VIDAS", "TIEMPO TOTAL", "TIEMPO NIVEL", "OBJETOS"}) {
        const double corte_permitido = std::max(0.0, 12 + 0.6 * 14 * std::string(etiqueta).size() - HUD_W);
        const int corte = std::max(0, 12 + ancho_de_texto("FiraMono-regular.ttf", 14, etiqueta) - HUD_W);
        EXPECT_LE(corte, corte_permitido) << etiqueta;
    }
}

TEST_F(PruebaRender, LaCacheAguantaUnReinicioDelEstado) {
    dibujar();
    reiniciar_estado();
    preparar_pantalla_de_prueba();
    G.TILE_SUELO_SURFACE = generar_tile_suelo(ROJO, AZUL);
    G.MX = G.MY = 0;
    G.zoom_activo = false;
    G.zoom_factor = 1.0;
    G.hpx = G.hpy = -5000;
    dibujar();
    EXPECT_EQ(juego(0, 0), ROJO) << "the new level's tile, not the floor laid out before";
    EXPECT_EQ(juego(12, 0), AZUL);
    soltar_cache_render();
}

}  // namespace

namespace {

// A kept picture is reused only while the one it was made from is the same: same
// size, format and pixel values, whatever the row padding.
TEST(HuellaDeCache, IgualSoloConLosMismosPixeles) {
    Superficie s = crear_superficie_alfa(5, 3);
    rellenar(s.get(), Color{10, 20, 30, 40});
    const std::vector<Uint8> h = huella(s.get());
    EXPECT_TRUE(misma_huella(h, s.get()));

    for (auto [x, y] : {std::pair{0, 0}, std::pair{4, 2}}) {
        poner_pixel(s.get(), x, y, Color{10, 20, 30, 41});
        EXPECT_FALSE(misma_huella(h, s.get())) << "pixel " << x << ", " << y << " changed";
        poner_pixel(s.get(), x, y, Color{10, 20, 30, 40});
        EXPECT_TRUE(misma_huella(h, s.get()));
    }

    // The same values in a surface whose rows are padded.
    std::vector<Uint32> memoria(8 * 3, 0xDEADBEEFu);
    Superficie con_relleno(SDL_CreateRGBSurfaceWithFormatFrom(memoria.data(), 5, 3, 32, 8 * 4, SDL_PIXELFORMAT_ARGB8888));
    rellenar(con_relleno.get(), Color{10, 20, 30, 40});
    EXPECT_TRUE(misma_huella(h, con_relleno.get()));

    Superficie otra_forma = crear_superficie_alfa(3, 5);
    rellenar(otra_forma.get(), Color{10, 20, 30, 40});
    EXPECT_FALSE(misma_huella(h, otra_forma.get())) << "same pixel count, other size";
    Superficie otro_formato(SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_ABGR8888));
    rellenar(otro_formato.get(), Color{10, 20, 30, 40});
    EXPECT_FALSE(misma_huella(h, otro_formato.get())) << "other format";
    EXPECT_FALSE(misma_huella({}, s.get()));
}

}  // namespace
