// The drawing primitives against hand-computed pixel masks: which pixels each shape
// covers, that it writes instead of blending, and that it never reaches past the
// clip, whatever the coordinates.
#include "platform/dibujo.h"

#include "core/aritmetica.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// The ink has alpha 255, so the same expected masks hold on the opaque surface, which reads every
// pixel back with alpha 255.
constexpr Color TINTA{10, 200, 30, 255};
// The background differs from the ink, so a refilled pixel shows as '.' in a mask. Being opaque,
// it reads back unchanged on both surface kinds, which lets the clip test compare the ring against
// it exactly.
constexpr Color FONDO{1, 2, 3, 255};

// One string per row, '#' where the pixel holds `c`, '.' elsewhere.
std::vector<std::string> mascara(SDL_Surface* s, Color c = TINTA) {
    // Each row is built from x = 0 to w − 1, so row y, column x of the result is pixel (x, y).
    // Only an exact match with `c` counts, so a blended or near colour shows as '.'.
    std::vector<std::string> filas;
    for (int y = 0; y < s->h; ++y) {
        std::string fila;
        // The comparison is exact on all four channels, so a primitive that blended instead of
        // writing would leave '.' where the expected mask has '#'.
        for (int x = 0; x < s->w; ++x) fila += leer_pixel(s, x, y) == c ? '#' : '.';
        filas.push_back(fila);
    }
    return filas;
}

// The two layouts every primitive must handle: a picture with alpha, an opaque surface.
std::vector<Superficie> dos_lienzos(int w, int h) {
    // The alpha surface comes first and the opaque one second. The failure message prints each
    // surface's pixel format, so a mismatch names which layout broke.
    std::vector<Superficie> v;
    v.push_back(crear_superficie_alfa(w, h));
    v.push_back(crear_superficie_opaca(w, h));
    return v;
}

using Dibujo = std::function<void(SDL_Surface*)>;

// One row of the table: a case name that also becomes the test name, the canvas size, the drawing
// to run, and the expected mask, one string per row.
struct CasoMascara {
    const char* nombre;
    int w, h;
    Dibujo dibujar;
    std::vector<std::string> esperada;
};

// gtest calls this overload when it prints a parameter, so failure output shows the case name
// rather than a byte dump of a struct holding a std::function.
void PrintTo(const CasoMascara& c, std::ostream* os) { *os << c.nombre; }

// The fixture is empty; it exists only so that TEST_P can take a CasoMascara per instance.
class MascaraDePrimitiva : public ::testing::TestWithParam<CasoMascara> {};

TEST_P(MascaraDePrimitiva, CubreExactamenteLosPixelesEsperados) {
    const CasoMascara& caso = GetParam();
    // Each case draws on a freshly made surface of each kind. The drawing is not preceded by a
    // fill, so the fresh content only has to differ from the ink.
    for (const Superficie& s : dos_lienzos(caso.w, caso.h)) {
        caso.dibujar(s.get());
        EXPECT_EQ(mascara(s.get()), caso.esperada)
            << caso.nombre << " on " << SDL_GetPixelFormatName(s->format->format);
    }
}

