// The actors' rules checked against values worked out here from the rules
// themselves: the drone's frame on its orbit, the thresholds at their exact
// boundaries, the bomber's drop distance, the burst's particles, and every sound
// an actor makes.
#include "actors/cuadricoptero.h"
#include "actors/efectos.h"
#include "actors/monigote.h"
#include "actors/nemesis.h"
#include "platform/dibujo.h"
#include "tests/entorno.h"
#include "tests/guion.h"
#include "tests/sonidos_prueba.h"
#include "world/hoyo.h"
#include "world/mundo.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

constexpr double PI = std::numbers::pi;

// Explosions and bursts draw on the display.
class ReglasActores : public PruebaConPantalla {
protected:
    void SetUp() override {
        PruebaConPantalla::SetUp();
        G.MAPW = G.MAPH = 60;
        G.MAPA = Mapa(60, 60);
        G.ENTIDADES.clear();
        dar_sonidos_de_prueba();
    }

    // A bomb off the grid whose top-left corner lies at (px, py) world px.
    static Entidad& bomba_en(double px, double py) {
        G.ENTIDADES.push_back(std::make_unique<Entidad>(ID_BOMBA_CUANTICA, 0, 0, 1, 1));
        Entidad& b = *G.ENTIDADES.back();
        b.x = px / TILE_SIZE;
        b.y = py / TILE_SIZE;
        return b;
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

    RelojFalso reloj{10000};
    OidoDePrueba oido;
};

// ---------------------------------------------------------------- the drone's frame

// What one orbiting frame makes of the drone, step by step from its rules, given
// the random radius change the frame draws, the clock it reads and the hole's
// radius.
struct Vuelo {
    double angulo, radio, radio_objetivo, vel_angular, x, y, factor_caida;
    int fase_helices, fallo_estabilidad;
};

Vuelo vuelo_esperado(const Cuadricoptero& d, double hpx, double hpy, double turbulencia, int64_t tick,
                     double radio_hoyo) {
    Vuelo v{d.angulo, d.radio, d.radio_objetivo, d.vel_angular, d.x, d.y, d.factor_caida, d.fase_helices,
            d.fallo_estabilidad};
    v.angulo += d.vel_angular * d.sentido;
    v.radio += turbulencia;
    v.radio += 0.4 * std::sin(static_cast<double>(tick) * 0.002);
    const double dx = hpx - d.x;
    const double dy = hpy - d.y;
    const double dist = std::hypot(dx, dy);
    const double fuerza = 0.15 / std::max(dist, 1.0);
    if (dist < 0.7 * d.radio_objetivo) {
        v.vel_angular *= 1.05;
        v.fase_helices = (v.fase_helices + 2) % 4;
    }
    v.radio -= 4 * fuerza;
    v.angulo += 0.5 * fuerza;
    v.radio += (d.radio_objetivo - v.radio) * 0.02;
    v.radio_objetivo = std::min(120 + 0.6 * radio_hoyo, 260.0);
    v.radio += (v.radio_objetivo - v.radio) * 0.02;
    v.x = hpx + std::cos(v.angulo) * v.radio;
    v.y = hpy + std::sin(v.angulo) * v.radio;
    v.fase_helices = (v.fase_helices + 1) % 4;
    if (d.fallo_estabilidad > 0) {
        v.fallo_estabilidad -= 1;
        v.factor_caida = std::min(d.factor_caida + 0.05, 1.0);
        if (dist > 0) {
            v.x += (dx / dist) * (fuerza * 40 * v.factor_caida);
            v.y += (dy / dist) * (fuerza * 40 * v.factor_caida);
        }
    }
    return v;
}

// The radius change the next frame of the drone draws.
double proxima_turbulencia() {
    Azar copia = azar();
    return copia.real(-0.8, 0.8);
}

TEST_F(ReglasActores, FotogramaDeOrbitaSegunSusReglas) {
    struct Caso {
        const char* nombre;
        double ox, oy;           // drone offset from the hole centre (500, 500)
        double angulo, radio, radio_objetivo;
        int sentido, fase, fallo;
        double factor_caida, hole_growth;
        int64_t avance_reloj;
    };
    const Caso casos[] = {
        {"far, clockwise", 118, 30, 0.25, 121, 120, 1, 0, 0, 0.0, 0.0, 0},
        {"far, counter-clockwise, bigger hole", -60, 110, 2.0, 127, 131, -1, 2, 0, 0.0, 20.0, 2345},
        {"close to the hole", 50, -10, 5.5, 114, 120, 1, 3, 0, 0.0, 4.0, 777},
        {"falling", 90, 70, 0.9, 118, 125, -1, 1, 5, 0.3, 0.0, 50},
        {"falling at full strength", -100, -40, 3.3, 112, 120, 1, 0, 9, 0.98, 8.0, 1500},
        {"within a pixel of the centre", 0.3, 0.4, 1.0, 110, 120, 1, 0, 0, 0.0, 0.0, 5},
    };
    G.nivel = 1;  // no failure can start
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        reloj.avanzar(c.avance_reloj);
        G.hole_growth = c.hole_growth;
        Cuadricoptero d = dron(500 + c.ox, 500 + c.oy, c.angulo, c.radio, c.radio_objetivo, c.sentido);
        d.fase_helices = c.fase;
        d.fallo_estabilidad = c.fallo;
        d.factor_caida = c.factor_caida;
        d.t_ping = reloj.ahora();
        const Vuelo v = vuelo_esperado(d, 500, 500, proxima_turbulencia(), reloj.ahora(), radio_hoyo_real());
        d.update(500, 500);
        EXPECT_NEAR(d.angulo, v.angulo, 1e-12);
        EXPECT_NEAR(d.radio, v.radio, 1e-9);
        EXPECT_NEAR(d.radio_objetivo, v.radio_objetivo, 1e-12);
        EXPECT_NEAR(d.vel_angular, v.vel_angular, 1e-15);
        EXPECT_NEAR(d.x, v.x, 1e-9);
        EXPECT_NEAR(d.y, v.y, 1e-9);
        EXPECT_EQ(d.fase_helices, v.fase_helices);
        EXPECT_EQ(d.fallo_estabilidad, v.fallo_estabilidad);
        EXPECT_NEAR(d.factor_caida, v.factor_caida, 1e-15);
        EXPECT_TRUE(d.vivo);
    }
}

