// Actor rules at their exact edges: where the bomber leaves play, and the face
// and size of the floating text.
#include "actors/mensaje_flotante.h"
#include "actors/monigote.h"
#include "platform/dibujo.h"
#include "tests/entorno.h"
#include "world/mundo.h"

#include <gtest/gtest.h>

namespace {

class BordesMonigote : public PruebaConEstado {
protected:
    void SetUp() override {
        PruebaConEstado::SetUp();
        G.MAPW = 48;
        G.MAPH = 48;
        G.MAPA = Mapa(48, 48);
        G.ENTIDADES.clear();
    }
};

TEST_F(BordesMonigote, SoloMasDe64PxFueraDeCualquierLadoLoSaca) {
    // One step from an edge: exactly 64 px out keeps the figure, half a pixel
    // more ends it; either way it is clamped back onto the map.
    const double borde = 48.0 * TILE_SIZE;  // 1152
    struct Caso { const char* lado; double x, y, dx, dy; bool vivo; double cx, cy; };
    const Caso casos[] = {
        {"left", 0, 100, -64, 0, true, 0, 100},        {"left", 0, 100, -64.5, 0, false, 0, 100},
        {"right", borde, 100, 64, 0, true, borde, 100}, {"right", borde, 100, 64.5, 0, false, borde, 100},
        {"top", 100, 0, 0, -64, true, 100, 0},         {"top", 100, 0, 0, -64.5, false, 100, 0},
        {"bottom", 100, borde, 0, 64, true, 100, borde}, {"bottom", 100, borde, 0, 64.5, false, 100, borde},
    };
    for (const Caso& c : casos) {
        Monigote m(c.x, c.y, c.dx, c.dy, 0);
        m.update();
        EXPECT_EQ(m.vivo, c.vivo) << c.lado << " step " << c.dx << "," << c.dy;
        EXPECT_EQ(m.x, c.cx) << c.lado;
        EXPECT_EQ(m.y, c.cy) << c.lado;
    }
}

using TextoFlotante = PruebaConEstado;

TEST_F(TextoFlotante, UsaNunitoBlackDe28) {
    // Its picture is the one the 28-px face gives for the same text.
    MensajeFlotante m("VIDA EXTRA", 384, 288);
    Fuente f = abrir_fuente("Nunito-Black.ttf", 28);
    EXPECT_EQ(TTF_FontHeight(m.font.get()), TTF_FontHeight(f.get()));
    Superficie propio = render_texto(m.font.get(), "VIDA EXTRA", m.color);
    Superficie esperado = render_texto(f.get(), "VIDA EXTRA", m.color);
    EXPECT_EQ(propio->w, esperado->w);
    EXPECT_EQ(propio->h, esperado->h);
}

}  // namespace
