// The game at the edges of its environment: no display to open, a standard output
// nobody reads.
#include "core/arranque.h"
#include "platform/consola.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <pthread.h>
#include <string>
#include <unistd.h>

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

}  // namespace
