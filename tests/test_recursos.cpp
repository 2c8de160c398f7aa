// The generated assets as the game finds them beside the executable: the logo
// loads with its alpha channel, every music and sound file decodes through the
// mixer to a sound of the right length, below full scale, and — for the looping
// tracks — with a seam no rougher than the music around it; the fonts draw every
// character of the game's texts, and a damaged font ends the game naming its file.
#include "audio/efectos.h"
#include "platform/costuras.h"
#include "platform/rutas.h"
#include "platform/sdl_recursos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// The three fonts draw every character at the sizes the game opens them: from 11 px
// (14 px on a 480-line screen) to 412 px (the fullscreen title on a 2,160-line
// one). Hinting changes glyph boxes most at small sizes: there every size is tried.
TEST(Recursos, LasFuentesDibujanCadaCaracterATodoTamano) {
    std::vector<int> tams;
    for (int tam = 11; tam <= 48; ++tam) tams.push_back(tam);
    for (int tam : {60, 72, 110, 206, 412}) tams.push_back(tam);
    for (const char* nombre : {"FiraMono-regular.ttf", "ShareTechMono-regular.ttf", "Nunito-Black.ttf"}) {
        const std::string ruta = resource_path(nombre);
        Fuente f(TTF_OpenFont(ruta.c_str(), tams.front()));
        ASSERT_TRUE(f) << ruta << ": " << TTF_GetError();
        for (int tam : tams) {
            ASSERT_EQ(TTF_SetFontSize(f.get(), tam), 0) << TTF_GetError();
            EXPECT_NO_THROW(comprobar_tinta(f.get(), ruta)) << nombre << " at " << tam << " px";
        }
    }
}

std::vector<char> leer(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void escribir(const std::string& ruta, const std::vector<char>& b) {
    std::ofstream(ruta, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
}

// Fills a TrueType table (found by its tag in the table directory) with one byte.
void rellenar_tabla(std::vector<char>& b, const char* etiqueta, char byte) {
    auto u16 = [&](size_t o) { return size_t(Uint8(b[o])) << 8 | Uint8(b[o + 1]); };
    auto u32 = [&](size_t o) { return u16(o) << 16 | u16(o + 2); };
    for (size_t i = 0, tablas = u16(4); i < tablas; ++i) {
        const size_t e = 12 + 16 * i;
        if (std::string(&b[e], 4) == etiqueta) std::fill_n(b.begin() + long(u32(e + 8)), u32(e + 12), byte);
    }
}

// The game's fonts looked for in a directory of the test's own, where a damaged copy
// can stand under the real name.
class FuenteDanada : public ::testing::Test {
protected:
    std::string origen = resource_path("");
    std::string dir;
    void SetUp() override {
        char plantilla[] = "/tmp/glotovor_fuentes_XXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        dir = plantilla;
        costuras().ruta_recurso = [d = dir](const std::string& nombre) { return d + "/" + nombre; };
    }
    void TearDown() override {
        costuras().ruta_recurso = nullptr;
        std::filesystem::remove_all(dir);
    }
    std::vector<char> original(const std::string& nombre) { return leer(origen + nombre); }
    // The message abrir_fuente ends the game with, or "" when the font opens.
    std::string fallo_al_abrir(const std::string& nombre) {
        try {
            abrir_fuente(nombre, 20);
        } catch (const ErrorMedios& e) {
            return e.what();
        }
        return "";
    }
};

// Every character of the game's texts: a font cut in half has ink for none of them.
constexpr const char* TODOS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.:>ÁÚú";

// Each damage, and the message: the file's path, and beside it the media layer's
// reason where it gives one.
TEST_F(FuenteDanada, ElArranqueTerminaNombrandoElArchivo) {
    enum Dano { mitad, glifos_y_avances_a_cero, glifos_ilegibles, falta };
    struct Caso {
        const char* archivo;
        Dano dano;
        std::string antes, despues;  // the message around the file's path
    };
    const std::string no_dibuja = std::string(" está dañada: no dibuja «") + TODOS + "»";
    const Caso casos[] = {
        // Cut to its first half: the tables stay, the outlines go.
        {"FiraMono-regular.ttf", mitad, "La fuente ", no_dibuja},
        {"ShareTechMono-regular.ttf", mitad, "La fuente ", no_dibuja},
        {"Nunito-Black.ttf", mitad, "No se pudo abrir la fuente ", ": Couldn't load font file"},
        {"ShareTechMono-regular.ttf", glifos_y_avances_a_cero, "La fuente ", no_dibuja},
        {"FiraMono-regular.ttf", glifos_ilegibles, "La fuente ", " está dañada: no carga «A»: Couldn't find glyph"},
        {"FiraMono-regular.ttf", falta, "No se pudo abrir la fuente ", ": Couldn't open " + dir + "/FiraMono-regular.ttf"},
    };
    for (const Caso& c : casos) {
        std::vector<char> b = original(c.archivo);
        switch (c.dano) {
        case mitad: b.resize(b.size() / 2); break;
        case glifos_y_avances_a_cero: rellenar_tabla(b, "glyf", 0); rellenar_tabla(b, "hmtx", 0); break;
        case glifos_ilegibles: rellenar_tabla(b, "glyf", '\xff'); break;
        case falta: break;
        }
        const std::string ruta = dir + "/" + c.archivo;
        if (c.dano != falta) escribir(ruta, b);
        EXPECT_EQ(fallo_al_abrir(c.archivo), c.antes + ruta + c.despues) << "damage " << c.dano;
        std::filesystem::remove(ruta);
    }
}

// The check loads a glyph per character: it is made the first time a file opens,
// not again at each size the HUD and the screens ask for.
TEST_F(FuenteDanada, CadaArchivoSeCompruebaUnaVez) {
    const std::string ruta = dir + "/ShareTechMono-regular.ttf";
    std::vector<char> b = original("ShareTechMono-regular.ttf");
    escribir(ruta, b);
    EXPECT_EQ(fallo_al_abrir("ShareTechMono-regular.ttf"), "");
    b.resize(b.size() / 2);
    escribir(ruta, b);
    EXPECT_EQ(fallo_al_abrir("ShareTechMono-regular.ttf"), "") << "checked again";
}

}  // namespace
