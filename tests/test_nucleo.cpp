// The core's shared operations, start-up values, display switching, camera and zoom.
#include "core/arranque.h"
#include "core/estado_global.h"
#include "core/camara.h"
#include "core/operaciones.h"
#include "core/video.h"
#include "platform/salida.h"
#include "render/frame.h"
#include "render/suelo.h"
#include "tests/partida_comun.h"
#include "world/entidad.h"

#include <gtest/gtest.h>

#include <stdexcept>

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
                   Caso{7, true}, Caso{25, false}, Caso{49, false}, Caso{121, false}, Caso{127, true},
                   Caso{9, false}, Caso{15, false}, Caso{21, false}, Caso{10, false}, Caso{14, false}}) {
        G.t_primo = -1.0;
        EXPECT_EQ(es_primo(c.n), c.primo) << c.n;
        EXPECT_DOUBLE_EQ(G.t_primo, 4000 * 0.0005) << c.n;
    }
}

// The primes above 6; the check refreshes the time phase whatever the level.
TEST_F(Nucleo, LosNivelesRadiantesSonLosPrimosMayoresQueSeis) {
    RelojFalso reloj(6000);
    struct Caso { int64_t nivel; bool radiante; };
    for (Caso c : {Caso{1, false}, Caso{2, false}, Caso{5, false}, Caso{6, false}, Caso{7, true}, Caso{8, false},
                   Caso{9, false}, Caso{11, true}, Caso{49, false}, Caso{53, true}, Caso{59, true}, Caso{60, false}}) {
        G.t_primo = -1.0;
        EXPECT_EQ(nivel_radiante(c.nivel), c.radiante) << c.nivel;
        EXPECT_DOUBLE_EQ(G.t_primo, 3.0) << c.nivel;
    }
}

TEST_F(Nucleo, QuedanObjetosIgnoraBombasYTragados) {
    mapa_vacio(16, 16);
    EXPECT_FALSE(quedan_objetos());
    poner_objeto(ID_BOMBA_CUANTICA, 3, 3);
    EXPECT_FALSE(quedan_objetos()) << "only bombs left";
    poner_objeto(2, 5, 5).viva = false;
    EXPECT_FALSE(quedan_objetos()) << "only swallowed objects besides the bomb";
    poner_objeto(14, 9, 9, 3, 3);
    EXPECT_TRUE(quedan_objetos()) << "a kind worth 0 points still counts";
}

TEST_F(Nucleo, TiempoDeNivelSigueAlReloj) {
    RelojFalso reloj(10000);
    G.nivel_start_time = ticks_ms();
    EXPECT_EQ(tiempo_nivel_actual_ms(), 0);
    esperar_ms(2500);
    EXPECT_EQ(tiempo_nivel_actual_ms(), 2500);
}

// Stops a loop that never returns at a chosen display flip.
struct Detenido {};

// Runs start-up up to the first flip of the splash screen. The media layer's
// start-up calls are counted, so they are undone once here.
void arrancar_hasta_el_splash(Grabadora& g) {
    g.describir = false;
    g.al_voltear = [](int) { throw Detenido{}; };
    EXPECT_THROW(arranque(), Detenido);
    Mix_HaltMusic();
    Mix_CloseAudio();
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS | SDL_INIT_JOYSTICK);
    vaciar_eventos();
}

