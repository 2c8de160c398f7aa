// The title screen's pieces, each run alone: size sets, hole geometry, floor,
// discs, the ring of rays, the attract objects, the header and the two pages.
#include "core/estado_global.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "render/suelo.h"
#include "render/texto.h"
#include "screens/highscores.h"
#include "tests/entorno.h"
#include "tests/guion.h"
#include "tests/sonidos_prueba.h"
#include "title/titulo_partes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double PI = std::numbers::pi;
constexpr Color AMARILLO{255, 255, 0};
constexpr Color BLANCO{255, 255, 255};
constexpr Color NEGRO{0, 0, 0};
constexpr Color GRIS_30{30, 30, 30};
constexpr Color GRIS_10{10, 10, 10};
constexpr Color VERDE_OSCURO{60, 140, 60};
constexpr Color VERDE_CLARO{90, 180, 90};

class PiezasTitulo : public PruebaConEstado {
protected:
    void SetUp() override {
        PruebaConEstado::SetUp();
        G.SCREEN_W = 880;
        G.SCREEN_H = 576;
    }
    void TearDown() override {
        Mix_HaltChannel(-1);
        PruebaConEstado::TearDown();
    }
};

// ---- sizes ------------------------------------------------------------------------

TEST_F(PiezasTitulo, MedidasPorColumnaYEscalaTruncada) {
    struct Caso { bool fullscreen; double scale; MedidasTitulo m; };
    for (const Caso& c : {Caso{true, 1.0, {110, 38, 460, 180, 46, 48}},
                          Caso{false, 1.0, {60, 20, 360, 100, 30, 30}},
                          Caso{true, 1.25, {110, 38, 575, 225, 57, 60}},
                          Caso{false, 1.25, {60, 20, 450, 125, 37, 37}}}) {
        const MedidasTitulo m = medidas_titulo(c.fullscreen, c.scale);
        SCOPED_TRACE(::testing::Message() << "fullscreen " << c.fullscreen << ", scale " << c.scale);
        EXPECT_EQ(m.font_titulo_size, c.m.font_titulo_size);
        EXPECT_EQ(m.font_menu_size, c.m.font_menu_size);
        EXPECT_EQ(m.panel_w, c.m.panel_w);
        EXPECT_EQ(m.panel_h, c.m.panel_h);
        EXPECT_EQ(m.line_height, c.m.line_height);
        EXPECT_EQ(m.flecha_offset, c.m.flecha_offset);
    }
}

// ---- the hole -----------------------------------------------------------------------

TEST_F(PiezasTitulo, CentroYRadioDelHoyoPorPantalla) {
    struct Caso { int w, h; bool fullscreen; double scale; int hx, hy, base, amplitud; };
    for (const Caso& c : {Caso{880, 576, false, 1.0, 440, 308, 96, 6},
                          Caso{1366, 768, true, 1.0, 683, 436, 144, 10},
                          Caso{1920, 1080, true, 1.0, 960, 488, 144, 10},
                          Caso{1920, 1080, true, 1.25, 960, 565, 180, 12},   // 12.5 cut to 12
                          Caso{880, 576, false, 1.25, 440, 385, 120, 7}}) {  // 7.5 cut to 7
        G.SCREEN_W = c.w;
        G.SCREEN_H = c.h;
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " scale " << c.scale);
        const HoyoTitulo quieto = hoyo_titulo(0.0, c.scale, c.fullscreen);
        EXPECT_EQ(quieto.hx, c.hx);
        EXPECT_EQ(quieto.hy, c.hy);
        EXPECT_EQ(quieto.base_radius, c.base);
        EXPECT_EQ(quieto.radius, c.base);
        EXPECT_NEAR(hoyo_titulo(PI / 4, c.scale, c.fullscreen).radius, c.base + c.amplitud, 1e-9);
        EXPECT_NEAR(hoyo_titulo(3 * PI / 4, c.scale, c.fullscreen).radius, c.base - c.amplitud, 1e-9);
        EXPECT_EQ(hoyo_titulo(3 * PI / 4, c.scale, c.fullscreen).hy, c.hy) << "the centre never moves";
    }
}

TEST_F(PiezasTitulo, TresDiscosConRadiosTruncadosUnoAUno) {
    struct Caso { double radius; int negro, gris30, gris10; };
    for (const Caso& c : {Caso{102.0, 102, 105, 108}, Caso{101.5, 101, 104, 107}}) {
        SCOPED_TRACE(c.radius);
        Superficie s = lienzo(880, 576, BLANCO);
        dibujar_discos_hoyo(s.get(), HoyoTitulo{440, 308, 96, c.radius}, 1.0);
        // A disc of radius r spans columns cx - r .. cx + r - 1.
        EXPECT_EQ(leer_pixel(s.get(), 440 + c.negro - 1, 308), NEGRO);
        EXPECT_EQ(leer_pixel(s.get(), 440 + c.negro, 308), GRIS_30);
        EXPECT_EQ(leer_pixel(s.get(), 440 + c.gris30 - 1, 308), GRIS_30);
        EXPECT_EQ(leer_pixel(s.get(), 440 + c.gris30, 308), GRIS_10);
        EXPECT_EQ(leer_pixel(s.get(), 440 + c.gris10 - 1, 308), GRIS_10);
        EXPECT_EQ(leer_pixel(s.get(), 440 + c.gris10, 308), BLANCO);
        EXPECT_EQ(leer_pixel(s.get(), 440, 308 - c.negro), NEGRO);
        EXPECT_EQ(leer_pixel(s.get(), 440, 308 - c.negro - 1), GRIS_30);
    }
}

// ---- the floor ----------------------------------------------------------------------

