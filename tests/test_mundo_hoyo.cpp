// The hole: radius, movement and swirl, the swallow pass and its bookkeeping.
#include "actors/cuadricoptero.h"
#include "actors/monigote.h"
#include "tests/entorno.h"
#include "tests/guion.h"
#include "world/hoyo.h"
#include "world/mundo.h"

#include <cmath>
#include <vector>

namespace {

// A 48 × 48 map with no breathing: radius = int(radio_hoyo_real() × 1.2). The
// pass's captures and bombs show on the display: those tests take the display.
template <class Base>
class HoyoSobre : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        mapa_vacio(48, 48);
        G.hole_phase = 0.0;
    }
    static void hoyo_en(double x, double y) {
        G.hpx = x;
        G.hpy = y;
        G.HX = static_cast<int>(std::floor(x / 24));
        G.HY = static_cast<int>(std::floor(y / 24));
    }
    // A live drone far from the hole: every test of the pass uses 0.8 × radius.
    static void dron_lejos() {
        G.cuadricoptero = std::make_unique<Cuadricoptero>(G.hpx, G.hpy);
        G.cuadricoptero->x = -5000.0;
        G.cuadricoptero->y = -5000.0;
    }
};

using Hoyo = HoyoSobre<PruebaConEstado>;

class HoyoConPantalla : public HoyoSobre<PruebaConPantalla> {
protected:
    RelojFalso reloj{1000};
};

// With hole_growth 4 and phase 0 the absorption radius is int(46 × 1.2) = 55:
// swallow at ≤ 44 (half the smaller side ≤ 55), pull ring 49.5 < d < 82.5, second
// swallow up to 49.5 for smaller sides ≤ 55 / 0.8 px, box square of half-side 55.
TEST_F(Hoyo, UmbralesDelPaseDeAbsorcion) {
    enum Efecto { comido, atraido, quieto, intacto };
    // A pulled object moves (82.5 − d) / 82.5 × 0.8 px toward the hole: x_tras tiles.
    struct Caso { int id, w, h; double d; bool vertical; Efecto efecto; double x_tras = 20.0; };
    const Caso casos[] = {
        {1, 1, 1, 44.0, false, comido},    // first test, exactly at 0.8 × radius
        {13, 3, 3, 44.0, false, comido},   // 55 ≥ 36: big enough for a 3 × 3
        {13, 3, 3, 44.5, false, quieto},   // past 0.8 × radius, too big for the second test
        {1, 1, 1, 44.5, false, comido},    // second test
        {1, 1, 1, 49.5, false, comido},    // 0.9 × radius is not in the ring: second test
        {1, 1, 1, 49.5, true, comido},
        {10, 3, 2, 49.5, false, comido},   // smaller side 2: 38.4 ≤ 55
        {13, 3, 3, 49.5, false, quieto},   // smaller side 3: 57.6 > 55
        {1, 1, 1, 49.6, false, atraido, 20.0132929293},  // 0.319 px
        {1, 1, 1, 67.0, false, atraido, 20.0062626263},  // box edge touches the square; 0.150 px
        {1, 1, 1, 67.5, false, intacto},   // box wholly outside, although inside the ring
        {1, 1, 1, 67.5, true, intacto},
        {13, 3, 3, 82.4, false, atraido, 20.0000404040},  // 0.00097 px
        {13, 3, 3, 82.5, false, quieto},   // the ring is open at 1.5 × radius
        {15, 1, 1, 0.0, false, quieto},    // solitario: a bomb is never swallowed
        {15, 1, 1, 55.0, false, quieto},   // nor pulled
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("kind " + std::to_string(c.id) + " at " + std::to_string(c.d) + (c.vertical ? " down" : " right"));
        mapa_vacio(48, 48);
        G.score = 0;
        G.objetos_comidos = 0;
        G.hole_growth = 4.0;
        Entidad* e = &poner_objeto(c.id, 20, 20, c.w, c.h);
        e->rotando = true;
        const double ox = 20 * 24 + c.w * 12.0;
        const double oy = 20 * 24 + c.h * 12.0;
        hoyo_en(ox + (c.vertical ? 0 : c.d), oy + (c.vertical ? c.d : 0));

        absorber_por_radio();

        switch (c.efecto) {
        case comido:
            EXPECT_FALSE(e->viva);
            EXPECT_EQ(G.objetos_comidos, 1);
            EXPECT_EQ(G.MAPA.en(20, 20), nullptr);
            break;
        case atraido: {
            EXPECT_TRUE(e->viva);
            EXPECT_TRUE(e->rotando);
            EXPECT_NEAR(e->x, c.x_tras, 1e-10);
            EXPECT_EQ(e->y, 20.0);
            break;
        }
        case quieto:
            EXPECT_TRUE(e->viva);
            EXPECT_FALSE(e->rotando);
            EXPECT_EQ(e->x, 20.0);
            EXPECT_EQ(e->y, 20.0);
            break;
        case intacto:
            EXPECT_TRUE(e->viva);
            EXPECT_TRUE(e->rotando);
            EXPECT_EQ(e->x, 20.0);
            EXPECT_EQ(e->y, 20.0);
            break;
        }
        if (c.efecto != comido) {
            EXPECT_EQ(G.objetos_comidos, 0);
        }
    }
}

