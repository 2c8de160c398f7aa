#pragma once
// Direct access to the pixels of 32-bit surfaces, shared by the drawing layer.
#include "platform/sdl_recursos.h"

#include <cstdint>

// Locks a surface for direct pixel access while it lives, when SDL asks for it
// (RLE surfaces).
class Bloqueo {
public:
    explicit Bloqueo(SDL_Surface* s) : s_(SDL_MUSTLOCK(s) ? s : nullptr) {
        if (s_ && SDL_LockSurface(s_) != 0) fallo_sdl("SDL_LockSurface");
    }
    ~Bloqueo() {
        if (s_) SDL_UnlockSurface(s_);
    }
    Bloqueo(const Bloqueo&) = delete;
    Bloqueo& operator=(const Bloqueo&) = delete;

private:
    SDL_Surface* s_;
};

// The first pixel of row `y` of a 32-bit surface.
inline Uint32* fila_de_pixeles(SDL_Surface* s, int64_t y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
}