TEST_F(Nucleo, ElArranqueDaSusValoresAlRegistro) {
    RelojFalso reloj(5000, 1);
    // Values a start-up must not keep.
    G.HIGHSCORES.push_back(EntradaHighscore{"ABC", 10, 1, 1});
    G.zoom_activo = false;
    G.zoom_factor = 1.0;
    G.zoom_target = 0.5;
    G.zoom_speed = 0.2;
    G.hole_phase = 3.0;
    G.fullscreen = true;
    G.t_primo = 9.0;
    G.modo_juego = MODO_ARCADE;
    objeto_suelto_en_px(2, 120.0, 120.0);
    G.HX = G.HY = 3;
    G.hpx = G.hpy = 10.0;
    G.MX = G.MY = 1.0;
    G.score = 5;
    G.hole_growth = 3.0;
    G.nivel = 4;
    G.objetos_comidos = 2;
    G.monigote = std::make_unique<Monigote>(1.0, 1.0, 1.0, 0.0, 1);
    G.vidas = 1;
    G.next_extra_life = 7000000;
    G.MENSAJES.push_back(std::make_unique<MensajeFlotante>("VIDA EXTRA", 1, 1));
    G.nivel_start_time = 0;
    G.tiempo_total_ms = 5;
    G.nemesis = std::make_unique<Nemesis>(1.0, 1.0, 20.0);
    G.musica = false;
    G.m_pulsada = true;

    int64_t reloj_al_salir = -1;
    {
        Grabadora g(reloj);
        arrancar_hasta_el_splash(g);
        reloj_al_salir = reloj.ahora();
    }
    EXPECT_TRUE(G.HIGHSCORES.empty());
    EXPECT_TRUE(G.zoom_activo);
    EXPECT_EQ(G.zoom_factor, 2.0);
    EXPECT_EQ(G.zoom_target, 1.0);
    EXPECT_EQ(G.zoom_speed, 0.01);
    EXPECT_EQ(G.hole_phase, 0.0);
    EXPECT_EQ(G.t_primo, 0.0);
    EXPECT_EQ(G.modo_juego, MODO_SOLITARIO);
    EXPECT_TRUE(G.ENTIDADES.empty());
    EXPECT_TRUE(G.fullscreen) << "the game always starts fullscreen";
    EXPECT_EQ(G.SCREEN_W, 1024);  // the dummy driver's desktop
    EXPECT_EQ(G.SCREEN_H, 768);
    ASSERT_TRUE(G.ventana);
    EXPECT_STREQ(SDL_GetWindowTitle(G.ventana.get()), "Glotovor | Pexlora");
    ASSERT_TRUE(G.surface_game && G.surface_hud);
    EXPECT_EQ(G.surface_game->w, 768);
    EXPECT_EQ(G.surface_game->h, 576);
    EXPECT_EQ(G.surface_hud->w, 112);
    EXPECT_EQ(G.surface_hud->h, 576);
    EXPECT_TRUE(G.TILE_SUELO_SURFACE);
    EXPECT_EQ(G.MAPA.ancho(), 128);
    EXPECT_EQ(G.MAPA.alto(), 128);
    EXPECT_EQ(G.HX, 64);
    EXPECT_EQ(G.HY, 64);
    EXPECT_EQ(G.hpx, 1548.0);
    EXPECT_EQ(G.hpy, 1548.0);
    EXPECT_EQ(G.MX, 48.0);
    EXPECT_EQ(G.MY, 52.0);
    EXPECT_EQ(G.score, 0);
    EXPECT_EQ(G.hole_growth, 0.0);
    EXPECT_EQ(G.nivel, 1);
    EXPECT_EQ(G.objetos_comidos, 0);
    EXPECT_EQ(G.monigote, nullptr);
    EXPECT_EQ(G.vidas, 3);
    EXPECT_EQ(G.next_extra_life, 1000000);
    EXPECT_TRUE(G.MENSAJES.empty());
    EXPECT_GE(G.nivel_start_time, 5000) << "the level clock starts at the end of start-up";
    EXPECT_LT(G.nivel_start_time, reloj_al_salir);
    EXPECT_EQ(G.tiempo_total_ms, 0);
    EXPECT_EQ(G.nemesis, nullptr);
    EXPECT_TRUE(G.musica);
    EXPECT_FALSE(G.m_pulsada);
    // Start-up computes the ten sounds; what each one holds is the sound tests' part.
    for (const Sonido* s : sonidos_del_registro())
        EXPECT_FALSE(s->vacio());
}

