#include "core/arranque.h"

#include "audio/efectos.h"
#include "audio/musica.h"
#include "core/estado_global.h"
#include "core/partida.h"
#include "core/video.h"
#include "platform/costuras.h"
#include "platform/salida.h"
#include "platform/senales.h"
#include "render/frame.h"
#include "render/suelo.h"
#include "screens/pantallas.h"
#include "title/titulo.h"
#include "world/entidad.h"
#include "world/hoyo.h"
#include "world/niveles.h"

#include <cstdio>
#include <exception>
#include <string_view>

void abrir_audio() {
    // No format change is allowed: SDL converts for the hardware.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0)
        fallo_sdl("No se pudo abrir el audio");
}

bool sin_pantalla_real(const char* controlador, const char* pedidos) {
    const std::string_view actual = controlador ? controlador : "";
    if (actual != "offscreen" && actual != "dummy") return false;
    // SDL_VIDEODRIVER holds one name or a comma-separated list, matched without case.
    const std::string_view lista = pedidos ? pedidos : "";
    size_t inicio = 0;
    for (size_t i = 0; i <= lista.size(); ++i) {
        if (i < lista.size() && lista[i] != ',') continue;
        const std::string_view nombre = lista.substr(inicio, i - inicio);
        if (nombre.size() == actual.size() && SDL_strncasecmp(nombre.data(), actual.data(), actual.size()) == 0)
            return false;
        inicio = i + 1;
    }
    return true;
}

namespace {

void iniciar_medios() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) fallo_sdl("SDL_Init");
    if (!pasar_el_fin_a_sdl()) fallo_sdl("SDL_AddTimer");
    // With no display to reach, SDL settles on a driver without a screen and the game
    // would run unseen: only a caller that asked for such a driver by name gets one.
    if (sin_pantalla_real(SDL_GetCurrentVideoDriver(), SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        const char* display = SDL_getenv("DISPLAY");
        throw ErrorMedios(std::string("No se pudo abrir ninguna pantalla (DISPLAY ") +
                          (display ? "\"" + std::string(display) + "\"" : std::string("sin definir")) +
                          "; SDL solo halló su controlador de vídeo sin pantalla \"" +
                          SDL_GetCurrentVideoDriver() + "\")");
    }
    if (TTF_Init() != 0) fallo_sdl("TTF_Init");
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) fallo_sdl("IMG_Init");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) fallo_sdl("SDL_InitSubSystem(JOYSTICK)");
    abrir_mando_de_arranque();
}

}  // namespace

void generar_sonidos() {
    G.sonido_swosh = generar_swosh();
    G.sonido_pulso = generar_swosh();
    G.sonido_nemesis = generar_sonido_nemesis();
    G.sonido_comer_objeto = generar_sonido_comer_objeto();
    G.sonido_bonus = generar_sonido_bonus();
    G.sonido_zumbido = generar_sonido_zumbido();
    G.sonido_ping = generar_sonido_ping();
    G.sonido_bonus_cuadri = generar_sonido_bonus_cuadricoptero();
    G.sonido_vida_extra = generar_sonido_vida_extra();
    G.sonido_chispa = generar_sonido_chispa();
}

void abrir_mando_de_arranque(SDL_Joystick* (*abrir)(int)) {
    // Only the controller present now is ever read by play. One that will not open
    // (unplugged in between, no permission) is no reason to stop: play goes on
    // with the keyboard, as the pause menu does.
    G.joystick.reset();
    if (SDL_NumJoysticks() > 0) G.joystick.reset(abrir(0));
}

int ejecutar_juego() {
    int estado = 0;
    try {
        arranque();
    } catch (const SalidaDelJuego&) {
        estado = 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "glotovor: error: %s\n", e.what());
        estado = 1;
    }
    try {
        apagar_medios();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "glotovor: error al cerrar: %s\n", e.what());
        estado = 1;
    }
    return estado;
}

void arranque() {
    G.HIGHSCORES.clear();
    G.zoom_activo = true;
    G.zoom_factor = 2.0;
    G.zoom_target = 1.0;
    G.zoom_speed = 0.01;
    G.hole_phase = 0.0;
    G.fullscreen = false;
    G.t_primo = 0.0;

    abrir_audio();

    OBJECTS();
    G.modo_juego = MODO_SOLITARIO;
    G.ENTIDADES.clear();

    iniciar_medios();
    // The device keeps the format it was opened with; no second request is made.

    generar_sonidos();

    G.SCREEN_W = VENTANA_W;
    G.SCREEN_H = VENTANA_H;
    // Every frame is drawn in software and handed over whole. Left to itself, SDL
    // hands it over through OpenGL whenever it finds some, Mesa's software
    // rasteriser included (no GPU, virtual machines, Xvfb), which at 2560 × 1440
    // costs more than drawing the frame and halves the title's frame rate. The
    // window system's own shared images put it on screen in one copy everywhere.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Asked to end during start-up: leave now, by the one way out, rather than
    // from inside the window system below.
    if (fin_pedido()) salir_del_juego();
    {
        // SDL waits, without a limit, for the window system to show the window.
        VigiaDeVentana vigia;
        G.ventana.reset(exigir(SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                                G.SCREEN_W, G.SCREEN_H, 0),
                               "SDL_CreateWindow"));
        G.screen = exigir(SDL_GetWindowSurface(G.ventana.get()), "SDL_GetWindowSurface");
        toggle_fullscreen();
    }

    G.surface_game = crear_superficie_opaca(GAME_W, GAME_H);
    G.surface_hud = crear_superficie_opaca(HUD_W, GAME_H);
    SDL_SetWindowTitle(G.ventana.get(), TITULO_VENTANA);
    G.clock = RelojFrames{};
    G.TILE_SUELO_SURFACE = generar_tile_suelo();
    G.MAPA = Mapa(G.MAPW, G.MAPH);
    centrar_hoyo();
    centrar_camara();

    G.score = 0;
    G.hole_growth = 0.0;
    G.nivel = 1;
    G.objetos_comidos = 0;
    reemplazar_actor(G.monigote);
    G.vidas = 3;
    G.next_extra_life = 1000000;
    G.MENSAJES.clear();
    G.nivel_start_time = ticks_ms();
    G.tiempo_total_ms = 0;
    reemplazar_actor(G.nemesis);
    G.musica = true;
    G.m_pulsada = false;

    bucle_sesion();
}

void bucle_sesion() {
    for (;;) {
        splash_screen();
        pantalla_titulo();
        reset_estado_global();
        generar_mapa_para_nivel(G.nivel);
        if (G.modo_juego == MODO_ARCADE) reproducir_musica_para_nivel(G.nivel);
        else detener_musica();
        bucle_principal();
    }
}

void apagar_medios() {
    soltar_cache_render();
    soltar_recursos_de_medios();
    if (SDL_WasInit(SDL_INIT_AUDIO)) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    Mix_Quit();
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}