class SueloTitulo : public PiezasTitulo {
protected:
    void SetUp() override {
        PiezasTitulo::SetUp();
        G.TILE_SUELO_SURFACE = generar_tile_suelo();
    }
};

TEST_F(SueloTitulo, DesfaseDeLaPrimeraFilaYColumna) {
    // t = 0.6: 12 px across (first column at x = -12) and 7.2 px down (first row at
    // -7.2, cut to -7; the second at 16.8, cut to 16, covering the first's last row).
    // The tile: dark top-left and bottom-right quadrants of 12 px, light the others.
    Superficie s = crear_superficie_opaca(880, 576);
    dibujar_suelo_titulo(s.get(), 0.6);
    struct Sonda { int x, y; Color c; };
    for (const Sonda& p : {Sonda{0, 0, VERDE_CLARO}, Sonda{11, 0, VERDE_CLARO}, Sonda{12, 0, VERDE_OSCURO},
                           Sonda{0, 4, VERDE_CLARO}, Sonda{0, 5, VERDE_OSCURO}, Sonda{0, 15, VERDE_OSCURO},
                           Sonda{0, 16, VERDE_CLARO}, Sonda{12, 16, VERDE_OSCURO}})
        EXPECT_EQ(leer_pixel(s.get(), p.x, p.y), p.c) << "(" << p.x << ", " << p.y << ")";

    // t = 1.2: the horizontal drift is back at 0; 14.4 px down.
    dibujar_suelo_titulo(s.get(), 1.2);
    for (const Sonda& p : {Sonda{0, 0, VERDE_CLARO}, Sonda{12, 0, VERDE_OSCURO}, Sonda{0, 8, VERDE_CLARO},
                           Sonda{0, 9, VERDE_OSCURO}})
        EXPECT_EQ(leer_pixel(s.get(), p.x, p.y), p.c) << "(" << p.x << ", " << p.y << ")";
}

// The drift the floor places its grid by: 20 px/s left and
// 12 px/s up, taken within one 24-px tile; the map's size (a whole number of
// tiles) never shows.
TEST_F(SueloTitulo, ElDesfaseEsLaDerivaDentroDeUnaBaldosa) {
    struct Caso {
        int mapa;
        double t, x, y;
    };
    const Caso casos[] = {
        {48, 0.0, 0.0, 0.0},
        {48, 0.6, 12.0, 7.2},       // 12 px across, 7.2 down
        {48, 1.2, 0.0, 14.4},       // 24 px: a whole tile across
        {48, 1.19, 23.8, 14.28},    // just short of it
        {48, 2.75, 7.0, 9.0},       // 55 = 2 × 24 + 7, 33 = 24 + 9
        {48, 60.0, 0.0, 0.0},       // 1200 = 50 tiles, 720 = 30 tiles
        {48, 100.0, 8.0, 0.0},      // 2000 px: past the 1152-px map, 83 tiles + 8
        {128, 100.0, 8.0, 0.0},     // the same on a larger map
        {128, 33.25, 17.0, 15.0},   // 665 = 27 × 24 + 17, 399 = 16 × 24 + 15
    };
    for (const Caso& c : casos) {
        G.MAPW = G.MAPH = c.mapa;
        const DesfaseSuelo d = desfase_suelo_titulo(c.t);
        EXPECT_NEAR(d.x, c.x, 1e-9) << "t = " << c.t << " on a " << c.mapa << "-tile map";
        EXPECT_NEAR(d.y, c.y, 1e-9) << "t = " << c.t << " on a " << c.mapa << "-tile map";
    }
}

TEST_F(SueloTitulo, CubreTodaLaPantallaAunqueNoSeaMultiploDeLaBaldosa) {
    for (double t : {0.0, 0.6, 1.19, 33.333, 4321.987}) {
        Superficie s = lienzo(880, 576, Color{255, 0, 255});
        dibujar_suelo_titulo(s.get(), t);
        EXPECT_EQ(contar_color(s.get(), SDL_Rect{0, 0, 880, 576}, Color{255, 0, 255}), 0) << "t = " << t;
    }
}

TEST_F(SueloTitulo, ElTamanoDelMapaNoMueveLasBaldosas) {
    const double t = 123.4567;  // past the wrap of a 48-tile map in both axes
    Superficie grande = crear_superficie_opaca(880, 576);
    Superficie pequeno = crear_superficie_opaca(880, 576);
    G.MAPW = G.MAPH = 128;
    dibujar_suelo_titulo(grande.get(), t);
    G.MAPW = G.MAPH = 48;
    dibujar_suelo_titulo(pequeno.get(), t);
    EXPECT_TRUE(mismos_pixeles(grande.get(), pequeno.get()));
}

// ---- the ring of rays ------------------------------------------------------------------

// What a ray of opacity `alpha` leaves over black (the blend may round down two steps).
void espera_rayo(SDL_Surface* s, int x, int y, int alpha) {
    const Color p = leer_pixel(s, x, y);
    EXPECT_NEAR(p.r, 240 * alpha / 255.0, 2.0) << "(" << x << ", " << y << ")";
    EXPECT_NEAR(p.g, alpha, 2.0) << "(" << x << ", " << y << ")";
}

