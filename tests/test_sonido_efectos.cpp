// The computed sound effects: the common recipe, the five deterministic
// generators, the four noise recipes, the ten fields start-up fills with them, and
// how an effect reaches the mixer, plays and stops.
//
// The noise recipes draw from the sound's own random source, so their samples are
// never predicted draw by draw. What holds for every seed is checked over several
// seeds instead: bounds worked out from the recipe, the noise reaching close to
// them, and averages over seeds where the noise cancels and the tone is left. With
// the source stuck at the low end of every range the noise is known, and the
// swallow's samples are worked out by hand.
#include "audio/efectos.h"
#include "audio/receta.h"
#include "core/arranque.h"
#include "tests/azar_guionizado.h"
#include "tests/entorno.h"
#include "tests/sonidos_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

size_t frames(const Sonido& s) { return s.muestras().size() / 2; }

// The left sample of frame k.
int muestra(const Sonido& s, size_t k) { return s.muestras()[2 * k]; }

int pico(const Sonido& s) {
    int m = 0;
    for (int16_t v : s.muestras()) m = std::max(m, std::abs(static_cast<int>(v)));
    return m;
}

// The largest step between two neighbouring frames.
int mayor_salto(const Sonido& s) {
    int m = 0;
    for (size_t k = 1; k < frames(s); ++k) m = std::max(m, std::abs(muestra(s, k) - muestra(s, k - 1)));
    return m;
}

// One sound per seed 1 … n of the sound source.
std::vector<Sonido> por_semillas(int n, const std::function<Sonido()>& generar) {
    std::vector<Sonido> v;
    for (int semilla = 1; semilla <= n; ++semilla) {
        azar_sonido().sembrar(static_cast<uint64_t>(semilla));
        v.push_back(generar());
    }
    return v;
}

class Sonidos : public PruebaConEstado {};

}  // namespace

// --- the common recipe ------------------------------------------------------

TEST(RecetaSonido, CuentaDeMuestrasCortaHaciaCero) {
    struct Caso { double duracion; int n; };
    for (Caso c : {Caso{0.1, 4410}, Caso{0.12, 5292}, Caso{0.15, 6615}, Caso{0.18, 7938},
                   Caso{0.25, 11025}, Caso{0.3, 13230}, Caso{0.35, 15434}})
        EXPECT_EQ(muestras_para(c.duracion), c.n) << c.duracion << " s";
}

TEST(RecetaSonido, TiemposEnLosTamanosMenores) {
    struct Caso { int n; bool final_; std::vector<double> t; };
    const Caso casos[] = {
        {0, false, {}}, {0, true, {}}, {-3, false, {}}, {-3, true, {}},
        {1, false, {0.0}}, {1, true, {0.0}},
        {2, false, {0.0, 0.25}},  // step 0.5 / 2
        {2, true, {0.0, 0.5}},    // the start and the duration itself
    };
    for (const Caso& c : casos)
        EXPECT_EQ(tiempos(c.n, 0.5, c.final_), c.t) << c.n << (c.final_ ? " with end" : "");
}

TEST(RecetaSonido, TiemposSinFinalSonMultiplosDelPaso) {
    const std::vector<double> t = tiempos(15434, 0.35, false);
    ASSERT_EQ(t.size(), 15434u);
    EXPECT_EQ(t[0], 0.0);
    const double paso = 0.35 / 15434;
    EXPECT_EQ(t[1], paso);
    EXPECT_EQ(t[12345], 12345 * paso);  // k × step, not a running sum
    EXPECT_LT(t.back(), 0.35);

    // Where 44,100 × duration is whole, the step is one sample period.
    EXPECT_EQ(tiempos(5292, 0.12, false)[441], 441 * (0.12 / 5292));
    EXPECT_NEAR(tiempos(5292, 0.12, false)[441], 0.01, 1e-15);
}

