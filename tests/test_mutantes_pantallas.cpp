// The exact colours of the highlighted and the plain entries of the pause menu
// and the initials entry: on a black display the brightest pixel of an entry is
// its text colour itself.
#include "core/estado_global.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "screens/pantallas.h"
#include "tests/entorno.h"
#include "tests/guion.h"
#include "tests/pantallas_comun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <stdexcept>
#include <vector>

namespace {

constexpr Color NEGRO{0, 0, 0};
constexpr Color AMARILLO{255, 255, 0, 255};

// The brightest pixel (by the sum of its channels) in the box of the display.
Color mas_brillante(SDL_Rect caja) {
    Color mejor{0, 0, 0, 255};
    for (int y = caja.y; y < caja.y + caja.h; ++y)
        for (int x = caja.x; x < caja.x + caja.w; ++x) {
            const Color c = leer_pixel(G.screen, x, y);
            if (c.r + c.g + c.b > mejor.r + mejor.g + mejor.b) mejor = c;
        }
    return mejor;
}

// On a black display, so that nothing but the screen's own drawing is bright.
class ColoresDeEntrada : public ReglasPantallas {
protected:
    void SetUp() override {
        ReglasPantallas::SetUp();
        rellenar(G.screen, NEGRO);
    }
};

TEST_F(ColoresDeEntrada, PausaAmarilloYGris220Exactos) {
    // Entries at y 278 and 318 on the 880 × 576 display.
    const Color gris{220, 220, 220, 255};
    std::vector<std::vector<Color>> visto;
    al_voltear = [&](int n) {
        visto.push_back({mas_brillante({240, 278, 400, 34}), mas_brillante({240, 318, 400, 34})});
        pulsar_tecla(n < 2 ? SDLK_DOWN : SDLK_RETURN);
    };
    EXPECT_EQ(pausa(), RESULTADO_MENU);
    const std::vector<std::vector<Color>> esperado = {{AMARILLO, gris}, {gris, AMARILLO}};
    EXPECT_EQ(visto, esperado);
}

TEST_F(ColoresDeEntrada, InicialesAmarilloYGris200Exactos) {
    // Letters at display x 350, 410 and 470, top 363.
    const Color gris{200, 200, 200, 255};
    std::vector<std::vector<Color>> visto;
    al_voltear = [&](int n) {
        std::vector<Color> fila;
        for (int i = 0; i < 3; ++i) fila.push_back(mas_brillante({350 + 60 * i, 363, 50, 60}));
        visto.push_back(fila);
        pulsar_tecla(n < 2 ? SDLK_RIGHT : SDLK_RETURN);
    };
    EXPECT_EQ(pedir_iniciales(true), "AAA");
    const std::vector<std::vector<Color>> esperado = {{AMARILLO, gris, gris}, {gris, AMARILLO, gris}};
    EXPECT_EQ(visto, esperado);
}

TEST_F(ColoresDeEntrada, PausaPanelDe400Por220Centrado) {
    // 880 × 576: the panel covers x 240 … 639 and y 178 … 397 with black at
    // alpha 180 (both blends round); beyond it the last frame of play shows unchanged.
    const Color blanco{255, 255, 255, 255};
    rellenar(G.screen, blanco);
    const Color panel = bajo_capa(blanco, Color{0, 0, 0, 180});
    struct Punto_ { int x, y; bool dentro; };
    const Punto_ puntos[] = {{242, 180, true},  {637, 180, true},  {242, 395, true}, {637, 395, true},
                             {237, 300, false}, {642, 300, false}, {300, 175, false}, {300, 400, false}};
    al_voltear = [&](int) {
        for (const Punto_& p : puntos) {
            const Color c = leer_pixel(G.screen, p.x, p.y);
            if (!p.dentro) {
                EXPECT_EQ(c, blanco) << p.x << "," << p.y;
                continue;
            }
            // Within the two blends' rounding, and grey: the panel is black.
            EXPECT_NEAR(c.r, panel.r, 1) << p.x << "," << p.y;
            EXPECT_TRUE(c.r == c.g && c.g == c.b) << c << " at " << p.x << "," << p.y;
        }
        pulsar_tecla(SDLK_RETURN);
    };
    EXPECT_EQ(pausa(), RESULTADO_CONTINUAR);
    EXPECT_EQ(frames, 1);
}

// The box (left, top, right, bottom) of the pixels of the area that hold exactly
// `c`; all -1 when none does.
std::array<int, 4> caja_de(SDL_Surface* s, SDL_Rect area, Color c) {
    std::array<int, 4> r{-1, -1, -1, -1};
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) {
            const Color p = leer_pixel(s, x, y);
            if (p.r != c.r || p.g != c.g || p.b != c.b || p.a != 255) continue;
            if (r[0] < 0) r = {x, y, x, y};
            r = {std::min(r[0], x), std::min(r[1], y), std::max(r[2], x), std::max(r[3], y)};
        }
    return r;
}

TEST_F(ColoresDeEntrada, PausaTituloYEntradasCentradosEnSuTamano) {
    // "PAUSA" (60 px) and the entries (26 px) centred on x 440: the solid pixels
    // of each on the display are those of its own picture moved there.
    struct Texto { const char* fuente; int tam; const char* texto; Color color; int y; };
    const Texto textos[] = {{"Nunito-Black.ttf", 60, "PAUSA", AMARILLO, 194},
                            {"FiraMono-regular.ttf", 26, "SALIR AL MENÚ", Color{220, 220, 220, 255}, 318}};
    al_voltear = [&](int) {
        for (const Texto& t : textos) {
            Fuente f = abrir_fuente(t.fuente, t.tam);
            Superficie pic = render_texto(f.get(), t.texto, t.color);
            const std::array<int, 4> propia = caja_de(pic.get(), SDL_Rect{0, 0, pic->w, pic->h}, t.color);
            ASSERT_GE(propia[0], 0) << t.texto;
            const int x = 440 - pic->w / 2;
            const std::array<int, 4> esperada{x + propia[0], t.y + propia[1], x + propia[2], t.y + propia[3]};
            EXPECT_EQ(caja_de(G.screen, SDL_Rect{0, t.y - 4, 880, pic->h + 4}, t.color), esperada) << t.texto;
        }
        pulsar_tecla(SDLK_RETURN);
    };
    EXPECT_EQ(pausa(), RESULTADO_CONTINUAR);
}

}  // namespace
