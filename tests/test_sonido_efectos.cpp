// The computed sound effects: the common recipe, the five deterministic
// generators and the four noise recipes.
#include "audio/efectos.h"
#include "audio/receta.h"
#include "core/aritmetica.h"
#include "tests/entorno.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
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

// The same draws the generators make, from the seeded noise source.
std::vector<double> ruido_sembrado(uint64_t semilla, size_t n, double bajo, double alto) {
    azar_sonido().sembrar(semilla);
    std::vector<double> r(n);
    for (double& v : r) v = azar_sonido().real(bajo, alto);
    return r;
}

constexpr double PI = std::numbers::pi;

class Sonidos : public PruebaConEstado {};

}  // namespace

// --- the common recipe ------------------------------------------------------

TEST(RecetaSonido, CuentaDeMuestrasCortaHaciaCero) {
    struct Caso { double duracion; int n; };
    for (Caso c : {Caso{0.1, 4410}, Caso{0.12, 5292}, Caso{0.15, 6615}, Caso{0.18, 7938},
                   Caso{0.25, 11025}, Caso{0.3, 13230}, Caso{0.35, 15434}})
        EXPECT_EQ(muestras_para(c.duracion), c.n) << c.duracion << " s";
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
    const uint64_t siguiente_general = [] { Azar copia = azar(); return copia.motor()(); }();
    const std::vector<double> r = ruido(5000, -0.3, 0.3);
    for (double v : r) {
        ASSERT_GE(v, -0.3);
        ASSERT_LT(v, 0.3);
    }
    EXPECT_EQ(azar().motor()(), siguiente_general) << "the general source must not move";

    azar_sonido().sembrar(5);
    const std::vector<double> a = ruido(3, -1, 1);
    azar_sonido().sembrar(5);
    EXPECT_EQ(azar_sonido().real(-1, 1), a[0]);
    EXPECT_EQ(azar_sonido().real(-1, 1), a[1]);
}

// --- every effect -----------------------------------------------------------

struct Efecto {
    std::string nombre;
    std::function<Sonido()> generar;
    size_t frames;
};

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
        for (size_t k = 0; k < frames(s); ++k)
            ASSERT_EQ(s.muestras()[2 * k], s.muestras()[2 * k + 1]) << e.nombre << " frame " << k;
    }
}

// --- the deterministic chirps and the spark ---------------------------------

TEST_F(Sonidos, ChirridosDanLasMuestrasCalculadasAMano) {
    struct Caso {
        std::string nombre;
        std::function<Sonido()> generar;
        std::vector<std::pair<size_t, int>> muestras;  // (index, value)
    };
    const std::vector<Caso> casos = {
        {"ping", generar_sonido_ping, {{0, 0}, {1, 4189}, {2, 8309}, {3, 12291}, {4, 16070}, {12, 32696}}},
        {"bonus", generar_sonido_bonus, {{0, 0}, {1, 2797}, {2, 5574}, {3, 8309}, {1000, -27746}, {7937, -5579}}},
        {"bonus_cuadricoptero", generar_sonido_bonus_cuadricoptero,
         {{0, 0}, {1, 3262}, {2, 6491}, {3, 9656}, {1000, 21829}}},
        {"vida_extra", generar_sonido_vida_extra, {{0, 0}, {1, 2992}, {2, 5954}, {3, 8856}, {16, 29999}, {1000, 20021}}},
        {"chispa", generar_sonido_chispa, {{0, 0}, {1, 9209}, {2, 17669}, {3, 24699}, {2000, -16190}, {4409, 0}}},
    };
    for (const Caso& c : casos) {
        Sonido s = c.generar();
        for (auto [k, valor] : c.muestras) EXPECT_EQ(muestra(s, k), valor) << c.nombre << " sample " << k;
    }
}

TEST_F(Sonidos, PicoDelPingYDeLaVidaExtra) {
    EXPECT_EQ(pico(generar_sonido_ping()), 32696);

    // Peak-normalised to just under 1, then scaled by 30000: 29999 at the top.
    Sonido vida = generar_sonido_vida_extra();
    EXPECT_EQ(pico(vida), 29999);
    EXPECT_EQ(muestra(vida, 16), 29999);
}

TEST_F(Sonidos, LaChispaAcabaEnSilencio) {
    Sonido s = generar_sonido_chispa();
    ASSERT_EQ(frames(s), 4410u);
    EXPECT_EQ(s.muestras()[2 * 4409], 0);
    EXPECT_EQ(s.muestras()[2 * 4409 + 1], 0);
}

TEST_F(Sonidos, LosDeterministasSeRepitenIgualesYNoGastanRuido) {
    const uint64_t siguiente = [] { Azar copia = azar_sonido(); return copia.motor()(); }();
    for (auto generar : {generar_sonido_ping, generar_sonido_bonus, generar_sonido_bonus_cuadricoptero,
                         generar_sonido_vida_extra, generar_sonido_chispa})
        EXPECT_EQ(generar().muestras(), generar().muestras());
    EXPECT_EQ(azar_sonido().motor()(), siguiente);
}