// Ray i of 180, at angle 2πi/180 round the centre, starts at radius + pulse + 20
// + 10 sin(3t + i/4) and is 4 + 2 sin(5t + 0.4 i) long, with the opacity
// 140 + 80 sin(4t + i/2); the pulse is 20 + 10 sin 3t; each cut toward zero.
TEST_F(PiezasTitulo, HaloEnDosInstantes) {
    {
        SCOPED_TRACE("t = 0");
        Superficie s = lienzo(880, 576, NEGRO);
        HaloTitulo halo;
        halo.dibujar(s.get(), 0.0, HoyoTitulo{440, 308, 96, 96.0});
        // Ray 0 points right: from 96 + 20 + 20 = 136 px, 4 long, opacity 140.
        for (int x = 576; x <= 580; ++x) espera_rayo(s.get(), x, 308, 140);
        // Ray 45 points down: sin 11.25 = −0.968, so from 126.3 px; 4 + 2 sin 18 =
        // 2.5 long; opacity 140 + 80 sin 22.5 = 101.0.
        for (int y = 434; y <= 436; ++y) espera_rayo(s.get(), 440, y, 101);
        // Ray 90 points left: sin 22.5 = −0.487, from 131.1 px; 4 + 2 sin 36 = 2.0
        // long; opacity 140 + 80 sin 45 = 208.1.
        for (int x = 306; x <= 308; ++x) espera_rayo(s.get(), x, 308, 208);
        for (auto [x, y] : {std::pair{575, 308}, {581, 308}, {440, 433}, {440, 437}, {305, 308}, {309, 308}})
            EXPECT_EQ(leer_pixel(s.get(), x, y), NEGRO) << "(" << x << ", " << y << ")";
    }
    {
        // t = π/6: 3t = π/2, so the pulse is 30 and ray 0's wobble +10: it starts at
        // 96 + 30 + 20 + 10 = 156 px, 596 on the display; it is 4 + 2 sin(5π/6) = 5
        // long (its far end lands on a whole pixel, within rounding: not probed);
        // opacity 140 + 80 sin(2π/3) = 209.3.
        SCOPED_TRACE("t = pi / 6");
        Superficie s = lienzo(880, 576, NEGRO);
        HaloTitulo halo;
        halo.dibujar(s.get(), PI / 6, HoyoTitulo{440, 308, 96, 96.0});
        for (int x = 596; x <= 600; ++x) espera_rayo(s.get(), x, 308, 209);
        EXPECT_EQ(leer_pixel(s.get(), 595, 308), NEGRO);
        EXPECT_EQ(leer_pixel(s.get(), 602, 308), NEGRO);
    }
}

TEST_F(PiezasTitulo, HaloSiempreDentroDeSuAnilloYSinEstela) {
    // Whatever the time, the rays lie between radius + 20 and radius + 66 of the
    // centre, with opacities from 60 to 220; drawing with the same halo frame after
    // frame leaves nothing of the earlier frames.
    HaloTitulo reusado;
    for (double t : {0.0, 0.37, 1.9, 7.77, 123.456}) {
        SCOPED_TRACE(t);
        const HoyoTitulo hoyo{440, 308, 96, 96.0 + 6 * std::sin(2 * t)};
        Superficie s = lienzo(880, 576, NEGRO);
        reusado.dibujar(s.get(), t, hoyo);
        int encendidos = 0;
        for (int y = 0; y < 576; ++y)
            for (int x = 0; x < 880; ++x) {
                const Color p = leer_pixel(s.get(), x, y);
                if (p == NEGRO) continue;
                ++encendidos;
                const double d = std::hypot(x - hoyo.hx, y - hoyo.hy);
                EXPECT_GE(d, hoyo.radius + 20 - 1.5);
                EXPECT_LE(d, hoyo.radius + 66 + 1.5);
                EXPECT_GE(p.g, 59);
                EXPECT_LE(p.g, 221);
            }
        EXPECT_GE(encendidos, 180);

        Superficie nueva = lienzo(880, 576, NEGRO);
        HaloTitulo fresco;
        fresco.dibujar(nueva.get(), t, hoyo);
        EXPECT_TRUE(mismos_pixeles(s.get(), nueva.get()));
    }
}

TEST_F(PiezasTitulo, HaloCortadoEnElBordeDeLaPantalla) {
    Superficie s = lienzo(200, 150, NEGRO);
    HaloTitulo halo;
    halo.dibujar(s.get(), 2.5, HoyoTitulo{10, 140, 60, 60.0});
    EXPECT_GT(200 * 150 - contar_color(s.get(), SDL_Rect{0, 0, 200, 150}, NEGRO), 0);
}

// ---- attract objects ---------------------------------------------------------------------

TEST_F(PiezasTitulo, ObjetosNuevosEntranPorUnBordeConSuTamano) {
    struct Caso { uint64_t semilla; double scale; int rmin, rmax; };
    for (const Caso& c : {Caso{12345, 1.0, 12, 28}, Caso{1, 1.0, 12, 28}, Caso{2, 0.5, 6, 14}, Caso{3, 0.5, 6, 14}}) {
        SCOPED_TRACE(::testing::Message() << "seed " << c.semilla << ", scale " << c.scale);
        azar().sembrar(c.semilla);
        std::set<int> radios;
        std::set<std::string> bordes;
        std::map<std::string, int> por_borde;
        for (int i = 0; i < 300; ++i) {
            const ObjetoDemo o = crear_objeto_demo(c.scale);
            radios.insert(o.radius);
            ASSERT_EQ(o.surf->w, 3 * o.radius);
            ASSERT_EQ(o.surf->h, 3 * o.radius);
            // The coordinate along the edge reaches the display's size itself.
            std::string borde;
            double a_lo_largo = 0, largo = 0;
            if (o.x == -100) borde = "izq", a_lo_largo = o.y, largo = 576;
            else if (o.x == 980) borde = "der", a_lo_largo = o.y, largo = 576;
            else if (o.y == -100) borde = "arr", a_lo_largo = o.x, largo = 880;
            else if (o.y == 676) borde = "aba", a_lo_largo = o.x, largo = 880;
            ASSERT_FALSE(borde.empty()) << "starts at (" << o.x << ", " << o.y << ")";
            bordes.insert(borde);
            ++por_borde[borde];
            EXPECT_GE(a_lo_largo, 0);
            EXPECT_LE(a_lo_largo, largo);
            EXPECT_EQ(o.x, std::trunc(o.x));
            EXPECT_EQ(o.y, std::trunc(o.y));
        }
        for (const auto& [borde, n] : por_borde)
            EXPECT_NEAR(n, 75, 30) << "one edge in four: " << borde;
        EXPECT_EQ(*radios.begin(), c.rmin);
        EXPECT_EQ(*radios.rbegin(), c.rmax);
        EXPECT_EQ(static_cast<int>(radios.size()), c.rmax - c.rmin + 1);
        EXPECT_EQ(bordes.size(), 4u);
    }
}