TEST(RecetaSonido, TiemposConFinalAcabanExactamenteEnLaDuracion) {
    const std::vector<double> t = tiempos(4410, 0.1, true);
    ASSERT_EQ(t.size(), 4410u);
    EXPECT_EQ(t[0], 0.0);
    EXPECT_EQ(t[1], 0.1 / 4409);
    EXPECT_EQ(t[2000], 2000 * (0.1 / 4409));
    EXPECT_EQ(t.back(), 0.1);
}

TEST(RecetaSonido, ConvierteCortandoHaciaCeroYDuplicaEnEstereo) {
    Sonido s = sonido_desde_onda({12.9, -12.9, -0.7, 0.7, 1.0, -1.0}, 1.0);
    EXPECT_EQ(s.muestras(), (std::vector<int16_t>{12, 12, -12, -12, 0, 0, 0, 0, 1, 1, -1, -1}));
    EXPECT_FALSE(s.vacio());

    // The scale comes before the cut: 0.5 × 32767 = 16383.5 gives 16383.
    Sonido escalado = sonido_desde_onda({0.5, -0.5, 1.0, -1.0}, 32767);
    EXPECT_EQ(escalado.muestras(),
              (std::vector<int16_t>{16383, 16383, -16383, -16383, 32767, 32767, -32767, -32767}));
}

TEST(RecetaSonido, MediaMovilCentradaConLaVentanaHaciaAtras) {
    // An impulse at 5 reaches the outputs whose window k − 2 … k + 1 covers it.
    std::vector<double> impulso(10, 0.0);
    impulso[5] = 1.0;
    const std::vector<double> y = media_movil(impulso, 4);
    const std::vector<double> esperado = {0, 0, 0, 0, 0.25, 0.25, 0.25, 0.25, 0, 0};
    ASSERT_EQ(y.size(), esperado.size());
    for (size_t k = 0; k < y.size(); ++k) EXPECT_DOUBLE_EQ(y[k], esperado[k]) << "k " << k;
}

TEST(RecetaSonido, MediaMovilSeDesvaneceEnLosExtremos) {
    // A constant input: half a window at the start, half plus one at the end, the
    // full value in between; the weight stays 1/N where values are missing.
    struct Caso { size_t largo; int ancho; };
    const double c = 0.8;
    for (Caso caso : {Caso{11025, 200}, Caso{13230, 400}}) {
        const size_t mitad = static_cast<size_t>(caso.ancho / 2);
        const std::vector<double> y = media_movil(std::vector<double>(caso.largo, c), caso.ancho);
        ASSERT_EQ(y.size(), caso.largo);
        EXPECT_NEAR(y[0], c / 2, 1e-12);
        EXPECT_NEAR(y[mitad - 1], c * (caso.ancho - 1) / caso.ancho, 1e-12);
        for (size_t k = mitad; k <= caso.largo - mitad; ++k) ASSERT_NEAR(y[k], c, 1e-12) << "k " << k;
        EXPECT_NEAR(y[caso.largo - mitad + 1], c * (caso.ancho - 1) / caso.ancho, 1e-12);
        EXPECT_NEAR(y.back(), c * (mitad + 1) / caso.ancho, 1e-12);
    }
}

TEST_F(Sonidos, RuidoSaleDeSuPropiaFuenteDentroDelRango) {
    struct Caso { int n; size_t largo; };
    for (Caso c : {Caso{-1, 0}, Caso{0, 0}, Caso{1, 1}, Caso{2, 2}})
        EXPECT_EQ(ruido(c.n, -1, 1).size(), c.largo) << c.n;

    // 5,000 draws fill [−0.3, 0.3): each end is within 0.01 of some draw.
    const uint64_t siguiente_general = [] { Azar copia = azar(); return copia.motor()(); }();
    const std::vector<double> r = ruido(5000, -0.3, 0.3);
    const auto [menor, mayor] = std::minmax_element(r.begin(), r.end());
    EXPECT_GE(*menor, -0.3);
    EXPECT_LT(*menor, -0.29);
    EXPECT_LT(*mayor, 0.3);
    EXPECT_GT(*mayor, 0.29);
    EXPECT_EQ(azar().motor()(), siguiente_general) << "the general source must not move";

    // The sound source alone decides: the same seed gives the same noise whatever
    // the general source holds.
    azar_sonido().sembrar(5);
    const std::vector<double> a = ruido(3, -1, 1);
    azar().sembrar(99);
    azar_sonido().sembrar(5);
    EXPECT_EQ(ruido(3, -1, 1), a);
}