const CasoMascara CASOS_MASCARA[] = {
    // Circles: pixel centres within r of the whole centre point, 2r x 2r.
    {"circulo_r1", 4, 4, [](SDL_Surface* s) { circulo_relleno(s, 2, 2, 1, TINTA); },
     {"....", ".##.", ".##.", "...."}},
    {"circulo_r2", 6, 6, [](SDL_Surface* s) { circulo_relleno(s, 3, 3, 2, TINTA); },
     {"......", "..##..", ".####.", ".####.", "..##..", "......"}},
    {"circulo_r3", 6, 6, [](SDL_Surface* s) { circulo_relleno(s, 3, 3, 3, TINTA); },
     {".####.", "######", "######", "######", "######", ".####."}},
    {"circulo_real_cortado_hacia_cero", 6, 6,
     [](SDL_Surface* s) { circulo_relleno(s, 3.99, 3.7, 2.9, TINTA); },
     {"......", "..##..", ".####.", ".####.", "..##..", "......"}},
    {"circulo_radio_cero_no_dibuja", 4, 4, [](SDL_Surface* s) { circulo_relleno(s, 2, 2, 0.9, TINTA); },
     {"....", "....", "....", "...."}},
    {"circulo_centro_negativo", 4, 4, [](SDL_Surface* s) { circulo_relleno(s, -1.5, -1.5, 3, TINTA); },
     {"##..", "#...", "....", "...."}},
    {"aro_r3_ancho1", 6, 6, [](SDL_Surface* s) { circulo(s, 3, 3, 3, TINTA, 1); },
     {".####.", "##..##", "#....#", "#....#", "##..##", ".####."}},
    {"aro_ancho_mayor_que_radio_es_disco", 6, 6, [](SDL_Surface* s) { circulo(s, 3, 3, 3, TINTA, 5); },
     {".####.", "######", "######", "######", "######", ".####."}},
    {"aro_ancho0_es_disco", 6, 6, [](SDL_Surface* s) { circulo(s, 3, 3, 2, TINTA, 0); },
     {"......", "..##..", ".####.", ".####.", "..##..", "......"}},

    // Polygons: pixel centres inside; top and left edges in, bottom and right out.
    {"cuadrado", 8, 8,
     [](SDL_Surface* s) { poligono_relleno(s, {{2, 2}, {6, 2}, {6, 6}, {2, 6}}, TINTA); },
     {"........", "........", "..####..", "..####..", "..####..", "..####..", "........", "........"}},
    {"triangulo", 8, 8,
     [](SDL_Surface* s) { poligono_relleno(s, {{0, 0}, {8, 0}, {0, 8}}, TINTA); },
     {"#######.", "######..", "#####...", "####....", "###.....", "##......", "#.......", "........"}},
    {"triangulo_vertices_cortados_hacia_cero", 8, 8,
     [](SDL_Surface* s) { poligono_relleno(s, {{0.9, 0.99}, {8.7, 0.2}, {0.5, 8.99}}, TINTA); },
     {"#######.", "######..", "#####...", "####....", "###.....", "##......", "#.......", "........"}},
    {"cuadrado_real_sin_cortar", 6, 6,
     [](SDL_Surface* s) { poligono_relleno_real(s, {{1.6, 1.6}, {4.4, 1.6}, {4.4, 4.4}, {1.6, 4.4}}, TINTA); },
     {"......", "......", "..##..", "..##..", "......", "......"}},
    {"cuadrado_real_cortado", 6, 6,
     [](SDL_Surface* s) { poligono_relleno(s, {{1.6, 1.6}, {4.4, 1.6}, {4.4, 4.4}, {1.6, 4.4}}, TINTA); },
     {"......", ".###..", ".###..", ".###..", "......", "......"}},
    {"rombo_sentido_contrario", 6, 6,
     [](SDL_Surface* s) { poligono_relleno(s, {{3, 0}, {0, 3}, {3, 6}, {6, 3}}, TINTA); },
     // Tips on pixel corners: each row's run is half-open, so it leans left.
     {"..#...", ".###..", "#####.", "#####.", ".###..", "..#..."}},
    {"doble_vuelta_regla_no_cero", 6, 6,
     // A square walked round twice winds twice: still filled (even-odd would empty it).
     [](SDL_Surface* s) {
         // Eight vertices trace the same four corners twice, so every inside point has winding
         // number 2. An even-odd count would treat it as outside.
         poligono_relleno(s, {{1, 1}, {5, 1}, {5, 5}, {1, 5}, {1, 1}, {5, 1}, {5, 5}, {1, 5}}, TINTA);
     },
     {"......", ".####.", ".####.", ".####.", ".####.", "......"}},
    {"poligono_de_dos_vertices_no_dibuja", 4, 4,
     [](SDL_Surface* s) { poligono_relleno(s, {{0, 0}, {4, 4}}, TINTA); },
     {"....", "....", "....", "...."}},

    // Lines.
    {"linea_fina_bresenham", 5, 3, [](SDL_Surface* s) { linea(s, {0, 0}, {4, 2}, TINTA); },
     {"#....", ".##..", "...##"}},
    {"linea_fina_vertical_con_extremos", 3, 5, [](SDL_Surface* s) { linea(s, {1.9, 0.5}, {1.2, 3.7}, TINTA); },
     {".#.", ".#.", ".#.", ".#.", "..."}},
    {"linea_fina_un_punto", 3, 3, [](SDL_Surface* s) { linea(s, {1, 1}, {1, 1}, TINTA); },
     {"...", ".#.", "..."}},
    {"linea_ancha_horizontal_en_borde", 10, 4, [](SDL_Surface* s) { linea(s, {2, 2}, {8, 2}, TINTA, 2); },
     {"..........", "..######..", "..######..", ".........."}},
    // Through pixel centres the band's edges fall on centres: the extra row goes up.
    {"linea_ancha_horizontal_por_centros", 10, 4,
     [](SDL_Surface* s) { linea(s, {8.5, 2.5}, {2.5, 2.5}, TINTA, 2); },
     {"..........", "..######..", "..######..", ".........."}},
    {"linea_ancha_vertical_por_centros", 4, 6,
     // ... and for a vertical line the extra column goes left.
     [](SDL_Surface* s) { linea(s, {2.5, 1.0}, {2.5, 5.0}, TINTA, 2); },
     {"....", ".##.", ".##.", ".##.", ".##.", "...."}},
    {"linea_ancha_diagonal", 5, 5, [](SDL_Surface* s) { linea(s, {0, 0}, {5, 5}, TINTA, 2); },
     {"##...", "###..", ".###.", "..###", "...##"}},
    {"linea_ancha_3", 6, 5, [](SDL_Surface* s) { linea(s, {0, 2.5}, {6, 2.5}, TINTA, 3); },
     {"......", "######", "######", "######", "......"}},
    {"linea_ancha_de_largo_cero_no_dibuja", 4, 4, [](SDL_Surface* s) { linea(s, {2, 2}, {2, 2}, TINTA, 2); },
     {"....", "....", "....", "...."}},
    {"linea_ancho_cero_no_dibuja", 4, 4, [](SDL_Surface* s) { linea(s, {0, 0}, {3, 3}, TINTA, 0); },
     {"....", "....", "....", "...."}},

    // Rectangles.
    {"rectangulo_relleno", 6, 5, [](SDL_Surface* s) { rectangulo(s, {1, 1, 4, 3}, TINTA); },
     {"......", ".####.", ".####.", ".####.", "......"}},
    {"rellenar_rect", 6, 5, [](SDL_Surface* s) { rellenar_rect(s, {-2, 3, 4, 9}, TINTA); },
     {"......", "......", "......", "##....", "##...."}},
    {"rectangulo_vacio_no_dibuja", 3, 3, [](SDL_Surface* s) { rectangulo(s, {1, 1, 0, 3}, TINTA); },
     {"...", "...", "..."}},
    {"rectangulo_borde_1", 5, 4, [](SDL_Surface* s) { rectangulo(s, {0, 0, 5, 4}, TINTA, 1); },
     {"#####", "#...#", "#...#", "#####"}},
    {"rectangulo_borde_mas_ancho_que_medio_lado_es_relleno", 5, 4,
     [](SDL_Surface* s) { rectangulo(s, {0, 0, 5, 4}, TINTA, 2); },
     {"#####", "#####", "#####", "#####"}},
    {"rectangulo_esquinas_r2", 8, 6, [](SDL_Surface* s) { rectangulo(s, {0, 0, 8, 6}, TINTA, 0, 2); },
     {".######.", "########", "########", "########", "########", ".######."}},
    {"rectangulo_esquinas_r4", 10, 6, [](SDL_Surface* s) { rectangulo(s, {0, 0, 10, 6}, TINTA, 0, 4); },
     // The radius is capped at half the shorter side (3 here).
     {".########.", "##########", "##########", "##########", "##########", ".########."}},
    {"rectangulo_redondeado_con_borde", 10, 10,
     [](SDL_Surface* s) { rectangulo(s, {0, 0, 10, 10}, TINTA, 2, 4); },
     {"..######..", ".########.", "###....###", "##......##", "##......##", "##......##",
      "##......##", "###....###", ".########.", "..######.."}},
};