// The coordinate along the edge runs from 0 to the display's size, both
// included: on a 1 × 1 display both values turn up on every edge.
TEST_F(PiezasTitulo, LaCoordenadaALoLargoDelBordeEmpiezaEnCero) {
    G.SCREEN_W = 1;
    G.SCREEN_H = 1;
    std::map<std::string, std::set<double>> vistos;
    for (int i = 0; i < 200; ++i) {
        const ObjetoDemo o = crear_objeto_demo(1.0);
        if (o.x == -100) vistos["izq"].insert(o.y);
        else if (o.x == 101) vistos["der"].insert(o.y);
        else if (o.y == -100) vistos["arr"].insert(o.x);
        else if (o.y == 101) vistos["aba"].insert(o.x);
        else ADD_FAILURE() << "starts at (" << o.x << ", " << o.y << ")";
    }
    for (const char* borde : {"izq", "der", "arr", "aba"})
        EXPECT_EQ(vistos[borde], (std::set<double>{0.0, 1.0})) << borde;
}

ObjetoDemo objeto_en(double x, double y, int radio = 10, Color c = Color{255, 0, 0}) {
    ObjetoDemo o;
    o.x = x;
    o.y = y;
    o.radius = radio;
    o.surf = crear_superficie_alfa(3 * radio, 3 * radio);
    rellenar(o.surf.get(), c);
    return o;
}

TEST_F(PiezasTitulo, UnObjetoNuevoCadaMasDe1200Ms) {
    RelojFalso reloj(6200);
    Superficie s = crear_superficie_opaca(880, 576);
    const HoyoTitulo hoyo{440, 308, 96, 96.0};
    ObjetosDemo demo;
    demo.tiempo_ultimo_obj = 5000;
    paso_objetos_demo(demo, s.get(), 6.2, 1.0, hoyo);
    EXPECT_TRUE(demo.objetos.empty()) << "1200 ms is not enough";
    reloj.avanzar(1);
    paso_objetos_demo(demo, s.get(), 6.201, 1.0, hoyo);
    EXPECT_EQ(demo.objetos.size(), 1u);
    EXPECT_EQ(demo.tiempo_ultimo_obj, 6201);
    // Every frame moves an object 2 + 300 / d px straight at the hole, d its
    // distance before the move, whatever time passed between the frames: one 300 px
    // left of the centre moves 3 px, then 2 + 300 / 297 = 3.0101, then
    // 2 + 300 / 293.9899 = 3.0204; no other comes within 1200 ms.
    demo.objetos[0] = objeto_en(140, 308);
    struct Paso { int64_t ms; double x; };
    for (const Paso& p : {Paso{600, 143.0}, Paso{17, 146.0101}, Paso{1, 149.0305}}) {
        reloj.avanzar(p.ms);
        paso_objetos_demo(demo, s.get(), static_cast<double>(reloj.ahora()) / 1000.0, 1.0, hoyo);
        ASSERT_EQ(demo.objetos.size(), 1u) << "at most one object per 1200 ms";
        EXPECT_NEAR(demo.objetos[0].x, p.x, 1e-4) << "after " << p.ms << " ms";
        EXPECT_EQ(demo.objetos[0].y, 308) << "after " << p.ms << " ms";
    }

    // A visit starts with the spawn clock at 0: its first frame past 1200 ms spawns.
    RelojFalso temprano(1200);
    ObjetosDemo visita;
    paso_objetos_demo(visita, s.get(), 1.2, 1.0, hoyo);
    EXPECT_TRUE(visita.objetos.empty());
    temprano.avanzar(1);
    paso_objetos_demo(visita, s.get(), 1.201, 1.0, hoyo);
    EXPECT_EQ(visita.objetos.size(), 1u);
}


// The speed divides by the distance, but never by less than 1 px: an object
// 0.9 px from the centre of a hole of radius 1 (reach 0.7) jumps 2 + 300 px.
TEST_F(PiezasTitulo, LaVelocidadNoDivideEntreMenosDeUnPixel) {
    RelojFalso reloj(100);
    Superficie s = lienzo(880, 576, NEGRO);
    ObjetosDemo demo;
    demo.objetos.push_back(objeto_en(440 - 0.9, 308));
    demo.objetos.push_back(objeto_en(440, 308 - 1.5));
    paso_objetos_demo(demo, s.get(), 0.0, 1.0, HoyoTitulo{440, 308, 1, 1.0});
    ASSERT_EQ(demo.objetos.size(), 2u);
    EXPECT_DOUBLE_EQ(demo.objetos[0].x, 440 - 0.9 + 302);
    EXPECT_DOUBLE_EQ(demo.objetos[1].y, 308 - 1.5 + 202);
}