TEST_F(ReglasActores, DentroDe07RadiosObjetivoEsEstrictamenteMenor) {
    // 0.7 × 120 is exactly 84.
    for (const auto& [ox, cerca] : {std::pair{84.0, false}, std::pair{std::nextafter(84.0, 0.0), true}}) {
        Cuadricoptero d = dron(ox, 0, 0.0, 120, 120, 1);
        d.update(0, 0);
        EXPECT_EQ(d.vel_angular, cerca ? 0.03 * 1.05 : 0.03) << ox;
        EXPECT_EQ(d.fase_helices, cerca ? 3 : 1) << ox;
    }
}

TEST_F(ReglasActores, CaeEnElHoyoAJusto12PxDentroDeSuRadio) {
    // Hole radius 36: a falling drone that starts its frame 24 px from the centre
    // falls in; one a hair farther does not.
    ASSERT_EQ(radio_hoyo_real(), 36.0);
    for (const auto& [ox, cae] : {std::pair{24.0, true}, std::pair{std::nextafter(24.0, 25.0), false}}) {
        Cuadricoptero d = dron(ox, 0, 0.0, 120, 120, 1);
        d.fallo_estabilidad = 10;
        oido.olvidar();
        Volteos volteos;
        d.update(0, 0);
        EXPECT_EQ(d.vivo, !cae) << ox;
        EXPECT_EQ(volteos.n, cae ? 20 : 0) << ox;  // the burst
        EXPECT_EQ(oido.veces(G.sonido_bonus_cuadri), cae ? 1 : 0) << ox;
    }
}

