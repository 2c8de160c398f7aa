// The core's shared operations, start-up values, display switching, camera and zoom.
#include "core/arranque.h"
#include "core/camara.h"
#include "core/operaciones.h"
#include "core/video.h"
#include "tests/entorno.h"
#include "world/entidad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class Nucleo : public PruebaConEstado {};

TEST_F(Nucleo, FormatoMmssCortaLosSegundosYNoLimitaLosMinutos) {
    struct Caso { int64_t ms; const char* texto; };
    for (Caso c : {Caso{0, "00:00"}, Caso{999, "00:00"}, Caso{59999, "00:59"}, Caso{60000, "01:00"},
                   Caso{5999999, "99:59"}, Caso{6000000, "100:00"}, Caso{3723456, "62:03"}})
        EXPECT_EQ(formato_mmss(c.ms), c.texto) << c.ms;
}

TEST_F(Nucleo, EsPrimoYFijaLaFaseDeTiempoAntesDeProbar) {
    RelojFalso reloj(4000);
    struct Caso { int64_t n; bool primo; };
    for (Caso c : {Caso{0, false}, Caso{1, false}, Caso{2, true}, Caso{3, true}, Caso{4, false}, Caso{5, true},
                   Caso{7, true}, Caso{25, false}, Caso{49, false}, Caso{121, false}, Caso{127, true}}) {
        G.t_primo = -1.0;
        EXPECT_EQ(es_primo(c.n), c.primo) << c.n;
        EXPECT_DOUBLE_EQ(G.t_primo, 4000 * 0.0005) << c.n;
    }
}

TEST_F(Nucleo, QuedanObjetosIgnoraBombasYTragados) {
    EXPECT_FALSE(quedan_objetos());
    G.ENTIDADES.push_back(std::make_unique<Entidad>(ID_BOMBA_CUANTICA, 3, 3, 1, 1));
    EXPECT_FALSE(quedan_objetos()) << "only bombs left";
    G.ENTIDADES.push_back(std::make_unique<Entidad>(2, 5, 5, 1, 1));
    G.ENTIDADES.back()->viva = false;
    EXPECT_FALSE(quedan_objetos()) << "only swallowed objects besides the bomb";
    G.ENTIDADES.push_back(std::make_unique<Entidad>(14, 9, 9, 3, 3));
    EXPECT_TRUE(quedan_objetos()) << "a kind worth 0 points still counts";
}

TEST_F(Nucleo, TiempoDeNivelSigueAlReloj) {
    RelojFalso reloj(10000);
    G.nivel_start_time = ticks_ms();
    EXPECT_EQ(tiempo_nivel_actual_ms(), 0);
    esperar_ms(2500);
    EXPECT_EQ(tiempo_nivel_actual_ms(), 2500);
}

TEST_F(Nucleo, ValoresDeArranqueDelRegistro) {
    EXPECT_EQ(G.score, 0);
    EXPECT_EQ(G.vidas, 3);
    EXPECT_EQ(G.nivel, 1);
    EXPECT_EQ(G.next_extra_life, 1000000);
    EXPECT_EQ(G.modo_juego, MODO_SOLITARIO);
    EXPECT_EQ(G.HX, 64);
    EXPECT_EQ(G.HY, 64);
    EXPECT_EQ(G.hpx, 1548.0);
    EXPECT_EQ(G.hpy, 1548.0);
    EXPECT_EQ(G.MX, 48.0);
    EXPECT_EQ(G.MY, 52.0);
    EXPECT_TRUE(G.zoom_activo);
    EXPECT_EQ(G.zoom_factor, 2.0);
    EXPECT_EQ(G.MAPA.ancho(), 128);
    EXPECT_EQ(G.MAPA.alto(), 128);
    EXPECT_TRUE(G.musica);
    EXPECT_FALSE(G.fullscreen);
    EXPECT_TRUE(G.HIGHSCORES.empty());
    EXPECT_EQ(MAX_HOLE_RADIUS, 144);
}