TEST_F(PiezasTitulo, AbsorcionAlSieteDecimosDelRadio) {
    RelojFalso reloj(100);  // no spawn
    dar_sonidos_de_prueba();
    RegistroSonidos sonidos;
    G.SCREEN_W = 1920;
    G.SCREEN_H = 1080;
    const HoyoTitulo hoyo{960, 488, 144, 144.0};
    Superficie s = lienzo(1920, 1080, BLANCO);
    ObjetosDemo demo;
    demo.objetos.push_back(objeto_en(960 - 100, 488));  // 100 is not more than 100.8
    demo.objetos.push_back(objeto_en(960, 488 + 50));
    demo.objetos.push_back(objeto_en(960 - 101, 488));
    paso_objetos_demo(demo, s.get(), 0.0, 1.0, hoyo);

    ASSERT_EQ(demo.objetos.size(), 1u);
    EXPECT_DOUBLE_EQ(demo.objetos[0].x, 859 + (2 + 300 / 101.0)) << "moves 4.97 px toward the centre";
    EXPECT_EQ(demo.objetos[0].y, 488);
    EXPECT_EQ(sonidos.veces(G.sonido_swosh), 2) << "one swoosh per object swallowed";
    // The grey ring of radius trunc(0.15 × 144) = 21 at the hole's centre.
    EXPECT_EQ(leer_pixel(s.get(), 960 + 20, 488), (Color{120, 120, 120}));
    EXPECT_EQ(leer_pixel(s.get(), 960 + 19, 488), BLANCO);
    EXPECT_EQ(leer_pixel(s.get(), 960, 488 - 21), (Color{120, 120, 120}));

    // Exactly at the reach is swallowed too.
    ObjetosDemo borde;
    borde.objetos.push_back(objeto_en(440 + 70, 308));
    paso_objetos_demo(borde, s.get(), 0.0, 1.0, HoyoTitulo{440, 308, 100, 100.0});
    EXPECT_TRUE(borde.objetos.empty());
}

TEST_F(PiezasTitulo, ObjetoDibujadoPorSuEsquinaTruncadaHaciaCero) {
    RelojFalso reloj(100);
    Superficie s = lienzo(880, 576, NEGRO);
    ObjetosDemo demo;
    demo.objetos.push_back(objeto_en(-20, 308));
    paso_objetos_demo(demo, s.get(), 0.0, 1.0, HoyoTitulo{440, 308, 96, 96.0});
    // It moves to x = -17.35; the corner at -27.35 is cut to -27, not -28.
    const Color rojo{255, 0, 0};
    EXPECT_EQ(caja_de_color(s.get(), SDL_Rect{0, 0, 880, 576}, rojo).x, 0);
    EXPECT_EQ(caja_de_color(s.get(), SDL_Rect{0, 0, 880, 576}, rojo).w, 3);
    EXPECT_EQ(caja_de_color(s.get(), SDL_Rect{0, 0, 880, 576}, rojo).y, 298);
    EXPECT_EQ(caja_de_color(s.get(), SDL_Rect{0, 0, 880, 576}, rojo).h, 30);
}

TEST_F(PiezasTitulo, TodosGiranJuntosSegunElTiempo) {
    // 60 degrees per second, counter-clockwise on the display: the blue top edge
    // of a 30 px square turns to the left side at t = 1.5 s and to the bottom at
    // t = 3 s. The object moves first to x 102.88 (2 + 300 / 340 px), so its box's
    // corner is at (92, 298) and the box is 30 px a side at these angles.
    struct Caso { double t; SDL_Rect azul; const char* donde; };
    const Caso casos[] = {
        {0.0, {92, 298, 30, 5}, "top"},
        {1.5, {92, 298, 5, 30}, "left"},
        {3.0, {92, 323, 30, 5}, "bottom"},
        {4.5, {117, 298, 5, 30}, "right"},
        {7.5, {92, 298, 5, 30}, "left again after a full turn"},
    };
    for (const Caso& c : casos) {
        RelojFalso reloj(100);
        Superficie s = lienzo(880, 576, NEGRO);
        ObjetosDemo demo;
        ObjetoDemo o = objeto_en(100, 308);
        rellenar_rect(o.surf.get(), SDL_Rect{0, 0, 30, 5}, Color{0, 0, 255});  // a blue top edge
        demo.objetos.push_back(std::move(o));
        paso_objetos_demo(demo, s.get(), c.t, 1.0, HoyoTitulo{440, 308, 96, 96.0});
        const SDL_Rect azul = caja_de_color(s.get(), SDL_Rect{0, 0, 880, 576}, Color{0, 0, 255});
        EXPECT_EQ(azul.x, c.azul.x) << "t " << c.t << ": " << c.donde;
        EXPECT_EQ(azul.y, c.azul.y) << "t " << c.t << ": " << c.donde;
        EXPECT_EQ(azul.w, c.azul.w) << "t " << c.t << ": " << c.donde;
        EXPECT_EQ(azul.h, c.azul.h) << "t " << c.t << ": " << c.donde;
    }
}

// The reach is 0.7 of the radius of this frame, pulse included, not of the mean
// radius: with a mean of 96 and the pulse at 102, an object 71 px from the
// centre falls in (71.4), one at 72 comes on.
TEST_F(PiezasTitulo, LaAbsorcionSigueAlRadioQueLate) {
    RelojFalso reloj(100);
    dar_sonidos_de_prueba();
    RegistroSonidos sonidos;
    Superficie s = lienzo(880, 576, NEGRO);
    ObjetosDemo demo;
    demo.objetos.push_back(objeto_en(440 - 71, 308));
    demo.objetos.push_back(objeto_en(440, 308 + 72));
    paso_objetos_demo(demo, s.get(), 0.0, 1.0, HoyoTitulo{440, 308, 96, 102.0});
    ASSERT_EQ(demo.objetos.size(), 1u);
    EXPECT_EQ(demo.objetos[0].x, 440);
    EXPECT_DOUBLE_EQ(demo.objetos[0].y, 308 + 72 - (2 + 300 / 72.0));
    EXPECT_EQ(sonidos.veces(G.sonido_swosh), 1);
    // The ring: radius trunc(0.15 × 102) = 15, its 1-px line just inside it.
    EXPECT_EQ(leer_pixel(s.get(), 440 + 14, 308), (Color{120, 120, 120}));
    EXPECT_EQ(leer_pixel(s.get(), 440 + 15, 308), NEGRO);
    EXPECT_EQ(leer_pixel(s.get(), 440 + 13, 308), NEGRO);
}