TEST_F(ReglasActores, UnFalloEmpiezaConLaTiradaYDura20A60Fotogramas) {
    // Level 2: a chance of 0.02 a frame, drawn after the radius change; a failure
    // that starts lasts a drawn 20 to 60 frames and counts its first one at once.
    G.nivel = 2;
    Cuadricoptero d(500, 500);
    bool empezado = false;
    for (int f = 0; f < 3000 && !empezado; ++f) {
        Azar copia = azar();
        copia.real(-0.8, 0.8);
        const bool empieza = copia.aleatorio() < 0.02;
        const int64_t largo = empieza ? copia.entero(20, 60) : 0;
        d.update(500, 500);
        ASSERT_TRUE(d.vivo);
        if (empieza) {
            EXPECT_EQ(d.fallo_estabilidad, largo - 1);
            EXPECT_DOUBLE_EQ(d.factor_caida, 0.05);
            empezado = true;
        } else {
            ASSERT_EQ(d.fallo_estabilidad, 0) << "frame " << f;
        }
    }
    ASSERT_TRUE(empezado);
    // While it runs, a frame draws only its radius change.
    Azar copia = azar();
    copia.real(-0.8, 0.8);
    const uint64_t siguiente = copia.motor()();
    d.x = d.y = 5000;  // far from the hole: no fall into it this frame
    d.update(500, 500);
    EXPECT_EQ(azar().motor()(), siguiente);
}

TEST_F(ReglasActores, ElEmpujonAlMonigoteSonDosTiradasDeMas8AMenos8) {
    // The shove comes after the radius change: x first, then y, each uniform in
    // [-8, 8].
    Cuadricoptero d = dron(620, 500, 0.0, 120, 120, 1);
    const Vuelo v = vuelo_esperado(d, 500, 500, proxima_turbulencia(), reloj.ahora(), radio_hoyo_real());
    G.monigote = std::make_unique<Monigote>(v.x + 10, v.y, 1.5, 0, 1);
    Azar copia = azar();
    copia.real(-0.8, 0.8);
    const double ex = copia.real(-8, 8);
    const double ey = copia.real(-8, 8);
    d.update(500, 500);
    EXPECT_EQ(G.monigote->x, v.x + 10 + ex);
    EXPECT_EQ(G.monigote->y, v.y + ey);
}

TEST_F(ReglasActores, LaExplosionSuenaTresCientosMsAntesDeLaCatastrofe) {
    // The drone's own blast, read from its file, is heard for 300 ms before the
    // catastrophe's flashes begin.
    G.nivel = 2;
    G.vidas = 3;
    Cuadricoptero d = dron(620, 500, 0.0, 120, 120, 1);
    d.bombas_comidas = 2;
    const Vuelo v = vuelo_esperado(d, 500, 500, proxima_turbulencia(), reloj.ahora(), radio_hoyo_real());
    bomba_en(v.x, v.y);
    oido.olvidar();
    int64_t primer_volteo = -1;
    Volteos volteos([&](int n) {
        if (n == 0) primer_volteo = reloj.ahora();
    });
    d.update(500, 500);
    EXPECT_FALSE(d.vivo);
    ASSERT_GE(oido.toques().size(), 1u);  // the catastrophe may sound its own blast after it
    const OidoDePrueba::Toque& t = oido.toques()[0];
    for (const Sonido* campo : {&G.sonido_chispa, &G.sonido_bonus_cuadri, &G.sonido_ping})
        EXPECT_NE(t.sonido, campo);
    EXPECT_EQ(t.bucles, 0);
    EXPECT_EQ(primer_volteo - t.ms, 300);
}

// ---------------------------------------------------------------- rival

