#include "core/arranque.h"

#include "core/estado_global.h"
#include "platform/salida.h"

#include <cstdio>
#include <exception>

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
    apagar_medios();
    return estado;
}

void arranque() {
    // Filled in by the start-up sequence.
    salir_del_juego();
}

void bucle_sesion() { salir_del_juego(); }

void apagar_medios() {
    soltar_recursos_de_medios();
    if (SDL_WasInit(SDL_INIT_AUDIO)) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}
