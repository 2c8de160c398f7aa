// The generated assets as the game finds them beside the executable: the logo
// loads with its alpha channel, and every music and sound file decodes through
// the mixer to a sound of the right length, below full scale, and — for the
// looping tracks — with a seam no rougher than the music around it.
#include "audio/efectos.h"
#include "platform/rutas.h"
#include "platform/sdl_recursos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int TASA = 44100;

// A decoded file as interleaved stereo samples in the device format.
struct Decodificado {
    std::vector<Sint16> muestras;
    size_t cuadros() const { return muestras.size() / 2; }
    double segundos() const { return static_cast<double>(cuadros()) / TASA; }
    int pico() const {
        int p = 0;
        for (Sint16 s : muestras) p = std::max(p, std::abs(int{s}));
        return p;
    }
    // Largest step between neighbouring frames of one channel over the frames
    // [desde, hasta), wrapping around the end.
    int mayor_salto(int canal, long desde, long hasta) const {
        const long n = static_cast<long>(cuadros());
        int m = 0;
        for (long i = desde; i < hasta; ++i) {
            const long a = ((i - 1) % n + n) % n, b = (i % n + n) % n;
            m = std::max(m, std::abs(muestras[static_cast<size_t>(b * 2 + canal)] - muestras[static_cast<size_t>(a * 2 + canal)]));
        }
        return m;
    }
};

std::string sin_extension(const std::string& nombre) { return nombre.substr(0, nombre.find('.')); }

Decodificado decodificar(const std::string& nombre) {
    Chunk c(Mix_LoadWAV(resource_path(nombre).c_str()));
    if (!c) {
        ADD_FAILURE() << nombre << ": " << Mix_GetError();
        return {};
    }
    const auto* s = reinterpret_cast<const Sint16*>(c->abuf);
    return {std::vector<Sint16>(s, s + c->alen / sizeof(Sint16))};
}

TEST(Recursos, ElLogotipoTieneAlfaYFondoTransparente) {
    Superficie logo(IMG_Load(resource_path("logotipo.png").c_str()));
    ASSERT_TRUE(logo) << IMG_GetError();
    EXPECT_NE(logo->format->Amask, 0u);
    EXPECT_EQ(logo->w, logo->h) << "shown stretched to 300 × 300, so it is drawn square";
    EXPECT_GE(logo->w, 300);
    Superficie rgba(SDL_ConvertSurfaceFormat(logo.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_TRUE(rgba);
    auto alfa = [&](int x, int y) { return static_cast<const Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3]; };
    const int w = rgba->w;
    EXPECT_EQ(alfa(0, 0), 0);
    EXPECT_EQ(alfa(w - 1, 0), 0);
    EXPECT_EQ(alfa(0, w - 1), 0);
    EXPECT_EQ(alfa(w - 1, w - 1), 0);
    EXPECT_EQ(alfa(w / 2, w * 2 / 5), 255) << "the emblem's middle is solid";
    long opacos = 0;
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x) opacos += alfa(x, y) > 128;
    EXPECT_GT(opacos, w * w / 6);
    EXPECT_LT(opacos, w * w * 2 / 3);
}

class PistasEnBucle : public ::testing::TestWithParam<const char*> {};

TEST_P(PistasEnBucle, DecodificaLargaSinSaturarYConCosturaLimpia) {
    const auto d = decodificar(GetParam());
    ASSERT_GT(d.cuadros(), 0u);
    EXPECT_GE(d.segundos(), 30.0);
    EXPECT_LE(d.segundos(), 60.0);
    EXPECT_LT(d.pico(), 10400) << "10 dB of headroom below full scale for the effects over the music";
    EXPECT_GT(d.pico(), 8000) << "not too quiet beside the effects";
    // The loop point: the step from the last frame to the first is an ordinary
    // one, no larger than twice the largest within 20 ms on either side.
    const long n = static_cast<long>(d.cuadros()), entorno = TASA / 50;
    for (int canal = 0; canal < 2; ++canal) {
        const int costura = d.mayor_salto(canal, 0, 1);
        const int alrededor = std::max(d.mayor_salto(canal, n - entorno, n), d.mayor_salto(canal, 1, entorno));
        EXPECT_LE(costura, 2 * alrededor + 8) << "channel " << canal;
    }
}

INSTANTIATE_TEST_SUITE_P(Recursos, PistasEnBucle,
                         ::testing::Values("musica_portada.mp3", "tema1.mp3", "tema2.mp3", "tema3.mp3", "tema4.mp3",
                                           "tema5.mp3", "tema7.mp3", "tema11.mp3", "tema13.mp3"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return sin_extension(p.param); });