// An object off the grid whose pixel centre is (cx, cy).
Entidad& objeto_centrado_en(double cx, double cy) {
    G.ENTIDADES.push_back(std::make_unique<Entidad>(1, 0, 0, 1, 1));
    Entidad& e = *G.ENTIDADES.back();
    e.x = (cx - 12) / TILE_SIZE;
    e.y = (cy - 12) / TILE_SIZE;
    return e;
}

TEST_F(ReglasActores, ElRivalEligeElMasCercanoPorLaDistanciaReal) {
    // Straight below the rival at 40 px, straight above at 72 px: the nearer one.
    Entidad& cerca = objeto_centrado_en(100, 340);
    objeto_centrado_en(100, 228);
    Nemesis n(100, 300, 20);
    EXPECT_EQ(n.buscar_objetivo(G.ENTIDADES), &cerca);
    // Across both axes: (30, 40) away beats (0, 51) and (51, 0).
    G.ENTIDADES.clear();
    objeto_centrado_en(100, 351);
    objeto_centrado_en(151, 300);
    Entidad& diagonal = objeto_centrado_en(130, 340);
    EXPECT_EQ(n.buscar_objetivo(G.ENTIDADES), &diagonal);
}

TEST_F(ReglasActores, ElRivalDaSuPasoEnteroAunqueElDestinoEsteMasCerca) {
    struct Caso {
        const char* nombre;
        bool con_objetivo;
        double rx, ry;          // the rival
        double ex, ey;          // after its step
    };
    G.hpx = 400;
    G.hpy = 400;
    const Caso casos[] = {
        // Half a pixel from the target's centre: a whole 2-px step, past it.
        {"chasing, 0.5 px away", true, 252.5, 252, 250.5, 252},
        // Nothing to chase: toward the hole along (300, 400).
        {"roaming", false, 100, 0, 101.2, 1.6},
        // Half a pixel from the hole's centre: past it too.
        {"roaming, 0.5 px away", false, 400, 400.5, 400, 398.5},
        // Right on the hole's centre: no step.
        {"roaming, on the centre", false, 400, 400, 400, 400},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        G.ENTIDADES.clear();
        if (c.con_objetivo) objeto_centrado_en(252, 252);
        Nemesis n(c.rx, c.ry, 0.1);
        n.actualizar(G.ENTIDADES);
        EXPECT_NEAR(n.x, c.ex, 1e-12);
        EXPECT_NEAR(n.y, c.ey, 1e-12);
    }
}

// ---------------------------------------------------------------- bomber

TEST_F(ReglasActores, ElMonigoteSueltaAlPasarDe40NoAlLlegar) {
    Monigote m(100, 100, 1.5, 0, 2);
    m.paso_acumulado = 38.5;
    m.update();  // exactly 40 ridden
    EXPECT_EQ(m.paso_acumulado, 40.0);
    EXPECT_EQ(m.colocadas, 0);
    EXPECT_TRUE(G.ENTIDADES.empty());
    m.update();  // 41.5: a bomb under (103, 100), tile (4, 4)
    EXPECT_EQ(m.colocadas, 1);
    ASSERT_EQ(G.ENTIDADES.size(), 1u);
    EXPECT_EQ(G.MAPA.en(4, 4), G.ENTIDADES[0].get());
    EXPECT_EQ(m.paso_acumulado, 0.0);
}

// ---------------------------------------------------------------- burst

// The burst's particles as its rules make them from the same random draws: ten
// born per step, moved before they are drawn, 20 of life lost per step.
struct ParticulaEsperada {
    double x, y, vx, vy;
    int alpha, size;
};