// --- every effect -----------------------------------------------------------

struct Efecto {
    std::string nombre;
    std::function<Sonido()> generar;
    size_t frames;
};

// Each effect's length in frames (44,100 a second), both channels alike, and the
// mixer's sound holding every frame: 4 bytes each (two 16-bit samples), 31,752 for
// the 0.18-s swoosh.
TEST_F(Sonidos, CadaEfectoTieneSuLargoYCanalesIguales) {
    const std::vector<Efecto> efectos = {
        {"swosh", [] { return generar_swosh(); }, 7938},
        {"swosh 350 ms", [] { return generar_swosh(350); }, 15434},
        {"nemesis", generar_sonido_nemesis, 15434},
        {"comer_objeto", generar_sonido_comer_objeto, 11025},
        {"zumbido", generar_sonido_zumbido, 13230},
        {"ping", generar_sonido_ping, 5292},
        {"bonus", generar_sonido_bonus, 7938},
        {"bonus_cuadricoptero", generar_sonido_bonus_cuadricoptero, 7938},
        {"vida_extra", generar_sonido_vida_extra, 7938},
        {"chispa", generar_sonido_chispa, 4410},
    };
    for (const Efecto& e : efectos) {
        Sonido s = e.generar();
        ASSERT_FALSE(s.vacio()) << e.nombre;
        ASSERT_EQ(frames(s), e.frames) << e.nombre;
        EXPECT_EQ(s.chunk()->alen, 4 * e.frames) << e.nombre;
        for (size_t k = 0; k < frames(s); ++k)
            ASSERT_EQ(s.muestras()[2 * k], s.muestras()[2 * k + 1]) << e.nombre << " frame " << k;
    }
}

TEST_F(Sonidos, ArranqueLlenaCadaCampoConSuEfecto) {
    // The five deterministic fields hold exactly their generator's sound (its
    // samples are pinned below); the noise fields are known by their length, and
    // the two swooshes by their half-scale peak among the 7,938-frame sounds.
    generar_sonidos();
    struct Caso {
        const char* campo;
        const Sonido& sonido;
        size_t frames;
        Sonido (*determinista)();
    };
    const Caso casos[] = {
        {"sonido_swosh", G.sonido_swosh, 7938, nullptr},
        {"sonido_pulso", G.sonido_pulso, 7938, nullptr},
        {"sonido_nemesis", G.sonido_nemesis, 15434, nullptr},
        {"sonido_comer_objeto", G.sonido_comer_objeto, 11025, nullptr},
        {"sonido_bonus", G.sonido_bonus, 7938, generar_sonido_bonus},
        {"sonido_zumbido", G.sonido_zumbido, 13230, nullptr},
        {"sonido_ping", G.sonido_ping, 5292, generar_sonido_ping},
        {"sonido_bonus_cuadri", G.sonido_bonus_cuadri, 7938, generar_sonido_bonus_cuadricoptero},
        {"sonido_vida_extra", G.sonido_vida_extra, 7938, generar_sonido_vida_extra},
        {"sonido_chispa", G.sonido_chispa, 4410, generar_sonido_chispa},
    };
    for (const Caso& c : casos) {
        ASSERT_FALSE(c.sonido.vacio()) << c.campo;
        EXPECT_EQ(frames(c.sonido), c.frames) << c.campo;
        if (c.determinista) {
            EXPECT_TRUE(c.sonido.muestras() == c.determinista().muestras()) << c.campo;
        }
    }
    EXPECT_LE(pico(G.sonido_swosh), 16383);
    EXPECT_LE(pico(G.sonido_pulso), 16383);
    EXPECT_NE(G.sonido_swosh.muestras(), G.sonido_pulso.muestras()) << "each swoosh draws its own noise";
}

