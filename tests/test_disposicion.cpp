// What fits where on real display sizes, with the fonts the build lays beside the
// game: the HUD labels in their 112-px panel, the ten rows of the high-score page
// in theirs, and the initials screen's "GAME OVER" header clear of its panel.
#include "core/estado_global.h"
#include "platform/dibujo.h"
#include "screens/highscores.h"
#include "screens/pantallas.h"
#include "tests/entorno.h"
#include "tests/guion.h"
#include "tests/test_titulo_comun.h"
#include "title/titulo_partes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using titulo_pruebas::caja_de_color;

constexpr Color ROJO{255, 0, 0};
constexpr Color AMARILLO{255, 255, 0};
constexpr Color BLANCO{255, 255, 255};

int ancho_de(TTF_Font* f, const std::string& texto) {
    int w = 0, h = 0;
    TTF_SizeUTF8(f, texto.c_str(), &w, &h);
    return w;
}

struct Pantalla {
    int w, h;
    bool fullscreen;  // the title screen's size set: the window is 880 × 576
};
void PrintTo(const Pantalla& p, std::ostream* os) { *os << p.w << "x" << p.h; }

class Disposicion : public PruebaConEstado, public ::testing::WithParamInterface<Pantalla> {};

// The HUD is drawn at 112 × 576 on every display (its scale is the display height
// over SCREEN_H, which follows the display): a label starts at x 12 and is cut at
// 112. None may be cut by more than a face 0.6 em wide would cut it.
TEST_P(Disposicion, EtiquetasDelHud) {
    preparar_pantalla_de_prueba(GetParam().w, GetParam().h);
    const double scale = static_cast<double>(G.screen->h) / G.SCREEN_H;
    ASSERT_EQ(scale, 1.0);
    Fuente fira = abrir_fuente("FiraMono-regular.ttf", static_cast<int>(14 * scale));
    for (const char* etiqueta : {"MEJOR", "PUNTOS", "NIVEL", "VIDAS", "TIEMPO TOTAL", "TIEMPO NIVEL", "OBJETOS"}) {
        const double corte_permitido = std::max(0.0, 12 + 0.6 * 14 * std::string(etiqueta).size() - HUD_W);
        const int corte = std::max(0, 12 + ancho_de(fira.get(), etiqueta) - HUD_W);
        EXPECT_LE(corte, corte_permitido) << etiqueta;
    }
}

// The ten rows of the high-score page, drawn by the page itself, stand inside their
// panel in the window and on the wide displays. At 1024 × 768 the 819-px panel is
// narrower than the rows in any 0.54-em face at 38 px (44 cells of 21 px): there
// they may stick out, but no further than that face's rows would.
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

    const int panel_w = p.fullscreen ? static_cast<int>(p.w * 0.8) : 500;
    const int panel_h = p.fullscreen ? 420 : 350;
    const int panel_x = p.w / 2 - panel_w / 2;
    const int panel_y = p.h / 2 - panel_h / 2 + 40;
    const int font = p.fullscreen ? 38 : 20;
    const int ancho_objetivo = 44 * static_cast<int>(std::lround(0.54 * font));

    const SDL_Rect filas = caja_de_color(s.get(), SDL_Rect{0, panel_y + 60, p.w, p.h - panel_y - 60}, BLANCO);
    ASSERT_GT(filas.w, 0);
    EXPECT_LE(filas.w, ancho_objetivo) << "no wider than the rows of a 0.54-em face";
    EXPECT_LT(filas.y + filas.h, panel_y + panel_h) << "the tenth row ends inside the panel";
    if (panel_w >= ancho_objetivo) {
        EXPECT_GE(filas.x, panel_x);
        EXPECT_LE(filas.x + filas.w, panel_x + panel_w);
    }
}

// The initials screen at each size, run for one pass: where the header's usual place at 8 %
// of the height would reach into the panel (576 px high) it ends 10 px above it;
// elsewhere it stands exactly where it always stood.
TEST_P(Disposicion, CabeceraDeLasIniciales) {
    const Pantalla& p = GetParam();
    preparar_pantalla_de_prueba(p.w, p.h);
    rellenar(G.screen, Color{0, 0, 0});
    GuionDeEventos guion;
    guion.tecla(SDLK_RETURN);
    ASSERT_EQ(pedir_iniciales(true), "AAA");

    Fuente fira = abrir_fuente("FiraMono-regular.ttf", 72);
    Superficie go = render_texto(fira.get(), "GAME OVER", ROJO);
    const int vy = p.h / 2 - 175;
    const int y_go = static_cast<int>(p.h * 0.08);
    const bool se_solapan = y_go + go->h > vy;
    EXPECT_EQ(se_solapan, p.h == 576) << "the header is " << go->h << " px high";
    const int y = se_solapan ? vy - 10 - go->h : y_go;
    EXPECT_EQ(y_cabecera_iniciales(p.h, go->h, vy), y);

    // Where the picture's solid red lies in it, as it shows over black.
    Superficie sobre_negro = crear_superficie_opaca(go->w, go->h);
    rellenar(sobre_negro.get(), Color{0, 0, 0});
    blit(go.get(), sobre_negro.get(), 0, 0);
    const SDL_Rect tinta = caja_de_color(sobre_negro.get(), SDL_Rect{0, 0, go->w, go->h}, ROJO);
    const SDL_Rect rojo = caja_de_color(G.screen, SDL_Rect{0, 0, p.w, vy}, ROJO);
    EXPECT_EQ(rojo.x, p.w / 2 - go->w / 2 + tinta.x);
    EXPECT_EQ(rojo.y, y + tinta.y);
    EXPECT_GE(vy - (rojo.y + rojo.h), 10) << "clear of the panel";
    // The panel's yellow outline starts at vy, and nothing red lies below it.
    EXPECT_EQ(leer_pixel(G.screen, p.w / 2, vy), AMARILLO);
    EXPECT_EQ(caja_de_color(G.screen, SDL_Rect{0, vy, p.w, p.h - vy}, ROJO).w, 0);
}

INSTANTIATE_TEST_SUITE_P(Encaje, Disposicion,
                         ::testing::Values(Pantalla{880, 576, false}, Pantalla{1024, 768, true},
                                           Pantalla{1366, 768, true}, Pantalla{1920, 1080, true}),
                         [](const ::testing::TestParamInfo<Pantalla>& caso) {
                             return std::to_string(caso.param.w) + "x" + std::to_string(caso.param.h);
                         });

TEST(CabeceraDeIniciales, SubeSoloSiSeSolapa) {
    struct Caso { int sh, alto, vy, y; };
    // 8 % of 576 is 46: an 85-px header ending at 131 would reach into a panel at 113.
    for (const Caso& c : {Caso{576, 85, 113, 18}, Caso{576, 67, 113, 46}, Caso{576, 68, 113, 35},
                          Caso{768, 85, 209, 61}, Caso{1080, 85, 365, 86}}) {
        EXPECT_EQ(y_cabecera_iniciales(c.sh, c.alto, c.vy), c.y) << c.sh << " " << c.alto;
    }
}

}  // namespace