// The breathing moves the radius by up to ±3 px before the factor 1.2 and the
// cut to a whole number. A 1 × 1 object 52.5 px from the hole lies in the pull
// ring for every radius below and moves (1.5 r − 52.5) / (1.5 r) × 0.8 px: how far
// it moves tells the radius. Growth 4: radio_hoyo_real 46.
TEST_F(Hoyo, ElRadioRespiraConLaFase) {
    const double pi = std::acos(-1.0);
    struct Caso { double fase; bool dron; double x_tras; };
    const Caso casos[] = {
        {0.0, false, 20.0121212121},         // int(46 × 1.2) = 55: 0.291 px
        {pi / 2, false, 20.0132183908},      // int(49 × 1.2) = int(58.8) = 58: 0.317 px
        {3 * pi / 2, false, 20.0104575163},  // int(43 × 1.2) = int(51.6) = 51: 0.251 px
        {pi / 6, false, 20.0128654971},      // int(47.5 × 1.2) = 57: 0.309 px
        {pi / 2, true, 20.0081896552},       // a live drone cuts the whole number, 58 × 0.8 = 46.4: 0.197 px
        {3 * pi / 2, true, 20.0047385621},   // 51 × 0.8 = 40.8: 0.114 px
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("phase " + std::to_string(c.fase) + (c.dron ? " with drone" : ""));
        mapa_vacio(48, 48);
        G.cuadricoptero.reset();
        G.hole_growth = 4.0;
        G.hole_phase = c.fase;
        Entidad* e = &poner_objeto(1, 20, 20, 1, 1);  // centre (492, 492)
        hoyo_en(492 + 52.5, 492);
        if (c.dron) dron_lejos();
        absorber_por_radio();
        ASSERT_TRUE(e->viva);
        ASSERT_TRUE(e->rotando);
        EXPECT_NEAR(e->x, c.x_tras, 1e-10);
    }
}

// The swirl's reach is measured after the pass of the same step: an object the
// pass swallowed this step already widens it by 0.75 px (36 -> 36.75 px, reach
// 46.8 -> 47.775 px). A 1 × 1 object 47.5 px right of the hole after the step
// lies outside the pass's square (drone: radius 34.4, box from 35.5 px) and swirls
// only thanks to the swallow.
TEST_F(Hoyo, ElRemolinoMideTrasElPaseDelMismoPaso) {
    for (bool con_bocado : {false, true}) {
        SCOPED_TRACE(con_bocado ? "a swallow in the step" : "no swallow");
        mapa_vacio(48, 48);
        G.hole_growth = 0.0;
        hoyo_en(484, 492);  // after (1, 0): (492, 492)
        dron_lejos();
        Entidad* bocado = con_bocado ? &poner_objeto(1, 20, 20, 1, 1) : nullptr;  // centre (492, 492)
        Entidad* e = &poner_objeto(2, 21, 20, 1, 1);
        const double x0 = (492 + 47.5 - 12) / 24;
        e->x = x0;
        mover_hoyo_px(1, 0);
        if (bocado) {
            ASSERT_FALSE(bocado->viva);
        }
        EXPECT_EQ(e->rotando, con_bocado);
        if (con_bocado) {
            // At 47.5 of 47.775 px: a drift of (0.275 / 47.775)^3 × 0.5 = 9.536e-8
            // tile and a spin of 1 + 0.00576 × 1.2.
            EXPECT_NEAR(e->x, 21.9791665713, 1e-10);
            EXPECT_NEAR(e->vel_rot, 1.0069073783, 1e-10);
        } else {
            EXPECT_EQ(e->x, x0);
            EXPECT_EQ(e->vel_rot, 0.0);
        }
    }
}