// Every key press, every hat motion (the centre too), every motion of axis 1 and
// every button brings the menu page back and restarts its time; releases, repeats
// and other axes do nothing at all. Each case starts on the high-score page with the
// middle entry chosen; the moves wrap round the three entries, and the stick has no
// latch: every motion past 0.5 moves again.
TEST_F(PiezasTitulo, QueEntradasDevuelvenElMenu) {
    struct Caso { const char* nombre; std::vector<SDL_Event> lote; bool reinicia; int seleccion; };
    const Caso casos[] = {
        {"key up", {evento_tecla(SDLK_UP)}, true, 0},
        {"w", {evento_tecla(SDLK_w)}, true, 0},
        {"down", {evento_tecla(SDLK_DOWN)}, true, 2},
        {"s", {evento_tecla(SDLK_s)}, true, 2},
        {"escape", {evento_tecla(SDLK_ESCAPE)}, true, 1},
        {"key repeat", {evento_tecla(SDLK_DOWN, 1)}, false, 1},
        {"key release", {evento_soltar(SDLK_DOWN)}, false, 1},
        {"hat centre", {evento_hat(SDL_HAT_CENTERED)}, true, 1},
        {"hat right", {evento_hat(SDL_HAT_RIGHT)}, true, 1},
        {"hat up", {evento_hat(SDL_HAT_UP)}, true, 0},
        {"hat left-down", {evento_hat(SDL_HAT_LEFTDOWN)}, true, 2},
        {"hat right-down", {evento_hat(SDL_HAT_RIGHTDOWN)}, true, 2},
        {"hat up twice, round to the bottom",
         {evento_hat(SDL_HAT_UP), evento_hat(SDL_HAT_CENTERED), evento_hat(SDL_HAT_LEFTUP)}, true, 2},
        {"axis 1 at rest", {evento_eje(1, 0.1)}, true, 1},
        {"axis 1 at 0.5", {evento_eje(1, 0.5)}, true, 1},
        {"axis 1 at -0.5", {evento_eje(1, -0.5)}, true, 1},
        {"axis 1 down", {evento_eje(1, 0.51)}, true, 2},
        {"axis 1 up", {evento_eje(1, -0.51)}, true, 0},
        {"axis 1 held up: each motion moves", {evento_eje(1, -0.6), evento_eje(1, -0.9)}, true, 2},
        {"axis 0", {evento_eje(0, 0.9)}, false, 1},
        {"axis 2", {evento_eje(2, -0.9)}, false, 1},
        {"button release", {evento_boton(3, false)}, false, 1},
    };
    RelojFalso reloj(30000);
    for (const Caso& c : casos) {
        MenuTitulo menu;
        menu.seleccion = 1;
        menu.modo_attract = PaginaTitulo::highscores;
        menu.tiempo_inicio = 12345;
        for (const SDL_Event& e : c.lote) atender_evento_titulo(menu, e);
        EXPECT_EQ(menu.modo_attract == PaginaTitulo::titulo, c.reinicia) << c.nombre;
        EXPECT_EQ(menu.tiempo_inicio, c.reinicia ? 30000 : 12345) << c.nombre;
        EXPECT_EQ(menu.seleccion, c.seleccion) << c.nombre;
        EXPECT_TRUE(menu.mostrando) << c.nombre;
    }
    // A button activates, from either page, after the page reset.
    MenuTitulo menu;
    menu.seleccion = 1;
    menu.modo_attract = PaginaTitulo::highscores;
    atender_evento_titulo(menu, evento_boton(7));
    EXPECT_FALSE(menu.mostrando);
    EXPECT_EQ(menu.modo_seleccionado, MODO_ARCADE);
    EXPECT_EQ(G.modo_juego, MODO_ARCADE);
    EXPECT_EQ(menu.modo_attract, PaginaTitulo::titulo);
    EXPECT_EQ(menu.tiempo_inicio, 30000);
}

// ---- header and pages ------------------------------------------------------------------

class PaginasDelTitulo : public PiezasTitulo {
protected:
    // The page drawn over white, against the same pictures laid by hand.
    Superficie fondo() { return lienzo(G.SCREEN_W, G.SCREEN_H, BLANCO); }
    static void poner_panel(SDL_Surface* s, int x, int y, int w, int h, Uint8 alpha) {
        Superficie panel = crear_superficie_alfa(w, h);
        rellenar(panel.get(), Color{0, 0, 0, alpha});
        blit(panel.get(), s, x, y);
    }
};

TEST_F(PaginasDelTitulo, CabeceraCentradaQueSubeYBaja) {
    PaginasTitulo paginas(false, 1.0);
    Fuente nunito = abrir_fuente("Nunito-Black.ttf", 60);
    Superficie titulo = texto_con_borde("GLOTOVOR", nunito.get(), AMARILLO, NEGRO);
    struct Caso { double t; int y; };
    // The bob: 4 px of sin(2t); the sum is cut toward zero.
    for (const Caso& c : {Caso{0.0, 60}, Caso{PI / 4, 64}, Caso{3 * PI / 4, 56}, Caso{1.0, 63}}) {
        Superficie s = fondo();
        paginas.dibujar_cabecera(s.get(), c.t);
        Superficie esperado = fondo();
        blit(titulo.get(), esperado.get(), 440 - titulo->w / 2, c.y);
        EXPECT_TRUE(mismos_pixeles(s.get(), esperado.get())) << "t = " << c.t;
    }
}

