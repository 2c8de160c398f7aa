// Outlined text: the picture is the text over four diagonal copies in the border
// colour, worked out pixel by pixel for one known glyph.
#include "platform/dibujo.h"
#include "render/texto.h"
#include "tests/entorno.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

class TextoConBorde : public PruebaConEstado {
protected:
    Fuente fuente = abrir_fuente("Nunito-Black.ttf", 60);
};

constexpr Color AMARILLO{255, 255, 0};
constexpr Color AZUL{0, 0, 255};
constexpr Color TRANSPARENTE{0, 0, 0, 0};

// An empty text has no picture of its own: the result is just the 2-px margin
// on each side, 4 × 4 and wholly transparent.
TEST_F(TextoConBorde, UnTextoVacioEsSoloElMargen) {
    Superficie surf = texto_con_borde("", fuente.get(), AMARILLO, AZUL);
    ASSERT_TRUE(surf);
    const Superficie vacia = crear_superficie_alfa(4, 4);
    EXPECT_TRUE(mismos_pixeles(surf.get(), vacia.get()));
}

// "I" at 60 px is a 16 × 76 picture: a bar whose solid pixels fill columns 4 to
// 11 on rows 20 to 59 and columns 5 to 10 on rows 19 and 60 (its rounded ends),
// fringed by partly covered pixels (columns 3 and 12; columns 3, 4, 11 and 12 on
// rows 19 and 60; rows 18 and 61). Outlined, the picture is 20 × 80: the text at
// (2, 2) over four copies in the border colour at (0, 0), (0, 4), (4, 0) and
// (4, 4), in that order. So:
// - the text's solid bar is columns 6 to 13, rows 21 to 62, 8 × 42 less the four
//   pixels its rounded ends lack;
// - the copies' solid pixels span columns 4 to 15, rows 19 to 64; the text and its
//   fringe cover columns 5 to 14 on rows 20 to 63, so across the middle the border
//   colour shows in columns 4 and 15;
// - each copy alone makes one corner of the outline: (5, 19) the one at (0, 0),
//   (14, 19) at (4, 0), (5, 64) at (0, 4), (14, 64) at (4, 4); copies shifted
//   straight across or down, (±2, 0) and (0, ±2), would leave those corners
//   partly covered;
// - the order shows where one copy's fringe meets another's solid pixel: SDL's
//   blend, dividing by 256 rather than 255, leaves a partly covered pixel laid over
//   an opaque one a shade short of opaque, while an opaque one laid last is exact.
//   On row 19 the right copy's fringe (columns 3 and 4 of the glyph) falls on the
//   left copy's bar at columns 7 and 8, and its bar on the left copy's fringe at
//   columns 11 and 12; down column 4 the lower copy's fringe falls on the upper
//   one's bar at rows 22 and 23, its bar on the upper one's fringe at rows 60
//   and 61.
TEST_F(TextoConBorde, ElBordeSonCuatroCopiasDiagonalesBajoElTexto) {
    Superficie base = render_texto(fuente.get(), "I", AMARILLO);
    ASSERT_EQ(base->w, 16);
    ASSERT_EQ(base->h, 76);
    const SDL_Rect glifo{0, 0, 16, 76};
    ASSERT_EQ(caja_de_color(base.get(), glifo, AMARILLO, 255), (SDL_Rect{4, 19, 8, 42}))
        << "the glyph the values below were worked out for";
    ASSERT_EQ(caja_de_color(base.get(), glifo, AMARILLO, 1), (SDL_Rect{3, 18, 10, 44}));
    for (int fila : {19, 60})
        ASSERT_EQ(caja_de_color(base.get(), SDL_Rect{0, fila, 16, 1}, AMARILLO, 255), (SDL_Rect{5, fila, 6, 1}));
    for (auto [x, y] : {std::pair{3, 19}, {4, 19}, {11, 19}, {12, 19}, {3, 40}, {12, 40}, {7, 18}}) {
        const int a = leer_pixel(base.get(), x, y).a;
        ASSERT_TRUE(a > 0 && a < 255) << "fringe at " << x << ", " << y << ": alpha " << a;
    }

    Superficie surf = texto_con_borde("I", fuente.get(), AMARILLO, AZUL);
    ASSERT_EQ(surf->w, 20);
    ASSERT_EQ(surf->h, 80);
    const SDL_Rect todo{0, 0, 20, 80};
    EXPECT_EQ(caja_de_color(surf.get(), todo, AMARILLO, 255), (SDL_Rect{6, 21, 8, 42}));
    EXPECT_EQ(contar_color(surf.get(), SDL_Rect{6, 21, 8, 42}, AMARILLO), 8 * 42 - 4) << "the text over the copies";
    EXPECT_EQ(caja_de_color(surf.get(), todo, AZUL, 255), (SDL_Rect{4, 19, 12, 46}));
    const struct { int x, y; Color color; } sondas[] = {
        {5, 19, AZUL}, {14, 19, AZUL}, {5, 64, AZUL}, {14, 64, AZUL},  // one corner per copy
        {4, 40, AZUL}, {6, 40, AMARILLO}, {13, 40, AMARILLO}, {15, 40, AZUL},  // across the middle
        {2, 40, TRANSPARENTE}, {17, 40, TRANSPARENTE}, {9, 17, TRANSPARENTE}, {9, 66, TRANSPARENTE},
        {11, 19, AZUL}, {12, 19, AZUL}, {4, 60, AZUL}, {4, 61, AZUL},  // a bar laid last
    };
    for (const auto& p : sondas)
        EXPECT_EQ(leer_pixel(surf.get(), p.x, p.y), p.color) << p.x << ", " << p.y;
    for (auto [x, y] : {std::pair{7, 19}, {8, 19}, {4, 22}, {4, 23}}) {  // a fringe laid last
        const Color c = leer_pixel(surf.get(), x, y);
        EXPECT_TRUE(c.r == 0 && c.g == 0 && c.b > 240 && c.a > 240 && c.a < 255) << x << ", " << y << ": " << c;
    }
}

}  // namespace