// A moving step eases the camera once, after the pass, toward the hole's new tile:
// 0.15 of the way on each axis, then clamped to the map.
TEST_F(Hoyo, UnPasoAcercaLaCamaraUnaVez) {
    struct Caso { double x0, y0; int dx, dy; double mx0, my0, mx1, my1; };
    const Caso casos[] = {
        {588, 588, 1, 0, 0.0, 0.0, 8 * 0.15, 12 * 0.15},        // tile (24, 24): target (8, 12)
        {588, 588, 0, 1, 10.0, 20.0, 10 - 2 * 0.15, 20 - 8 * 0.15},
        {1140, 1140, 1, 1, 15.0, 23.0, 16.0, 24.0},              // target (31, 35): clamped to (16, 24)
        {12, 12, -1, -1, 1.0, 1.0, 0.0, 0.0},                    // target (-16, -12): clamped to 0
    };
    for (const Caso& c : casos) {
        mapa_vacio(48, 48);
        hoyo_en(c.x0, c.y0);
        G.MX = c.mx0;
        G.MY = c.my0;
        mover_hoyo_px(c.dx, c.dy);
        EXPECT_DOUBLE_EQ(G.MX, c.mx1) << c.x0 << " by " << c.dx << "," << c.dy;
        EXPECT_DOUBLE_EQ(G.MY, c.my1) << c.y0 << " by " << c.dx << "," << c.dy;
    }
}

// A live drone cuts the pass's radius to 0.8 of itself; once it is gone the full
// radius works again. Growth 0: radius int(36 × 1.2) = 43, cut to 34.4, below 36,
// half of a 3 × 3 right under the hole, which then stays still and stops turning.
// Growth 4: radius 55, cut to 44, and a 1 × 1 at 40 px lies in the pull ring
// (39.6 .. 66) instead of being swallowed.
TEST_F(Hoyo, ConDronVivoTodoUsaOchoDecimosDelRadio) {
    struct Caso { const char* nombre; int id, w, h; double crecimiento, hx, hy; bool tirado; };
    for (const Caso& c : {Caso{"a 3 x 3 under the hole", 13, 3, 3, 0.0, 516, 516, false},
                          Caso{"a 1 x 1 at 40 px", 1, 1, 1, 4.0, 492 + 40.0, 492, true}}) {
        SCOPED_TRACE(c.nombre);
        mapa_vacio(48, 48);
        G.hole_growth = c.crecimiento;
        Entidad* e = &poner_objeto(c.id, 20, 20, c.w, c.h);
        e->rotando = true;
        hoyo_en(c.hx, c.hy);
        dron_lejos();
        absorber_por_radio();
        EXPECT_TRUE(e->viva);
        EXPECT_EQ(e->rotando, c.tirado);
        G.cuadricoptero->vivo = false;  // the full radius: now it falls in
        absorber_por_radio();
        EXPECT_FALSE(e->viva);
    }
}

TEST_F(Hoyo, TirarMueveLaHuellaEnLaRejilla) {
    G.hole_growth = 4.0;
    Entidad* e = &poner_objeto(1, 20, 20, 1, 1);
    hoyo_en(492 - 50.0, 492);  // to the left: the pull carries it into column 19
    absorber_por_radio();
    ASSERT_LT(e->x, 20.0);
    EXPECT_EQ(G.MAPA.en(20, 20), nullptr);
    EXPECT_EQ(G.MAPA.en(19, 20), e);
}