void menu_esperado(SDL_Surface* s, int panel_y, int primera_y, int seleccion) {
    const char* entradas[] = {"MODO SOLITARIO", "MODO ARCADE", "SALIR"};
    Fuente fira = abrir_fuente("FiraMono-regular.ttf", 20);
    Superficie panel = crear_superficie_alfa(360, 100);
    rellenar(panel.get(), Color{0, 0, 0, 140});
    blit(panel.get(), s, 260, panel_y);
    for (int i = 0; i < 3; ++i) {
        Superficie txt = render_texto(fira.get(), entradas[i], i == seleccion ? AMARILLO : Color{200, 200, 200});
        const int x = 440 - txt->w / 2;
        if (i == seleccion) {
            Superficie flecha = render_texto(fira.get(), ">", AMARILLO);
            blit(flecha.get(), s, x - 30, primera_y + 30 * i);
        }
        blit(txt.get(), s, x, primera_y + 30 * i);
    }
}

TEST_F(PaginasDelTitulo, MenuBajoElHoyoConLaEntradaElegida) {
    PaginasTitulo paginas(false, 1.0);
    struct Caso { double radius; int seleccion; int panel_y; };
    // hy 308 + radius + 60: the panel at 464 (464.9 is cut), the entries 13 px lower.
    for (const Caso& c : {Caso{96.0, 1, 464}, Caso{96.9, 1, 464}, Caso{96.0, 2, 464}, Caso{90.0, 0, 458}}) {
        Superficie s = fondo();
        paginas.dibujar_menu(s.get(), HoyoTitulo{440, 308, 96, c.radius}, c.seleccion);
        Superficie esperado = fondo();
        menu_esperado(esperado.get(), c.panel_y, c.panel_y + 13, c.seleccion);
        EXPECT_TRUE(mismos_pixeles(s.get(), esperado.get())) << "radius " << c.radius << ", entry " << c.seleccion;
    }
}

// The panel hangs 60 px below the hole (hy + radius + 60, cut toward zero). In the
// fullscreen layout (460 × 180) it rises when it would end past the bottom, to end
// 10 px above the bottom edge: below a hole of radius 154 at 436 on a 768-px
// display it would start at 650, so it starts at 578; at 1920 × 1080 it hangs as
// usual (702 + 180 leaves 198 below it). In the window (360 × 100) it keeps its
// place even when a big pulse pushes its bottom past the edge: 308 + 120 + 60 =
// 488, ending at 588. The highlighted "SALIR" lies inside the panel, two lines down
// (the first line 29 px below its top in fullscreen, 13 in the window; lines 46 and
// 30 apart), cut by the display's edge where the panel is.
TEST_F(PaginasDelTitulo, MenuBajoElHoyoQueSoloSubeEnPantallaCompleta) {
    struct Caso { bool fullscreen; int w, h, hy; double radius; int panel_x, panel_y, panel_h, salir_y; };
    for (const Caso& c : {Caso{true, 1366, 768, 436, 154.0, 453, 578, 180, 578 + 29 + 92},
                          Caso{true, 1024, 768, 436, 154.0, 282, 578, 180, 578 + 29 + 92},
                          Caso{true, 880, 576, 404, 154.0, 210, 386, 180, 386 + 29 + 92},
                          Caso{true, 1920, 1080, 488, 154.0, 730, 702, 180, 702 + 29 + 92},
                          Caso{true, 1920, 900, 496, 154.0, 730, 710, 180, 710 + 29 + 92},
                          Caso{true, 1920, 900, 497, 154.0, 730, 710, 180, 710 + 29 + 92},
                          Caso{false, 880, 576, 308, 120.0, 260, 488, 100, 488 + 13 + 60}}) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << (c.fullscreen ? " fullscreen" : " window"));
        G.SCREEN_W = c.w;
        G.SCREEN_H = c.h;
        PaginasTitulo paginas(c.fullscreen, 1.0);
        Superficie s = fondo();
        paginas.dibujar_menu(s.get(), HoyoTitulo{c.w / 2, c.hy, 144, c.radius}, 2);
        const int ultima_fila = std::min(c.panel_y + c.panel_h, c.h) - 1;
        EXPECT_NEAR(leer_pixel(s.get(), c.panel_x, c.panel_y).r, 115, 1) << "the panel's top-left pixel";
        EXPECT_EQ(leer_pixel(s.get(), c.panel_x - 1, c.panel_y).r, 255);
        EXPECT_EQ(leer_pixel(s.get(), c.panel_x, c.panel_y - 1).r, 255);
        EXPECT_NEAR(leer_pixel(s.get(), c.panel_x, ultima_fila).r, 115, 1);
        if (ultima_fila + 1 < c.h) {
            EXPECT_EQ(leer_pixel(s.get(), c.panel_x, ultima_fila + 1).r, 255) << "the panel ends there";
        }
        const SDL_Rect salir = caja_de_color(s.get(), SDL_Rect{0, 0, c.w, c.h}, AMARILLO);
        EXPECT_GE(salir.y, c.salir_y);
        EXPECT_LE(salir.y + salir.h, ultima_fila + 1);
    }
}

void registrar_filas(int n) {
    for (int i = 0; i < n; ++i)
        registrar_highscore(std::string(3, static_cast<char>('A' + i)), 100000 - 1000 * i, 10 - i, 61000 * (i + 1));
}

struct CasoRecords {
    const char* nombre;
    int w, h;
    bool fullscreen;
    int filas;
    int font;                 // menu fonts' size
    int panel_x, panel_y, panel_w, panel_h;
    int titulo_y;             // heading's top; rows from 50 px below, every 28 px
};
void PrintTo(const CasoRecords& c, std::ostream* os) { *os << c.nombre; }