// --- the noise recipes --------------------------------------------------------

TEST_F(Sonidos, SwoshEsRuidoQueDecaeConSuVolumen) {
    const std::vector<double> r = ruido_sembrado(42, 7938, -1, 1);
    azar_sonido().sembrar(42);
    azar().sembrar(1);  // the general source plays no part
    Sonido s = generar_swosh();

    const double paso = 0.18 / 7938;
    for (size_t k : {size_t{0}, size_t{1}, size_t{4000}, size_t{7937}}) {
        const double t = static_cast<double>(k) * paso;
        const int esperado = static_cast<int>(truncar(r[k] * std::exp(-t * 8) * 0.5 * 32767));
        EXPECT_EQ(muestra(s, k), esperado) << "sample " << k;
    }
    EXPECT_EQ(muestra(s, 0), static_cast<int>(truncar(r[0] * 0.5 * 32767)));
    EXPECT_LE(pico(s), 32767 / 2);

    // volumen scales the wave itself.
    azar_sonido().sembrar(42);
    Sonido fuerte = generar_swosh(180, 1.0);
    EXPECT_EQ(muestra(fuerte, 0), static_cast<int>(truncar(r[0] * 32767)));
}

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
    EXPECT_LE(pico(swosh), 32767 / 2);
    EXPECT_LE(pico(pulso), 32767 / 2);

    EXPECT_NE(generar_sonido_nemesis().muestras(), generar_sonido_nemesis().muestras());
    EXPECT_NE(generar_sonido_zumbido().muestras(), generar_sonido_zumbido().muestras());
}

TEST_F(Sonidos, NemesisEmpiezaSoloConRuidoYCaeDeTono) {
    const std::vector<double> r = ruido_sembrado(3, 15434, -0.3, 0.3);
    azar_sonido().sembrar(3);
    Sonido s = generar_sonido_nemesis();
    ASSERT_EQ(frames(s), 15434u);

    // Time 0: the tone is silent, the envelope is 1.
    EXPECT_EQ(muestra(s, 0), static_cast<int>(truncar(r[0] * 0.4 * 32767)));
    EXPECT_LE(std::abs(muestra(s, 0)), 0.12 * 32767);

    const size_t k = 5000;
    const double t = static_cast<double>(k) * (0.35 / 15434);
    const double base = std::sin(2 * PI * (80 - 40 * t) * t);
    EXPECT_EQ(muestra(s, k), static_cast<int>(truncar((base * 0.8 + r[k] * 0.4) * std::exp(-t * 6) * 32767)));
    EXPECT_LE(pico(s), 0.92 * 32767);
}

TEST_F(Sonidos, ComerObjetoEmpiezaConRuidoPromediado) {
    const std::vector<double> r = ruido_sembrado(11, 11025, -1, 1);
    azar_sonido().sembrar(11);
    Sonido s = generar_sonido_comer_objeto();
    ASSERT_EQ(frames(s), 11025u);

    // Output 0 averages only the first 100 noise values, at weight 1/200.
    double suma = 0;
    for (size_t m = 0; m < 100; ++m) suma += r[m] * (1.0 / 200);
    EXPECT_NEAR(muestra(s, 0), suma * 0.6 * 0.7 * 32767, 1.0);

    // The last output holds 101 values: k − 100 … k.
    const size_t k = 11024;
    double suma_final = 0;
    for (size_t m = k - 100; m <= k; ++m) suma_final += r[m] * (1.0 / 200);
    const double t = static_cast<double>(k) * (0.25 / 11025);
    const double barrido = std::sin(2 * PI * (200 - 150 * t) * t) * 0.2;
    EXPECT_NEAR(muestra(s, k), (suma_final * 0.6 * 0.7 + barrido * 0.3) * std::exp(-t * 8) * 32767, 1.0);
    EXPECT_LE(pico(s), 0.48 * 32767);
}

TEST_F(Sonidos, ZumbidoEsRuidoMuySuavizado) {
    const std::vector<double> r = ruido_sembrado(13, 13230, -1, 1);
    azar_sonido().sembrar(13);
    Sonido s = generar_sonido_zumbido();
    ASSERT_EQ(frames(s), 13230u);

    double suma = 0;
    for (size_t m = 0; m < 200; ++m) suma += r[m] * (1.0 / 400);
    EXPECT_NEAR(muestra(s, 0), suma * 0.4 * 32767, 1.0);

    // A full window in the middle: 400 values, 200 before k.
    const size_t k = 6000;
    double media = 0;
    for (size_t m = k - 200; m < k + 200; ++m) media += r[m] * (1.0 / 400);
    const double t = static_cast<double>(k) * (0.3 / 13230);
    EXPECT_NEAR(muestra(s, k), media * 0.4 * std::exp(-t * 2) * 32767, 1.0);
    EXPECT_LE(pico(s), 0.4 * 32767);
}