// A sound plays on a free channel and stops on every channel it plays on, leaving
// the others; an empty sound plays nowhere and tells nobody.
TEST_F(Sonidos, PararCallaCadaCanalDelSonidoYNingunOtro) {
    Mix_HaltChannel(-1);
    const Sonido ping = generar_sonido_ping(), bonus = generar_sonido_bonus();
    const int a = ping.play(-1), b = bonus.play(-1), c = ping.play(-1);
    ASSERT_EQ(a, 0) << "the first free channel";
    ASSERT_EQ(b, 1);
    ASSERT_EQ(c, 2);
    ping.stop();
    EXPECT_FALSE(Mix_Playing(a));
    EXPECT_TRUE(Mix_Playing(b)) << "another sound plays on";
    EXPECT_FALSE(Mix_Playing(c));
    Sonido().stop();
    EXPECT_TRUE(Mix_Playing(b));
    bonus.stop();
    EXPECT_EQ(Mix_Playing(-1), 0);

    RegistroSonidos registro;
    EXPECT_EQ(Sonido().play(), -1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(registro.toques().empty());
}

// What the mixer sends to the device while the drone's buzz loops alone: every
// stereo frame of the 0.3-s buzz (13,230 frames) in order, then the same again
// from its first frame, at full volume sample for sample.
TEST_F(Sonidos, ElZumbidoEnBucleVuelveCadaTresDecimas) {
    const Sonido zumbido = generar_sonido_zumbido();
    const size_t n = frames(zumbido);
    ASSERT_EQ(n, 13230u);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    OidoDeMezcla oido(3 * n);
    const int canal = zumbido.play(-1);
    ASSERT_GE(canal, 0);
    const bool lleno = oido.esperar_lleno();
    Mix_HaltChannel(canal);
    ASSERT_TRUE(lleno) << "the mixer stalled";

    // The buzz starts where the output first matches its opening frames.
    const std::vector<int16_t>& salida = oido.muestras();
    const std::vector<int16_t>& m = zumbido.muestras();
    size_t inicio = 0;
    const auto empieza_en = [&](size_t f) {
        return std::equal(m.begin(), m.begin() + 200, salida.begin() + 2 * static_cast<std::ptrdiff_t>(f));
    };
    while (inicio < n && !empieza_en(inicio)) ++inicio;
    ASSERT_LT(inicio, n) << "the buzz never came through";
    for (size_t k = 0; k < 2 * n; ++k) {
        const size_t j = 2 * (inicio + k), i = 2 * (k % n);
        ASSERT_TRUE(salida[j] == m[i] && salida[j + 1] == m[i + 1])
            << "frame " << k << " of the loop: " << salida[j] << ", " << salida[j + 1] << " heard, " << m[i]
            << " expected (frame " << k % n << " of the buzz)";
    }
}

// --- samples worked out by hand: the chirps, the spark, the swallow held still --

TEST_F(Sonidos, MuestrasCalculadasAMano) {
    struct Caso {
        std::string nombre;
        std::function<Sonido()> generar;
        std::vector<std::pair<size_t, int>> muestras;  // (index, value)
        int pico;  // the loudest sample anywhere, 0 when not pinned
    };
    const std::vector<Caso> casos = {
        {"ping", generar_sonido_ping, {{0, 0}, {1, 4189}, {2, 8309}, {3, 12291}, {4, 16070}, {12, 32696}}, 32696},
        {"bonus", generar_sonido_bonus, {{0, 0}, {1, 2797}, {2, 5574}, {3, 8309}, {1000, -27746}, {7937, -5579}}, 0},
        {"bonus_cuadricoptero", generar_sonido_bonus_cuadricoptero,
         {{0, 0}, {1, 3262}, {2, 6491}, {3, 9656}, {1000, 21829}}, 0},
        // Peak-normalised to just under 1, then scaled by 30000: 29999 at the top.
        {"vida_extra", generar_sonido_vida_extra,
         {{0, 0}, {1, 2992}, {2, 5954}, {3, 8856}, {16, 29999}, {1000, 20021}}, 29999},
        // The last sample lands on a whole turn: silence.
        {"chispa", generar_sonido_chispa, {{0, 0}, {1, 9209}, {2, 17669}, {3, 24699}, {2000, -16190}, {4409, 0}}, 0},
        // The swallow with every draw at −1: the softened noise is −1 wherever its
        // window is whole, and −0.505 at the last frame (101 draws at 1/200). Frame k
        // is at t = k / 44,100.
        //   4410, t = 0.1: the tone is at 18.5 turns, silent; −0.42 × e^(−0.8) × 32767 = −6183.7.
        //   11024, t = 0.2499773, one period short of 0.25 s: 40.6222 turns, sin −0.69447;
        //   (−0.42 × 0.505 − 0.06 × 0.69447) × e^(−1.99982) × 32767 = −1125.5.
        // A time base stretched to reach 0.25 s would give −6191 and −1128.
        {"comer_objeto, noise at its floor",
         [] {
             azar_en_su_suelo(azar_sonido());
             EXPECT_EQ(ruido(2, -1, 1), (std::vector<double>{-1, -1}));
             return generar_sonido_comer_objeto();
         },
         {{4410, -6183}, {11024, -1125}}, 0},
    };
    for (const Caso& c : casos) {
        Sonido s = c.generar();
        for (auto [k, valor] : c.muestras) EXPECT_EQ(muestra(s, k), valor) << c.nombre << " sample " << k;
        if (c.pico != 0) {
            EXPECT_EQ(pico(s), c.pico) << c.nombre;
        }
    }
}

TEST_F(Sonidos, LosDeterministasSeRepitenIgualesYNoGastanRuido) {
    const uint64_t siguiente = [] { Azar copia = azar_sonido(); return copia.motor()(); }();
    for (auto generar : {generar_sonido_ping, generar_sonido_bonus, generar_sonido_bonus_cuadricoptero,
                         generar_sonido_vida_extra, generar_sonido_chispa})
        EXPECT_EQ(generar().muestras(), generar().muestras());
    EXPECT_EQ(azar_sonido().motor()(), siguiente);
}

// --- the noise recipes --------------------------------------------------------

TEST_F(Sonidos, RuidoSembradoSeRepiteYOtraSemillaCambia) {
    for (auto generar : std::vector<std::function<Sonido()>>{[] { return generar_swosh(); }, generar_sonido_nemesis,
                                                              generar_sonido_comer_objeto, generar_sonido_zumbido}) {
        azar_sonido().sembrar(7);
        azar().sembrar(100);
        const std::vector<int16_t> a = generar().muestras();
        azar_sonido().sembrar(7);
        azar().sembrar(200);
        const std::vector<int16_t> b = generar().muestras();
        azar_sonido().sembrar(8);
        const std::vector<int16_t> c = generar().muestras();
        EXPECT_EQ(a, b);
        EXPECT_NE(a, c);
    }
}

TEST_F(Sonidos, DosSwoshSeguidosSuenanDistinto) {
    // The title screen's two noises come from two calls with the same defaults.
    Sonido swosh = generar_swosh();
    Sonido pulso = generar_swosh();
    ASSERT_EQ(swosh.muestras().size(), pulso.muestras().size());
    EXPECT_NE(swosh.muestras(), pulso.muestras());

    EXPECT_NE(generar_sonido_nemesis().muestras(), generar_sonido_nemesis().muestras());
    EXPECT_NE(generar_sonido_zumbido().muestras(), generar_sonido_zumbido().muestras());
}

TEST_F(Sonidos, SwoshEsRuidoQueDecaeDesdeMediaEscala) {
    // Noise in [−1, 1) × 0.5 × 32767 = 16383.5 under e^(−8t), t = k / 44,100. In a
    // stretch of 200 frames no sample passes the envelope at its first frame, and
    // for every seed some sample passes 0.8 of it at its last frame on each side
    // (the chance that 200 draws all stay inside ±0.8 on one side is 0.9^200).
    struct Tramo { size_t desde; int techo, suelo; };
    const Tramo tramos[] = {
        {0, 16383, 12642},    // t 0 … 0.004512: e^0 = 1; 0.8 × 16383.5 × e^(−0.0361) = 12642
        {3969, 7974, 6153},   // t 0.09 … 0.094512: 16383.5 × e^(−0.72) = 7974.7; × e^(−0.7561) × 0.8 = 6153.6
        {7738, 4025, 3105},   // t 0.175465 … 0.179977: 16383.5 × e^(−1.4037) = 4025.1; × 0.2370 × 0.8 = 3105.9
    };
    for (int semilla = 1; semilla <= 8; ++semilla) {
        azar_sonido().sembrar(static_cast<uint64_t>(semilla));
        const Sonido s = generar_swosh();
        for (const Tramo& v : tramos) {
            int menor = 0, mayor = 0;
            for (size_t k = v.desde; k < v.desde + 200; ++k) {
                ASSERT_LE(std::abs(muestra(s, k)), v.techo) << "seed " << semilla << " frame " << k;
                menor = std::min(menor, muestra(s, k));
                mayor = std::max(mayor, muestra(s, k));
            }
            EXPECT_GE(mayor, v.suelo) << "seed " << semilla << " from frame " << v.desde;
            EXPECT_LE(menor, -v.suelo) << "seed " << semilla << " from frame " << v.desde;
        }

        // volumen scales the wave before the cut: at full volume each sample is
        // twice the half-volume one, give or take what the cut takes off.
        azar_sonido().sembrar(static_cast<uint64_t>(semilla));
        const Sonido fuerte = generar_swosh(180, 1.0);
        ASSERT_EQ(frames(fuerte), frames(s));
        for (size_t k = 0; k < frames(s); ++k)
            ASSERT_LE(std::abs(muestra(fuerte, k) - 2 * muestra(s, k)), 1) << "seed " << semilla << " frame " << k;
    }
}

TEST_F(Sonidos, NemesisEsUnTonoQueCaeConUnPocoDeRuido) {
    // (0.8 × sin(2π (80 − 40t) t) + noise in [−0.12, 0.12)) × e^(−6t) × 32767,
    // t = k × 0.35 / 15434. At a tone crest or trough the sample keeps the tone's
    // sign whatever the noise: each band is the tone ± the noise's reach.
    struct Banda { size_t k; int desde, hasta; };
    const Banda bandas[] = {
        // t 0.0031295: 0.249965 turns, sin 1.0000; e^(−6t) 0.981398: 25726.0 ± 3858.9
        {138, 21867, 29584},
        // t 0.0094110: 0.749341 turns, sin −0.99999; e^(−6t) 0.945098: −24774.2 ± 3716.2
        {415, -28490, -21058},
        // t 0.3338538, near the end where the tone has slowed to 53 Hz: 22.2500
        // turns, sin 1.0000; e^(−6t) 0.134913: 3536.6 ± 530.5
        {14722, 3006, 4067},
    };
    int mayor_inicio = 0;
    bool negativo = false, positivo = false;
    for (const Sonido& s : por_semillas(64, generar_sonido_nemesis)) {
        // Time 0: the tone is silent and the envelope 1, so only the noise sounds,
        // within 0.12 × 32767 = 3932.04.
        const int inicio = muestra(s, 0);
        ASSERT_LE(std::abs(inicio), 3932);
        mayor_inicio = std::max(mayor_inicio, std::abs(inicio));
        negativo = negativo || inicio < 0;
        positivo = positivo || inicio > 0;
        for (const Banda& b : bandas) {
            EXPECT_GE(muestra(s, b.k), b.desde) << "frame " << b.k;
            EXPECT_LE(muestra(s, b.k), b.hasta) << "frame " << b.k;
        }
    }
    // Over 64 seeds the noise reaches beyond 0.8 of its range (0.8^64 it does not)
    // on both sides.
    EXPECT_GE(mayor_inicio, 3145);
    EXPECT_TRUE(negativo && positivo);
}

TEST_F(Sonidos, ComerObjetoEsRuidoSuaveSobreUnTonoQueBaja) {
    // (0.42 × the noise averaged over 200 draws + 0.06 × sin(2π (200 − 150t) t))
    // × e^(−8t) × 32767, t = k / 44,100.
    const std::vector<Sonido> sonidos = por_semillas(16, generar_sonido_comer_objeto);
    int mayor_inicio = 0;
    double suma = 0;
    for (const Sonido& s : sonidos) {
        // Softened: from one frame to the next the average trades one draw for
        // another (at most 2 / 200 = 0.01), the tone moves at most 2π × 200 / 44,100
        // = 0.0285 and the envelope 1 − e^(−8 / 44,100) = 0.00018:
        // 32767 × (0.42 × 0.01018 + 0.06 × 0.02868) = 196.5, plus 1 for the cut.
        EXPECT_LE(mayor_salto(s), 197);
        // The first frame already holds noise: 100 draws at weight 1/200.
        mayor_inicio = std::max(mayor_inicio, std::abs(muestra(s, 0)));
        suma += muestra(s, 1645);
    }
    EXPECT_GE(mayor_inicio, 100) << "the noise spreads about ±400 there";

    // Averaged over the seeds the noise cancels and the tone is left. At frame
    // 1645, t = 0.0373016: 7.25161 turns, sin 0.99995; e^(−8t) 0.741995:
    // 0.06 × 0.741995 × 32767 = 1458.7. The noise there spreads ±417 a seed,
    // ±104 over 16 seeds: the band is six times that.
    const double media = suma / static_cast<double>(sonidos.size());
    EXPECT_GE(media, 1458.7 - 625);
    EXPECT_LE(media, 1458.7 + 625);
}

TEST_F(Sonidos, ZumbidoEsRuidoMuySuaveQueGuardaMediaFuerza) {
    // 0.4 × the noise averaged over 400 draws × e^(−2t) × 32767, t = k / 44,100.
    const std::vector<Sonido> sonidos = por_semillas(16, generar_sonido_zumbido);
    int mayor_inicio = 0;
    double cuadrados_al_principio = 0, cuadrados_al_final = 0;
    for (const Sonido& s : sonidos) {
        // One draw traded for another moves the average by at most 2 / 400, the
        // envelope by 1 − e^(−2 / 44,100): 13106.8 × (0.005 + 0.000045) = 66.1, plus 1.
        EXPECT_LE(mayor_salto(s), 67);
        mayor_inicio = std::max(mayor_inicio, std::abs(muestra(s, 0)));
        for (size_t k = 200; k < 4410; ++k) cuadrados_al_principio += muestra(s, k) * muestra(s, k);
        for (size_t k = 8820; k < 13030; ++k) cuadrados_al_final += muestra(s, k) * muestra(s, k);
    }
    EXPECT_GE(mayor_inicio, 50) << "200 draws at weight 1/400: the first frame spreads about ±270";

    // Loudness (root mean square) over the seeds. A full window of 400 draws
    // uniform in [−1, 1) has variance 1 / (3 × 400); (0.4 × 32767)² / 1200 =
    // 143157, times the mean of e^(−4t):
    //   frames 200 … 4409 (t 0.004535 … 0.1): 0.81628, loudness 341.8;
    //   frames 8820 … 13029 (t 0.2 … 0.29546): 0.37349, loudness 231.2.
    // Neighbouring frames share most of their draws, so a seed gives about 16
    // independent values a stretch: the bands are ±20 %, more than four times
    // the spread over 16 seeds.
    const double n = 16.0 * 4210;
    EXPECT_NEAR(std::sqrt(cuadrados_al_principio / n), 341.8, 68);
    EXPECT_NEAR(std::sqrt(cuadrados_al_final / n), 231.2, 46);
}
