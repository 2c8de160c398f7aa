// Outlined text: the picture is the text over four diagonal copies in the border colour.
#include "platform/dibujo.h"
#include "render/texto.h"
#include "tests/entorno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

class TextoConBorde : public PruebaConEstado {
protected:
    Fuente fuente = abrir_fuente("Nunito-Black.ttf", 60);
};

constexpr Color AMARILLO{255, 255, 0};
constexpr Color AZUL{0, 0, 255};

// SDL's blender rounds with shifts: a solid pixel over a partly covered one can come
// out a few steps short of full, and each later faint copy over it takes a step more.
::testing::AssertionResult cerca(Color c, Color esperado) {
    const auto d = [](Uint8 a, Uint8 b) { return std::abs(int{a} - int{b}); };
    if (std::max({d(c.r, esperado.r), d(c.g, esperado.g), d(c.b, esperado.b), d(c.a, esperado.a)}) <= 6)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", "
                                         << int{c.a} << ")";
}

TEST_F(TextoConBorde, EsCuatroPixelesMayorQueElTexto) {
    for (const char* texto : {"GLOTOVOR", "I", "MMMMMMMMMMMM"}) {
        Superficie base = render_texto(fuente.get(), texto, AMARILLO);
        Superficie surf = texto_con_borde(texto, fuente.get(), AMARILLO, AZUL);
        EXPECT_EQ(surf->w, base->w + 4) << texto;
        EXPECT_EQ(surf->h, base->h + 4) << texto;
    }
}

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

// Every pixel of the result against the plain text's coverage: transparent where
// none of the five copies reaches, the text colour where the text itself is solid,
// the border colour where only the border copies reach, solidly.
TEST_F(TextoConBorde, CadaPixelSaleDeLasCincoCopias) {
    Superficie base = render_texto(fuente.get(), "GLOTOVOR", AMARILLO);
    Superficie surf = texto_con_borde("GLOTOVOR", fuente.get(), AMARILLO, AZUL);
    const auto alfa_base = [&](int x, int y) -> int {
        if (x < 0 || y < 0 || x >= base->w || y >= base->h) return 0;
        return leer_pixel(base.get(), x, y).a;
    };
    int texto_solido = 0, borde_solido = 0;
    for (int y = 0; y < surf->h; ++y) {
        for (int x = 0; x < surf->w; ++x) {
            const Color c = leer_pixel(surf.get(), x, y);
            const int a_texto = alfa_base(x - 2, y - 2);
            const int a_borde = std::max({alfa_base(x, y), alfa_base(x, y - 4), alfa_base(x - 4, y),
                                          alfa_base(x - 4, y - 4)});
            if (a_texto == 0 && a_borde == 0) {
                ASSERT_EQ(c.a, 0) << x << "," << y;
            } else if (a_texto == 255) {
                ASSERT_TRUE(cerca(c, Color{255, 255, 0, 255})) << x << "," << y;
                ++texto_solido;
            } else if (a_texto == 0 && a_borde == 255) {
                ASSERT_TRUE(cerca(c, Color{0, 0, 255, 255})) << x << "," << y;
                ++borde_solido;
            } else if (std::max(a_texto, a_borde) > 1) {  // the blender drops a coverage of 1/255
                ASSERT_GT(c.a, 0) << x << "," << y;
            }
        }
    }
    EXPECT_GT(texto_solido, 100);
    EXPECT_GT(borde_solido, 100);
}

// No copy at (±2, 0) or (0, ±2): each outer corner of the outline comes from one
// diagonal copy alone. The glyph's extreme solid pixel toward a corner (least
// x + y for the top-left, and so on) shows, shifted by that copy's offset, in the
// solid border colour: the text and the other copies lie farther in.
TEST_F(TextoConBorde, LasEsquinasDelMarcoSoloLasTocanLasCopiasDiagonales) {
    for (const char* texto : {"I", "GLOTOVOR"}) {
        Superficie base = render_texto(fuente.get(), texto, AMARILLO);
        Superficie surf = texto_con_borde(texto, fuente.get(), AMARILLO, AZUL);
        struct Esquina { int sx, sy, desp_x, desp_y; const char* nombre; };
        // Extreme of sx·x + sy·y, laid by the copy shifted (desp_x, desp_y) in the result.
        const Esquina esquinas[] = {{-1, -1, 0, 0, "top-left"}, {1, -1, 4, 0, "top-right"},
                                    {-1, 1, 0, 4, "bottom-left"}, {1, 1, 4, 4, "bottom-right"}};
        for (const Esquina& e : esquinas) {
            int mejor = INT32_MIN, bx = 0, by = 0;
            for (int y = 0; y < base->h; ++y)
                for (int x = 0; x < base->w; ++x)
                    if (leer_pixel(base.get(), x, y).a == 255 && e.sx * x + e.sy * y > mejor)
                        mejor = e.sx * x + e.sy * y, bx = x, by = y;
            ASSERT_GT(mejor, INT32_MIN);
            const Color c = leer_pixel(surf.get(), bx + e.desp_x, by + e.desp_y);
            EXPECT_TRUE(cerca(c, Color{0, 0, 255, 255})) << texto << " " << e.nombre << " from (" << bx << ", " << by << ")";
        }
    }
}

// Every pixel keeps the one hue (antialiased edges blended onto the transparent
// picture come out darker, never another colour).
TEST_F(TextoConBorde, ConElMismoColorSoloEngrosa) {
    Superficie surf = texto_con_borde("GLOTOVOR", fuente.get(), AMARILLO, AMARILLO);
    int solidos = 0;
    for (int y = 0; y < surf->h; ++y) {
        for (int x = 0; x < surf->w; ++x) {
            const Color c = leer_pixel(surf.get(), x, y);
            if (c.a == 0) continue;
            ASSERT_EQ(c.r, c.g) << x << "," << y;
            ASSERT_EQ(c.b, 0) << x << "," << y;
            if (c.a == 255) {
                ASSERT_GE(c.r, 252) << x << "," << y;
                ++solidos;
            }
        }
    }
    EXPECT_GT(solidos, 100);
}

}  // namespace
