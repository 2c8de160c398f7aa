// Outlined text: the picture is the text over four diagonal copies in the border colour.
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

// An empty text has no picture of its own: the result is just the 2-px margin
// on each side, 4 × 4 and wholly transparent.
TEST_F(TextoConBorde, UnTextoVacioEsSoloElMargen) {
    Superficie surf = texto_con_borde("", fuente.get(), AMARILLO, AZUL);
    ASSERT_TRUE(surf);
    EXPECT_EQ(surf->w, 4);
    EXPECT_EQ(surf->h, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(leer_pixel(surf.get(), x, y).a, 0);
}

// The picture is exactly the four diagonal copies in the border colour, laid at
// (0, 0), (0, 4), (4, 0) and (4, 4) in this order, then the text at (2, 2): every
// pixel, alpha included, equals that composition made here by the same blender.
// So it is 4 px wider and higher than the text, no copy stands at (±2, 0) or
// (0, ±2), and a border in the text's own colour only thickens it.
TEST_F(TextoConBorde, SonExactamenteLasCuatroCopiasDiagonalesYElTexto) {
    for (const char* texto : {"I", "GLOTOVOR"}) {
        Superficie base = render_texto(fuente.get(), texto, AMARILLO);
        Superficie esperado = crear_superficie_alfa(base->w + 4, base->h + 4);
        for (auto [x, y] : {std::pair{0, 0}, {0, 4}, {4, 0}, {4, 4}}) {
            Superficie copia = render_texto(fuente.get(), texto, AZUL);
            blit(copia.get(), esperado.get(), x, y);
        }
        blit(base.get(), esperado.get(), 2, 2);
        Superficie surf = texto_con_borde(texto, fuente.get(), AMARILLO, AZUL);
        ASSERT_EQ(surf->w, esperado->w);
        ASSERT_EQ(surf->h, esperado->h);
        for (int y = 0; y < surf->h; ++y)
            for (int x = 0; x < surf->w; ++x)
                ASSERT_EQ(leer_pixel(surf.get(), x, y), leer_pixel(esperado.get(), x, y))
                    << texto << " " << x << "," << y;
    }
}

}  // namespace