TEST_F(Nucleo, PantallaCompletaYVueltaAVentana) {
    preparar_pantalla_de_prueba();
    toggle_fullscreen();
    EXPECT_TRUE(G.fullscreen);
    EXPECT_EQ(G.SCREEN_W, 1024);  // the dummy driver's desktop
    EXPECT_EQ(G.SCREEN_H, 768);
    EXPECT_EQ(G.screen->w, G.SCREEN_W);
    EXPECT_EQ(G.screen->h, G.SCREEN_H);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    toggle_fullscreen();
    EXPECT_FALSE(G.fullscreen);
    EXPECT_EQ(G.SCREEN_W, 880);
    EXPECT_EQ(G.SCREEN_H, 576);
    EXPECT_EQ(G.screen->w, 880);
    EXPECT_EQ(G.screen->h, 576);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    EXPECT_EQ(G.surface_game->w, GAME_W) << "the off-screen surfaces are never replaced";
}

TEST_F(Nucleo, ElZoomLlegaAUnoEnElFotogramaCien) {
    for (int i = 1; i <= 99; ++i) {
        actualizar_zoom();
        ASSERT_TRUE(G.zoom_activo) << i;
        ASSERT_GT(G.zoom_factor, 1.0) << i;
    }
    EXPECT_NEAR(G.zoom_factor, 1.01, 1e-12);
    actualizar_zoom();
    EXPECT_EQ(G.zoom_factor, 1.0);
    EXPECT_FALSE(G.zoom_activo);
    actualizar_zoom();
    EXPECT_EQ(G.zoom_factor, 1.0);
}

TEST_F(Nucleo, LaCamaraSuavizaYSeQuedaDentroDelMapa) {
    G.MX = 48.0;
    G.HX = 65;  // target 49
    actualizar_camara();
    EXPECT_DOUBLE_EQ(G.MX, 48.15);
    actualizar_camara();
    EXPECT_DOUBLE_EQ(G.MX, 48.2775);

    struct Caso { int mapa, hx, hy; double mx, my; };
    for (Caso c : {Caso{128, 0, 0, 0.0, 0.0}, Caso{128, 127, 127, 96.0, 104.0}, Caso{48, 47, 47, 16.0, 24.0},
                   Caso{48, 0, 47, 0.0, 24.0}}) {
        G.MAPW = G.MAPH = c.mapa;
        G.HX = c.hx;
        G.HY = c.hy;
        G.MX = G.MY = c.mapa / 2.0;
        for (int i = 0; i < 300; ++i) actualizar_camara();
        EXPECT_NEAR(G.MX, c.mx, 1e-9) << c.mapa << " " << c.hx;
        EXPECT_NEAR(G.MY, c.my, 1e-9) << c.mapa << " " << c.hy;
    }
}

TEST_F(Nucleo, RelojDeFotogramasNuncaPasaDeTreintaPorSegundo) {
    RelojFalso reloj(0);
    RelojFrames clock;
    clock.tick(30);
    const int64_t inicio = ticks_ms();
    for (int i = 0; i < 300; ++i) clock.tick(30);
    // 300 frames at no more than 30 per second take at least 10 s.
    EXPECT_GE(ticks_ms() - inicio, 10000);
    EXPECT_LE(ticks_ms() - inicio, 10000 + 300);
}

int aperturas_de_mando = 0;

TEST_F(Nucleo, UnMandoQueNoSeAbreEnElArranqueCuentaComoAusente) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    const auto falla = [](int) -> SDL_Joystick* {
        ++aperturas_de_mando;
        SDL_SetError("Joystick busy");
        return nullptr;
    };
    aperturas_de_mando = 0;
    abrir_mando_de_arranque(falla);
    EXPECT_EQ(aperturas_de_mando, 0) << "no controller counted, none opened";
    EXPECT_EQ(G.joystick.get(), nullptr);

    const int indice = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 16, 1);
    ASSERT_EQ(indice, 0) << SDL_GetError();
    abrir_mando_de_arranque(falla);
    EXPECT_EQ(aperturas_de_mando, 1);
    EXPECT_EQ(G.joystick.get(), nullptr) << "counted but not opened: play goes on without it";

    abrir_mando_de_arranque();
    EXPECT_NE(G.joystick.get(), nullptr) << "one that opens is kept";
    G.joystick.reset();
    SDL_JoystickDetachVirtual(indice);
}