// The case name becomes the test-name suffix. gtest accepts only letters, digits and underscores
// there, and each name must be unique, which every nombre in the table keeps.
std::string nombre_de_caso(const ::testing::TestParamInfo<CasoMascara>& caso) { return caso.param.nombre; }

// Each entry of CASOS_MASCARA becomes one instance, named
// Plataforma/MascaraDePrimitiva.CubreExactamenteLosPixelesEsperados/<nombre>.
INSTANTIATE_TEST_SUITE_P(Plataforma, MascaraDePrimitiva, ::testing::ValuesIn(CASOS_MASCARA), nombre_de_caso);

// Translucent colours written over an opaque red field must read back exactly as given, alpha
// included, proving the primitives overwrite rather than composite.
TEST(PlataformaDibujo, EscribeColorYAlfaSinMezclar) {
    Superficie alfa = crear_superficie_alfa(4, 4);
    rellenar(alfa.get(), Color{255, 0, 0, 255});
    const Color traslucido{0, 0, 255, 100};
    // The r = 1 disc at (2, 2) covers pixels (1..2, 1..2), so (1, 1) takes the new colour and the
    // corner (0, 0) keeps the red.
    circulo_relleno(alfa.get(), 2, 2, 1, traslucido);
    EXPECT_EQ(leer_pixel(alfa.get(), 1, 1), traslucido);
    EXPECT_EQ(leer_pixel(alfa.get(), 0, 0), (Color{255, 0, 0, 255}));
    // A band from y = 0 to y = 1 covers row 0 only. Its alpha of 0 is still stored, as the next
    // line checks, instead of leaving the pixel untouched.
    poligono_relleno(alfa.get(), {{0, 0}, {4, 0}, {4, 1}, {0, 1}}, Color{9, 9, 9, 0});
    EXPECT_EQ(leer_pixel(alfa.get(), 3, 0), (Color{9, 9, 9, 0}));

    // An opaque surface takes the colour opaque and reads alpha 255.
    Superficie opaca = crear_superficie_opaca(4, 4);
    rellenar(opaca.get(), Color{255, 0, 0, 255});
    // On the opaque surface the blue's rgb is stored unchanged while the alpha is dropped, so the
    // pixel is not a mix of red and blue.
    circulo_relleno(opaca.get(), 2, 2, 1, traslucido);
    EXPECT_EQ(leer_pixel(opaca.get(), 1, 1), (Color{0, 0, 255, 255}));
}