// The clamp after a pull works on all four edges: pulled past the left or top
// edge, an object stops at 0; past the right or bottom, at MAPW − w, MAPH − h.
TEST_F(Hoyo, TirarSujetaAlMapaPorLosCuatroLados) {
    struct Caso { double x0, y0, hx, hy, x1, y1; };
    const Caso casos[] = {
        {0.0, 20.0, 12 - 60.0, 492, 0.0, 20.0},
        {20.0, 0.0, 492, 12 - 60.0, 20.0, 0.0},
        {47.3, 20.0, 47.3 * 24 + 12 - 60.0, 492, 47.0, 20.0},
        {20.0, 47.3, 492, 47.3 * 24 + 12 - 60.0, 20.0, 47.0},
    };
    for (const Caso& c : casos) {
        mapa_vacio(48, 48);
        G.hole_growth = 4.0;
        Entidad* e = &poner_objeto(1, static_cast<int>(c.x0), static_cast<int>(c.y0), 1, 1);
        e->x = c.x0;
        e->y = c.y0;
        hoyo_en(c.hx, c.hy);
        absorber_por_radio();
        EXPECT_TRUE(e->rotando);
        EXPECT_EQ(e->x, c.x1) << c.x0 << ", " << c.y0;
        EXPECT_EQ(e->y, c.y1) << c.x0 << ", " << c.y0;
        EXPECT_EQ(G.MAPA.en(static_cast<int>(c.x1), static_cast<int>(c.y1)), e);
    }
}

// The box test is strict on all four sides: a 1 × 1 object whose box only
// touches the square of half-side 55 on the hole's right or lower side is still
// pulled; 0.5 px farther it is untouched.
TEST_F(Hoyo, LaCajaTocaElCuadradoPorCadaLado) {
    struct Caso { double dx, dy; bool tirado; };
    const Caso casos[] = {{-67.0, 0, true}, {-67.5, 0, false}, {0, -67.0, true}, {0, -67.5, false},
                          {67.0, 0, true},  {67.5, 0, false},  {0, 67.0, true},  {0, 67.5, false}};
    for (const Caso& c : casos) {
        mapa_vacio(48, 48);
        G.hole_growth = 4.0;
        Entidad* e = &poner_objeto(1, 20, 20, 1, 1);  // centre (492, 492)
        e->rotando = false;
        hoyo_en(492 + c.dx, 492 + c.dy);
        absorber_por_radio();
        EXPECT_EQ(e->rotando, c.tirado) << c.dx << ", " << c.dy;
        EXPECT_EQ(e->x != 20.0 || e->y != 20.0, c.tirado) << c.dx << ", " << c.dy;
    }
}

TEST_F(Hoyo, DestruirApuntaPuntosCrecimientoYCuenta) {
    dar_sonidos_de_prueba();
    struct Caso { int id; int64_t puntos; };
    for (const Caso& c : {Caso{1, 5}, Caso{13, 10000}, Caso{14, 0}, Caso{99, 0}}) {
        mapa_vacio(48, 48);
        G.score = 100;
        G.hole_growth = 0.0;
        G.objetos_comidos = 0;
        Entidad* e = &poner_objeto(c.id, 5, 5, 1, 1);
        RegistroSonidos sonidos;
        destruir_entidad(*e);
        EXPECT_FALSE(e->viva);
        EXPECT_EQ(G.MAPA.en(5, 5), nullptr);
        EXPECT_EQ(G.score, 100 + c.puntos) << c.id;
        EXPECT_EQ(G.hole_growth, 0.3);
        EXPECT_EQ(G.objetos_comidos, 1);
        EXPECT_EQ(sonidos.sonados(), std::vector<const Sonido*>{&G.sonido_comer_objeto}) << c.id;
        ASSERT_EQ(G.ENTIDADES.size(), 1u);  // it stays in the list, dead
    }
}

