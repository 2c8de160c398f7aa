// The drone: its record, the orbit of a bigger rival, one frame of flight, its
// ping, the bombs it eats and its explosion, its stability failures and its fall
// into the hole, and its picture.
#include "actors/cuadricoptero.h"
#include "actors/monigote.h"
#include "actors/nemesis.h"
#include "audio/efectos.h"
#include "platform/dibujo.h"
#include "tests/azar_guionizado.h"
#include "tests/entorno.h"
#include "tests/guion.h"
#include "tests/sonidos_prueba.h"
#include "world/mundo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>

namespace {

constexpr double PI = std::numbers::pi;

// The explosion and the burst draw on the display.
class PruebaDron : public PruebaConPantalla {
protected:
    void SetUp() override {
        PruebaConPantalla::SetUp();
        mapa_vacio(60, 60);
    }

    // Where this frame's orbit puts the drone, before any fall: a copy flies the
    // frame alone (no objects, rival or bomber, an odd level) and the random
    // source is wound back afterwards. It only tells the tests where to put what
    // the drone is to meet.
    static Punto posicion_de_orbita(const Cuadricoptero& d, double hpx, double hpy) {
        const auto motor = azar().motor();
        Entidades entidades;
        std::swap(entidades, G.ENTIDADES);
        auto nemesis = std::move(G.nemesis);
        auto monigote = std::move(G.monigote);
        const int nivel = G.nivel;
        G.nivel = 1;
        Cuadricoptero copia = d;
        copia.fallo_estabilidad = 0;
        copia.update(hpx, hpy);
        G.nivel = nivel;
        G.monigote = std::move(monigote);
        G.nemesis = std::move(nemesis);
        std::swap(entidades, G.ENTIDADES);
        azar().motor() = motor;
        return Punto{copia.x, copia.y};
    }

    // Shifts the drone and the hole together so that this frame's orbit ends on
    // `destino`: the flight only depends on their offset.
    static void llevar_a(Cuadricoptero& d, double& hpx, double& hpy, Punto destino) {
        const Punto p = posicion_de_orbita(d, hpx, hpy);
        const double ox = destino.x - p.x, oy = destino.y - p.y;
        d.x += ox, d.y += oy, hpx += ox, hpy += oy;
    }

    // A drone with every field it flies by set by hand.
    static Cuadricoptero dron(double x, double y, double angulo, double radio, double radio_objetivo,
                              int sentido) {
        Cuadricoptero d(0, 0);
        d.x = x;
        d.y = y;
        d.angulo = angulo;
        d.radio = radio;
        d.radio_objetivo = radio_objetivo;
        d.sentido = sentido;
        d.vel_angular = 0.03;
        d.fase_helices = 0;
        return d;
    }

    static Entidad& bomba_en(double px, double py) { return objeto_suelto_en_px(ID_BOMBA_CUANTICA, px, py); }

