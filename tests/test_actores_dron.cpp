// The drone: its record, the orbit of a bigger rival, one frame of flight, and its
// picture.
#include "actors/cuadricoptero.h"
#include "actors/monigote.h"
#include "actors/nemesis.h"
#include "audio/efectos.h"
#include "platform/dibujo.h"
#include "tests/entorno.h"
#include "tests/guion.h"
#include "world/mundo.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double PI = std::numbers::pi;

// The explosion and the burst draw on the display.
class PruebaDron : public PruebaConPantalla {
protected:
    void SetUp() override {
        PruebaConPantalla::SetUp();
        G.MAPW = G.MAPH = 60;
        G.MAPA = Mapa(60, 60);
    }

    // Where this frame's orbit puts the drone, before any fall: a copy flies the
    // frame alone (no objects, rival or bomber, an odd level) and the random
    // source is wound back afterwards.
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

    // A bomb off the grid whose top-left corner lies at (px, py) world px.
    static Entidad& bomba_en(double px, double py) {
        G.ENTIDADES.push_back(std::make_unique<Entidad>(ID_BOMBA_CUANTICA, 0, 0, 1, 1));
        Entidad& b = *G.ENTIDADES.back();
        b.x = px / TILE_SIZE;
        b.y = py / TILE_SIZE;
        return b;
    }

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

TEST_F(PruebaDron, PingPasados2000Ms) {
    Cuadricoptero d(500, 500);
    d.update(500, 500);
    EXPECT_EQ(d.t_ping, 10000);
    reloj.avanzar(2000);
    d.update(500, 500);
    EXPECT_EQ(d.t_ping, 10000);  // exactly 2000 ms is not enough
    reloj.avanzar(1);
    d.update(500, 500);
    EXPECT_EQ(d.t_ping, 12001);
}

TEST_F(PruebaDron, CercaDelHoyoAcelera) {
    Cuadricoptero lejos(500, 500);
    lejos.update(500, 500);
    EXPECT_EQ(lejos.vel_angular, 0.03);
    EXPECT_EQ(lejos.fase_helices, 1);

    Cuadricoptero cerca(500, 500);
    cerca.x = 550;  // 50 < 0.7 × 120
    cerca.y = 500;
    cerca.update(500, 500);
    EXPECT_DOUBLE_EQ(cerca.vel_angular, 0.03 * 1.05);
    EXPECT_EQ(cerca.fase_helices, 3);
}

TEST_F(PruebaDron, ComeBombasPorSuEsquinaNoPorSuCentro) {
    Cuadricoptero d(500, 500);
    double hx = 500, hy = 500;
    const Punto p = posicion_de_orbita(d, hx, hy);
    Entidad& esquina_cerca = bomba_en(p.x + 19, p.y);         // centre 33 px away
    Entidad& centro_cerca = bomba_en(p.x - 20.5, p.y);        // centre 14.7 px away
    d.update(hx, hy);
    EXPECT_FALSE(esquina_cerca.viva);
    EXPECT_TRUE(centro_cerca.viva);
    EXPECT_EQ(d.bombas_comidas, 1);
    EXPECT_TRUE(d.vivo);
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

TEST_F(PruebaDron, LaExplosionCortaElBarridoDeBombas) {
    G.nivel = 2;
    Cuadricoptero d(500, 500);
    d.bombas_comidas = 1;
    const Punto p = posicion_de_orbita(d, 500, 500);
    Entidad* b[3];
    for (int i = 0; i < 3; ++i) b[i] = &bomba_en(p.x + i, p.y);
    RegistroSonidos sonidos;  // no effect is made here: only the blasts from the file are heard
    d.update(500, 500);
    EXPECT_EQ(sonidos.sonados().size(), 2u) << "the drone's blast from its file, then the catastrophe's";
    EXPECT_FALSE(b[0]->viva);  // eaten with the crackle
    EXPECT_FALSE(b[1]->viva);  // the third: the drone explodes
    EXPECT_TRUE(b[2]->viva);   // the scan has ended
    EXPECT_EQ(d.bombas_comidas, 3);
    EXPECT_FALSE(d.vivo);
    EXPECT_EQ(G.vidas, 2);
}

TEST_F(PruebaDron, TrasLaExplosionEncogeAlRivalQueHayaEntonces) {
    // Arcade level 10 on a one-tile map: the lost life puts a new rival of radius
    // 20 on the map's edge, within 17 px of the drone, which then shrinks it by
    // 0.7. The exploded drone does nothing more: it neither slows the rival it
    // touches nor shoves the bomber beside it.
    G.modo_juego = MODO_ARCADE;
    G.nivel = 10;
    G.MAPW = G.MAPH = 1;
    G.MAPA = Mapa(1, 1);
    Cuadricoptero d(500, 500);
    d.bombas_comidas = 2;
    double hx = 500, hy = 500;
    llevar_a(d, hx, hy, Punto{12, 12});
    G.ENTIDADES.push_back(std::make_unique<Entidad>(ID_BOMBA_CUANTICA, 0, 0, 1, 1));
    marcar_entidad(*G.ENTIDADES.back());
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
    const struct { double separacion; bool vivo, empuja; } casos[] = {
        {10, true, true}, {19.9, true, true}, {20.5, true, false}, {10, false, false}};
    for (const auto& c : casos) {
        Cuadricoptero d(500, 500);
        const Punto p = posicion_de_orbita(d, 500, 500);
        G.monigote = std::make_unique<Monigote>(p.x + c.separacion, p.y, 1.5, 0, 1);
        G.monigote->vivo = c.vivo;
        d.update(500, 500);
        const double mx = G.monigote->x - (p.x + c.separacion);
        const double my = G.monigote->y - p.y;
        if (c.empuja) {
            EXPECT_TRUE(mx != 0 || my != 0) << c.separacion;
            EXPECT_LE(std::abs(mx), 8.0 + 1e-9);
            EXPECT_LE(std::abs(my), 8.0 + 1e-9);
        } else {
            EXPECT_NEAR(mx, 0, 1e-9) << c.separacion;
            EXPECT_NEAR(my, 0, 1e-9) << c.separacion;
        }
    }
}

TEST_F(PruebaDron, UnFotogramaDeOrbitaSegunSusReglas) {
    // One orbiting frame worked out from the rules with the very same random draws:
    // far from the hole and close to it, with a bomber to jostle at the new place.
    G.hole_growth = 20;  // hole radius 86 px: the new target radius is 171.6
    // The drone where it was made (about 120 px away), at 60 px (below 0.7 × 120)
    // and at 90 px (not below it).
    for (double desde : {0.0, 60.0, 90.0}) {
        const bool cerca = desde == 60.0;
        Cuadricoptero d(500, 500);
        d.sentido = -1;
        d.fase_helices = 1;
        if (desde > 0) {
            d.x = 500 + desde;
            d.y = 500;
        }
        Azar copia = azar();
        const double radio_hoyo = 36 + 20 * 2.5;
        const double dist = std::hypot(500 - d.x, 500 - d.y);
        const double fuerza = 0.15 / std::max(dist, 1.0);
        double vel = d.vel_angular;
        int fase = d.fase_helices;
        if (cerca) {
            vel *= 1.05;
            fase = (fase + 2) % 4;
        }
        const double angulo = d.angulo + d.vel_angular * -1 + 0.5 * fuerza;  // the old speed turns it
        double radio = d.radio + copia.real(-0.8, 0.8);
        radio += 0.4 * std::sin(10000 * 0.002);
        radio -= 4 * fuerza;
        radio += (120 - radio) * 0.02;
        const double objetivo = std::min(120 + 0.6 * radio_hoyo, 260.0);
        radio += (objetivo - radio) * 0.02;
        const double x = 500 + std::cos(angulo) * radio, y = 500 + std::sin(angulo) * radio;
        const double empuje_x = copia.real(-8, 8), empuje_y = copia.real(-8, 8);
        G.monigote = std::make_unique<Monigote>(x + 5, y, 1.5, 0, 1);
        d.update(500, 500);
        EXPECT_DOUBLE_EQ(d.radio_objetivo, objetivo);
        EXPECT_NEAR(d.radio, radio, 1e-9) << cerca;
        EXPECT_NEAR(d.angulo, angulo, 1e-12) << cerca;
        EXPECT_NEAR(d.x, x, 1e-9) << cerca;
        EXPECT_NEAR(d.y, y, 1e-9) << cerca;
        EXPECT_DOUBLE_EQ(d.vel_angular, vel);
        EXPECT_EQ(d.fase_helices, (fase + 1) % 4) << cerca;
        EXPECT_NEAR(G.monigote->x, x + 5 + empuje_x, 1e-9);
        EXPECT_NEAR(G.monigote->y, y + empuje_y, 1e-9);
    }
}

TEST_F(PruebaDron, UnFalloLargoCaeConFuerzaPlenaDesdeSuVigesimoFotograma) {
    Cuadricoptero d(500, 500);
    d.fallo_estabilidad = 40;
    for (int k = 1; k <= 30; ++k) {
        d.update(500, 500);
        EXPECT_DOUBLE_EQ(d.factor_caida, std::min(0.05 * k, 1.0)) << k;
    }
    EXPECT_EQ(d.factor_caida, 1.0);
    EXPECT_EQ(d.fallo_estabilidad, 10);
    EXPECT_TRUE(d.vivo);
}

TEST_F(PruebaDron, ProbabilidadDeFalloPorNivel) {
    const struct { int nivel; double p; } casos[] = {
        {1, 0.0}, {11, 0.0}, {2, 0.02}, {10, 0.02}, {12, 0.0188}, {20, 0.014}, {30, 0.008}, {40, 0.002}, {50, 0.002}};
    for (const auto& c : casos) EXPECT_NEAR(prob_fallo_dron(c.nivel), c.p, 1e-15) << c.nivel;
}

TEST_F(PruebaDron, UnFalloEmpiezaYCaeEnElMismoFotograma) {
    G.nivel = 2;
    Cuadricoptero d(500, 500);
    int fotogramas = 0;
    while (d.fallo_estabilidad == 0 && fotogramas < 2000) {
        d.update(500, 500);
        ++fotogramas;
    }
    ASSERT_GT(d.fallo_estabilidad, 0);
    EXPECT_GE(d.fallo_estabilidad, 19);
    EXPECT_LE(d.fallo_estabilidad, 59);
    EXPECT_DOUBLE_EQ(d.factor_caida, 0.05);
}

TEST_F(PruebaDron, CaidaHaciaElHoyo) {
    Cuadricoptero d(500, 500);
    d.fallo_estabilidad = 5;
    const double dx = 500 - d.x, dy = 500 - d.y;
    const double dist = std::hypot(dx, dy);
    const double fuerza = 0.15 / dist;
    const Punto p = posicion_de_orbita(d, 500, 500);
    d.update(500, 500);
    EXPECT_EQ(d.fallo_estabilidad, 4);
    EXPECT_DOUBLE_EQ(d.factor_caida, 0.05);
    EXPECT_NEAR(d.x, p.x + (dx / dist) * (fuerza * 40 * 0.05), 1e-9);
    EXPECT_NEAR(d.y, p.y + (dy / dist) * (fuerza * 40 * 0.05), 1e-9);
    EXPECT_TRUE(d.vivo);
}

TEST_F(PruebaDron, CaeEnElHoyoMarcaAlRivalYEstalla) {
    for (bool con_rival : {true, false}) {
        G.nemesis.reset();
        if (con_rival) G.nemesis = std::make_unique<Nemesis>(2000, 2000, 20);
        Nemesis* rival = G.nemesis.get();
        Cuadricoptero d(500, 500);
        d.x = 500;  // right on the hole's centre: no fall step, but in the hole
        d.y = 500;
        d.fallo_estabilidad = 10;
        Volteos volteos;
        G.sonido_bonus_cuadri = generar_sonido_bonus_cuadricoptero();
        RegistroSonidos sonidos;
        d.update(500, 500);
        EXPECT_FALSE(d.vivo);
        EXPECT_EQ(volteos.n, 20);  // the burst
        EXPECT_EQ(sonidos.veces(G.sonido_bonus_cuadri), 1);
        if (con_rival) {
            EXPECT_TRUE(rival->muriendo);  // retired, still alive until the next frame
            EXPECT_EQ(G.nemesis, nullptr) << "the marked rival leaves play after its burst";
        }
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

TEST_F(PruebaDron, LaVelocidadAngularTieneTope) {
    // Held close to the hole frame after frame, the drone speeds up by 5 % a frame
    // up to its cap, and stays there: its position stays a number.
    Cuadricoptero d(500, 500);
    for (int k = 1; k <= 20000; ++k) {
        d.x = 510;
        d.y = 500;
        d.update(500, 500);
        if (k == 10) {
            EXPECT_NEAR(d.vel_angular, 0.03 * std::pow(1.05, 10), 1e-12);
        }
        ASSERT_TRUE(std::isfinite(d.x) && std::isfinite(d.y)) << "frame " << k;
    }
    EXPECT_EQ(d.vel_angular, VEL_ANGULAR_MAXIMA);
    EXPECT_LT(VEL_ANGULAR_MAXIMA, PI / 2) << "still a visible spin at 30 frames per second";
    EXPECT_TRUE(std::isfinite(d.angulo));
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

TEST_F(PruebaDron, EstableNoCaeAunqueEsteEnElHoyo) {
    Cuadricoptero d(500, 500);
    d.x = 500;
    d.y = 500;
    d.update(500, 500);
    EXPECT_TRUE(d.vivo);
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