// Covers single-pixel writes and reads, including out-of-range coordinates and formats other than
// the two canvases the helpers create.
TEST(PlataformaDibujo, PonerYLeerPixel) {
    Superficie s = crear_superficie_alfa(3, 2);
    poner_pixel(s.get(), 2, 1, Color{7, 8, 9, 10});
    EXPECT_EQ(leer_pixel(s.get(), 2, 1), (Color{7, 8, 9, 10}));
    // The fresh alpha surface reads all zeros, so a pixel that was never written differs from both
    // test colours.
    EXPECT_EQ(leer_pixel(s.get(), 0, 0), (Color{0, 0, 0, 0}));
    // x = 3 is one past the last column of a width-3 surface.
    poner_pixel(s.get(), 3, 1, TINTA);   // outside: nothing happens
    poner_pixel(s.get(), -1, 0, TINTA);
    // Reads outside the surface also give all zeros, the same as an untouched pixel of the alpha
    // surface.
    EXPECT_EQ(leer_pixel(s.get(), 3, 1), (Color{0, 0, 0, 0}));  // outside reads nothing
    EXPECT_EQ(leer_pixel(s.get(), -1, -1), (Color{0, 0, 0, 0}));
    EXPECT_EQ(mascara(s.get()), (std::vector<std::string>{"...", "..."}));

    // Surfaces of other depths read and write through their own format.
    Superficie s16(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 16, SDL_PIXELFORMAT_RGB565));
    // The check stops here if SDL could not create the surface, so the later lines never see a
    // null surface.
    ASSERT_TRUE(s16);
    poner_pixel(s16.get(), 1, 0, Color{255, 255, 255, 255});
    EXPECT_EQ(leer_pixel(s16.get(), 1, 0), (Color{255, 255, 255, 255}));
    EXPECT_EQ(leer_pixel(s16.get(), 0, 0), (Color{0, 0, 0, 255}));
    // In the 24-bit format each pixel takes three bytes with no padding, so width 2 covers six
    // bytes of a row.
    Superficie s24(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 24, SDL_PIXELFORMAT_RGB24));
    ASSERT_TRUE(s24);
    // A 2×1 rectangle at y = 1 fills only the bottom row, which the next two lines check at (1, 1)
    // and (1, 0).
    rectangulo(s24.get(), {0, 1, 2, 1}, Color{10, 20, 30, 255});
    EXPECT_EQ(leer_pixel(s24.get(), 1, 1), (Color{10, 20, 30, 255}));
    EXPECT_EQ(leer_pixel(s24.get(), 1, 0), (Color{0, 0, 0, 255}));
}