    RelojFalso reloj{10000};
};

// ---------------------------------------------------------------- record

TEST_F(PruebaDron, ConstructorEnSuOrbitaConSusRangos) {
    bool horario = false, antihorario = false;
    for (uint64_t semilla = 1; semilla <= 60; ++semilla) {
        azar().sembrar(semilla);
        Cuadricoptero d(500, 300);
        EXPECT_EQ(d.radio_objetivo, 120.0);
        EXPECT_GE(d.radio, 110.0);
        EXPECT_LE(d.radio, 130.0);
        EXPECT_GE(d.angulo, 0.0);
        EXPECT_LE(d.angulo, 2 * PI);
        EXPECT_NEAR(std::hypot(d.x - 500, d.y - 300), d.radio, 1e-9);
        EXPECT_NEAR(std::atan2(d.y - 300, d.x - 500), std::remainder(d.angulo, 2 * PI), 1e-9);
        EXPECT_TRUE(d.sentido == 1 || d.sentido == -1);
        horario |= d.sentido == 1;
        antihorario |= d.sentido == -1;
        EXPECT_EQ(d.vel_angular, 0.03);
        EXPECT_EQ(d.turbulencia, 0.0);
        EXPECT_TRUE(d.vivo);
        EXPECT_EQ(d.bombas_comidas, 0);
        EXPECT_EQ(d.fase_helices, 0);
        EXPECT_EQ(d.t_ping, 10000);
        EXPECT_EQ(d.fallo_estabilidad, 0);
        EXPECT_EQ(d.factor_caida, 0.0);
        EXPECT_EQ(d.zumbido, nullptr);  // no buzz effect made: a silent drone
    }
    EXPECT_TRUE(horario && antihorario);
}

// ---------------------------------------------------------------- orbit of the rival

TEST_F(PruebaDron, OrbitaAlRivalPasoRadialFijoYGiroHorario) {
    const struct { double dist, radio_rival, dist_tras; } casos[] = {
        {300.0, 100.0, 298.8},
        {219.5, 100.0, 220.7},
        {0.0, 100.0, 1.2},
    };
    for (const auto& c : casos) {
        Nemesis nem(1000, 1000, c.radio_rival);
        Cuadricoptero d(0, 0);
        const double theta = 0.3;
        d.x = nem.x + std::cos(theta) * c.dist;
        d.y = nem.y + std::sin(theta) * c.dist;
        d.fase_helices = 3;
        const double angulo = d.angulo, radio = d.radio;
        d.orbitar_nemesis(nem);
        EXPECT_NEAR(std::hypot(d.x - nem.x, d.y - nem.y), c.dist_tras, 1e-9) << c.dist;
        const double esperado = (c.dist == 0 ? 0.0 : theta) + 0.04;
        EXPECT_NEAR(std::atan2(d.y - nem.y, d.x - nem.x), esperado, 1e-9) << c.dist;
        EXPECT_EQ(d.fase_helices, 0);
        EXPECT_EQ(d.angulo, angulo);
        EXPECT_EQ(d.radio, radio);
        EXPECT_DOUBLE_EQ(nem.radio, c.radio_rival - 0.15);
        EXPECT_EQ(nem.x, 1000.0);
        EXPECT_EQ(nem.vel, 2.0);
    }
}

TEST_F(PruebaDron, OrbitaJustoALaDistanciaDeseadaSoloGira) {
    Nemesis nem(0, 0, 100);
    Cuadricoptero d(0, 0);
    d.x = nem.radio * 2.2;
    d.y = 0;
    d.orbitar_nemesis(nem);
    EXPECT_EQ(std::hypot(d.x, d.y), 100 * 2.2);
}

TEST_F(PruebaDron, ElDesgasteNuncaAgrandaAlRivalYSinRadioLoQuita) {
    // The hole is 36 px: a bigger rival near the drone is circled and worn toward
    // 50 px, never raised; a tiny one the drone touches loses 0.15 px a frame and,
    // worn to nothing, leaves play without a sound or a burst.
    const struct { double antes; bool queda; double despues; } casos[] = {
        {100.0, true, 99.85}, {60.0, true, 59.85}, {50.1, true, 50.0},
        {50.0, true, 50.0},   {45.0, true, 45.0},  {0.1, false, 0.0}};
    for (const auto& c : casos) {
        Cuadricoptero d(500, 500);
        const Punto p = posicion_de_orbita(d, 500, 500);
        const double sobre = c.antes > 36 ? 2 * c.antes : 0;  // within 4 radii / on the drone
        G.nemesis = std::make_unique<Nemesis>((c.antes > 36 ? d.x : p.x) + sobre, c.antes > 36 ? d.y : p.y, c.antes);
        Volteos volteos;
        RegistroSonidos sonidos;
        d.update(500, 500);
        ASSERT_EQ(G.nemesis != nullptr, c.queda) << c.antes;
        if (c.queda) {
            EXPECT_DOUBLE_EQ(G.nemesis->radio, c.despues) << c.antes;
        }
        EXPECT_EQ(volteos.n, 0) << c.antes;
        EXPECT_EQ(sonidos.sonados().size(), 0u) << c.antes;
    }
}

// ---------------------------------------------------------------- one frame

TEST_F(PruebaDron, UnRivalMayorYCercanoSeLlevaElFotograma) {
    Cuadricoptero d(500, 500);
    G.nemesis = std::make_unique<Nemesis>(d.x + 150, d.y, 60);  // 150 < 4 × 60, 60 > 36
    bomba_en(d.x, d.y);
    d.fallo_estabilidad = 10;
    reloj.avanzar(5000);  // a ping would be due
    const Cuadricoptero antes = d;
    d.update(500, 500);
    EXPECT_EQ(d.angulo, antes.angulo);
    EXPECT_EQ(d.radio, antes.radio);
    EXPECT_EQ(d.t_ping, antes.t_ping);
    EXPECT_EQ(d.fallo_estabilidad, 10);
    EXPECT_EQ(d.bombas_comidas, 0);
    EXPECT_TRUE(G.ENTIDADES[0]->viva);
    EXPECT_EQ(d.fase_helices, 1);
    EXPECT_DOUBLE_EQ(G.nemesis->radio, 59.85);
}

TEST_F(PruebaDron, RivalIgualAlHoyoOAJusto4RadiosNoSeLoLleva) {
    const struct { double radio_rival, distancia; } casos[] = {{36.0, 10.0}, {50.0, 200.0}};
    for (const auto& c : casos) {
        Cuadricoptero d(500, 500);
        G.nemesis = std::make_unique<Nemesis>(d.x + c.distancia, d.y, c.radio_rival);
        const double angulo = d.angulo;
        d.update(500, 500);
        EXPECT_NE(d.angulo, angulo) << c.radio_rival;  // it flew its own orbit
    }
}

// One frame of flight worked out by hand. The clock reads 10000 ms, so the radius
// breathes by 0.4 × sin(20) = +0.36518 px; the hole pulls with 0.15 / d for a
// drone d px from its centre (d taken as at least 1). The angle draws nothing: it
// turns by the old speed in the drone's sense plus half the pull. The radius gains
// the drawn turbulence T in [-0.8, 0.8] and the breath, loses four times the pull,
// then eases 2 % toward the old target and 2 % toward the new one, 120 + 0.6 ×
// the hole's radius. Where the radius is both targets that leaves
//   r + 0.9604 × (T + 0.36518 − 4 × pull),
// so over many seeds the radius spreads over its centre ± 0.76832 (0.9604 × 0.8).
// A failing drone then sinks toward the hole by 40 × pull × its fall factor.
TEST_F(PruebaDron, UnFotogramaDeVueloCalculadoAMano) {
    struct Caso {
        const char* nombre;
        double ox, oy;  // the drone from the hole's centre when the frame starts
        double angulo, radio, radio_objetivo;
        int sentido, fase, fallo;
        double factor, crecimiento;
        // After the frame:
        double angulo_tras, centro_radio, objetivo_tras, vel_tras;
        int fase_tras, fallo_tras;
        double factor_tras, caida_x;
    };
    const Caso casos[] = {
        // Hole radius 36: new target 141.6. Pull 0.15 / 141.6 = 0.00105932.
        // Angle 0.03 + 0.00052966; radius 141.6 + 0.9604 × (0.36518 − 0.00423729).
        {"far, clockwise", 141.6, 0, 0.0, 141.6, 141.6, 1, 1, 0, 0.0, 0.0,
         0.0305296610, 141.946648, 141.6, 0.03, 2, 0, 0.0, 0.0},
        // Growth 20: hole radius 86, new target 171.6. Pull 0.15 / 171.6 = 0.00087413.
        // Angle −0.03 + 0.00043706; radius 171.6 + 0.9604 × (0.36518 − 0.00349650).
        {"far, counter-clockwise, bigger hole", 171.6, 0, 0.0, 171.6, 171.6, -1, 0, 0, 0.0, 20.0,
         -0.0295629371, 171.947359, 171.6, 0.03, 1, 0, 0.0, 0.0},
        // 60 < 0.7 × 120: 5 % faster (0.0315) and two phases more, but this frame
        // still turns by the old speed: −0.03 + 0.00125. Radius 120 + T + 0.36518 − 0.01,
        // eased toward 120: 120.34807 + 0.98 T, toward 141.6: 120.77311 + 0.9604 T.
        {"close to the hole", 60, 0, 0.0, 120, 120, -1, 3, 0, 0.0, 0.0,
         -0.02875, 120.773113, 141.6, 0.0315, 2, 0, 0.0, 0.0},
        // 0.5 px away: the pull is 0.15. Angle 1 + 0.03 + 0.075; radius 110 + T + 0.36518
        // − 0.6, eased toward 120: 109.96988 + 0.98 T, toward 141.6: 110.60248 + 0.9604 T.
        {"within a pixel of the centre", 0.3, 0.4, 1.0, 110, 120, 1, 0, 0, 0.0, 0.0,
         1.105, 110.602477, 141.6, 0.0315, 3, 0, 0.0, 0.0},
        // As far, failing: factor 0.3 + 0.05, sinking 40 × 0.00105932 × 0.35 px toward the hole.
        {"falling", 141.6, 0, 0.0, 141.6, 141.6, 1, 1, 5, 0.3, 0.0,
         0.0305296610, 141.946648, 141.6, 0.03, 2, 4, 0.35, -0.0148305085},
        // Factor 0.98 + 0.05 held at 1: sinking 40 × 0.00105932 px.
        {"falling at full strength", 141.6, 0, 0.0, 141.6, 141.6, -1, 2, 9, 0.98, 0.0,
         -0.0294703390, 141.946648, 141.6, 0.03, 3, 8, 1.0, -0.0423728814},
    };
    G.nivel = 1;  // no failure can start
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        G.hole_growth = c.crecimiento;
        double menor = 1.0, mayor = -1.0;
        for (uint64_t semilla = 1; semilla <= 300; ++semilla) {
            azar().sembrar(semilla);
            Cuadricoptero d = dron(500 + c.ox, 500 + c.oy, c.angulo, c.radio, c.radio_objetivo, c.sentido);
            d.fase_helices = c.fase;
            d.fallo_estabilidad = c.fallo;
            d.factor_caida = c.factor;
            d.t_ping = reloj.ahora();
            d.update(500, 500);
            ASSERT_TRUE(d.vivo);
            ASSERT_NEAR(d.angulo, c.angulo_tras, 1e-9) << semilla;
            ASSERT_NEAR(d.radio_objetivo, c.objetivo_tras, 1e-12);
            ASSERT_NEAR(d.vel_angular, c.vel_tras, 1e-15);
            ASSERT_EQ(d.fase_helices, c.fase_tras);
            ASSERT_EQ(d.fallo_estabilidad, c.fallo_tras);
            ASSERT_NEAR(d.factor_caida, c.factor_tras, 1e-15);
            const double desvio = d.radio - c.centro_radio;
            ASSERT_LE(std::abs(desvio), 0.76832 + 1e-6) << semilla;
            menor = std::min(menor, desvio);
            mayor = std::max(mayor, desvio);
            // On its circle at its angle, once the fall is taken off.
            const double ox = d.x - c.caida_x - 500, oy = d.y - 500;
            ASSERT_NEAR(std::hypot(ox, oy), d.radio, 1e-9) << semilla;
            ASSERT_NEAR(std::atan2(oy, ox), c.angulo_tras, 1e-9) << semilla;
        }
        EXPECT_LT(menor, -0.7) << "the turbulence reaches down to -0.8";
        EXPECT_GT(mayor, 0.7) << "the turbulence reaches up to 0.8";
    }
}

