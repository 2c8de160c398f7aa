// What fits where on real display sizes, with the fonts the build lays beside the
// game: the HUD labels in their 112-px panel and the ten rows of the high-score
// page in theirs. (The initials screen's header, which rises on a short display,
// is tested with that screen in test_pantallas.cpp.)
#include "core/estado_global.h"
#include "platform/dibujo.h"
#include "screens/highscores.h"
#include "tests/entorno.h"
#include "title/titulo_partes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

constexpr Color BLANCO{255, 255, 255};

int ancho_de(TTF_Font* f, const std::string& texto) {
    int w = 0, h = 0;
    TTF_SizeUTF8(f, texto.c_str(), &w, &h);
    return w;
}

// The HUD is drawn at 112 × 576 whatever the display (its scale is the display
// height over SCREEN_H, which follows the display): a label starts at x 12 and is
// cut at 112. None may be cut by more than a face 0.6 em wide would cut it.
TEST(DisposicionDelHud, LasEtiquetasCabenEnSuPanel) {
    Fuente fira = abrir_fuente("FiraMono-regular.ttf", 14);
    for (const char* etiqueta : {"MEJOR", "PUNTOS", "NIVEL", "VIDAS", "TIEMPO TOTAL", "TIEMPO NIVEL", "OBJETOS"}) {
        const double corte_permitido = std::max(0.0, 12 + 0.6 * 14 * std::string(etiqueta).size() - HUD_W);
        const int corte = std::max(0, 12 + ancho_de(fira.get(), etiqueta) - HUD_W);
        EXPECT_LE(corte, corte_permitido) << etiqueta;
    }
}

struct Pantalla {
    int w, h;
    bool fullscreen;                         // the title screen's size set: the window is 880 × 576
    int panel_x, panel_y, panel_w, panel_h;  // the high-score panel
    int ancho_filas;                         // 44 cells of a 0.54-em face at the page's font size
};
void PrintTo(const Pantalla& p, std::ostream* os) { *os << p.w << "x" << p.h; }

class Disposicion : public PruebaConEstado, public ::testing::WithParamInterface<Pantalla> {};

// The ten rows of the high-score page, drawn by the page itself, stand inside their
// panel in the window and on the wide displays. At 1024 × 768 the 819-px panel is
// narrower than the rows in any 0.54-em face at 38 px (44 cells of 21 px, 924):
// there they may stick out, but no further than that face's rows would.
TEST_P(Disposicion, FilasDeLosRecords) {
    const Pantalla& p = GetParam();
    G.SCREEN_W = p.w;
    G.SCREEN_H = p.h;
    for (int i = 0; i < 10; ++i)
        registrar_highscore("WMW", 999999999 - i, 99999, int64_t{5999000} + i * 60000);
    PaginasTitulo paginas(p.fullscreen, 1.0);
    Superficie s = crear_superficie_opaca(p.w, p.h);
    rellenar(s.get(), Color{0, 0, 255});
    paginas.dibujar_highscores(s.get());

    const SDL_Rect filas = caja_de_color(s.get(), SDL_Rect{0, p.panel_y + 60, p.w, p.h - p.panel_y - 60}, BLANCO);
    ASSERT_GT(filas.w, 0);
    EXPECT_LE(filas.w, p.ancho_filas) << "no wider than the rows of a 0.54-em face";
    EXPECT_LT(filas.y + filas.h, p.panel_y + p.panel_h) << "the tenth row ends inside the panel";
    if (p.panel_w >= p.ancho_filas) {
        EXPECT_GE(filas.x, p.panel_x);
        EXPECT_LE(filas.x + filas.w, p.panel_x + p.panel_w);
    }
}

// The panel is 500 × 350 in the window and 0.8 of the width by 420 on the large
// layout, centred across and 40 px below the middle; the fonts 20 and 38 px.
INSTANTIATE_TEST_SUITE_P(Encaje, Disposicion,
                         ::testing::Values(Pantalla{880, 576, false, 190, 153, 500, 350, 44 * 11},
                                           Pantalla{1024, 768, true, 103, 214, 819, 420, 44 * 21},
                                           Pantalla{1366, 768, true, 137, 214, 1092, 420, 44 * 21},
                                           Pantalla{1920, 1080, true, 192, 370, 1536, 420, 44 * 21}),
                         [](const ::testing::TestParamInfo<Pantalla>& caso) {
                             return std::to_string(caso.param.w) + "x" + std::to_string(caso.param.h);
                         });

}  // namespace
