// The holes' graded disc and the rival's jagged ring, drawn on small surfaces and
// probed pixel by pixel: the glyph's rim, centre and smallest size; a big glyph
// made only for the part that meets the target, with the very pixels of the whole
// glyph, so that a grown rival costs bounded memory and time; the ring's vertices
// every 6° and the straight chords between them.
#include "actors/nemesis.h"
#include "platform/dibujo.h"
#include "render/cache.h"
#include "render/frame.h"
#include "render/nucleo.h"
#include "render/suelo.h"
#include "tests/entorno.h"

#include <utility>

namespace {

constexpr Color BLANCO{255, 255, 255};
constexpr Color NEGRO{0, 0, 0};
constexpr Color ROJO{255, 50, 50};

// A background whose every pixel differs from its neighbours, so that any wrong
// alpha or misplaced pixel of a glyph shows.
Superficie fondo_rayado(int w, int h) {
    Superficie s = crear_superficie_opaca(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            poner_pixel(s.get(), x, y, Color{Uint8(x * 7 + y), Uint8(y * 5 + 3 * x), Uint8(x ^ y)});
    return s;
}

// ---------------------------------------------------------------- the glyph

using GlifoDelHoyo = PruebaConEstado;

TEST_F(GlifoDelHoyo, EsNegroEnElBordeYTransparenteHaciaElCentro) {
    Superficie blanco = lienzo(100, 100, BLANCO);
    dibujar_nucleo(blanco.get(), 50, 50, 10.9);  // R = 10: a 20 × 20 glyph at (40, 40)
    EXPECT_EQ(leer_pixel(blanco.get(), 40, 49), NEGRO) << "the rim is opaque";
    EXPECT_EQ(leer_pixel(blanco.get(), 59, 50), NEGRO);
    EXPECT_EQ(leer_pixel(blanco.get(), 40, 40), BLANCO) << "corners stay clear";
    EXPECT_EQ(leer_pixel(blanco.get(), 59, 59), BLANCO);
    EXPECT_EQ(leer_pixel(blanco.get(), 39, 50), BLANCO) << "nothing outside the box";
    // The four centre pixels take only the innermost circle, of alpha 255·1/10 =
    // 25.5, cut to 25: the white becomes 255·(255 − 25)/256 = 229.1, cut to 229.
    for (auto [x, y] : {std::pair{49, 49}, std::pair{50, 49}, std::pair{49, 50}, std::pair{50, 50}})
        EXPECT_EQ(leer_pixel(blanco.get(), x, y), (Color{229, 229, 229})) << x << ", " << y;
    // Opacity rises outward along a radius.
    int antes = 256;
    for (int x = 50; x < 60; ++x) {
        const int ahora = leer_pixel(blanco.get(), x, 50).r;
        EXPECT_LT(ahora, antes) << "x " << x;
        antes = ahora;
    }
}

TEST_F(GlifoDelHoyo, UnRadioPorDebajoDeUnoNoDibujaNada) {
    const Superficie intacta = lienzo(20, 20, ROJO);
    for (double radio : {0.99, 0.5, 0.0, -3.0, -1e300}) {
        Superficie s = lienzo(20, 20, ROJO);
        dibujar_nucleo(s.get(), 10, 10, radio);
        EXPECT_TRUE(mismos_pixeles(s.get(), intacta.get())) << "radius " << radio;
    }
}

// Radius 1 is the smallest glyph: one circle of full opacity (alpha 255·1/1), the
// 2 × 2 square about the centre, black; radius 1.9 is the same glyph.
TEST_F(GlifoDelHoyo, ElMasPequenoEsDeRadioUno) {
    for (double radio : {1.0, 1.9}) {
        Superficie s = lienzo(20, 20, ROJO);
        dibujar_nucleo(s.get(), 10, 10, radio);
        EXPECT_EQ(caja_de_color(s.get(), SDL_Rect{0, 0, 20, 20}, NEGRO), (SDL_Rect{9, 9, 2, 2})) << "radius " << radio;
        EXPECT_EQ(contar_color(s.get(), SDL_Rect{0, 0, 20, 20}, NEGRO), 4) << "radius " << radio;
        EXPECT_EQ(contar_color(s.get(), SDL_Rect{0, 0, 20, 20}, ROJO), 400 - 4) << "radius " << radio;
    }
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

// A glyph too big to keep whole (radius above 256) is made only for the part of its
// 2R square that meets the target, 4 bytes a pixel. On a 200 × 150 target, a
// radius-300 glyph whose 600 × 600 square starts at (50, 100) meets it in
// columns 50 to 199 and rows 100 to 149: 150 × 50 px; one whose square starts at
// (−500, −520) ends at (100, 80), and meets it in 100 × 80 px.
TEST_F(GlifoDelRival, SoloSeHaceLaParteQueTocaElDestino) {
    const struct { int x, y; size_t bytes; } casos[] = {
        {50 + 300, 100 + 300, size_t{150} * 50 * 4},
        {-500 + 300, -520 + 300, size_t{100} * 80 * 4},
    };
    for (const auto& c : casos) {
        soltar_cache_render();
        Superficie campo = crear_superficie_opaca(200, 150);
        dibujar_nucleo(campo.get(), c.x, c.y, 300);
        EXPECT_EQ(bytes_glifos_cacheados(), c.bytes) << "centre " << c.x << ", " << c.y;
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

// ---------------------------------------------------------------- the ring

using AnilloDelRival = PruebaConEstado;

TEST_F(AnilloDelRival, SinRuidoEsUnPoligonoRegularCerrado) {
    Superficie s = lienzo(200, 200, NEGRO);
    dibujar_radiacion(s.get(), 100, 100, 50, ROJO, 0);
    EXPECT_EQ(leer_pixel(s.get(), 149, 100), ROJO) << "first vertex at (x + radio, y)";
    EXPECT_EQ(leer_pixel(s.get(), 100, 149), ROJO) << "90° lies below the centre";
    // The vertex at 354° is (149.73, 94.77): only the closing segment back to
    // (150, 100) crosses row 97, its 2-px band there spanning x 148.87 to 150.87.
    EXPECT_EQ(leer_pixel(s.get(), 149, 97), ROJO) << "closing segment 354° -> 0°";
    EXPECT_EQ(leer_pixel(s.get(), 100, 100), NEGRO);
    EXPECT_EQ(leer_pixel(s.get(), 130, 100), NEGRO);
}

// On a ring of radius 2000 the chords of 6° sag 2000·(1 − cos 3°) = 2.74 px inside
// the circle, more than the 2-px line, so the red shows where the vertices are.
// Centred on (−1850, 20), the vertex at 0° is (150, 20), the one at 6° is
// (−1850 + 2000 cos 6°, 20 + 2000 sin 6°) = (139.04, 229.06), the one at 12°
// (106.30, 435.82). A row's red pixels are those whose centres (x + 0.5, y + 0.5)
// fall in the segment's band, 1 px either side of it:
// - row 20, at the vertex at 0°: the band spans x 148.97 to 150.98;
// - row 124, halfway down the chord: 143.52 to 145.52 (the circle there, 2 px
//   wide, would be 146.27 to 148.27);
// - row 229, just past the vertex at 6°, on the next chord: 137.96 to 139.99.
// Centred on (2010, 20), the ring shows its vertices at 180°, 174° and 168°, the
// mirror images of those across x = 80: the bands are 9.02 to 11.03, 14.48 to
// 16.48 and 20.01 to 22.04. Vertices every 3° or 5°, or a circle, would put row
// 124 or row 229 elsewhere; vertices that drift around the ring, row 20 of the
// second.
TEST_F(AnilloDelRival, GrandeSonCuerdasDeSeisGrados) {
    struct Fila { int fila, desde; };
    const struct { int centro_x; Fila filas[3]; } anillos[] = {
        {-1850, {{20, 149}, {124, 144}, {229, 138}}},
        {2010, {{20, 9}, {124, 14}, {229, 20}}},
    };
    for (const auto& a : anillos) {
        Superficie s = lienzo(160, 240, NEGRO);
        dibujar_radiacion(s.get(), a.centro_x, 20, 2000, ROJO, 0);
        for (const Fila& f : a.filas) {
            EXPECT_EQ(caja_de_color(s.get(), SDL_Rect{0, f.fila, 160, 1}, ROJO), (SDL_Rect{f.desde, f.fila, 2, 1}))
                << "centre x " << a.centro_x << ", row " << f.fila;
        }
    }
}

}  // namespace