TEST_F(PruebaDron, CercaDelHoyoGiraMasDeprisa) {
    // Strictly closer than 0.7 × its target radius (0.7 × 120 is exactly 84 px),
    // the drone turns 5 % faster and its propellers step two phases more.
    const struct { double distancia; bool cerca; } casos[] = {
        {120.0, false}, {84.0, false}, {std::nextafter(84.0, 0.0), true}, {50.0, true}};
    for (const auto& c : casos) {
        Cuadricoptero d = dron(c.distancia, 0, 0.0, 120, 120, 1);  // the hole at (0, 0)
        d.update(0, 0);
        EXPECT_DOUBLE_EQ(d.vel_angular, c.cerca ? 0.0315 : 0.03) << c.distancia;
        EXPECT_EQ(d.fase_helices, c.cerca ? 3 : 1) << c.distancia;
    }
}

TEST_F(PruebaDron, LaVelocidadAngularTieneTope) {
    // Held close to the hole frame after frame, the drone speeds up by 5 % a frame
    // up to its cap, and stays there: its position stays a number.
    Cuadricoptero d(500, 500);
    for (int k = 1; k <= 20000; ++k) {
        d.x = 510;
        d.y = 500;
        d.update(500, 500);
        if (k == 10) {
            EXPECT_NEAR(d.vel_angular, 0.0488668388033, 1e-12);  // 0.03 × 1.05^10
        }
        ASSERT_TRUE(std::isfinite(d.x) && std::isfinite(d.y)) << "frame " << k;
    }
    EXPECT_EQ(d.vel_angular, VEL_ANGULAR_MAXIMA);
    EXPECT_LT(VEL_ANGULAR_MAXIMA, PI / 2) << "still a visible spin at 30 frames per second";
    EXPECT_TRUE(std::isfinite(d.angulo));
    EXPECT_TRUE(d.vivo);
}