class PaginaRecords : public PaginasDelTitulo, public ::testing::WithParamInterface<CasoRecords> {};

TEST_P(PaginaRecords, PanelTituloYFilas) {
    const CasoRecords& c = GetParam();
    G.SCREEN_W = c.w;
    G.SCREEN_H = c.h;
    registrar_filas(c.filas);
    PaginasTitulo paginas(c.fullscreen, 1.0);
    Superficie s = fondo();
    paginas.dibujar_highscores(s.get());

    Superficie esperado = fondo();
    poner_panel(esperado.get(), c.panel_x, c.panel_y, c.panel_w, c.panel_h, 160);
    Fuente fira = abrir_fuente("FiraMono-regular.ttf", c.font);
    Fuente share = abrir_fuente("ShareTechMono-regular.ttf", c.font);
    Superficie titulo = render_texto(fira.get(), "MEJORES PUNTUACIONES", AMARILLO);
    blit(titulo.get(), esperado.get(), c.w / 2 - titulo->w / 2, c.titulo_y);
    if (c.filas == 0) {
        Superficie aviso = render_texto(fira.get(), "No hay registros aún", Color{180, 180, 180});
        blit(aviso.get(), esperado.get(), c.panel_x + (c.panel_w - aviso->w) / 2, c.titulo_y + 50);
    }
    for (int i = 0; i < c.filas; ++i) {
        const EntradaHighscore& f = G.HIGHSCORES[static_cast<size_t>(i)];
        Superficie txt = render_texto(
            share.get(), formatear_highscore(i + 1, f.iniciales, f.puntos, f.nivel, f.tiempo_total), BLANCO);
        blit(txt.get(), esperado.get(), c.panel_x + (c.panel_w - txt->w) / 2, c.titulo_y + 50 + 28 * i);
    }
    EXPECT_TRUE(mismos_pixeles(s.get(), esperado.get()));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PaginaRecords,
    ::testing::Values(CasoRecords{"ventana_tabla_vacia", 880, 576, false, 0, 20, 190, 153, 500, 350, 173},
                      CasoRecords{"ventana_una_fila", 880, 576, false, 1, 20, 190, 153, 500, 350, 173},
                      CasoRecords{"ventana_diez_filas", 880, 576, false, 10, 20, 190, 153, 500, 350, 173},
                      CasoRecords{"pantalla_1920_diez_filas", 1920, 1080, true, 10, 38, 192, 370, 1536, 420, 390},
                      CasoRecords{"pantalla_1366_ancho_truncado", 1366, 768, true, 3, 38, 137, 214, 1092, 420, 234}),
    [](const ::testing::TestParamInfo<CasoRecords>& i) { return std::string(i.param.nombre); });

// ---- the high-score rows and the fonts ---------------------------------------------

struct PantallaDeRecords {
    int w, h;
    bool fullscreen;                         // the title screen's size set: the window is 880 × 576
    int panel_x, panel_y, panel_w, panel_h;  // the high-score panel
    int ancho_filas;                         // 44 cells of a 0.54-em face at the page's font size
};
void PrintTo(const PantallaDeRecords& p, std::ostream* os) { *os << p.w << "x" << p.h; }

class EncajeDeLosRecords : public PaginasDelTitulo, public ::testing::WithParamInterface<PantallaDeRecords> {};

// With the fonts the build lays beside the game, the ten widest rows of the
// high-score page stand inside their panel in the window and on the wide displays.
// At 1024 × 768 the 819-px panel is narrower than the rows in any 0.54-em face at
// 38 px (44 cells of 21 px, 924): there they may stick out, but no further than
// that face's rows would.
TEST_P(EncajeDeLosRecords, FilasDeLosRecords) {
    const PantallaDeRecords& p = GetParam();
    G.SCREEN_W = p.w;
    G.SCREEN_H = p.h;
    for (int i = 0; i < 10; ++i)
        registrar_highscore("WMW", 999999999 - i, 99999, int64_t{5999000} + i * 60000);
    PaginasTitulo paginas(p.fullscreen, 1.0);
    Superficie s = lienzo(p.w, p.h, Color{0, 0, 255});
    paginas.dibujar_highscores(s.get());

    const SDL_Rect filas = caja_de_color(s.get(), SDL_Rect{0, p.panel_y + 60, p.w, p.h - p.panel_y - 60}, BLANCO);
    ASSERT_GT(filas.w, 0);
    EXPECT_LE(filas.w, p.ancho_filas) << "no wider than the rows of a 0.54-em face";
    EXPECT_LT(filas.y + filas.h, p.panel_y + p.panel_h) << "the tenth row ends inside the panel";
    if (p.panel_w >= p.ancho_filas) {
        EXPECT_GE(filas.x, p.panel_x);
        EXPECT_LE(filas.x + filas.w, p.panel_x + p.panel_w);
    }
}

// The panel is 500 × 350 in the window and 0.8 of the width by 420 on the large
// layout, centred across and 40 px below the middle; the fonts 20 and 38 px.
INSTANTIATE_TEST_SUITE_P(Encaje, EncajeDeLosRecords,
                         ::testing::Values(PantallaDeRecords{880, 576, false, 190, 153, 500, 350, 44 * 11},
                                           PantallaDeRecords{1024, 768, true, 103, 214, 819, 420, 44 * 21},
                                           PantallaDeRecords{1366, 768, true, 137, 214, 1092, 420, 44 * 21},
                                           PantallaDeRecords{1920, 1080, true, 192, 370, 1536, 420, 44 * 21}),
                         [](const ::testing::TestParamInfo<PantallaDeRecords>& caso) {
                             return std::to_string(caso.param.w) + "x" + std::to_string(caso.param.h);
                         });

}  // namespace