TEST(Recursos, LasPistasSonDistintas) {
    // Nine files, nine pieces: no two tracks are the same file.
    const char* nombres[] = {"musica_portada.mp3", "tema1.mp3", "tema2.mp3", "tema3.mp3", "tema4.mp3",
                             "tema5.mp3", "tema7.mp3", "tema11.mp3", "tema13.mp3"};
    std::vector<std::string> contenidos;
    for (const char* n : nombres) {
        std::ifstream f(resource_path(n), std::ios::binary | std::ios::ate);
        ASSERT_TRUE(f) << n;
        std::string bytes(static_cast<size_t>(f.tellg()), '\0');
        f.seekg(0);
        f.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        contenidos.push_back(std::move(bytes));
    }
    for (size_t i = 0; i < contenidos.size(); ++i)
        for (size_t j = i + 1; j < contenidos.size(); ++j) EXPECT_NE(contenidos[i], contenidos[j]) << nombres[i] << " " << nombres[j];
}

struct Efecto {
    const char* nombre;
    double min_s, max_s;
};

class Efectos : public ::testing::TestWithParam<Efecto> {};

TEST_P(Efectos, DuraLoJustoYEmpiezaYAcabaEnSilencio) {
    const auto d = decodificar(GetParam().nombre);
    ASSERT_GT(d.cuadros(), static_cast<size_t>(TASA / 10));
    EXPECT_GE(d.segundos(), GetParam().min_s);
    EXPECT_LE(d.segundos(), GetParam().max_s);
    EXPECT_LT(d.pico(), 32500);
    EXPECT_GT(d.pico(), 16000);
    EXPECT_LT(std::abs(d.muestras.front()), 300);
    EXPECT_LT(std::abs(d.muestras.back()), 300);
}

INSTANTIATE_TEST_SUITE_P(Recursos, Efectos,
                         ::testing::Values(Efecto{"explosion.mp3", 0.2, 0.3}, Efecto{"game_over.mp3", 1.5, 2.5}),
                         [](const ::testing::TestParamInfo<Efecto>& p) { return sin_extension(p.param.nombre); });

// RMS of frames [desde, hasta) of both channels, in dB below full scale.
double rms_db(const Decodificado& d, size_t desde, size_t hasta) {
    double suma = 0;
    for (size_t i = desde * 2; i < hasta * 2; ++i) suma += static_cast<double>(d.muestras[i]) * d.muestras[i];
    const double rms = std::sqrt(suma / static_cast<double>(2 * (hasta - desde))) / 32768.0;
    return 20 * std::log10(std::max(rms, 1e-9));
}

TEST(Recursos, LaExplosionSeApagaAntesDelCorteDe300Ms) {
    // Play stops the explosion 300 ms after it starts: the sound is loud at once and
    // has died away by then, so the stop cuts nothing that is heard.
    const auto d = decodificar("explosion.mp3");
    const size_t ms = TASA / 1000;
    ASSERT_GT(d.cuadros(), 250 * ms);
    int pico_inicial = 0;
    for (size_t i = 0; i < 50 * ms * 2; ++i) pico_inicial = std::max(pico_inicial, std::abs(int{d.muestras[i]}));
    EXPECT_GT(pico_inicial, 16000);
    EXPECT_LT(rms_db(d, 250 * ms, std::min(d.cuadros(), 300 * ms)), -40.0) << "still loud when cut";
    if (d.cuadros() > 300 * ms) {
        EXPECT_LT(rms_db(d, 300 * ms, d.cuadros()), -60.0) << "heard after the cut";
    }
}

// Effects quieter than full scale never clip over any track, wherever they start:
// the track's peak and theirs, at the volume they are played with, stay below it.
// (The chirps are computed at full scale and the mixer adds without headroom, so
// they can still touch it over the loudest moments of a track.)
TEST(Recursos, LosEfectosSuavesNoSaturanSobreNingunaPista) {
    struct Suave { const char* nombre; Sonido sonido; double volumen; };
    Suave efectos[] = {{"swosh", generar_swosh(), 1.0},
                        {"comer_objeto", generar_sonido_comer_objeto(), 1.0},
                        {"zumbido", generar_sonido_zumbido(), 0.3}};
    for (const char* pista : {"musica_portada.mp3", "tema1.mp3", "tema2.mp3", "tema3.mp3", "tema4.mp3",
                              "tema5.mp3", "tema7.mp3", "tema11.mp3", "tema13.mp3"}) {
        const int pico_pista = decodificar(pista).pico();
        for (const Suave& e : efectos) {
            int pico = 0;
            for (int16_t m : e.sonido.muestras()) pico = std::max(pico, std::abs(int{m}));
            const int mezclado = static_cast<int>(std::lround(pico * std::lround(e.volumen * MIX_MAX_VOLUME) / 128.0));
            EXPECT_LT(pico_pista + mezclado, 32767) << e.nombre << " over " << pista;
        }
    }
}

}  // namespace