TEST_F(PruebaDron, ElPingSuenaUnaVezPasados2000Ms) {
    dar_sonidos_de_prueba();
    Cuadricoptero d(500, 500);
    RegistroSonidos sonidos;
    // Exactly 2000 ms after the last ping is not enough; 2001 is.
    const struct { int64_t avance; int pings; int64_t t_ping; } pasos[] = {
        {0, 0, 10000}, {2000, 0, 10000}, {1, 1, 12001}, {0, 1, 12001}, {2000, 1, 12001}, {1, 2, 14002}};
    for (const auto& p : pasos) {
        reloj.avanzar(p.avance);
        d.update(500, 500);
        EXPECT_EQ(sonidos.veces(G.sonido_ping), p.pings) << "at " << reloj.ahora();
        EXPECT_EQ(d.t_ping, p.t_ping) << "at " << reloj.ahora();
    }
    for (const auto& t : sonidos.toques()) EXPECT_EQ(t.bucles, 0);
    EXPECT_EQ(sonidos.toques().size(), 2u) << "the orbit makes no other sound";

    // Orbiting a bigger rival, no ping is due.
    G.nemesis = std::make_unique<Nemesis>(d.x + 100, d.y, 60);
    reloj.avanzar(5000);
    d.update(500, 500);
    EXPECT_EQ(sonidos.veces(G.sonido_ping), 2);
}

// ---------------------------------------------------------------- bombs and the explosion

TEST_F(PruebaDron, ComeBombasPorSuEsquinaYCadaUnaChisporrotea) {
    dar_sonidos_de_prueba();
    Cuadricoptero d(500, 500);
    const Punto p = posicion_de_orbita(d, 500, 500);
    Entidad& esquina_cerca = bomba_en(p.x + 19, p.y);   // centre 33 px away
    Entidad& encima = bomba_en(p.x, p.y - 12);
    Entidad& centro_cerca = bomba_en(p.x - 20.5, p.y);  // centre 14.7 px away
    RegistroSonidos sonidos;
    d.update(500, 500);
    EXPECT_FALSE(esquina_cerca.viva);
    EXPECT_FALSE(encima.viva);
    EXPECT_TRUE(centro_cerca.viva);
    EXPECT_EQ(d.bombas_comidas, 2);
    EXPECT_TRUE(d.vivo);
    EXPECT_EQ(sonidos.sonados(), (std::vector<const Sonido*>{&G.sonido_chispa, &G.sonido_chispa}));
    for (const auto& t : sonidos.toques()) EXPECT_EQ(t.bucles, 0);
}

TEST_F(PruebaDron, UmbralDeExplosionPorNivel) {
    const struct { int nivel, umbral; } casos[] = {{2, 3}, {59, 3}, {60, 4}, {69, 4}, {70, 5}, {105, 8}};
    for (const auto& c : casos) {
        for (int faltan : {2, 1}) {
            G.nivel = c.nivel;
            G.vidas = 3;
            G.ENTIDADES.clear();
            Cuadricoptero d(500, 500);
            d.bombas_comidas = c.umbral - faltan;
            const Punto p = posicion_de_orbita(d, 500, 500);
            bomba_en(p.x, p.y);
            d.update(500, 500);
            EXPECT_EQ(d.bombas_comidas, c.umbral - faltan + 1);
            EXPECT_EQ(d.vivo, faltan == 2) << "level " << c.nivel;
            EXPECT_EQ(G.vidas, faltan == 2 ? 3 : 2) << "level " << c.nivel;  // the catastrophe ran
        }
    }
}