TEST_F(Hoyo, RadioDelHoyoYSuTope) {
    EXPECT_EQ(radio_hoyo_real(), 36.0);
    G.hole_growth = 43.2;
    EXPECT_EQ(radio_hoyo_real(), 144.0);
    G.hole_growth = 100.0;
    EXPECT_EQ(radio_hoyo_real(), 144.0);

    G.hole_growth = 0.0;
    Entidad* e = &poner_objeto(1, 5, 5, 1, 1);
    for (int i = 0; i < 144; ++i) {
        e->viva = true;
        destruir_entidad(*e);
    }
    EXPECT_EQ(radio_hoyo_real(), 143.99999999999986);  // 144 additions of 0.3 fall just short
    e->viva = true;
    destruir_entidad(*e);
    EXPECT_EQ(radio_hoyo_real(), 144.0);
    EXPECT_EQ(G.objetos_comidos, 145);
}

// Every score the pass makes is checked for an extra life at once: a swallowed
// object, the bomber caught, the drone caught (the rule itself is the lives').
TEST_F(HoyoConPantalla, CadaPuntoDelPaseMiraLaVidaExtra) {
    enum Que { objeto, monigote, dron };
    struct Caso { const char* nombre; Que que; int64_t antes, despues; };
    const Caso casos[] = {
        {"a skyscraper swallowed", objeto, 990000, 1000000},  // exactly to the threshold
        {"the bomber caught", monigote, 996000, 1001000},
        {"the drone caught", dron, 996000, 1001000},
    };
    G.modo_juego = MODO_ARCADE;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        mapa_vacio(48, 48);
        G.monigote.reset();
        G.cuadricoptero.reset();
        G.vidas = 3;
        G.next_extra_life = 1000000;
        G.score = c.antes;
        hoyo_en(300, 300);
        if (c.que == objeto) poner_objeto(13, 11, 11, 3, 3);  // centre (300, 300)
        if (c.que == monigote) G.monigote = std::make_unique<Monigote>(300.0, 300.0, 1.5, 0.0, 1);
        if (c.que == dron) {
            dron_lejos();
            G.cuadricoptero->x = G.cuadricoptero->y = 300.0;
        }
        absorber_por_radio();
        EXPECT_EQ(G.score, c.despues);
        EXPECT_EQ(G.vidas, 4);
        EXPECT_EQ(G.next_extra_life, 2000000);
    }
}

// In arcade a bomb whose centre is radius − 12 px from the hole costs a life;
// at radius − 11 it only stops turning.
TEST_F(HoyoConPantalla, BombaAlAlcanceSoloEnArcade) {
    G.modo_juego = MODO_ARCADE;
    struct Caso { double d; bool estalla; };
    for (const Caso& c : {Caso{43.0, true}, Caso{44.0, false}}) {
        mapa_vacio(48, 48);
        G.vidas = 3;
        G.hole_growth = 4.0;
        Entidad* bomba = &poner_objeto(ID_BOMBA_CUANTICA, 10, 10, 1, 1);
        bomba->rotando = true;
        hoyo_en(252 + c.d, 252);
        absorber_por_radio();
        EXPECT_EQ(bomba->viva, !c.estalla) << c.d;
        EXPECT_EQ(bomba->rotando, c.estalla);  // a bomb that goes off is not tested further
        EXPECT_EQ(G.vidas, c.estalla ? 2 : 3);
        EXPECT_EQ(G.MAPA.en(10, 10), c.estalla ? nullptr : bomba);
        if (c.estalla) {
            EXPECT_EQ(G.hpx, 588.0);  // back at the map centre, base size
            EXPECT_EQ(G.hole_growth, 0.0);
        }
    }
}

