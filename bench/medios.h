#pragma once
// The media layer for a benchmark run: dummy drivers, started once.
#include "platform/sdl_recursos.h"

#include <cstdlib>

inline void iniciar_medios_de_banco() {
    static bool listo = false;
    if (listo) return;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) fallo_sdl("SDL_Init");
    listo = true;
}
