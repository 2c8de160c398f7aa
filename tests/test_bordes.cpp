// The game at the edges of its environment: no display to open, a standard output
// nobody reads, signals from outside, a window system that does not show the
// window.
#include "core/arranque.h"
#include "platform/consola.h"
#include "platform/costuras.h"
#include "platform/sdl_recursos.h"
#include "platform/senales.h"
#include "tests/entorno.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <thread>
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

// Standard output swapped for the write end of a pipe while the test runs, with
// SIGPIPE ignored as the game ignores it.
class SalidaEnTubo : public ::testing::Test {
protected:
    int extremos[2] = {-1, -1};
    int salida_original = -1;
    struct sigaction tubo_previo = {};
    void SetUp() override {
        sigaction(SIGPIPE, nullptr, &tubo_previo);
        ignorar_tubo_roto();
        std::fflush(stdout);
        std::cout.flush();
        ASSERT_EQ(pipe(extremos), 0);
        // What was written is in the pipe before the read: a read never needs to wait.
        ASSERT_EQ(fcntl(extremos[0], F_SETFL, O_NONBLOCK), 0);
        salida_original = dup(1);
        ASSERT_GE(salida_original, 0);
        ASSERT_EQ(dup2(extremos[1], 1), 1);
        close(extremos[1]);
    }
    void TearDown() override {
        dup2(salida_original, 1);
        close(salida_original);
        if (extremos[0] >= 0) close(extremos[0]);
        sigaction(SIGPIPE, &tubo_previo, nullptr);
    }
};

TEST_F(SalidaEnTubo, ElTextoLlegaEntero) {
    escribir_en_salida_estandar("[ERROR] uno\ndos\n");
    char leido[64] = {};
    const ssize_t n = read(extremos[0], leido, sizeof leido - 1);
    EXPECT_EQ(std::string(leido, n > 0 ? size_t(n) : 0), "[ERROR] uno\ndos\n");
}

TEST_F(SalidaEnTubo, SinLectorElProcesoSigueYElFlujoTambien) {
    close(extremos[0]);
    extremos[0] = -1;
    escribir_en_salida_estandar("nadie lo lee\n");   // SIGPIPE would end the process
    escribir_en_salida_estandar("tampoco esto\n");   // the stream is tried again
    EXPECT_TRUE(std::cout.good());
}

// SIGTERM, SIGINT and the watch over the window system end the process: each case
// runs in a process of its own, started afresh as the suite is.
class Senales : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Stands for SDL waiting for a window that is never shown; half a minute is far
// beyond any watch the tests keep, so it never ends a case that works.
[[noreturn]] void esperar_sin_fin() {
    std::this_thread::sleep_for(std::chrono::seconds(30));
    std::_Exit(3);
}

// Waits, half a minute at most, for an SDL_QUIT on the event queue.
bool llega_un_cierre() {
    for (int i = 0; i < 3000; ++i) {
        SDL_PumpEvents();
        if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0) return true;
        SDL_Delay(10);
    }
    return false;
}

// SIGINT is taken as SIGTERM is: the cases below use one or the other.
TEST_F(Senales, UnaSenalDuranteLaVigiaTerminaConEstadoCero) {
    EXPECT_EXIT(
        {
            atender_peticiones_de_fin();
            VigiaDeVentana vigia;
            std::raise(SIGTERM);
            esperar_sin_fin();
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(Senales, AlPlazoLaVigiaInformaYTerminaConEstadoUno) {
    EXPECT_EXIT(
        {
            VigiaDeVentana vigia(1000);
            esperar_sin_fin();
        },
        testing::ExitedWithCode(1), "glotovor: error: el sistema de ventanas no mostr.* la ventana en 1 s");
}

TEST_F(Senales, TrasLaVigiaUnaSenalSoloQuedaAnotada) {
    // The window came late but in time: the watch ends, and a later request is the
    // game's to answer (by its one way out), not the watch's.
    EXPECT_EXIT(
        {
            atender_peticiones_de_fin();
            {
                VigiaDeVentana vigia(30000);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            const bool antes = fin_pedido();
            std::raise(SIGTERM);
            std::_Exit(!antes && fin_pedido() ? 7 : 8);
        },
        testing::ExitedWithCode(7), "");
}

TEST_F(Senales, LaPeticionLlegaALaColaComoCierreYVuelveSiSeTira) {
    EXPECT_EXIT(
        {
            atender_peticiones_de_fin();
            if (!pasar_el_fin_a_sdl()) std::_Exit(2);
            std::raise(SIGINT);
            if (!llega_un_cierre()) std::_Exit(2);
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);   // as descartar_eventos does
            std::_Exit(llega_un_cierre() ? 0 : 3);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(Senales, UnaSenalAntesDeLaVentanaSaleDelArranquePorLaSalidaDelJuego) {
    // Leaving by the one way out: ejecutar_juego returns 0 with the media layer shut
    // down (the watch over the window would end the process with status 0 at once,
    // and a start-up that went on would reach the splash's first flip).
    EXPECT_EXIT(
        {
            Volteos volteos([](int) { std::_Exit(4); });
            atender_peticiones_de_fin();
            std::raise(SIGTERM);
            Mix_CloseAudio();   // start-up opens what the suite already holds
            TTF_Quit();
            const int estado = ejecutar_juego();
            std::_Exit(estado == 0 && SDL_WasInit(0) == 0 ? 5 : 6);
        },
        testing::ExitedWithCode(5), "");
}

TEST_F(Senales, TrasElArranqueUnaSenalLlegaComoCierre) {
    // Start-up run up to the splash's first flip; from then on the screens read a
    // request to end as a window close.
    EXPECT_EXIT(
        {
            struct Detenido {};
            atender_peticiones_de_fin();
            Volteos volteos([](int) { throw Detenido{}; });
            Mix_CloseAudio();   // start-up opens what the suite already holds
            TTF_Quit();
            try {
                arranque();
            } catch (const Detenido&) {
            }
            std::raise(SIGINT);
            std::_Exit(llega_un_cierre() ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
