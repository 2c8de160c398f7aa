#pragma once
// Where a rectangle placed on a surface meets the surface's clip rectangle: the
// one clipping that blits, the drawn-on-the-fly pictures and the hole glyph share.
#include "platform/sdl_recursos.h"

#include <cstdint>

// Target columns x0 .. x1 - 1 and rows y0 .. y1 - 1; all zero when nothing shows.
struct Visible {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool vacio() const { return x0 >= x1 || y0 >= y1; }
};

// The part of a w × h rectangle placed at (x, y) that the clip rectangle of `dst`
// shows. Worked out in 64 bits, so a far-off place or a huge size shows nothing
// rather than overflowing.
Visible parte_visible(const SDL_Surface* dst, int64_t x, int64_t y, int64_t w, int64_t h);