// Every primitive, thrown at a 12 x 12 surface whose clip is the middle 4 x 4,
// with coordinates far off, huge, negative or not finite: the ring of pixels
// around the clip must keep its colour.
TEST(PlataformaDibujo, NadaSaleDelRecorte) {
    // These non-finite values feed the *_nan and *_no_finito drawings below.
    constexpr double NAN_ = std::numeric_limits<double>::quiet_NaN();
    constexpr double INF = std::numeric_limits<double>::infinity();
    // Each named drawing runs on both canvases after they are refilled and clipped. Only the ring
    // outside the clip is checked, so what lands inside is not compared.
    const std::vector<std::pair<const char*, Dibujo>> dibujos = {
        {"circulo_enorme", [](SDL_Surface* s) { circulo_relleno(s, 6, 6, 1e7, TINTA); }},
        {"circulo_radio_casi_limite", [](SDL_Surface* s) { circulo_relleno(s, 6, 6, (1 << 28) - 1, TINTA); }},
        {"circulo_lejano", [](SDL_Surface* s) { circulo_relleno(s, -1e9, 1e9, 1e9, TINTA); }},
        {"circulo_nan", [](SDL_Surface* s) { circulo_relleno(s, NAN_, 6, 50, TINTA); }},
        {"aro_enorme", [](SDL_Surface* s) { circulo(s, 6, 6, 1e6, TINTA, 3); }},
        {"poligono_enorme", [](SDL_Surface* s) {
             poligono_relleno(s, {{-1e7, -1e7}, {1e7, -1e7}, {1e7, 1e7}, {-1e7, 1e7}}, TINTA);
         }},
        {"poligono_real_limite", [](SDL_Surface* s) {
             // Vertices in the hundreds of millions go through the real-valued polygon fill. The
             // test only requires that nothing lands outside the clip.
             poligono_relleno_real(s, {{-2.6e8, -2.6e8}, {2.6e8, 0}, {0, 2.6e8}}, TINTA);
         }},
        {"poligono_real_no_finito", [](SDL_Surface* s) {
             poligono_relleno_real(s, {{NAN_, 0}, {INF, 5}, {6, -INF}, {6, 6}}, TINTA);
         }},
        {"linea_fina_enorme", [](SDL_Surface* s) { linea(s, {-1e12, -1e12}, {1e12, 1e12}, TINTA); }},
        {"linea_fina_casi_limite", [](SDL_Surface* s) { linea(s, {-2.6e8, 6}, {2.6e8, 7}, TINTA); }},
        {"linea_fina_nan", [](SDL_Surface* s) { linea(s, {NAN_, 3}, {6, NAN_}, TINTA); }},
        {"linea_ancha_enorme", [](SDL_Surface* s) { linea(s, {-1e12, 6}, {1e12, 6}, TINTA, 40); }},
        {"linea_ancha_casi_limite", [](SDL_Surface* s) { linea(s, {-2.6e8, 6}, {2.6e8, 7.5}, TINTA, 9); }},
        {"linea_ancha_nan", [](SDL_Surface* s) { linea(s, {NAN_, 3}, {6, 6}, TINTA, 2); }},
        {"rect_extremos", [](SDL_Surface* s) { rectangulo(s, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, TINTA); }},
        {"rect_desde_el_maximo", [](SDL_Surface* s) { rectangulo(s, {INT_MAX, 0, INT_MAX, 10}, TINTA); }},
        {"rect_todo", [](SDL_Surface* s) { rellenar_rect(s, {-100, -100, INT_MAX, INT_MAX}, TINTA); }},
        {"rect_redondeado_enorme", [](SDL_Surface* s) {
             // x + w = −1000000 + 2000012 = 1000012, so the rectangle spans the whole 12×12
             // surface with about a million pixels to spare on each side, while its border and
             // radius are huge as well.
             rectangulo(s, {-1000000, -1000000, 2000012, 2000012}, TINTA, 999999, INT_MAX);
         }},
        {"rellenar", [](SDL_Surface* s) { rellenar(s, TINTA); }},
        {"pixeles", [](SDL_Surface* s) {
             for (int y = -20; y < 20; ++y)
                 for (int x = -20; x < 20; ++x) poner_pixel(s, x, y, TINTA);
             // An extreme pair of coordinates, far outside any surface, on top of the −20..19
             // sweep.
             poner_pixel(s, INT_MIN, INT_MAX, TINTA);
         }},
    };
    for (const auto& [nombre, dibujar] : dibujos) {
        for (const Superficie& s : dos_lienzos(12, 12)) {
            // The fill runs before the clip is set, so the whole surface, ring included, starts as
            // FONDO. The "rellenar" case expects a fill to stay inside the clip, so filling after
            // setting the clip would leave the ring unset.
            rellenar(s.get(), FONDO);
            // The clip covers pixels 4..7 on each axis, leaving a four-pixel ring: 144 − 16 = 128
            // pixels to check.
            const SDL_Rect recorte{4, 4, 4, 4};
            SDL_SetClipRect(s.get(), &recorte);
            dibujar(s.get());
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 12; ++x) {
                    SDL_Point p{x, y};
                    // Pixels inside the clip may hold anything. ASSERT_EQ stops at the first stray
                    // pixel instead of reporting up to 128 per surface.
                    if (!SDL_PointInRect(&p, &recorte)) {
                        ASSERT_EQ(leer_pixel(s.get(), x, y), FONDO) << nombre << " at " << x << "," << y;
                    }
                }
        }
    }
}

