#pragma once
// Entries of the render cache that the frame and the presentation keep for
// themselves. Each remembers the exact pixels it was made from (its `origen`), so
// it is reused only for the same input.
#include "platform/sdl_recursos.h"

#include <cstdint>
#include <vector>

// The pixels of a surface with its size and format: equal fingerprints mean equal
// pictures.
std::vector<Uint8> huella(SDL_Surface* s);

// Whether `h` is the fingerprint of `s` as it is now, found without making a new
// one: a frame asks this of pictures that seldom change.
bool misma_huella(const std::vector<Uint8>& h, SDL_Surface* s);

// The floor laid out once: the scaled tile repeated on a grid one tile wider and
// taller than the play field; a frame copies the window its scroll offset selects.
struct CacheSuelo {
    std::vector<Uint8> origen;   // fingerprint of the unscaled tile
    int lado = 0;                // scaled tile size
    Uint32 formato = 0;          // pixel format of the play field
    Superficie mosaico;
};
CacheSuelo& cache_suelo();

// The HUD enlarged for fullscreen: redone only when the panel or the size changes.
struct CacheHudEscalado {
    std::vector<Uint8> origen;   // fingerprint of surface_hud
    int w = 0, h = 0;
    Superficie escalado;
};
CacheHudEscalado& cache_hud_escalado();

// The HUD's panel without its texts (background, translucent panel, border),
// drawn once for a size and format and copied under each frame's texts.
struct CacheFondoHud {
    int w = 0, h = 0;
    Uint32 formato = 0;
    Superficie fondo;
};
CacheFondoHud& cache_fondo_hud();