// Runs one frame per entry of `trabajo`, each taking that many ms of work after the
// clock let it start; returns the tick count at which every frame started.
std::vector<int64_t> inicios_de_fotogramas(int fps, const std::vector<int64_t>& trabajo) {
    RelojFalso reloj(0);
    RelojFrames clock;
    clock.tick(fps);
    std::vector<int64_t> inicios;
    for (int64_t ms : trabajo) {
        reloj.avanzar(ms);
        clock.tick(fps);
        inicios.push_back(ticks_ms());
    }
    return inicios;
}

TEST_F(Nucleo, RelojDeFotogramasNoRecuperaElTiempoDeUnFotogramaTardio) {
    std::vector<int64_t> azaroso;
    for (int i = 0; i < 400; ++i) azaroso.push_back(azar().entero(0, 90));
    struct Caso { const char* nombre; int fps; std::vector<int64_t> trabajo; };
    const std::vector<Caso> casos = {
        {"uno tardio y luego rapidos", 30, {5, 50, 5, 5, 5, 5, 5, 5}},
        {"tardios y rapidos alternos", 30, {40, 0, 45, 1, 60, 2, 34, 0, 66, 0, 20, 0, 40, 0, 40, 0, 40, 0, 40, 0,
                                            40, 0, 40, 0, 40, 0, 40, 0, 40, 0, 40, 0, 40, 0, 40, 0, 40, 0}},
        {"apenas tardios", 30, std::vector<int64_t>(90, 34)},
        {"una pantalla que bloquea", 30, {0, 3000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"al azar", 30, azaroso},
        {"titulo, tardios y rapidos", 60, {30, 0, 0, 17, 1, 25, 0, 0, 0, 18, 0, 40, 0, 0, 0, 0, 17, 17, 0}},
        {"titulo al azar", 60, azaroso},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const int64_t periodo_us = (1000000 + c.fps - 1) / c.fps;  // 33334 or 16667
        const std::vector<int64_t> t = inicios_de_fotogramas(c.fps, c.trabajo);
        for (size_t i = 1; i < t.size(); ++i) {
            // On time, frames alternate between 33 and 34 ms (16 and 17 at 60 fps).
            EXPECT_GE(t[i] - t[i - 1], 1000 / c.fps) << "frame " << i;
            // A frame that came late starts the pace afresh: the next one is a whole
            // period later, not sooner to make up for it.
            if (i >= 2 && (t[i - 1] - t[i - 2]) * 1000 > periodo_us + 1000) {
                EXPECT_GE((t[i] - t[i - 1]) * 1000, periodo_us) << "frame " << i << " after a late one";
            }
        }
        // No second holds more than `fps` frames.
        for (size_t i = 0; i < t.size(); ++i) {
            const auto fin = std::lower_bound(t.begin(), t.end(), t[i] + 1000);
            EXPECT_LE(fin - (t.begin() + static_cast<std::ptrdiff_t>(i)), c.fps) << "second from " << t[i];
        }
    }
}

TEST_F(Nucleo, RelojDeFotogramasMantieneElRitmoConFotogramasRapidos) {
    // Frames that finish early wait for their turn and lose nothing to rounding:
    // 300 short frames at 30 per second take 10 s to the millisecond.
    std::vector<int64_t> trabajo;
    for (int i = 0; i < 300; ++i) trabajo.push_back(i % 7);
    const std::vector<int64_t> t = inicios_de_fotogramas(30, trabajo);
    EXPECT_EQ(t.back() - t.front(), 9967);  // 299 periods of 33.334 ms, rounded up
}

}  // namespace

namespace {

TEST(Audio, ElDispositivoSeAbreEnElFormatoDeLosSonidos) {
    Mix_CloseAudio();  // the suite's own device, opened the same way
    abrir_audio();
    int frecuencia = 0, canales = 0;
    Uint16 formato = 0;
    ASSERT_EQ(Mix_QuerySpec(&frecuencia, &formato, &canales), 1);
    EXPECT_EQ(frecuencia, 44100);
    EXPECT_EQ(formato, AUDIO_S16SYS);
    EXPECT_EQ(canales, 2);
}

}  // namespace