TEST_F(ReglasActores, ElEstallidoNaceDiezPorPasoYCadaUnaViveDocePasos) {
    G.MX = 48.0;
    G.MY = 52.0;
    G.zoom_factor = 1.0;
    G.hpx = G.hpy = 1548;  // the centre (396, 300)
    const Color fondo{0, 0, 100};
    rellenar(G.screen, fondo);

    Azar copia = azar();
    std::vector<ParticulaEsperada> vivas;
    std::vector<size_t> cuantas;
    // White, give or take the blend of the white disc over it.
    const auto blanco = [](int x, int y) {
        const Color c = leer_pixel(G.screen, x, y);
        return c.r >= 252 && c.g >= 252 && c.b >= 252;
    };
    Volteos volteos([&](int paso) {
        for (int k = 0; k < 10; ++k) {
            const double a = copia.real(0, 2 * PI);
            const double v = copia.real(1.0, 3.0);
            const int size = static_cast<int>(copia.entero(2, 4));
            vivas.push_back({396.0, 300.0, std::cos(a) * v, std::sin(a) * v, 255, size});
        }
        std::vector<ParticulaEsperada> siguen;
        for (ParticulaEsperada p : vivas) {
            p.x += p.vx;
            p.y += p.vy;
            p.alpha = std::max(0, p.alpha - 20);
            if (p.alpha > 0) siguen.push_back(p);
        }
        vivas = siguen;
        cuantas.push_back(vivas.size());
        if (paso == 0) return;  // the disc is still opaque white over them
        // Every live particle shows white at its centre; nothing white lies
        // clear of all of them.
        for (const ParticulaEsperada& p : vivas)
            EXPECT_TRUE(blanco(static_cast<int>(p.x), static_cast<int>(p.y))) << "step " << paso;
        for (int y = 300 - 45; y <= 300 + 45; ++y)
            for (int x = 396 - 45; x <= 396 + 45; ++x) {
                const bool cerca = std::any_of(vivas.begin(), vivas.end(), [&](const ParticulaEsperada& p) {
                    return std::hypot(x - static_cast<int>(p.x), y - static_cast<int>(p.y)) <= p.size + 1.5;
                });
                if (!cerca) {
                    ASSERT_FALSE(blanco(x, y)) << "step " << paso << " at " << x << "," << y;
                }
            }
    });
    animacion_muerte_nemesis();
    ASSERT_EQ(volteos.n, 20);
    const std::vector<size_t> esperadas = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120,
                                           120, 120, 120, 120, 120, 120, 120, 120};
    EXPECT_EQ(cuantas, esperadas);
    // The burst used exactly the draws of its 200 particles.
    EXPECT_EQ(azar().motor()(), copia.motor()());
    EXPECT_TRUE(oido.toques().empty()) << "the burst plays no sound";
}

// ---------------------------------------------------------------- sounds

TEST_F(ReglasActores, CadaDronNuevoArrancaElZumbidoEnBucleSinFin) {
    Cuadricoptero uno(100, 100);
    Cuadricoptero dos(300, 100);
    ASSERT_EQ(oido.toques().size(), 2u);
    for (const auto& t : oido.toques()) {
        EXPECT_EQ(t.sonido, &G.sonido_zumbido);
        EXPECT_EQ(t.bucles, -1);
    }
}

TEST_F(ReglasActores, ElPingSuenaUnaVezPasados2000Ms) {
    Cuadricoptero d(500, 500);
    oido.olvidar();
    const std::vector<std::pair<int64_t, int>> pasos = {{0, 0}, {2000, 0}, {1, 1}, {0, 1}, {2000, 1}, {1, 2}};
    for (const auto& [avance, pings] : pasos) {
        reloj.avanzar(avance);
        d.update(500, 500);
        EXPECT_EQ(oido.veces(G.sonido_ping), pings) << "at " << reloj.ahora();
    }
    for (const auto& t : oido.toques()) EXPECT_EQ(t.bucles, 0);
    EXPECT_EQ(oido.toques().size(), 2u) << "the orbit makes no other sound";

    // Orbiting a bigger rival, no ping is due.
    G.nemesis = std::make_unique<Nemesis>(d.x + 100, d.y, 60);
    reloj.avanzar(5000);
    d.update(500, 500);
    EXPECT_EQ(oido.veces(G.sonido_ping), 2);
}