// Once a bomb has gone off the pass is over: the catastrophe moved the hole (or
// built a new game), so nothing more is measured from where the hole stood. A
// second bomb in reach costs no second life, and the objects after it, in reach
// of the old hole, are neither swallowed nor pulled; the bomber is not caught.
TEST_F(HoyoConPantalla, UnaBombaTerminaElPase) {
    G.modo_juego = MODO_ARCADE;
    G.vidas = 3;
    G.hole_growth = 4.0;
    hoyo_en(252, 252);  // far from the map centre (588, 588)
    Entidad* antes = &poner_objeto(1, 8, 10, 1, 1);          // in reach, before the bomb
    Entidad* bomba1 = &poner_objeto(ID_BOMBA_CUANTICA, 10, 10, 1, 1);
    Entidad* bomba2 = &poner_objeto(ID_BOMBA_CUANTICA, 11, 10, 1, 1);
    Entidad* despues = &poner_objeto(2, 10, 11, 1, 1);       // would be swallowed
    Entidad* tirado = &poner_objeto(13, 7, 12, 3, 3);        // would be pulled
    bomba2->rotando = true;
    despues->rotando = true;
    G.monigote = std::make_unique<Monigote>(588.0, 588.0, 1.5, 0.0, 1);  // at the new hole

    absorber_por_radio();

    EXPECT_EQ(G.vidas, 2);
    EXPECT_FALSE(antes->viva);
    EXPECT_FALSE(bomba1->viva);
    EXPECT_TRUE(bomba2->viva);
    EXPECT_TRUE(bomba2->rotando);
    EXPECT_EQ(G.MAPA.en(11, 10), bomba2);
    EXPECT_TRUE(despues->viva);
    EXPECT_TRUE(despues->rotando);
    EXPECT_EQ(tirado->x, 7.0);
    EXPECT_EQ(tirado->y, 12.0);
    EXPECT_EQ(G.score, 5);  // only the object swallowed before the bomb
    EXPECT_EQ(G.objetos_comidos, 1);
    EXPECT_TRUE(G.monigote->vivo);
}

// The bomber is caught within 0.8 × radius of the hole's centre, the drone 12 px
// inside the radius, which a live drone cuts to 0.8 of itself. Growth 4: radius
// 55, the bomber caught within 44 px; with the drone alive 44, the drone caught
// within 32 px. A catch scores 5000, plays its bonus once (the bomber's, or the
// drone's own) and shows the capture's plus sign.
TEST_F(HoyoConPantalla, CapturasEnSuUmbral) {
    struct Caso { bool dron; double dx, dy; bool capturado; };
    const Caso casos[] = {
        {false, -44.0, 0, true}, {false, -44.5, 0, false}, {false, 0, 44.0, true}, {false, 0, 44.5, false},
        {true, 0, 32.0, true},   {true, 0, 32.5, false},   {true, -32.0, 0, true}, {true, -32.5, 0, false},
    };
    G.modo_juego = MODO_ARCADE;
    G.hole_growth = 4.0;
    hoyo_en(300, 300);
    dar_sonidos_de_prueba();
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.dron ? "drone at " : "bomber at ") + std::to_string(c.dx) + ", " + std::to_string(c.dy));
        G.score = 0;
        G.monigote.reset();
        G.cuadricoptero.reset();
        if (c.dron) {
            dron_lejos();
            G.cuadricoptero->x = 300.0 + c.dx;
            G.cuadricoptero->y = 300.0 + c.dy;
        } else {
            G.monigote = std::make_unique<Monigote>(300.0 + c.dx, 300.0 + c.dy, 1.5, 0.0, 1);
        }
        Volteos volteos;
        RegistroSonidos sonidos;
        absorber_por_radio();
        const bool vivo = c.dron ? G.cuadricoptero->vivo : G.monigote->vivo;
        EXPECT_EQ(vivo, !c.capturado);
        EXPECT_EQ(G.score, c.capturado ? 5000 : 0);
        EXPECT_EQ(volteos.n, c.capturado ? 6 : 0) << "the capture's plus sign";
        const Sonido* bonus = c.dron ? &G.sonido_bonus_cuadri : &G.sonido_bonus;
        EXPECT_EQ(sonidos.sonados(), c.capturado ? std::vector<const Sonido*>{bonus} : std::vector<const Sonido*>{});
    }
}

// --- Movement and swirl ---

TEST_F(Hoyo, DireccionNulaSoloAcercaLaCamaraYAbsorbe) {
    hoyo_en(588, 588);
    G.MX = 0.0;
    G.MY = 12.0;
    Entidad* e = &poner_objeto(1, 26, 24, 1, 1);  // 48 px to the right: pulled by the pass
    e->vel_rot = 0.7;
    mover_hoyo_px(0, 0);
    EXPECT_EQ(G.hpx, 588.0);
    EXPECT_EQ(G.hpy, 588.0);
    EXPECT_EQ(G.HX, 24);
    EXPECT_DOUBLE_EQ(G.MX, 1.2);  // one easing step toward 8
    EXPECT_EQ(G.MY, 12.0);
    EXPECT_TRUE(e->rotando);
    EXPECT_EQ(e->vel_rot, 0.7);
}

