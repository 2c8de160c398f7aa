// The rival's picture at any size: only the part of its glyph that meets the play
// field is made and drawn, with the very pixels of the whole glyph, so a grown
// rival costs bounded memory and time.
#include "actors/nemesis.h"
#include "platform/dibujo.h"
#include "render/cache.h"
#include "render/frame.h"
#include "render/nucleo.h"
#include "render/suelo.h"
#include "tests/entorno.h"

namespace {

// A background whose every pixel differs from its neighbours, so that any wrong
// alpha or misplaced pixel of a glyph shows.
Superficie fondo_rayado(int w, int h) {
    Superficie s = crear_superficie_opaca(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            poner_pixel(s.get(), x, y, Color{Uint8(x * 7 + y), Uint8(y * 5 + 3 * x), Uint8(x ^ y)});
    return s;
}

using GlifoDelRival = PruebaConEstado;

TEST_F(GlifoDelRival, MismosPixelesQueElGlifoEntero) {
    // Small glyphs, kept whole, and big ones, made for the visible part, drawn
    // centred inside, off a corner, and around the whole target; once with a clip
    // rectangle that only lets a band of the target be drawn.
    const struct { int radio, x, y; bool recorte; } casos[] = {
        {40, 100, 75, false},  {40, -10, 140, false}, {300, 100, 75, false}, {300, -250, -200, false},
        {300, 450, 75, false}, {700, 100, 75, false}, {700, 60, 820, false}, {300, 100, 75, true},
        {300, 1, 75, false}};  // the part's first column is the one just left of the centre
    for (const auto& c : casos) {
        Superficie hecho = fondo_rayado(200, 150);
        Superficie esperado = fondo_rayado(200, 150);
        const SDL_Rect banda{30, 20, 90, 60};
        if (c.recorte) {
            SDL_SetClipRect(hecho.get(), &banda);
            SDL_SetClipRect(esperado.get(), &banda);
        }
        dibujar_nucleo(hecho.get(), c.x, c.y, c.radio + 0.7);
        blit(glifo_nucleo_cacheado(c.radio), esperado.get(), c.x - c.radio, c.y - c.radio);
        EXPECT_TRUE(mismos_pixeles(hecho.get(), esperado.get())) << c.radio << " at " << c.x << ", " << c.y;
        soltar_cache_render();
    }
}

// A big rival over several frames, its part of the glyph kept from one frame to
// the next. Each frame draws it on a white 200 × 150 field and reads one pixel.
// In the row just below the centre, u pixels right of it (or u + 1 left), the
// smallest covering circle has radius u + 1, so the glyph's alpha there is
// a = 255·(u + 1)/R, cut down, and the white becomes 255·(255 − a)/256, cut down.
TEST_F(GlifoDelRival, UnRivalGrandeQueSeMueveDibujaSuPropiaParte) {
    const struct {
        const char* paso;
        int radio, x, y;  // the rival: radius and centre
        int px, py;       // the pixel read
        Uint8 gris;       // its grey
    } fotogramas[] = {
        // u = 59: a = 255·60/300 = 51, grey 255·204/256 = 203.
        {"first frame", 300, 100, 75, 159, 75, 203},
        // the same pixel 59 + 1 left of the centre
        {"same frame again", 300, 100, 75, 40, 75, 203},
        // moved at the same radius: u = 119, a = 102, grey 255·153/256 = 152
        {"moved, same radius", 300, 40, 75, 159, 75, 152},
        // grown by 60 and moved 60 down and right: its top-left corner, and so the
        // part that meets the field, stays where it was. u = 59, a = 255·60/360 =
        // 42, grey 255·213/256 = 212 (the radius-300 glyph there gave 141).
        {"grown, same part", 360, 100, 135, 159, 135, 212},
        // the rim in view: u = 299 is the last column (a = 255, black), the next is
        // past the glyph's square
        {"rim, last column", 300, -250, 75, 49, 75, 0},
        {"rim, next column", 300, -250, 75, 50, 75, 255},
        {"back where it began", 300, 100, 75, 159, 75, 203},
    };
    soltar_cache_render();
    Superficie campo = crear_superficie_opaca(200, 150);
    for (const auto& f : fotogramas) {
        rellenar(campo.get(), Color{255, 255, 255});
        dibujar_nucleo(campo.get(), f.x, f.y, f.radio);
        EXPECT_EQ(leer_pixel(campo.get(), f.px, f.py), (Color{f.gris, f.gris, f.gris})) << f.paso;
    }
    soltar_cache_render();
}

TEST_F(GlifoDelRival, UnRivalDe2000PxQueCreceCabeEnMemoria) {
    // Level 61 and on, a rival grows 2 px per object: a new whole radius in every
    // frame. Over 30 frames the glyph pictures held at once stay within two play
    // fields (the part drawn, and the next while it is made) and the few small
    // glyphs of the player's hole.
    preparar_pantalla_de_prueba();
    G.TILE_SUELO_SURFACE = generar_tile_suelo();
    G.modo_juego = MODO_ARCADE;
    G.nivel = 65;
    G.zoom_activo = false;
    G.zoom_factor = 1.0;
    G.nemesis = std::make_unique<Nemesis>(G.hpx + 300, G.hpy - 100, 2000);
    soltar_cache_render();
    reiniciar_pico_glifos();
    for (int k = 0; k < 30; ++k) {
        dibujar();
        G.nemesis->radio += 2;
    }
    const size_t campo = size_t{GAME_W} * GAME_H * 4;
    EXPECT_LE(pico_bytes_glifos(), 2 * campo + 512 * 1024);
    EXPECT_GT(pico_bytes_glifos(), 0u);
    soltar_cache_render();
    EXPECT_EQ(bytes_glifos_cacheados(), 0u);
}

}  // namespace