TEST_F(ReglasActores, ChispaPorBombaComidaYNingunaAlEstallar) {
    G.nivel = 2;  // the third bomb explodes the drone
    G.vidas = 3;
    Cuadricoptero d = dron(620, 500, 0.0, 120, 120, 1);
    const Vuelo v = vuelo_esperado(d, 500, 500, proxima_turbulencia(), reloj.ahora(), radio_hoyo_real());
    bomba_en(v.x + 5, v.y);
    bomba_en(v.x, v.y - 12);
    oido.olvidar();
    d.update(500, 500);
    EXPECT_EQ(d.bombas_comidas, 2);
    EXPECT_EQ(oido.orden(), (std::vector<const Sonido*>{&G.sonido_chispa, &G.sonido_chispa}));

    const Vuelo v2 = vuelo_esperado(d, 500, 500, proxima_turbulencia(), reloj.ahora(), radio_hoyo_real());
    bomba_en(v2.x, v2.y + 3);
    oido.olvidar();
    d.update(500, 500);
    EXPECT_FALSE(d.vivo);
    EXPECT_EQ(oido.veces(G.sonido_chispa), 0);
    EXPECT_EQ(G.vidas, 2);
}

TEST_F(ReglasActores, ElRivalSuenaUnaVezPorBombaYNadaAlComer) {
    // A bomb and a stone both within reach: the stone is eaten in silence, the
    // bomb contact plays the drone bonus once. A second contact, once more.
    G.ENTIDADES.push_back(std::make_unique<Entidad>(1, 10, 10, 1, 1));
    marcar_entidad(*G.ENTIDADES.back());
    G.ENTIDADES.push_back(std::make_unique<Entidad>(ID_BOMBA_CUANTICA, 12, 10, 1, 1));
    marcar_entidad(*G.ENTIDADES.back());
    Nemesis n(260, 252, 60);
    Volteos volteos;
    n.actualizar(G.ENTIDADES);
    EXPECT_FALSE(G.ENTIDADES[0]->viva);
    EXPECT_FALSE(G.ENTIDADES[1]->viva);
    EXPECT_EQ(oido.orden(), (std::vector<const Sonido*>{&G.sonido_bonus_cuadri}));
    EXPECT_EQ(volteos.n, 20);

    G.ENTIDADES.push_back(std::make_unique<Entidad>(ID_BOMBA_CUANTICA, 11, 11, 1, 1));
    marcar_entidad(*G.ENTIDADES.back());
    n.actualizar(G.ENTIDADES);
    EXPECT_EQ(oido.veces(G.sonido_bonus_cuadri), 2);
    EXPECT_EQ(oido.toques().size(), 2u);
}

TEST_F(ReglasActores, LaCaidaEnElHoyoSuenaUnaVezYRetiraAlRivalTrasSuEstallido) {
    G.nemesis = std::make_unique<Nemesis>(3000, 3000, 20);
    Cuadricoptero d = dron(510, 500, 0.0, 120, 120, 1);
    d.fallo_estabilidad = 3;
    oido.olvidar();
    bool marcado_durante_el_estallido = false;
    Volteos volteos([&](int n) {
        if (n == 0) marcado_durante_el_estallido = G.nemesis && G.nemesis->muriendo;
    });
    d.update(500, 500);
    EXPECT_FALSE(d.vivo);
    EXPECT_TRUE(marcado_durante_el_estallido);
    EXPECT_EQ(G.nemesis, nullptr);  // once its burst has shown, the rival leaves play
    EXPECT_EQ(oido.orden(), (std::vector<const Sonido*>{&G.sonido_bonus_cuadri}));
    EXPECT_EQ(oido.toques()[0].bucles, 0);
}

}  // namespace