TEST_F(Hoyo, PasosYBordes) {
    struct Caso { int lado; double x0, y0; int dx, dy; double x1, y1; int hx, hy; };
    const double diag = 8 / std::sqrt(2.0);
    const Caso casos[] = {
        {48, 588, 588, 1, 0, 596, 588, 24, 24},
        {48, 588, 588, 0, -1, 588, 580, 24, 24},
        {48, 588, 588, 1, 1, 588 + diag, 588 + diag, 24, 24},
        {48, 12, 300, -1, 0, 12, 300, 0, 12},
        {128, 3060, 300, 1, 0, 3060, 300, 127, 12},
        {48, 12, 300, -1, 1, 12, 300 + diag, 0, 12},
        {48, 300, 1140, 1, 1, 300 + diag, 1140, 12, 47},
    };
    for (const Caso& c : casos) {
        mapa_vacio(c.lado, c.lado);
        hoyo_en(c.x0, c.y0);
        mover_hoyo_px(c.dx, c.dy);
        EXPECT_DOUBLE_EQ(G.hpx, c.x1) << c.x0 << "," << c.y0 << " by " << c.dx << "," << c.dy;
        EXPECT_DOUBLE_EQ(G.hpy, c.y1);
        EXPECT_EQ(G.HX, c.hx);
        EXPECT_EQ(G.HY, c.hy);
    }
}

// Prime levels above 6 wobble with the tick clock, in both modes; 5 and 9 do not.
// At 10000 ms, t = 5: the step of 8 px is scaled by 1 + 0.45 sin(35) + 0.35 sin(16.5)
// + 0.25 sin(55) = 1 − 0.19268 − 0.24912 − 0.24994 = 0.30825 (2.46603 px) and
// shaken by 0.8 sin(200) = −0.69864 px across and 0.8 cos(165) = −0.05307 px down.
TEST_F(Hoyo, BamboleoEnNivelesPrimosMayoresQueSeis) {
    RelojFalso reloj(10000);  // t_primo = 5.0
    for (int nivel : {5, 7, 9, 11}) {
        for (ModoJuego modo : {MODO_SOLITARIO, MODO_ARCADE}) {
            G.nivel = nivel;
            G.modo_juego = modo;
            hoyo_en(588, 588);
            mover_hoyo_px(1, 0);
            const bool bambolea = nivel == 7 || nivel == 11;
            EXPECT_NEAR(G.hpx, bambolea ? 589.7673952 : 596.0, 1e-7) << nivel;
            EXPECT_NEAR(G.hpy, bambolea ? 587.9469305 : 588.0, 1e-7) << nivel;
            EXPECT_EQ(G.t_primo, 5.0);
        }
    }
}

// Radius 36 px, swirl reach 46.8 px. A 3 × 3 object (too big for the drone-cut
// radius 34.4 of the pass) whose centre ends d px left of the hole after a step
// moves (1 − d / 46.8)^3 × 0.5 tile toward and past the centre, and spins at
// 1 + (1 − d / 46.8) × 1.2; right on the centre it does not move but spins at 2.2.
TEST_F(Hoyo, RemolinoHaciaElCentro) {
    struct Caso { double d, x_tras, vel_rot; };
    const Caso casos[] = {
        {5.0, 20.3562552642, 2.0717948718},  // 0.3562553 tile
        {0.5, 20.4841449634, 2.1871794872},  // under a pixel: almost half a tile
        {0.0, 20.0, 2.2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.d);
        mapa_vacio(48, 48);
        Entidad* e = &poner_objeto(13, 20, 20, 3, 3);  // centre (516, 516)
        hoyo_en(516 - 8 + c.d, 516);                   // after (1, 0): d px right of it
        dron_lejos();
        mover_hoyo_px(1, 0);
        ASSERT_TRUE(e->viva);
        EXPECT_NEAR(e->x, c.x_tras, 1e-10);
        EXPECT_EQ(e->y, 20.0);
        EXPECT_TRUE(e->rotando);
        EXPECT_NEAR(e->vel_rot, c.vel_rot, 1e-10);
    }
}

