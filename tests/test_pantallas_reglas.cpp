// What the screens show, frame by frame: each flip records what the test probes
// (a colour at a fixed place, the clock, the sounds) and the record is compared
// with the list the screen's rules give. Texts are checked against the same text
// rendered here with the same font file, so no particular face is pinned.
#include "core/estado_global.h"
#include "core/operaciones.h"
#include "core/partida.h"
#include "render/suelo.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "platform/rutas.h"
#include "screens/pantallas.h"
#include "tests/entorno.h"
#include "tests/guion.h"
#include "tests/pantallas_comun.h"
#include "tests/sonidos_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr Color NEGRO{0, 0, 0};
constexpr Color AMARILLO{255, 255, 0};

// The same for an opaque layer of colour `velo` drawn with the whole-surface alpha `alfa`.
Color bajo_velo(Color fondo, Color velo, int alfa) {
    Superficie abajo = crear_superficie_opaca(16, 16);
    rellenar(abajo.get(), fondo);
    Superficie arriba = crear_superficie_opaca(16, 16);
    rellenar(arriba.get(), velo);
    SDL_SetSurfaceBlendMode(arriba.get(), SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(arriba.get(), static_cast<Uint8>(alfa));
    blit(arriba.get(), abajo.get(), 0, 0);
    return leer_pixel(abajo.get(), 8, 8);
}

Color en(int x, int y) { return leer_pixel(G.screen, x, y); }

// `texto` in `color`, rendered with `fuente` at the pixel size `tam`, shows with
// its top-left corner at (x, y): where its picture is solid the display has the
// text's colour, where it is transparent the display has what `fondo` says.
::testing::AssertionResult texto_en(int x, int y, const char* fuente, int tam, const std::string& texto,
                                    Color color, const std::function<Color(int, int)>& fondo) {
    Fuente f = abrir_fuente(fuente, tam);
    Superficie pic = render_texto(f.get(), texto, color);
    int solidos = 0;
    for (int j = 0; j < pic->h; ++j)
        for (int i = 0; i < pic->w; ++i) {
            const int a = leer_pixel(pic.get(), i, j).a;
            if (a != 0 && a != 255) continue;
            const Color esperado = a == 255 ? Color{color.r, color.g, color.b, 255} : fondo(x + i, y + j);
            solidos += a == 255;
            if (en(x + i, y + j) != esperado)
                return ::testing::AssertionFailure() << "\"" << texto << "\" at (" << x + i << ", " << y + j
                                                     << "): " << en(x + i, y + j) << ", expected " << esperado;
        }
    if (solidos == 0) return ::testing::AssertionFailure() << "\"" << texto << "\" has no solid pixel";
    return ::testing::AssertionSuccess();
}

int ancho_de(const char* fuente, int tam, const std::string& texto) {
    Fuente f = abrir_fuente(fuente, tam);
    return render_texto(f.get(), texto, AMARILLO)->w;
}

// Is there a pixel of `c` in the box (within the blender's rounding)?
bool hay_color(SDL_Rect caja, Color c) {
    const auto cerca = [](Uint8 a, Uint8 b) { return std::abs(int{a} - int{b}) <= 3; };
    for (int y = caja.y; y < caja.y + caja.h; ++y)
        for (int x = caja.x; x < caja.x + caja.w; ++x) {
            const Color p = en(x, y);
            if (cerca(p.r, c.r) && cerca(p.g, c.g) && cerca(p.b, c.b)) return true;
        }
    return false;
}

// ---------------------------------------------------------------- level summary

TEST_F(ReglasPantallas, ResumenFilasEnOrdenConSusValores) {
    // 880 × 576: panel 616 × 316 at (132, 103), title top 43, rows at 143, 208,
    // 273 and 338 between x 172 and 708, separators at 188, 253, 318 and 383,
    // prompt top 449.
    const Color panel = bajo_capa(NEGRO, Color{20, 20, 20, 180});
    const auto fondo = [&](int x, int y) {
        return x >= 132 && x < 132 + 616 && y >= 103 && y < 103 + 316 ? panel : Color{0, 0, 0, 255};
    };
    bool visto = false;
    al_voltear = [&](int f) {
        if (f < 33) return;  // the fade is over from the 33rd frame
        visto = true;
        const char* FIRA = "FiraMono-regular.ttf";
        const char* SHARE = "ShareTechMono-regular.ttf";
        const int ancho_titulo = ancho_de(FIRA, 42, "NIVEL ") + ancho_de(SHARE, 42, "000007") +
                                 ancho_de(FIRA, 42, " COMPLETADO");
        const int tx = 440 - ancho_titulo / 2;
        EXPECT_TRUE(texto_en(tx, 43, FIRA, 42, "NIVEL ", AMARILLO, fondo));
        EXPECT_TRUE(texto_en(tx + ancho_de(FIRA, 42, "NIVEL "), 43, SHARE, 42, "000007", AMARILLO, fondo));
        EXPECT_TRUE(texto_en(tx + ancho_de(FIRA, 42, "NIVEL ") + ancho_de(SHARE, 42, "000007"), 43, FIRA, 42,
                             " COMPLETADO", AMARILLO, fondo));
        const struct { const char* label; std::string valor; int y; } filas[] = {
            {"TIEMPO NIVEL", "01:01", 143},
            {"TIEMPO TOTAL", "100:00", 208},
            {"OBJETOS COMIDOS", "42", 273},
            {"PUNTOS TOTALES", "1000000", 338},
        };
        for (const auto& fila : filas) {
            EXPECT_TRUE(texto_en(172, fila.y, FIRA, 24, fila.label, Color{200, 200, 200}, fondo));
            EXPECT_TRUE(texto_en(708 - ancho_de(SHARE, 28, fila.valor), fila.y, SHARE, 28, fila.valor,
                                 Color{255, 255, 255}, fondo));
        }
        for (int y : {188, 253, 318, 383}) {
            for (int x : {174, 440, 706}) EXPECT_EQ(en(x, y), (Color{80, 80, 80, 255})) << x << "," << y;
            EXPECT_EQ(en(168, y), panel) << y;
            EXPECT_EQ(en(712, y), panel) << y;
        }
        const int ancho_aviso = ancho_de(FIRA, 20, "PULSA PARA CONTINUAR");
        EXPECT_TRUE(texto_en(440 - ancho_aviso / 2, 449, FIRA, 20, "PULSA PARA CONTINUAR", Color{180, 180, 180},
                             fondo));
        pulsar_tecla(SDLK_SPACE);
    };
    pantalla_resumen(7, 61999, 6000000, 42, 1000000);
    EXPECT_TRUE(visto);
    EXPECT_EQ(frames, 33);
}

TEST_F(ReglasPantallas, ResumenFundidoDe32FotogramasSobreElPanel) {
    // A corner of the panel that no text reaches, frame by frame: black under the
    // overlay at 255, 247, … 7, then the panel itself.
    const Color panel = bajo_capa(NEGRO, Color{20, 20, 20, 180});
    std::vector<Color> visto, esperado;
    for (int f = 1; f <= 36; ++f) esperado.push_back(f <= 32 ? bajo_velo(panel, NEGRO, 255 - 8 * (f - 1)) : panel);
    al_voltear = [&](int f) {
        visto.push_back(en(136, 106));
        if (f == 36) pulsar_tecla(SDLK_a);
    };
    pantalla_resumen(1, 0, 0, 0, 0);
    EXPECT_EQ(visto, esperado);
    EXPECT_EQ(esperado.front(), (Color{0, 0, 0, 255}));
}

// ---------------------------------------------------------------- game over

TEST_F(ReglasPantallas, GameOverOscureceCadaPasadaConAlfa180) {
    RelojFalso reloj(5000);
    const Color inicial{200, 120, 255};
    rellenar(G.screen, inicial);
    std::vector<Color> visto, esperado;
    Color c{inicial.r, inicial.g, inicial.b, 255};
    for (int f = 1; f <= 25; ++f) esperado.push_back(c = bajo_capa(c, Color{0, 0, 0, 180}));
    al_voltear = [&](int) {
        visto.push_back(en(5, 5));
        reloj.avanzar(100);
    };
    EXPECT_EQ(pantalla_game_over(), RESULTADO_MENU);
    EXPECT_EQ(visto, esperado);
    // The red text centred on the display over the darkened rest.
    const int w = ancho_de("FiraMono-regular.ttf", 72, "GAME OVER");
    Fuente f = abrir_fuente("FiraMono-regular.ttf", 72);
    const int h = render_texto(f.get(), "GAME OVER", AMARILLO)->h;
    EXPECT_TRUE(texto_en(440 - w / 2, 288 - h / 2, "FiraMono-regular.ttf", 72, "GAME OVER", Color{255, 0, 0},
                         [&](int, int) { return esperado.back(); }));
}

// ---------------------------------------------------------------- highlights

TEST_F(ReglasPantallas, PausaResaltaEnAmarilloYElRestoEnGris) {
    // Entries at y 278 and 318, centred on x 440; the highlighted one yellow, the
    // other (220, 220, 220), frame by frame as Down moves the highlight round.
    Fuente f = abrir_fuente("FiraMono-regular.ttf", 26);
    const int alto = TTF_FontHeight(f.get());
    ASSERT_LE(alto, 40);
    const Color gris{220, 220, 220};
    std::vector<int> resaltada;
    al_voltear = [&](int n) {
        for (int i = 0; i < 2; ++i) {
            const SDL_Rect caja{240, 278 + 40 * i, 400, alto};
            const bool amarilla = hay_color(caja, AMARILLO);
            const bool gris_ = hay_color(caja, gris);
            EXPECT_NE(amarilla, gris_) << "frame " << n << " entry " << i;
            if (amarilla) resaltada.push_back(i);
        }
        pulsar_tecla(n < 3 ? SDLK_DOWN : SDLK_RETURN);
    };
    EXPECT_EQ(pausa(), RESULTADO_CONTINUAR);
    EXPECT_EQ(resaltada, (std::vector<int>{0, 1, 0}));
}

TEST_F(ReglasPantallas, InicialesResaltaLaLetraDelCursor) {
    // Letters at display x 350, 410 and 470, top 363: the one under the cursor in
    // yellow, the others (200, 200, 200).
    const Color gris{200, 200, 200};
    rellenar(G.screen, NEGRO);
    std::vector<int> cursor;
    const SDL_Keycode teclas[] = {SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT, SDLK_LEFT, SDLK_RETURN};
    al_voltear = [&](int n) {
        int amarillas = 0;
        for (int i = 0; i < 3; ++i) {
            const SDL_Rect caja{350 + 60 * i, 363, 50, 60};
            if (hay_color(caja, AMARILLO)) {
                cursor.push_back(i);
                ++amarillas;
            } else {
                EXPECT_TRUE(hay_color(caja, gris)) << "frame " << n << " letter " << i;
            }
        }
        EXPECT_EQ(amarillas, 1) << "frame " << n;
        pulsar_tecla(teclas[n - 1]);
    };
    EXPECT_EQ(pedir_iniciales(true), "AAA");
    EXPECT_EQ(cursor, (std::vector<int>{0, 1, 2, 0, 2}));
}

// ---------------------------------------------------------------- the table's row

TEST_F(ReglasPantallas, LaFilaGuardadaLlevaLasInicialesTecleadas) {
    // The end of a game with a top-ten score: the initials typed on the entry
    // screen, with the score, level and total time, make the table's new row;
    // the title screen then starts a solitario game.
    costuras().voltear = nullptr;
    RelojFalso reloj(1000, 1);
    G.TILE_SUELO_SURFACE = generar_tile_suelo();
    G.score = 5000;
    G.nivel = 4;
    G.tiempo_total_ms = 123000;
    GuionDeEventos guion;
    // The first key is pending when the entry opens and is discarded there.
    for (SDL_Keycode k : {SDLK_a, SDLK_UP, SDLK_RIGHT, SDLK_DOWN, SDLK_DOWN, SDLK_RIGHT, SDLK_RETURN, SDLK_RETURN})
        guion.tecla(k);
    EXPECT_TRUE(gestionar_resultado(RESULTADO_MENU));
    EXPECT_TRUE(guion.agotado());
    ASSERT_EQ(G.HIGHSCORES.size(), 1u);
    EXPECT_EQ(G.HIGHSCORES[0].iniciales, "BYA");
    EXPECT_EQ(G.HIGHSCORES[0].puntos, 5000);
    EXPECT_EQ(G.HIGHSCORES[0].nivel, 4);
    EXPECT_EQ(G.HIGHSCORES[0].tiempo_total, 123000);
    Mix_HaltMusic();
}

// ---------------------------------------------------------------- splash

class ReglasSplash : public ReglasPantallas {
protected:
    void SetUp() override {
        ReglasPantallas::SetUp();
        if (!std::filesystem::exists(resource_path("logotipo.png"))) GTEST_SKIP() << "no logotipo.png yet";
    }
    RelojFalso reloj{20000};
    OidoDePrueba oido;
};

TEST_F(ReglasSplash, ElDestelloSuenaUnaVezEnElPrimerFotogramaPasados160Ms) {
    std::vector<int64_t> momentos;  // elapsed time of each frame shown
    al_voltear = [&](int) { momentos.push_back(reloj.ahora() - 20000); };
    splash_screen();
    ASSERT_EQ(oido.toques().size(), 1u);
    const OidoDePrueba::Toque& t = oido.toques()[0];
    EXPECT_EQ(t.bucles, 0);
    EXPECT_EQ(t.frames, 6615u);  // the 0.15 s blink
    const int64_t cuando = t.ms - 20000;
    int64_t primero = -1;
    for (int64_t m : momentos)
        if (m > 160) {
            primero = m;
            break;
        }
    EXPECT_EQ(cuando, primero);
    EXPECT_GT(cuando, 160);
    EXPECT_LT(cuando, 800);
}

TEST_F(ReglasSplash, FundidoYFotoFijaSobreElFondo) {
    // Away from the logo and the text, the corner shows the blue background alone
    // from 800 ms, and the black layer at its alpha from 1501 ms.
    const Color azul{0, 80, 200, 255};
    std::vector<std::pair<int64_t, Color>> visto, esperado;
    al_voltear = [&](int) {
        const int64_t ahora = reloj.ahora() - 20000;
        if (ahora < 800) return;
        visto.push_back({ahora, en(5, 5)});
        const int alfa = ahora <= 1500 ? -1 : std::min(255, static_cast<int>((ahora - 1500) / 400.0 * 255));
        esperado.push_back({ahora, alfa < 0 ? azul : bajo_velo(azul, NEGRO, alfa)});
    };
    splash_screen();
    ASSERT_GT(visto.size(), 50u);
    EXPECT_EQ(visto, esperado);
}

TEST_F(ReglasSplash, LaBandaEmpiezaEnAlfa180YSeDesvaneceHaciaLaDerecha) {
    // Row 50 lies above the logo. The band's first line is centred, at that row,
    // on x = offset − 200 + (576 + 200 − 50) × 1280 / 976, and each 4 px to the
    // right a later line 4 alpha fainter covers it.
    const Color azul{0, 80, 200, 255};
    bool visto = false;
    al_voltear = [&](int) {
        const int64_t ahora = reloj.ahora() - 20000;
        if (visto || ahora < 200) return;
        visto = true;
        const int offset = static_cast<int>(ahora / 800.0 * (880 + 576) - 576);
        const double x0 = offset - 200 + (576 + 200 - 50) * 1280.0 / 976.0;
        int primero = -1;
        for (int x = 0; x < 880 && primero < 0; ++x)
            if (en(x, 50) != azul) primero = x;
        EXPECT_NEAR(primero, x0 - 6.6, 2.5) << "at " << ahora << " ms";
        // The brightest pixel of the row is white at alpha 180 over the blue.
        Color mas{0, 0, 0, 255};
        for (int x = 0; x < 880; ++x)
            if (en(x, 50).r > mas.r) mas = en(x, 50);
        EXPECT_EQ(mas, bajo_capa(azul, Color{255, 255, 255, 180}));
        // Inside the band the red channel reads the alpha of the last line over it.
        for (int h : {20, 60, 100, 140}) {
            const int x = static_cast<int>(x0) + h;
            EXPECT_NEAR(en(x, 50).r, 180 - h - 7, 8) << "h " << h;
        }
        EXPECT_EQ(en(static_cast<int>(x0) + 200, 50), azul);  // the transparent right end
    };
    splash_screen();
    EXPECT_TRUE(visto);
}

}  // namespace