TEST_F(PruebaDron, LaExplosionCortaElBarridoDeBombasSinChispa) {
    dar_sonidos_de_prueba();
    G.nivel = 2;
    Cuadricoptero d(500, 500);
    d.bombas_comidas = 1;
    const Punto p = posicion_de_orbita(d, 500, 500);
    Entidad* b[3];
    for (int i = 0; i < 3; ++i) b[i] = &bomba_en(p.x + i, p.y);
    RegistroSonidos sonidos;
    d.update(500, 500);
    EXPECT_FALSE(b[0]->viva);  // eaten with the crackle
    EXPECT_FALSE(b[1]->viva);  // the third: the drone explodes, without a crackle
    EXPECT_TRUE(b[2]->viva);   // the scan has ended
    EXPECT_EQ(d.bombas_comidas, 3);
    EXPECT_FALSE(d.vivo);
    EXPECT_EQ(G.vidas, 2);
    EXPECT_EQ(sonidos.veces(G.sonido_chispa), 1);
    EXPECT_EQ(sonidos.toques().size(), 3u) << "the crackle, the drone's blast from its file, then the catastrophe's";
}

TEST_F(PruebaDron, LaExplosionSuenaTresCientosMsAntesDeLaCatastrofe) {
    // The drone's own blast, read from its file, is heard for 300 ms before the
    // catastrophe's flashes begin.
    dar_sonidos_de_prueba();
    G.nivel = 2;
    G.vidas = 3;
    Cuadricoptero d(500, 500);
    d.bombas_comidas = 2;
    const Punto p = posicion_de_orbita(d, 500, 500);
    bomba_en(p.x, p.y);
    RegistroSonidos sonidos;
    int64_t primer_volteo = -1;
    Volteos volteos([&](int n) {
        if (n == 0) primer_volteo = reloj.ahora();
    });
    d.update(500, 500);
    EXPECT_FALSE(d.vivo);
    ASSERT_GE(sonidos.toques().size(), 1u);  // the catastrophe sounds its own blast after it
    const RegistroSonidos::Toque& t = sonidos.toques()[0];
    for (const Sonido* campo : {&G.sonido_chispa, &G.sonido_bonus_cuadri, &G.sonido_ping})
        EXPECT_NE(t.sonido, campo);
    EXPECT_EQ(t.bucles, 0);
    EXPECT_EQ(primer_volteo - t.ms, 300);
}

TEST_F(PruebaDron, TrasLaExplosionEncogeAlRivalQueHayaEntonces) {
    // Arcade level 10 on a one-tile map: the lost life puts a new rival of radius
    // 20 on the map's edge, within 17 px of the drone, which then shrinks it by
    // 0.7. The exploded drone does nothing more: it neither slows the rival it
    // touches nor shoves the bomber beside it.
    G.modo_juego = MODO_ARCADE;
    G.nivel = 10;
    mapa_vacio(1, 1);
    Cuadricoptero d(500, 500);
    d.bombas_comidas = 2;
    double hx = 500, hy = 500;
    llevar_a(d, hx, hy, Punto{12, 12});
    poner_objeto(ID_BOMBA_CUANTICA, 0, 0);
    d.fallo_estabilidad = 0;
    G.monigote = std::make_unique<Monigote>(14.0, 12.0, 1.5, 0, 1);
    d.update(hx, hy);
    EXPECT_FALSE(d.vivo);
    ASSERT_TRUE(G.nemesis);
    EXPECT_DOUBLE_EQ(G.nemesis->radio, 20 * 0.7);
    EXPECT_DOUBLE_EQ(G.nemesis->vel, 2.0);
    EXPECT_EQ(G.monigote->x, 14.0);
    EXPECT_EQ(G.monigote->y, 12.0);
}

TEST_F(PruebaDron, LaExplosionNoTocaAlRivalQueYaNoEsta) {
    // In solitario the lost life empties the rival slot; the rival the drone knew
    // before is left alone.
    Cuadricoptero d(500, 500);
    d.bombas_comidas = 2;
    const Punto p = posicion_de_orbita(d, 500, 500);
    G.nemesis = std::make_unique<Nemesis>(p.x + 25, p.y, 20);
    Nemesis* viejo = G.nemesis.get();
    bomba_en(p.x, p.y);
    d.update(500, 500);
    EXPECT_FALSE(d.vivo);
    EXPECT_FALSE(G.nemesis);
    EXPECT_EQ(viejo->radio, 20.0);
    EXPECT_EQ(viejo->vel, 2.0);
}

// ---------------------------------------------------------------- the rival and the bomber it meets

