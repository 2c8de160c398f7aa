#include "platform/recorte.h"

#include <algorithm>

Visible parte_visible(const SDL_Surface* dst, int64_t x, int64_t y, int64_t w, int64_t h) {
    const SDL_Rect& clip = dst->clip_rect;
    const int64_t x0 = std::max<int64_t>(x, clip.x), y0 = std::max<int64_t>(y, clip.y);
    const int64_t x1 = std::min(x + w, int64_t{clip.x} + clip.w);
    const int64_t y1 = std::min(y + h, int64_t{clip.y} + clip.h);
    if (x0 >= x1 || y0 >= y1) return {};
    // Inside the clip rectangle now, so every bound fits an int.
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
}