TEST_F(Nucleo, LaSesionEmpiezaCadaPartidaDeCeroYVuelveAlSplashTrasSalirAlMenu) {
    preparar_pantalla_de_prueba();
    G.TILE_SUELO_SURFACE = generar_tile_suelo();
    G.score = 99;
    G.nivel = 5;
    G.vidas = 1;
    G.hole_phase = 4.0;
    G.MAPW = G.MAPH = 48;
    RelojFalso reloj(1000, 1);
    TecladoFalso teclado;
    teclado.pulsar(SDL_SCANCODE_ESCAPE);  // the first frame of play opens the pause menu
    Grabadora g(reloj);
    g.grabar_esperas = false;
    g.describir = false;
    int en_pausa = -1, nivel = -1, vidas = -1, musica = -1;
    int64_t score = -1;
    double fase = -1.0;
    Color tras_el_menu{};
    g.al_voltear = [&](int vuelta) {
        // Objects exist only once the game has been built.
        if (en_pausa < 0 && !G.ENTIDADES.empty()) {
            en_pausa = vuelta;
            nivel = G.nivel;
            score = G.score;
            vidas = G.vidas;
            fase = G.hole_phase;
            musica = Mix_PlayingMusic();
        }
        // The flip after the menu's last key: the next screen shown.
        if (en_pausa > 0 && g.agotado()) {
            tras_el_menu = leer_pixel(G.screen, 0, 0);
            throw Detenido{};
        }
    };
    g.tecla(SDLK_DOWN).tecla(SDLK_RETURN);  // the title: ARCADE
    g.tecla(SDLK_DOWN).tecla(SDLK_RETURN);  // the pause menu: SALIR AL MENÚ
    EXPECT_THROW(bucle_sesion(), Detenido);
    EXPECT_GT(en_pausa, 0);
    EXPECT_EQ(G.modo_juego, MODO_ARCADE);
    EXPECT_EQ(nivel, 1);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(vidas, 3);
    EXPECT_DOUBLE_EQ(fase, 0.08) << "the reset, then one frame";
    EXPECT_EQ(musica, 1) << "level 1's track";
    EXPECT_EQ(tras_el_menu, (Color{0, 80, 200, 255})) << "the splash's background";
    Mix_HaltMusic();
    vaciar_eventos();
}

TEST_F(Nucleo, PantallaCompletaYVueltaAVentana) {
    preparar_pantalla_de_prueba();
    // A display that is ready at once is taken at once: the switch never stalls play.
    RelojFalso reloj(1000);
    toggle_fullscreen();
    EXPECT_EQ(reloj.ahora(), 1000) << "the switch waited";
    EXPECT_TRUE(G.fullscreen);
    EXPECT_EQ(G.SCREEN_W, 1024);  // the dummy driver's desktop
    EXPECT_EQ(G.SCREEN_H, 768);
    EXPECT_EQ(G.screen->w, G.SCREEN_W);
    EXPECT_EQ(G.screen->h, G.SCREEN_H);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    toggle_fullscreen();
    EXPECT_EQ(reloj.ahora(), 1000) << "the switch back waited";
    EXPECT_FALSE(G.fullscreen);
    EXPECT_EQ(G.SCREEN_W, 880);
    EXPECT_EQ(G.SCREEN_H, 576);
    EXPECT_EQ(G.screen->w, 880);
    EXPECT_EQ(G.screen->h, 576);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    EXPECT_EQ(G.surface_game->w, GAME_W) << "the off-screen surfaces are never replaced";
}

TEST_F(Nucleo, DePantallaCompletaSiempreAUnaVentanaDe880x576) {
    preparar_pantalla_de_prueba(640, 480);  // a window of another size before the switch
    toggle_fullscreen();
    toggle_fullscreen();
    int w = 0, h = 0;
    SDL_GetWindowSize(G.ventana.get(), &w, &h);
    EXPECT_EQ(w, 880);
    EXPECT_EQ(h, 576);
    EXPECT_EQ(G.screen->w, 880);
    EXPECT_EQ(G.screen->h, 576);
}