TEST_F(PruebaDron, RozarAlRivalLoFrenaYEncoge) {
    const struct { double separacion; bool roza; } casos[] = {{25, true}, {31, false}};
    for (const auto& c : casos) {
        Cuadricoptero d(500, 500);
        const Punto p = posicion_de_orbita(d, 500, 500);
        G.nemesis = std::make_unique<Nemesis>(p.x + c.separacion, p.y, 20);  // smaller than the hole
        d.update(500, 500);
        EXPECT_DOUBLE_EQ(G.nemesis->vel, c.roza ? 1.8 : 2.0) << c.separacion;
        EXPECT_DOUBLE_EQ(G.nemesis->radio, c.roza ? 19.85 : 20.0) << c.separacion;
    }
}

TEST_F(PruebaDron, EmpujaAlMonigoteVivoYCercano) {
    // A live bomber closer than 20 px to where the drone ends its orbit is shoved
    // by up to 8 px along each axis, either way, drawn afresh every time. Each
    // shove is uniform over [-8, 8]: one goes beyond 7.5 a given way with odds
    // 1 in 32, so 400 seeds all miss that end with odds (31/32)^400, 3 in a
    // million; a range cut to ±7.5 or less never gets there.
    const struct { double separacion; bool vivo, empuja; } casos[] = {
        {10, true, true}, {19.9, true, true}, {20.5, true, false}, {10, false, false}};
    for (const auto& c : casos) {
        double menor_x = 0, mayor_x = 0, menor_y = 0, mayor_y = 0;
        for (uint64_t semilla = 1; semilla <= 400; ++semilla) {
            azar().sembrar(semilla);
            Cuadricoptero d(500, 500);
            const Punto p = posicion_de_orbita(d, 500, 500);
            G.monigote = std::make_unique<Monigote>(p.x + c.separacion, p.y, 1.5, 0, 1);
            G.monigote->vivo = c.vivo;
            d.update(500, 500);
            const double mx = G.monigote->x - (p.x + c.separacion);
            const double my = G.monigote->y - p.y;
            if (!c.empuja) {
                EXPECT_EQ(mx, 0.0) << c.separacion;
                EXPECT_EQ(my, 0.0) << c.separacion;
                continue;
            }
            EXPECT_LE(std::abs(mx), 8.0 + 1e-9) << c.separacion;
            EXPECT_LE(std::abs(my), 8.0 + 1e-9) << c.separacion;
            menor_x = std::min(menor_x, mx), mayor_x = std::max(mayor_x, mx);
            menor_y = std::min(menor_y, my), mayor_y = std::max(mayor_y, my);
        }
        if (c.empuja) {
            EXPECT_LT(menor_x, -7.5) << c.separacion;
            EXPECT_GT(mayor_x, 7.5) << c.separacion;
            EXPECT_LT(menor_y, -7.5) << c.separacion;
            EXPECT_GT(mayor_y, 7.5) << c.separacion;
        }
    }
}

TEST_F(PruebaDron, ElEmpujonSumaLaTiradaACadaEje) {
    // With every draw scripted a quarter or three quarters through its range, each
    // shove is -4 or +4 px: the draw is added to the bomber's x and to its y.
    const struct { uint64_t tirada; double empujon; } casos[] = {
        {uint64_t{1} << 62, -4.0}, {uint64_t{3} << 62, 4.0}};
    for (const auto& c : casos) {
        Cuadricoptero d(500, 500);
        guionizar_azar(c.tirada);
        const Punto p = posicion_de_orbita(d, 500, 500);
        G.monigote = std::make_unique<Monigote>(p.x + 10, p.y, 1.5, 0, 1);
        d.update(500, 500);
        EXPECT_DOUBLE_EQ(G.monigote->x, p.x + 10 + c.empujon) << c.empujon;
        EXPECT_DOUBLE_EQ(G.monigote->y, p.y + c.empujon) << c.empujon;
    }
}

TEST_F(PruebaDron, UnRivalFueraDeJuegoNoSeEncuentraConElDron) {
    // A dying rival, bigger than the hole and close, does not take the drone's
    // frame; one under the drone is neither slowed nor worn.
    for (bool grande : {true, false}) {
        Cuadricoptero d(500, 500);
        const Punto p = posicion_de_orbita(d, 500, 500);
        const double radio = grande ? 60 : 20;
        G.nemesis = std::make_unique<Nemesis>(grande ? d.x + 100 : p.x, grande ? d.y : p.y, radio);
        G.nemesis->muriendo = true;
        const double angulo = d.angulo;
        d.update(500, 500);
        EXPECT_NE(d.angulo, angulo) << "it flew its own orbit";
        ASSERT_TRUE(G.nemesis);
        EXPECT_EQ(G.nemesis->radio, radio);
        EXPECT_EQ(G.nemesis->vel, 2.0);
    }
}

// ---------------------------------------------------------------- stability failures and the fall

TEST_F(PruebaDron, ProbabilidadDeFalloPorNivel) {
    const struct { int nivel; double p; } casos[] = {
        {1, 0.0}, {11, 0.0}, {2, 0.02}, {10, 0.02}, {12, 0.0188}, {20, 0.014}, {30, 0.008}, {40, 0.002}, {50, 0.002}};
    for (const auto& c : casos) EXPECT_NEAR(prob_fallo_dron(c.nivel), c.p, 1e-15) << c.nivel;
}

