// The game at the edges of its environment: no display to open, a standard output
// nobody reads, a font file that opens but cannot draw.
#include "core/arranque.h"
#include "platform/consola.h"
#include "platform/rutas.h"
#include "platform/sdl_recursos.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <pthread.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

TEST(SinPantallaReal, SoloUnControladorSinPantallaQueNadiePidio) {
    struct Caso {
        const char* controlador;
        const char* pedidos;
        bool sin_pantalla;
    };
    const Caso casos[] = {
        {"x11", nullptr, false},
        {"wayland", nullptr, false},
        {"KMSDRM", "", false},
        {"offscreen", nullptr, true},
        {"dummy", nullptr, true},
        {"offscreen", "", true},
        {"offscreen", "x11", true},          // asked for a display, got none
        {"offscreen", "x11,wayland", true},
        {"dummy", "dummyx", true},           // a name only counts whole
        {"dummy", "dumm", true},
        {"offscreen", "dummy", true},
        {"dummy", "dummy", false},           // the tests and benchmarks
        {"dummy", "DUMMY", false},
        {"offscreen", "offscreen", false},
        {"offscreen", "x11,offscreen", false},
        {"dummy", "x11,dummy,wayland", false},
        {"dummy", "dummy,", false},
        {"dummy", ",dummy", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(sin_pantalla_real(c.controlador, c.pedidos), c.sin_pantalla)
            << c.controlador << " / " << (c.pedidos ? c.pedidos : "(sin definir)");
}

// Standard output swapped for the write end of a pipe while the test runs.
class SalidaEnTubo : public ::testing::Test {
protected:
    int extremos[2] = {-1, -1};
    int salida_original = -1;
    void SetUp() override {
        std::fflush(stdout);
        std::cout.flush();
        ASSERT_EQ(pipe(extremos), 0);
        salida_original = dup(1);
        ASSERT_GE(salida_original, 0);
        ASSERT_EQ(dup2(extremos[1], 1), 1);
        close(extremos[1]);
    }
    void TearDown() override {
        dup2(salida_original, 1);
        close(salida_original);
        if (extremos[0] >= 0) close(extremos[0]);
    }
    bool sigpipe_pendiente() {
        sigset_t pendientes;
        sigpending(&pendientes);
        return sigismember(&pendientes, SIGPIPE);
    }
    bool sigpipe_bloqueada() {
        sigset_t mascara;
        pthread_sigmask(SIG_SETMASK, nullptr, &mascara);
        return sigismember(&mascara, SIGPIPE);
    }
};

TEST_F(SalidaEnTubo, ElTextoLlegaEntero) {
    escribir_en_salida_estandar("[ERROR] uno\ndos\n");
    char leido[64] = {};
    const ssize_t n = read(extremos[0], leido, sizeof leido - 1);
    EXPECT_EQ(std::string(leido, n > 0 ? size_t(n) : 0), "[ERROR] uno\ndos\n");
}

TEST_F(SalidaEnTubo, SinLectorElProcesoSigueYLaSenalNoQuedaPendiente) {
    close(extremos[0]);
    extremos[0] = -1;
    escribir_en_salida_estandar("nadie lo lee\n");   // would end the process with SIGPIPE
    escribir_en_salida_estandar("tampoco esto\n");   // the stream is tried again
    EXPECT_TRUE(std::cout.good());
    EXPECT_FALSE(sigpipe_pendiente());
    EXPECT_FALSE(sigpipe_bloqueada());
}

TEST_F(SalidaEnTubo, UnaSenalYaBloqueadaSeQuedaComoEstaba) {
    close(extremos[0]);
    extremos[0] = -1;
    sigset_t tubo, previa;
    sigemptyset(&tubo);
    sigaddset(&tubo, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &tubo, &previa);
    escribir_en_salida_estandar("nadie lo lee\n");
    EXPECT_TRUE(sigpipe_bloqueada());
    EXPECT_TRUE(sigpipe_pendiente());   // the caller's own blocked signal is its own business
    const timespec ya{0, 0};
    while (sigtimedwait(&tubo, nullptr, &ya) == SIGPIPE) {
    }
    pthread_sigmask(SIG_SETMASK, &previa, nullptr);
}

// A copy of a TrueType font with its glyph outlines and metrics zeroed: it opens,
// but no text has a width.
std::string fuente_danada(const std::string& original, const std::string& destino) {
    std::ifstream entrada(original, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(entrada)), {});
    auto u16 = [&](size_t o) { return size_t(b[o]) << 8 | b[o + 1]; };
    auto u32 = [&](size_t o) { return u16(o) << 16 | u16(o + 2); };
    for (size_t i = 0, tablas = u16(4); i < tablas; ++i) {
        const size_t e = 12 + 16 * i;
        const std::string etiqueta(b.begin() + long(e), b.begin() + long(e) + 4);
        if (etiqueta == "glyf" || etiqueta == "hmtx")
            std::fill_n(b.begin() + long(u32(e + 8)), u32(e + 12), 0);
    }
    std::ofstream(destino, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), long(b.size()));
    return destino;
}

// A bare asset name that leads from the program's directory to `ruta`.
std::string nombre_hacia(const std::string& ruta) {
    std::string subir;
    const std::string base = resource_path("");
    for (size_t i = 1; i < base.size(); ++i)
        if (base[i] == '/') subir += "../";
    return subir + ruta.substr(1);
}

TEST(FuenteDanada, ElErrorNombraElArchivo) {
    char plantilla[] = "/tmp/glotovor_fuente_XXXXXX";
    ASSERT_NE(mkdtemp(plantilla), nullptr);
    const std::string ruta = fuente_danada(resource_path("ShareTechMono-regular.ttf"),
                                           std::string(plantilla) + "/rota.ttf");
    Fuente f = abrir_fuente(nombre_hacia(ruta), 20);   // the header is sound
    std::remove(ruta.c_str());
    rmdir(plantilla);
    try {
        render_texto(f.get(), "PEXLORA", Color{255, 255, 255});
        FAIL() << "a damaged font drew text";
    } catch (const ErrorMedios& e) {
        EXPECT_NE(std::string(e.what()).find("rota.ttf"), std::string::npos) << e.what();
    }
}

}  // namespace
