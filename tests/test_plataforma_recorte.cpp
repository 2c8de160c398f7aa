// Where a rectangle placed on a surface meets the clip rectangle, for the blits and
// the hole glyph that share it: edges that only touch show nothing, and places and
// sizes far beyond an int still clip.
#include "platform/dibujo.h"
#include "platform/recorte.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

TEST(PlataformaRecorte, ParteVisibleDentroDelRecorte) {
    // A 10 × 8 surface clipped to columns 2 .. 6 and rows 1 .. 4.
    Superficie s = crear_superficie_opaca(10, 8);
    const SDL_Rect recorte{2, 1, 5, 4};
    SDL_SetClipRect(s.get(), &recorte);
    constexpr int64_t lejos = int64_t{1} << 40;
    const struct {
        const char* caso;
        int64_t x, y, w, h;
        std::array<int, 4> visible;  // x0, y0, x1, y1; all zero for nothing
    } casos[] = {
        {"over the top-left corner", 0, 0, 4, 3, {2, 1, 4, 3}},
        {"inside", 3, 2, 2, 2, {3, 2, 5, 4}},
        {"around the whole clip", -100, -100, 1000, 1000, {2, 1, 7, 5}},
        {"ends where the clip begins", -3, 0, 5, 4, {0, 0, 0, 0}},
        {"begins below the clip", 3, 5, 2, 2, {0, 0, 0, 0}},
        {"begins right of the clip", 7, 1, 2, 2, {0, 0, 0, 0}},
        {"no width", 3, 2, 0, 2, {0, 0, 0, 0}},
        {"far right", lejos, 2, 4, 4, {0, 0, 0, 0}},
        {"from far left", -lejos, 0, lejos + 4, 3, {2, 1, 4, 3}},
        {"far larger than the surface", 3, 2, lejos, lejos, {3, 2, 7, 5}},
    };
    for (const auto& c : casos) {
        const Visible v = parte_visible(s.get(), c.x, c.y, c.w, c.h);
        EXPECT_EQ((std::array{v.x0, v.y0, v.x1, v.y1}), c.visible) << c.caso;
        EXPECT_EQ(v.vacio(), c.visible[2] == 0) << c.caso;
    }
}

}  // namespace