TEST_F(PruebaDron, UnFalloEmpiezaAlAzarYDuraDe20A60Fotogramas) {
    // Level 2: a chance of 0.02 a frame. A failure lasts 20 to 60 frames and counts
    // its first one in the frame it starts, where the drone already sinks.
    G.nivel = 2;
    constexpr int DRONES = 400;
    std::set<int> largos;
    int64_t estables = 0;
    for (uint64_t semilla = 1; semilla <= DRONES; ++semilla) {
        azar().sembrar(semilla);
        Cuadricoptero d(500, 500);
        while (true) {
            d.update(500, 500);
            if (d.fallo_estabilidad > 0) break;
            ASSERT_LT(++estables, int64_t{DRONES} * 1000) << "no failure ever starts";
        }
        EXPECT_DOUBLE_EQ(d.factor_caida, 0.05);
        largos.insert(d.fallo_estabilidad + 1);
    }
    EXPECT_EQ(*largos.begin(), 20);
    EXPECT_EQ(*largos.rbegin(), 60);
    // Stable frames before a failure: 0.98 / 0.02 = 49 on average, with a spread of
    // 49.5; over 400 drones the mean lies within 49 ± 10, four times its 2.5.
    const double media = static_cast<double>(estables) / DRONES;
    EXPECT_GT(media, 39.0);
    EXPECT_LT(media, 59.0);
}

TEST_F(PruebaDron, UnFalloLargoCaeConFuerzaPlenaDesdeSuVigesimoFotograma) {
    // On level 2, where a stable drone may fail on any frame, a failing one only
    // counts its failure down: it never starts another.
    G.nivel = 2;
    for (uint64_t semilla = 1; semilla <= 10; ++semilla) {
        azar().sembrar(semilla);
        Cuadricoptero d(500, 500);
        d.fallo_estabilidad = 40;
        for (int k = 1; k <= 30; ++k) {
            d.update(500, 500);
            ASSERT_DOUBLE_EQ(d.factor_caida, std::min(0.05 * k, 1.0)) << k;
            ASSERT_EQ(d.fallo_estabilidad, 40 - k) << "seed " << semilla;
        }
        EXPECT_EQ(d.factor_caida, 1.0);
        EXPECT_TRUE(d.vivo);
    }
}

TEST_F(PruebaDron, CaeEnElHoyoAJusto12PxDentroDeSuRadioYSeLlevaAlRival) {
    // Hole radius 36: a failing drone that starts its frame within 24 px of the
    // centre falls in. It plays the drone bonus once and shows the burst, during
    // which the rival is marked; after it the rival leaves play.
    dar_sonidos_de_prueba();
    const struct { double distancia; bool rival, cae; } casos[] = {
        {0.0, true, true},  // right on the centre: no fall step, but in the hole
        {0.0, false, true},
        {24.0, true, true},
        {std::nextafter(24.0, 25.0), true, false},
    };
    for (const auto& c : casos) {
        G.nemesis.reset();
        if (c.rival) G.nemesis = std::make_unique<Nemesis>(3000, 3000, 20);
        Cuadricoptero d = dron(c.distancia, 0, 0.0, 120, 120, 1);  // the hole at (0, 0)
        d.fallo_estabilidad = 10;
        bool marcado_en_el_estallido = false;
        RegistroSonidos sonidos;
        Volteos volteos([&](int n) {
            if (n == 0) marcado_en_el_estallido = G.nemesis && G.nemesis->muriendo;
        });
        d.update(0, 0);
        EXPECT_EQ(d.vivo, !c.cae) << c.distancia;
        EXPECT_EQ(volteos.n, c.cae ? 20 : 0) << c.distancia;  // the burst
        EXPECT_EQ(sonidos.veces(G.sonido_bonus_cuadri), c.cae ? 1 : 0) << c.distancia;
        ASSERT_EQ(sonidos.toques().size(), c.cae ? 1u : 0u) << c.distancia;
        if (c.cae) {
            EXPECT_EQ(sonidos.toques()[0].bucles, 0);
        }
        if (c.rival) {
            EXPECT_EQ(marcado_en_el_estallido, c.cae) << c.distancia;
            EXPECT_EQ(G.nemesis == nullptr, c.cae) << "the marked rival leaves play after its burst";
        }
    }
}

TEST_F(PruebaDron, EstableNoCaeAunqueEsteEnElHoyo) {
    Cuadricoptero d(500, 500);
    d.x = 500;
    d.y = 500;
    d.update(500, 500);
    EXPECT_TRUE(d.vivo);
}

TEST_F(PruebaDron, SinPosicionNumericaNoComeBombas) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct { double angulo, hpx; } casos[] = {{inf, 500}, {0.5, nan}};
    for (const auto& c : casos) {
        G.ENTIDADES.clear();
        for (double bx : {0.0, 480.0, 500.0, 620.0}) bomba_en(bx, 500);
        Cuadricoptero d(500, 500);
        d.angulo = c.angulo;
        d.update(c.hpx, 500);
        EXPECT_EQ(d.bombas_comidas, 0) << c.angulo << " " << c.hpx;
        for (const auto& b : G.ENTIDADES) EXPECT_TRUE(b->viva);
        EXPECT_TRUE(d.vivo);
    }
}