// Shapes that reach far over the edges still cover what lies inside.
TEST(PlataformaDibujo, FormasQueDesbordanCubrenLoVisible) {
    Superficie s = crear_superficie_alfa(4, 4);
    // y = 1.5 passes through the pixel centres of row 1, so the whole visible part of that row is
    // covered.
    linea(s.get(), {-1e6, 1.5}, {1e6, 1.5}, TINTA);
    EXPECT_EQ(mascara(s.get()), (std::vector<std::string>{"....", "####", "....", "...."}));
    rellenar(s.get(), FONDO);
    // The line is drawn from the far end back, so its direction does not change the covered
    // pixels: the main diagonal.
    linea(s.get(), {1e6, 1e6}, {-1e6, -1e6}, TINTA);
    EXPECT_EQ(mascara(s.get()), (std::vector<std::string>{"#...", ".#..", "..#.", "...#"}));
    rellenar(s.get(), FONDO);
    // A radius of 1e5 contains every pixel centre of the 4×4 surface, so the visible part is
    // filled completely.
    circulo_relleno(s.get(), 2, 2, 1e5, TINTA);
    EXPECT_EQ(mascara(s.get()), (std::vector<std::string>{"####", "####", "####", "####"}));
    rellenar(s.get(), FONDO);
    // A width-2 band centred on x = 2 runs from x = 1 to x = 3 and covers columns 1 and 2.
    linea(s.get(), {2, -1e7}, {2, 1e7}, TINTA, 2);
    EXPECT_EQ(mascara(s.get()), (std::vector<std::string>{".##.", ".##.", ".##.", ".##."}));
}

TEST(PlataformaDibujo, RectanguloDeRealesCortaCadaValorHaciaCero) {
    // Each value is cut toward zero, not floored: −6.6 gives −6 (floor would give −7), and 2.999
    // gives 2.
    const SDL_Rect r = rect_real(-6.6, 7.96, 3.5, 2.999);
    EXPECT_EQ((std::array{r.x, r.y, r.w, r.h}), (std::array{-6, 7, 3, 2}));
    // NaN and 1e300 have no int value, so both coordinates come back as FUERA_DE_SUPERFICIE.
    const SDL_Rect fuera = rect_real(std::nan(""), 1e300, 4, 4);
    EXPECT_EQ(fuera.x, FUERA_DE_SUPERFICIE);
    EXPECT_EQ(fuera.y, FUERA_DE_SUPERFICIE);
}

// One blend case: the source colour, the source surface's alpha modulation, the destination colour
// and kind, and the expected pixel.
struct CasoMezcla {
    const char* nombre;
    Color fuente;
    Uint8 alfa_superficie;
    Color destino;
    bool destino_con_alfa;
    Color esperado;
};