// Pulled by the pass (ring 38.7 .. 64.5 px at radius 43, box within 55 px) but
// beyond the swirl's 46.8 px: the step ends with it not turning.
TEST_F(Hoyo, ElRemolinoReescribeLoQueTiroElPase) {
    Entidad* e = &poner_objeto(1, 20, 20, 1, 1);  // centre (492, 492)
    hoyo_en(492 + 50 - 8, 492);
    mover_hoyo_px(1, 0);
    EXPECT_LT(e->x, 20.0 + 0.05);
    EXPECT_GT(e->x, 20.0);      // the pass pulled it
    EXPECT_FALSE(e->rotando);   // the swirl did not
    EXPECT_EQ(e->vel_rot, 0.0);
}

TEST_F(Hoyo, RemolinoIgnoraMuertosYBombas) {
    Entidad* muerto = &poner_objeto(1, 20, 20, 1, 1);
    muerto->viva = false;
    muerto->rotando = true;
    muerto->vel_rot = 0.5;
    Entidad* bomba = &poner_objeto(ID_BOMBA_CUANTICA, 21, 20, 1, 1);
    bomba->vel_rot = 0.5;
    hoyo_en(500, 504);
    for (int i = 0; i < 5; ++i) mover_hoyo_px(i % 2 ? 1 : -1, 0);
    EXPECT_EQ(muerto->x, 20.0);
    EXPECT_TRUE(muerto->rotando);
    EXPECT_EQ(muerto->vel_rot, 0.5);
    EXPECT_EQ(bomba->x, 21.0);
    EXPECT_EQ(bomba->y, 20.0);
    EXPECT_FALSE(bomba->rotando);
    EXPECT_EQ(bomba->vel_rot, 0.5);
}

// A 3-wide object swirled against the top and the left edge of the map reaches
// one row or column past it; swallowing it then clears only cells inside the
// grid, and the end cells of neighbouring columns keep their objects.
TEST_F(Hoyo, RemolinoContraElBordeDejaLaRejillaIntacta) {
    struct Caso { double hx, hy; int ox, oy; int dx, dy; };
    for (const Caso& c : {Caso{156, 12, 5, 0, 0, -1}, Caso{12, 300, 0, 11, -1, 0}}) {
        mapa_vacio(48, 48);
        Entidad* guardia = &poner_objeto(1, 4, 47, 1, 1);  // where (5, -1) would land in a column-first grid
        Entidad* e = &poner_objeto(13, c.ox, c.oy, 3, 3);
        hoyo_en(c.hx, c.hy);
        dron_lejos();
        double minimo = 0;
        for (int i = 0; i < 20; ++i) {
            mover_hoyo_px(c.dx, c.dy);
            minimo = std::min(minimo, c.dy ? e->y : e->x);
        }
        ASSERT_TRUE(e->viva);
        EXPECT_LE(minimo, -1.0);  // its footprint did reach past the edge
        // Leave it past the edge, then let the full radius swallow it there.
        if (c.dy) e->y = -1.2; else e->x = -1.2;
        G.cuadricoptero->vivo = false;
        absorber_por_radio();
        EXPECT_FALSE(e->viva);
        EXPECT_EQ(G.MAPA.en(4, 47), guardia);
        EXPECT_EQ(G.MAPA.ancho(), 48);
        EXPECT_EQ(G.MAPA.alto(), 48);
        const int limpias_x = c.dy ? c.ox : 0;
        const int limpias_y = c.dy ? 0 : c.oy;
        for (int tx = limpias_x; tx < limpias_x + (c.dy ? 3 : 2); ++tx)
            for (int ty = limpias_y; ty < limpias_y + (c.dy ? 2 : 3); ++ty)
                EXPECT_EQ(G.MAPA.en(tx, ty), nullptr) << tx << "," << ty;
    }
}

}  // namespace