TEST_F(PruebaDron, MuertoNoCambiaNada) {
    Cuadricoptero d(500, 500);
    d.vivo = false;
    bomba_en(d.x, d.y);
    reloj.avanzar(5000);
    const Cuadricoptero antes = d;
    d.update(500, 500);
    EXPECT_EQ(d.x, antes.x);
    EXPECT_EQ(d.y, antes.y);
    EXPECT_EQ(d.angulo, antes.angulo);
    EXPECT_EQ(d.radio, antes.radio);
    EXPECT_EQ(d.t_ping, antes.t_ping);
    EXPECT_EQ(d.fase_helices, antes.fase_helices);
    EXPECT_TRUE(G.ENTIDADES[0]->viva);
}

// ---------------------------------------------------------------- picture

class PruebaDronDibujo : public PruebaConEstado {
protected:
    static constexpr Color FONDO{30, 90, 30};
    static constexpr Color NARANJA{255, 120, 0};
    static constexpr Color NEGRO{0, 0, 0};
    Superficie lienzo = crear_superficie_opaca(GAME_W, GAME_H);
    void SetUp() override {
        PruebaConEstado::SetUp();
        rellenar(lienzo.get(), FONDO);
    }
    Color en(int x, int y) { return leer_pixel(lienzo.get(), x, y); }
};

TEST_F(PruebaDronDibujo, ZoomUno) {
    Cuadricoptero d(0, 0);
    d.x = 1100;  // with the camera at (1000, 0): centre (100, 50)
    d.y = 50;
    d.fase_helices = 2;
    d.dibujar(lienzo.get(), 1000, 0, 1.0);
    // The 14-px body, columns 93..106 and rows 43..56.
    EXPECT_EQ(en(100, 50), NARANJA);
    EXPECT_EQ(en(105, 55), NARANJA);
    EXPECT_EQ(en(94, 50), NARANJA);
    EXPECT_EQ(en(92, 50), FONDO);
    EXPECT_EQ(en(107, 50), FONDO);
    // Propellers centred (90, 40), (110, 40), (90, 60), (110, 60), radius 5.
    for (auto [cx, cy] : {std::pair{90, 40}, {110, 40}, {90, 60}, {110, 60}}) {
        EXPECT_EQ(en(cx, cy), NEGRO);
        EXPECT_EQ(en(cx + 4, cy), NEGRO);
        EXPECT_EQ(en(cx - 5, cy), NEGRO);
        EXPECT_EQ(en(cx + 5, cy - 1), FONDO) << cx << "," << cy;
        EXPECT_EQ(en(cx - 6, cy), FONDO);
    }
    // Drawn last, a propeller covers the body's corner.
    EXPECT_EQ(en(93, 43), NEGRO);
}

TEST_F(PruebaDronDibujo, LasHelicesLatenConLaParidadDeSuFase) {
    Cuadricoptero d(0, 0);
    d.x = 100;
    d.y = 50;
    d.fase_helices = 3;
    d.dibujar(lienzo.get(), 0, 0, 1.0);
    EXPECT_EQ(en(84, 40), NEGRO);   // radius 6 now
    EXPECT_EQ(en(83, 40), FONDO);
    EXPECT_EQ(en(95, 40), NEGRO);
}

TEST_F(PruebaDronDibujo, ZoomDosYZoomUnoYMedio) {
    const struct { double zoom; int radio_par; } casos[] = {{2.0, 10}, {1.5, 7}};
    for (const auto& c : casos) {
        for (int fase : {0, 1}) {
            rellenar(lienzo.get(), FONDO);
            Cuadricoptero d(0, 0);
            d.x = 100;
            d.y = 100;
            d.fase_helices = fase;
            d.dibujar(lienzo.get(), 0, 0, c.zoom);
            const double px = 100 * c.zoom, py = 100 * c.zoom;
            const int r = c.radio_par + fase;
            const int hx = static_cast<int>(px - 10 * c.zoom), hy = static_cast<int>(py - 10 * c.zoom);
            EXPECT_EQ(en(static_cast<int>(px), static_cast<int>(py)), NARANJA);
            // Column hx - r is the disc's leftmost, hx - r - 1 lies outside it.
            EXPECT_EQ(en(hx - r, hy), NEGRO) << c.zoom << " " << fase;
            EXPECT_EQ(en(hx - r - 1, hy), FONDO) << c.zoom << " " << fase;
            // The body spans 14 × zoom.
            const int borde = static_cast<int>(px - 7 * c.zoom);
            EXPECT_EQ(en(borde, static_cast<int>(py)), NARANJA);
            EXPECT_EQ(en(borde - 1, static_cast<int>(py)), FONDO);
        }
    }
}

TEST_F(PruebaDronDibujo, MuertoNoDibujaNada) {
    Cuadricoptero d(0, 0);
    d.x = 100;
    d.y = 50;
    d.vivo = false;
    d.dibujar(lienzo.get(), 0, 0, 1.0);
    for (int y = 30; y < 70; ++y)
        for (int x = 80; x < 120; ++x) ASSERT_EQ(en(x, y), FONDO);
}

}  // namespace
