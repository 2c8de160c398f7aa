// Outlined text: the picture is the text over four diagonal copies in the border
// colour, worked out pixel by pixel for one known glyph.
#include "platform/dibujo.h"
#include "render/texto.h"
#include "tests/entorno.h"

#include <gtest/gtest.h>

namespace {

class TextoConBorde : public PruebaConEstado {
protected:
    Fuente fuente = abrir_fuente("Nunito-Black.ttf", 20);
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

// "I" at 20 px is a 5 × 26 picture whose solid pixels are exactly the bar of
// columns 2 and 3, rows 7 to 19, fringed by partly covered pixels in columns 1 and
// 4 and rows 6 and 20. Outlined, the picture is 9 × 30: the text at (2, 2) over
// four copies in the border colour at (0, 0), (4, 0), (0, 4) and (4, 4). So:
// - the text's solid bar is columns 4 and 5, rows 9 to 21, in its own colour;
// - the copies' bars fill columns 2, 3, 6 and 7, rows 7 to 23; the text and its
//   fringe cover columns 3 to 6 on rows 8 to 22, so the border colour shows in
//   columns 2 and 7, and in columns 3 and 6 on rows 7 and 23;
// - each corner of that outline belongs to one copy alone: (2, 7) to (0, 0),
//   (7, 7) to (4, 0), (2, 23) to (0, 4), (7, 23) to (4, 4); copies shifted
//   straight across or down (±2, 0), (0, ±2) would leave those corners empty;
// - column 0 and the rows above 6 stay empty.
TEST_F(TextoConBorde, ElBordeSonCuatroCopiasDiagonalesBajoElTexto) {
    Superficie base = render_texto(fuente.get(), "I", AMARILLO);
    ASSERT_EQ(base->w, 5);
    ASSERT_EQ(base->h, 26);
    ASSERT_EQ(caja_de_color(base.get(), SDL_Rect{0, 0, 5, 26}, AMARILLO, 255), (SDL_Rect{2, 7, 2, 13}))
        << "the glyph the values below were worked out for";
    ASSERT_EQ(caja_de_color(base.get(), SDL_Rect{0, 0, 5, 26}, AMARILLO, 1), (SDL_Rect{1, 6, 4, 15}));

    Superficie surf = texto_con_borde("I", fuente.get(), AMARILLO, AZUL);
    ASSERT_EQ(surf->w, 9);
    ASSERT_EQ(surf->h, 30);
    const SDL_Rect todo{0, 0, 9, 30};
    EXPECT_EQ(caja_de_color(surf.get(), todo, AMARILLO, 255), (SDL_Rect{4, 9, 2, 13}));
    EXPECT_EQ(contar_color(surf.get(), SDL_Rect{4, 9, 2, 13}, AMARILLO), 26) << "the text over the copies";
    EXPECT_EQ(caja_de_color(surf.get(), todo, AZUL, 255), (SDL_Rect{2, 7, 6, 17}));
    const struct { int x, y; Color color; } sondas[] = {
        {2, 7, AZUL}, {7, 7, AZUL}, {2, 23, AZUL}, {7, 23, AZUL},  // one corner per copy
        {3, 7, AZUL}, {6, 7, AZUL}, {3, 23, AZUL}, {6, 23, AZUL},
        {2, 15, AZUL}, {4, 15, AMARILLO}, {5, 15, AMARILLO}, {7, 15, AZUL},  // across the middle
        {0, 15, TRANSPARENTE}, {4, 5, TRANSPARENTE}, {4, 25, TRANSPARENTE},
    };
    for (const auto& p : sondas)
        EXPECT_EQ(leer_pixel(surf.get(), p.x, p.y), p.color) << p.x << ", " << p.y;
}

}  // namespace