// Blending is SDL's: rgb = src·a + dst·(1 − a), alpha = a + dst_alpha·(1 − a),
// with a the pixel alpha times the surface alpha. SDL's fast paths divide by 256
// instead of 255 (an opaque target under half alpha comes out 253): ±2.
TEST(PlataformaDibujo, BlitMezclaPorAlfa) {
    // Worked example, mitad_sobre_opaco: a = 128/255 ≈ 0.502, so r = 255·0.502 ≈ 128 and b =
    // 255·0.498 ≈ 127. For alfa_de_pixel_y_superficie, a = (128/255)·(128/255) ≈ 0.252, so each
    // channel is 255·0.252 ≈ 64.
    const CasoMezcla casos[] = {
        {"mitad_sobre_opaco", {255, 0, 0, 128}, 255, {0, 0, 255, 255}, false, {128, 0, 127, 255}},
        {"mitad_sobre_alfa_opaco", {255, 0, 0, 128}, 255, {0, 0, 255, 255}, true, {128, 0, 127, 255}},
        {"mitad_sobre_transparente", {200, 100, 0, 128}, 255, {0, 0, 0, 0}, true, {100, 50, 0, 128}},
        {"opaco_tapa", {10, 20, 30, 255}, 255, {200, 200, 200, 255}, true, {10, 20, 30, 255}},
        {"transparente_no_cambia", {10, 20, 30, 0}, 255, {200, 100, 50, 77}, true, {200, 100, 50, 77}},
        {"alfa_de_superficie", {255, 255, 255, 255}, 64, {0, 0, 0, 255}, false, {64, 64, 64, 255}},
        {"alfa_de_pixel_y_superficie", {255, 255, 255, 128}, 128, {0, 0, 0, 255}, false, {64, 64, 64, 255}},
    };
    for (const CasoMezcla& c : casos) {
        Superficie src = crear_superficie_alfa(2, 2);
        rellenar(src.get(), c.fuente);
        // SDL multiplies this surface alpha into each pixel's alpha during a blit; 255 leaves the
        // pixel alpha as it is.
        SDL_SetSurfaceAlphaMod(src.get(), c.alfa_superficie);
        // The 3×3 destination leaves a border of pixels that the 2×2 source cannot reach.
        Superficie dst = c.destino_con_alfa ? crear_superficie_alfa(3, 3) : crear_superficie_opaca(3, 3);
        rellenar(dst.get(), c.destino);
        // The source placed at (1, 1) covers pixels 1..2 on each axis, so (2, 2) is blended and
        // (0, 0) must keep the destination colour.
        blit(src.get(), dst.get(), 1, 1);
        const Color r = leer_pixel(dst.get(), 2, 2);
        EXPECT_NEAR(r.r, c.esperado.r, 2) << c.nombre;
        EXPECT_NEAR(r.g, c.esperado.g, 2) << c.nombre;
        EXPECT_NEAR(r.b, c.esperado.b, 2) << c.nombre;
        EXPECT_NEAR(r.a, c.esperado.a, 2) << c.nombre;
        // An exact comparison: pixels outside the blit must not be touched at all.
        EXPECT_EQ(leer_pixel(dst.get(), 0, 0), c.destino) << c.nombre << ": outside the picture";
    }
}

// Blits placed partly or wholly off the destination must draw only the overlap and never write out
// of bounds.
TEST(PlataformaDibujo, BlitConPosicionNegativaOLejanaRecorta) {
    Superficie src = crear_superficie_alfa(3, 3);
    rellenar(src.get(), TINTA);
    Superficie dst = crear_superficie_opaca(4, 4);
    rellenar(dst.get(), FONDO);
    // The 3×3 source at (−2, −1) spans x −2..0 and y −1..1, so only column 0, rows 0 and 1, is
    // visible.
    blit(src.get(), dst.get(), -2, -1);
    EXPECT_EQ(mascara(dst.get()), (std::vector<std::string>{"#...", "#...", "....", "...."}));
    // These positions are wholly off the surface; at INT_MAX, adding the width would pass the int
    // range. The mask must stay as it was.
    blit(src.get(), dst.get(), INT_MAX, INT_MIN);
    blit(src.get(), dst.get(), INT_MIN, 0);
    blit(src.get(), dst.get(), 1 << 28, 0);
    EXPECT_EQ(mascara(dst.get()), (std::vector<std::string>{"#...", "#...", "....", "...."}));
}

}  // namespace
