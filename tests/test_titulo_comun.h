#pragma once
// Helpers shared by the title screen's tests: pixel probes and comparisons, a
// silent sound to count plays by, and scripted controller input.
#include "platform/dibujo.h"
#include "platform/sonido.h"
#include "tests/guion.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace titulo_pruebas {

constexpr Color AMARILLO{255, 255, 0};
constexpr Color BLANCO{255, 255, 255};

// Pixels of exactly colour `c` (alpha ignored) inside `r`.
inline int contar_color(SDL_Surface* s, const SDL_Rect& r, Color c) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const Color p = leer_pixel(s, x, y);
            n += p.r == c.r && p.g == c.g && p.b == c.b;
        }
    return n;
}

// The smallest rectangle holding every pixel of colour `c` (w = 0 when none).
inline SDL_Rect caja_de_color(SDL_Surface* s, const SDL_Rect& r, Color c) {
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = -1, y1 = -1;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const Color p = leer_pixel(s, x, y);
            if (p.r != c.r || p.g != c.g || p.b != c.b || p.a == 0) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    if (x1 < 0) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Empty when both surfaces hold the same colours everywhere, else where they first differ.
inline std::string diferencia(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return "sizes differ";
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const Color p = leer_pixel(a, x, y), q = leer_pixel(b, x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) {
                std::ostringstream os;
                os << "first difference at (" << x << ", " << y << "): (" << int(p.r) << ", " << int(p.g) << ", "
                   << int(p.b) << ") vs (" << int(q.r) << ", " << int(q.g) << ", " << int(q.b) << ")";
                return os.str();
            }
        }
    return "";
}

// A copy of an opaque surface.
inline Superficie copia(SDL_Surface* s) {
    Superficie c = crear_superficie_opaca(s->w, s->h);
    SDL_Surface* fuente = s;
    SDL_BlendMode modo;
    SDL_GetSurfaceBlendMode(fuente, &modo);
    SDL_SetSurfaceBlendMode(fuente, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(fuente, nullptr, c.get(), nullptr);
    SDL_SetSurfaceBlendMode(fuente, modo);
    return c;
}

// Ten seconds of silence: a play of it keeps a channel busy for the whole test, so
// the plays can be counted.
inline Sonido sonido_mudo() { return Sonido::desde_muestras(std::vector<int16_t>(2 * 44100 * 10, 0)); }

inline int veces_sonando(const Sonido& s) {
    int n = 0;
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c) n += Mix_Playing(c) && Mix_GetChunk(c) == s.chunk();
    return n;
}

// ---- events ---------------------------------------------------------------------

inline SDL_Event tecla(SDL_Keycode k, Uint8 repeticion = 0) { return evento_tecla(k, repeticion); }

inline SDL_Event soltar(SDL_Keycode k) {
    SDL_Event e = tecla(k);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    return e;
}

inline SDL_Event boton(Uint8 b, bool pulsado = true) {
    SDL_Event e{};
    e.type = pulsado ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    e.jbutton.button = b;
    e.jbutton.state = pulsado ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

inline SDL_Event hat(Uint8 valor) {
    SDL_Event e{};
    e.type = SDL_JOYHATMOTION;
    e.jhat.value = valor;
    return e;
}

// A stick position in [-1, 1] as the raw value a controller reports.
inline SDL_Event eje(Uint8 numero, double valor) {
    SDL_Event e{};
    e.type = SDL_JOYAXISMOTION;
    e.jaxis.axis = numero;
    const double crudo = valor * 32768.0;
    e.jaxis.value = static_cast<Sint16>(crudo > 32767.0 ? 32767.0 : crudo);
    return e;
}

inline SDL_Event cierre() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

inline void encolar(const std::vector<SDL_Event>& lote) {
    for (SDL_Event e : lote) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

}  // namespace titulo_pruebas