// A window that never gets the size asked for (here a window system that keeps it
// at most 640 × 480) is waited on for 1.5 s, then play goes on with the surface it has.
TEST_F(Nucleo, UnaVentanaQueNoTomaSuTamanoSeEsperaSegundoYMedio) {
    preparar_pantalla_de_prueba();
    toggle_fullscreen();
    SDL_SetWindowMaximumSize(G.ventana.get(), 640, 480);
    RelojFalso reloj(1000);
    toggle_fullscreen();
    EXPECT_EQ(reloj.ahora(), 2500);
    EXPECT_EQ(G.screen->w, 640);
    EXPECT_EQ(G.screen->h, 480);
    EXPECT_FALSE(G.fullscreen);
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

TEST_F(Nucleo, ElZoomSoloBajaMientrasEstaActivoYPorEncimaDelObjetivo) {
    struct Caso { const char* nombre; bool activo; double factor, velocidad; bool activo_despues; double factor_despues; };
    for (Caso c : {Caso{"ended: nothing", false, 2.0, 0.01, false, 2.0},
                   Caso{"at the target: nothing", true, 1.0, 0.01, true, 1.0},
                   Caso{"landing exactly on the target ends it", true, 1.5, 0.5, false, 1.0},
                   Caso{"below the target after the step: snapped", true, 1.2, 0.5, false, 1.0}}) {
        G.zoom_activo = c.activo;
        G.zoom_factor = c.factor;
        G.zoom_speed = c.velocidad;
        G.zoom_target = 1.0;
        actualizar_zoom();
        EXPECT_EQ(G.zoom_activo, c.activo_despues) << c.nombre;
        EXPECT_EQ(G.zoom_factor, c.factor_despues) << c.nombre;
    }
}

TEST_F(Nucleo, LaCamaraSuavizaYSeQuedaDentroDelMapa) {
    G.MX = 48.0;
    G.HX = 65;  // target 49
    actualizar_camara();
    EXPECT_DOUBLE_EQ(G.MX, 48.15);
    actualizar_camara();
    EXPECT_DOUBLE_EQ(G.MX, 48.2775);
    G.MY = 52.0;
    G.HY = 65;  // target 53
    actualizar_camara();
    EXPECT_DOUBLE_EQ(G.MY, 52.15);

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

    // Unplugged: the next start-up holds none, not the one from before.
    SDL_JoystickDetachVirtual(indice);
    abrir_mando_de_arranque(falla);
    EXPECT_EQ(aperturas_de_mando, 1);
    EXPECT_EQ(G.joystick.get(), nullptr);
}

// Runs a first frame, then one per entry of `trabajo`, each taking that many ms of
// work after the clock let it start, on a clock that reads `inicio` at the first;
// returns the tick count at which every frame started.
std::vector<int64_t> inicios_de_fotogramas(int fps, const std::vector<int64_t>& trabajo, int64_t inicio = 1000) {
    RelojFalso reloj(inicio);
    RelojFrames clock;
    EXPECT_EQ(clock.tick(fps), 0) << "the first frame starts at once";
    std::vector<int64_t> inicios{ticks_ms()};
    for (int64_t ms : trabajo) {
        reloj.avanzar(ms);
        const int64_t transcurrido = clock.tick(fps);
        EXPECT_EQ(transcurrido, ticks_ms() - inicios.back()) << "it reports the time since the last frame";
        inicios.push_back(ticks_ms());
    }
    return inicios;
}

TEST_F(Nucleo, RelojDeFotogramasConUnPeriodoExacto) {
    // At 25 frames per second the period is exactly 40 ms. A frame that starts
    // exactly 1 ms late (1081 for 1080) sets the pace from itself.
    EXPECT_EQ(inicios_de_fotogramas(25, {0, 41, 0, 0, 39, 0}),
              (std::vector<int64_t>{1000, 1040, 1081, 1121, 1161, 1201, 1241}));
}

TEST_F(Nucleo, RelojDeFotogramasNuncaEmpiezaAntesDeTiempo) {
    // At 60 per second frames are due every 16.667 ms: 1016.667, 1033.334,
    // 1050.001 … each starts on the first whole millisecond at or after it, even
    // when it is due a single microsecond after the clock's reading.
    EXPECT_EQ(inicios_de_fotogramas(60, {0, 0, 0, 0, 0, 0}),
              (std::vector<int64_t>{1000, 1017, 1034, 1051, 1067, 1084, 1101}));
    EXPECT_EQ(inicios_de_fotogramas(60, {0, 0, 16}), (std::vector<int64_t>{1000, 1017, 1034, 1051}));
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
    // 300 short frames at 30 per second take 10 s to the millisecond, also when
    // the first frame comes at the clock's very first millisecond.
    std::vector<int64_t> trabajo;
    for (int i = 0; i < 300; ++i) trabajo.push_back(i % 7);
    for (int64_t inicio : {1000, 0}) {
        const std::vector<int64_t> t = inicios_de_fotogramas(30, trabajo, inicio);
        EXPECT_EQ(t[1] - t[0], 34) << "from " << inicio;
        EXPECT_EQ(t.back() - t.front(), 10001) << "from " << inicio;  // 300 periods of 33.334 ms, rounded up
    }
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

namespace {

class Apagado : public PruebaConEstado {};

// Everything the record holds from the media layer, filled in.
void llenar_recursos() {
    preparar_pantalla_de_prueba();
    G.TILE_SUELO_SURFACE = generar_tile_suelo();
    dar_sonidos_de_prueba();
    G.pista.reset(Mix_LoadMUS(resource_path("tema1.mp3").c_str()));
    G.MENSAJES.push_back(std::make_unique<MensajeFlotante>("VIDA EXTRA", 1, 1));
    G.actores_retirados.push_back(std::make_shared<int>(1));
    G.nemesis = std::make_unique<Nemesis>(1.0, 1.0, 20.0);
    G.monigote = std::make_unique<Monigote>(1.0, 1.0, 1.0, 0.0, 1);
    G.cuadricoptero = std::make_unique<Cuadricoptero>(1.0, 1.0);
    objeto_suelto_en_px(2, 120.0, 120.0);
    G.MAPW = 48;
    G.MAPA = Mapa(20, 20);
    G.score = 77;
}

void esperar_todo_suelto() {
    EXPECT_TRUE(G.MENSAJES.empty());
    EXPECT_TRUE(G.actores_retirados.empty());
    EXPECT_EQ(G.nemesis, nullptr);
    EXPECT_EQ(G.monigote, nullptr);
    EXPECT_EQ(G.cuadricoptero, nullptr);
    EXPECT_TRUE(G.ENTIDADES.empty());
    EXPECT_EQ(G.MAPA.ancho(), 48);
    EXPECT_FALSE(G.TILE_SUELO_SURFACE);
    EXPECT_FALSE(G.surface_game);
    EXPECT_FALSE(G.surface_hud);
    for (const Sonido* s : sonidos_del_registro())
        EXPECT_TRUE(s->vacio());
    EXPECT_FALSE(G.pista);
    EXPECT_FALSE(G.joystick);
    EXPECT_EQ(G.screen, nullptr);
    EXPECT_FALSE(G.ventana);
    EXPECT_EQ(G.score, 77) << "plain values stay";
}

TEST_F(Apagado, SoltarLosRecursosDejaElRegistroSinObjetosDelSistema) {
    llenar_recursos();
    soltar_recursos_de_medios();
    esperar_todo_suelto();
}

TEST_F(Apagado, ReiniciarElEstadoSueltaYVuelveALosValoresIniciales) {
    llenar_recursos();
    reiniciar_estado();
    EXPECT_FALSE(G.ventana);
    EXPECT_EQ(G.score, 0);
    EXPECT_EQ(G.MAPW, 128);
}

// Starts the media layer again as the suite's own start-up does.
void reabrir_medios_de_la_suite() {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_TIMER | SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0);
    IMG_Init(IMG_INIT_PNG);
}

// Shuts the media layer down as the game ends, then starts it again as the suite's
// own start-up does, so that the tests after this one find it running.
TEST_F(Apagado, ApagarLosMediosLosCierraTodosYEnOrden) {
    llenar_recursos();
    ASSERT_NE(Mix_Init(MIX_INIT_MP3), 0);
    ASSERT_NE(IMG_Init(IMG_INIT_PNG), 0);
    apagar_medios();
    esperar_todo_suelto();
    int frecuencia = 0, canales = 0;
    Uint16 formato = 0;
    EXPECT_EQ(Mix_QuerySpec(&frecuencia, &formato, &canales), 0) << "the audio device is closed";
    EXPECT_EQ(Mix_Init(0), 0);
    EXPECT_EQ(IMG_Init(0), 0);
    EXPECT_EQ(TTF_WasInit(), 0);
    EXPECT_EQ(SDL_WasInit(0), 0u);

    reabrir_medios_de_la_suite();
}

// The whole run's way out: a close ends it with status 0, an error nobody caught
// with status 1; either way the media layer is shut down.
TEST_F(Apagado, EjecutarElJuegoDevuelveCeroAlSalirYUnoTrasUnError) {
    struct Caso { bool error; int estado; };
    for (Caso c : {Caso{false, 0}, Caso{true, 1}}) {
        // Start-up opens what the suite already holds; the suite lets go of it first,
        // the fonts the renderer keeps from earlier tests before the font library.
        soltar_cache_render();
        Mix_CloseAudio();
        TTF_Quit();
        RelojFalso reloj(1000, 1);
        Grabadora g(reloj);
        g.describir = false;
        g.al_voltear = [&](int) {
            if (c.error) throw std::runtime_error("fallo de prueba");
            salir_del_juego();
        };
        testing::internal::CaptureStderr();
        const int estado = ejecutar_juego();
        const std::string informe = testing::internal::GetCapturedStderr();
        EXPECT_EQ(estado, c.estado);
        EXPECT_EQ(informe, c.error ? "glotovor: error: fallo de prueba\n" : "");
        EXPECT_EQ(SDL_WasInit(0), 0u) << "shut down in both cases";
        EXPECT_FALSE(G.ventana);
        reabrir_medios_de_la_suite();
        reiniciar_estado();
    }
}

}  // namespace
