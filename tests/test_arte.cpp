// The objects' pictures: size, centre, layer order and colours of every shape
// recipe, probed pixel by pixel; the random shape and colour; the segway figure.
#include "art/objetos.h"
#include "art/segway.h"
#include "core/constantes.h"
#include "platform/dibujo.h"
#include "tests/entorno.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>
#include <set>
#include <vector>

namespace {

// A colour of the palette and the highlight it gives.
constexpr Color NARANJA{255, 128, 64, 255};
constexpr Color NARANJA_LUZ{255, 179, 89, 255};
constexpr Color SOMBRA{0, 0, 0, 60};
constexpr Color NEGRO{0, 0, 0, 255};
constexpr Color VACIO{0, 0, 0, 0};

enum class Capa { cuerpo, luz, sombra, negro, vacio };

Color color_de(Capa capa) {
    switch (capa) {
        case Capa::cuerpo: return NARANJA;
        case Capa::luz: return NARANJA_LUZ;
        case Capa::sombra: return SOMBRA;
        case Capa::negro: return NEGRO;
        case Capa::vacio: return VACIO;
    }
    return VACIO;
}

struct Sonda {
    int forma;
    double radio;
    int x, y;
    Capa capa;
};

// Probes at points where the recipe's geometry leaves no doubt which layer is
// on top (pixel centres well inside or outside every edge).
const std::vector<Sonda> SONDAS = {
    // Circle r 20: picture 60, centre (30, 30); highlight disc (22, 22) r 8;
    // shadow disc (33, 33) r 20 reaching past the body on the right and below.
    {FORMA_CIRCULO, 20, 30, 30, Capa::cuerpo},
    {FORMA_CIRCULO, 20, 22, 22, Capa::luz},
    {FORMA_CIRCULO, 20, 52, 33, Capa::sombra},
    {FORMA_CIRCULO, 20, 33, 52, Capa::sombra},
    {FORMA_CIRCULO, 20, 0, 0, Capa::vacio},
    {FORMA_CIRCULO, 20, 59, 59, Capa::vacio},
    // Circle r 8.4: picture 25, centre (12, 12), discs of radius 8 and 3, the
    // highlight centred at (8, 8).
    {FORMA_CIRCULO, 8.4, 12, 12, Capa::cuerpo},
    {FORMA_CIRCULO, 8.4, 8, 8, Capa::luz},
    {FORMA_CIRCULO, 8.4, 22, 15, Capa::sombra},
    {FORMA_CIRCULO, 8.4, 24, 24, Capa::vacio},
    // Square r 20: body (10, 10, 40, 40), shadow (13, 13, 40, 40), highlight
    // (16, 16, 18, 18), which covers the centre.
    {FORMA_CUADRADO, 20, 30, 30, Capa::luz},
    {FORMA_CUADRADO, 20, 16, 16, Capa::luz},
    {FORMA_CUADRADO, 20, 33, 33, Capa::luz},
    {FORMA_CUADRADO, 20, 34, 34, Capa::cuerpo},
    {FORMA_CUADRADO, 20, 10, 10, Capa::cuerpo},
    {FORMA_CUADRADO, 20, 49, 49, Capa::cuerpo},
    {FORMA_CUADRADO, 20, 50, 50, Capa::sombra},
    {FORMA_CUADRADO, 20, 52, 52, Capa::sombra},
    {FORMA_CUADRADO, 20, 53, 53, Capa::vacio},
    {FORMA_CUADRADO, 20, 50, 12, Capa::vacio},
    {FORMA_CUADRADO, 20, 9, 9, Capa::vacio},
    // Square r 8.4: every real value cut toward zero: body (3, 3, 16, 16),
    // shadow (6, 6, 16, 16), highlight (5, 5, 7, 7).
    {FORMA_CUADRADO, 8.4, 3, 3, Capa::cuerpo},
    {FORMA_CUADRADO, 8.4, 4, 4, Capa::cuerpo},
    {FORMA_CUADRADO, 8.4, 5, 5, Capa::luz},
    {FORMA_CUADRADO, 8.4, 11, 11, Capa::luz},
    {FORMA_CUADRADO, 8.4, 12, 12, Capa::cuerpo},
    {FORMA_CUADRADO, 8.4, 18, 18, Capa::cuerpo},
    {FORMA_CUADRADO, 8.4, 19, 19, Capa::sombra},
    {FORMA_CUADRADO, 8.4, 21, 21, Capa::sombra},
    {FORMA_CUADRADO, 8.4, 22, 22, Capa::vacio},
    {FORMA_CUADRADO, 8.4, 2, 2, Capa::vacio},
    // Square r 25.2: picture 75, centre (37, 37); body (11, 11, 50, 50); highlight
    // 7 px in (50.4 × 0.15 = 7.56) and 22 px wide (50.4 × 0.45 = 22.68), so its
    // last pixel is (39, 39).
    {FORMA_CUADRADO, 25.2, 39, 39, Capa::luz},
    {FORMA_CUADRADO, 25.2, 40, 40, Capa::cuerpo},
    // Diamond r 20: body around (30, 30), highlight diamond of half-diagonal 8
    // around (22, 22), shadow around (33, 33).
    {FORMA_ROMBO, 20, 30, 30, Capa::cuerpo},
    {FORMA_ROMBO, 20, 22, 22, Capa::luz},
    {FORMA_ROMBO, 20, 41, 41, Capa::sombra},
    {FORMA_ROMBO, 20, 5, 5, Capa::vacio},
    {FORMA_ROMBO, 20, 55, 55, Capa::vacio},
    // Star r 20: the highlight star around (22, 22); the shadow of the right point
    // shows below the body's point.
    {FORMA_ESTRELLA, 20, 30, 30, Capa::cuerpo},
    {FORMA_ESTRELLA, 20, 22, 22, Capa::luz},
    {FORMA_ESTRELLA, 20, 49, 33, Capa::sombra},
    {FORMA_ESTRELLA, 20, 45, 10, Capa::vacio},
    // The point at 72° is (36.18, 49.02), between the inner corners at 36°
    // (38.09, 35.88) and 108° (26.91, 39.51): on row 46 it spans x 33.7 to 36.6.
    {FORMA_ESTRELLA, 20, 35, 46, Capa::cuerpo},
    {FORMA_ESTRELLA, 20, 0, 0, Capa::vacio},
    // Hexagon r 20: horizontal bottom edge at 47, its shadow's at 50.
    {FORMA_HEXAGONO, 20, 30, 30, Capa::cuerpo},
    {FORMA_HEXAGONO, 20, 22, 22, Capa::luz},
    {FORMA_HEXAGONO, 20, 33, 48, Capa::sombra},
    {FORMA_HEXAGONO, 20, 33, 51, Capa::vacio},
    {FORMA_HEXAGONO, 20, 0, 0, Capa::vacio},
    // Car r 20: body (10, 20, 40, 20), shadow (13, 23, 40, 20), cabin
    // (20, 8, 20, 12) in the highlight, disc at (20, 22) r 8, wheels at (16, 40)
    // and (44, 40).
    {FORMA_COCHE, 20, 30, 30, Capa::cuerpo},
    {FORMA_COCHE, 20, 30, 12, Capa::luz},
    {FORMA_COCHE, 20, 20, 22, Capa::luz},
    {FORMA_COCHE, 20, 14, 17, Capa::luz},
    {FORMA_COCHE, 20, 51, 30, Capa::sombra},
    {FORMA_COCHE, 20, 30, 41, Capa::sombra},
    {FORMA_COCHE, 20, 16, 40, Capa::negro},
    {FORMA_COCHE, 20, 44, 40, Capa::negro},
    {FORMA_COCHE, 20, 45, 10, Capa::vacio},
    {FORMA_COCHE, 20, 59, 59, Capa::vacio},
    {FORMA_COCHE, 20, 44, 46, Capa::vacio},  // below the right wheel (down to 40 + 4.4) and the shadow
    // Car r 8.4: body (3, 7, 16, 8), cabin (7, 2, 8, 5), disc at (7, 8) r 3.
    {FORMA_COCHE, 8.4, 7, 2, Capa::luz},
    {FORMA_COCHE, 8.4, 14, 6, Capa::luz},
    {FORMA_COCHE, 8.4, 15, 6, Capa::vacio},
    {FORMA_COCHE, 8.4, 15, 10, Capa::cuerpo},
    {FORMA_COCHE, 8.4, 20, 12, Capa::sombra},
    {FORMA_COCHE, 8.4, 22, 12, Capa::vacio},
    // Car r 11: the cabin's top is (16 - 5.5) - 6.6 cut once, row 3 (cut term by
    // term it would be row 4).
    {FORMA_COCHE, 11, 16, 3, Capa::luz},
    {FORMA_COCHE, 11, 16, 2, Capa::vacio},
    // Locomotive r 20: the box shadow (11, 19, 44, 28) shows above the right
    // slope of the profile; chimney (14, 9, 6, 12); highlight profile spanning
    // x 13..30, y 18..27; wheels at x 16.8, 30, 43.2 on y 42.6, radius 6.16.
    {FORMA_LOCOMOTORA, 20, 40, 35, Capa::cuerpo},
    {FORMA_LOCOMOTORA, 20, 20, 24, Capa::luz},
    {FORMA_LOCOMOTORA, 20, 16, 12, Capa::negro},
    {FORMA_LOCOMOTORA, 20, 45, 20, Capa::sombra},
    {FORMA_LOCOMOTORA, 20, 53, 30, Capa::sombra},
    {FORMA_LOCOMOTORA, 20, 30, 43, Capa::negro},
    {FORMA_LOCOMOTORA, 20, 43, 43, Capa::negro},
    {FORMA_LOCOMOTORA, 20, 16, 43, Capa::negro},
    {FORMA_LOCOMOTORA, 20, 48, 42, Capa::negro},  // a wheel is round: as wide as tall
    {FORMA_LOCOMOTORA, 20, 40, 10, Capa::vacio},
    {FORMA_LOCOMOTORA, 20, 59, 59, Capa::vacio},
    // The profile: (8, 44), (8, 27.2), (25.6, 21.6), (38.8, 21.6), (47.6, 27.2),
    // (52, 27.2), (52, 44); its highlight, 0.4 of it about (30, 30) moved 8 up and
    // left: (13.2, 27.6), (13.2, 20.88), (20.24, 18.64), (25.52, 18.64),
    // (29.04, 20.88), (30.8, 20.88), (30.8, 27.6), its flat side down. The chimney
    // ends on row 20 (12 rows from 9); under it the highlight shows above the roof.
    {FORMA_LOCOMOTORA, 20, 20, 26, Capa::luz},
    {FORMA_LOCOMOTORA, 20, 38, 23, Capa::cuerpo},  // under the flat roof
    {FORMA_LOCOMOTORA, 20, 16, 21, Capa::luz},
    {FORMA_LOCOMOTORA, 20, 9, 45, Capa::vacio},  // below the bottom edge, left of the box shadow and the wheel
};

}  // namespace

TEST(Arte, LuzMultiplicaPorUnoCuatroCortaYTopaEn255) {
    struct Caso { Uint8 c, luz; };
    // Products that fall just short of a whole number are cut down.
    for (Caso k : {Caso{0, 0}, Caso{45, 62}, Caso{85, 118}, Caso{90, 125}, Caso{165, 230},
                   Caso{170, 237}, Caso{175, 244}, Caso{180, 251}, Caso{182, 254}, Caso{183, 255},
                   Caso{255, 255}}) {
        const Color luz = color_luz(Color{k.c, k.c, k.c, 255});
        EXPECT_EQ(luz, (Color{k.luz, k.luz, k.luz, 255})) << "channel " << int(k.c);
    }
    // Channels are taken one by one, alpha always opaque.
    EXPECT_EQ(color_luz(Color{180, 90, 183, 7}), (Color{251, 125, 255, 255}));
}

TEST(Arte, LaPaletaYSusLuces) {
    const std::array<std::pair<Color, Color>, 6> tabla{{
        {{255, 128, 64}, {255, 179, 89}},
        {{255, 80, 80}, {255, 112, 112}},
        {{80, 200, 120}, {112, 255, 168}},
        {{80, 160, 255}, {112, 224, 255}},
        {{220, 220, 80}, {255, 255, 112}},
        {{200, 100, 200}, {255, 140, 255}},
    }};
    for (const auto& [base, luz] : tabla) EXPECT_EQ(color_luz(base), luz) << base;
}

TEST(Arte, LadoIgualATresRadiosCortado) {
    struct Caso { double radio; int lado; };
    for (Caso k : {Caso{20, 60}, Caso{8.4, 25}, Caso{16.8, 50}, Caso{25.2, 75}, Caso{19.2, 57},
                   Caso{7, 21}}) {
        for (int forma = FORMA_CIRCULO; forma <= FORMA_LOCOMOTORA; ++forma) {
            const Superficie s = generar_superficie_edible(forma, k.radio, NARANJA);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->w, k.lado) << "radius " << k.radio << " shape " << forma;
            EXPECT_EQ(s->h, k.lado) << "radius " << k.radio << " shape " << forma;
            EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_ARGB8888);
        }
    }
}

TEST(Arte, SondasDeCadaForma) {
    std::map<std::pair<int, double>, Superficie> hechas;
    for (const Sonda& p : SONDAS) {
        auto& s = hechas[{p.forma, p.radio}];
        if (!s) s = generar_superficie_edible(p.forma, p.radio, NARANJA);
        EXPECT_EQ(leer_pixel(s.get(), p.x, p.y), color_de(p.capa))
            << "shape " << p.forma << " radius " << p.radio << " at (" << p.x << ", " << p.y << ")";
    }
}

// Nothing is blended: every pixel is exactly one of the layers' colours.
TEST(Arte, CadaPixelEsUnaCapaSinMezcla) {
    const std::set<std::array<int, 4>> permitidos{
        {255, 128, 64, 255}, {255, 179, 89, 255}, {0, 0, 0, 60}, {0, 0, 0, 255}, {0, 0, 0, 0}};
    for (double radio : {8.4, 16.8, 25.2, 20.0}) {
        for (int forma = FORMA_CIRCULO; forma <= FORMA_LOCOMOTORA; ++forma) {
            const Superficie s = generar_superficie_edible(forma, radio, NARANJA);
            std::map<std::array<int, 4>, int> cuenta;
            for (int y = 0; y < s->h; ++y) {
                for (int x = 0; x < s->w; ++x) {
                    const Color c = leer_pixel(s.get(), x, y);
                    ++cuenta[{c.r, c.g, c.b, c.a}];
                }
            }
            for (const auto& [c, n] : cuenta) {
                EXPECT_TRUE(permitidos.contains(c))
                    << "shape " << forma << " radius " << radio << ": " << n << " pixels of ("
                    << c[0] << ", " << c[1] << ", " << c[2] << ", " << c[3] << ")";
            }
            // Black opaque belongs to the vehicles' wheels and chimney only.
            const bool vehiculo = forma == FORMA_COCHE || forma == FORMA_LOCOMOTORA;
            EXPECT_EQ(cuenta.contains({0, 0, 0, 255}), vehiculo) << "shape " << forma;
            EXPECT_TRUE(cuenta.contains({0, 0, 0, 60})) << "shape " << forma << " has no shadow";
            EXPECT_TRUE(cuenta.contains({255, 179, 89, 255})) << "shape " << forma << " has no highlight";
        }
    }
}

TEST(Arte, LaBombaCuantica) {
    const Superficie s = generar_superficie_edible(FORMA_CIRCULO, 19.2, Color{180, 180, 200});
    ASSERT_EQ(s->w, 57);
    EXPECT_EQ(leer_pixel(s.get(), 28, 28), (Color{180, 180, 200, 255}));
    EXPECT_EQ(leer_pixel(s.get(), 20, 20), (Color{251, 251, 255, 255}));
    EXPECT_EQ(leer_pixel(s.get(), 48, 31), SOMBRA);  // past the body's right edge
    EXPECT_EQ(leer_pixel(s.get(), 0, 0), VACIO);
}

// The body is drawn opaque whatever alpha the colour value carries.
TEST(Arte, ElCuerpoSiempreOpaco) {
    const Superficie s = generar_superficie_edible(FORMA_CIRCULO, 20, Color{255, 128, 64, 10});
    EXPECT_EQ(leer_pixel(s.get(), 30, 30), NARANJA);
}

TEST(Arte, CodigoDesconocidoDaCuadroTransparente) {
    const Superficie transparente = crear_superficie_alfa(25, 25);
    for (int forma : {7, -1, 100}) {
        const Superficie s = generar_superficie_edible(forma, 8.4, NARANJA);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->w, 25);
        ASSERT_EQ(s->h, 25);
        EXPECT_TRUE(mismos_pixeles(s.get(), transparente.get())) << "shape " << forma;
    }
}

TEST(Arte, OvalEsUnPoligonoQueEmpiezaALaDerecha) {
    Superficie s = crear_superficie_alfa(40, 30);
    const Color azul{0, 0, 255, 200};
    dibujar_oval(s.get(), {20, 15}, 10, 5, azul);
    EXPECT_EQ(leer_pixel(s.get(), 20, 15), azul);   // centre
    EXPECT_EQ(leer_pixel(s.get(), 28, 15), azul);   // near the right end
    EXPECT_EQ(leer_pixel(s.get(), 11, 14), azul);   // near the left end
    EXPECT_EQ(leer_pixel(s.get(), 20, 11), azul);   // near the top
    EXPECT_EQ(leer_pixel(s.get(), 20, 21), VACIO);  // below ry
    EXPECT_EQ(leer_pixel(s.get(), 31, 15), VACIO);  // right of rx
    EXPECT_EQ(leer_pixel(s.get(), 28, 19), VACIO);  // outside the curve near a corner

    // Three steps: a triangle with a corner straight right of the centre and the
    // other two at 120° and 240°, all to the left of x 21.
    Superficie t = crear_superficie_alfa(40, 30);
    dibujar_oval(t.get(), {20, 15}, 10, 10, azul, 3);
    EXPECT_EQ(leer_pixel(t.get(), 27, 15), azul);
    EXPECT_EQ(leer_pixel(t.get(), 20, 6), VACIO);  // an ellipse would cover this
    EXPECT_EQ(leer_pixel(t.get(), 16, 15), azul);
}

class ArteAzar : public PruebaConEstado {};

TEST_F(ArteAzar, FormaAlAzarCubreLosSieteCodigos) {
    std::map<int, int> cuenta;
    for (int i = 0; i < 7000; ++i) ++cuenta[random_forma()];
    ASSERT_EQ(cuenta.size(), 7u);
    for (const auto& [forma, n] : cuenta) {
        EXPECT_GE(forma, FORMA_CIRCULO);
        EXPECT_LE(forma, FORMA_LOCOMOTORA);
        EXPECT_GT(n, 800) << "shape " << forma;
        EXPECT_LT(n, 1200) << "shape " << forma;
    }
}

TEST_F(ArteAzar, ColorAlAzarCubreLaPaleta) {
    const std::set<std::array<int, 4>> paleta{{255, 128, 64, 255}, {255, 80, 80, 255},
                                              {80, 200, 120, 255}, {80, 160, 255, 255},
                                              {220, 220, 80, 255}, {200, 100, 200, 255}};
    std::map<std::array<int, 4>, int> cuenta;
    for (int i = 0; i < 6000; ++i) {
        const Color c = random_color();
        ++cuenta[{c.r, c.g, c.b, c.a}];
    }
    ASSERT_EQ(cuenta.size(), 6u);
    for (const auto& [c, n] : cuenta) {
        EXPECT_TRUE(paleta.contains(c));
        EXPECT_GT(n, 800);
        EXPECT_LT(n, 1200);
    }
}

namespace {

constexpr Color CESPED{30, 120, 30, 255};
constexpr Color RUEDA{0, 0, 0, 255};
constexpr Color PLATAFORMA{80, 80, 80, 255};
constexpr Color COLUMNA{200, 200, 200, 255};
constexpr Color CABEZA{255, 255, 255, 255};

// An opaque target like the play field, on a colour the figure never uses.
Superficie campo() { return lienzo(160, 100, CESPED); }

struct SondaSegway {
    int x, y;
    Color color;
};

void comprobar(const Superficie& s, const std::vector<SondaSegway>& sondas, const char* caso) {
    for (const SondaSegway& p : sondas) {
        EXPECT_EQ(leer_pixel(s.get(), p.x, p.y), p.color) << caso << " at (" << p.x << ", " << p.y << ")";
    }
}

}  // namespace

TEST(Segway, EscalaUno) {
    // Wheels at (104, 68) and (112, 68) r 4; deck (102, 64) 12 × 4; column
    // (107, 54) 2 × 10; head at (108, 52) r 3.
    Superficie s = campo();
    dibujar_segway(s.get(), 100, 50, 1.0);
    comprobar(s, {{103, 69, RUEDA}, {111, 70, RUEDA}, {101, 66, RUEDA}, {114, 66, RUEDA},
                  {102, 64, PLATAFORMA}, {113, 67, PLATAFORMA}, {108, 66, PLATAFORMA},
                  {107, 60, COLUMNA}, {108, 63, COLUMNA}, {106, 60, CESPED}, {109, 60, CESPED},
                  {108, 51, CABEZA}, {108, 54, CABEZA},  // the head covers the column's top
                  {99, 50, CESPED}, {116, 68, CESPED}, {108, 72, CESPED}},
             "escala 1");

    // Without escala the figure is the same.
    Superficie t = campo();
    dibujar_segway(t.get(), 100, 50);
    EXPECT_TRUE(mismos_pixeles(s.get(), t.get()));
}

TEST(Segway, EscalaDos) {
    // Wheels at (8, 36) and (24, 36) r 8; deck (4, 28) 24 × 8; column (14, 8)
    // 4 × 20; head at (16, 4) r 6, cut by the top edge.
    Superficie s = campo();
    dibujar_segway(s.get(), 0, 0, 2.0);
    comprobar(s, {{8, 40, RUEDA}, {24, 40, RUEDA}, {0, 36, RUEDA}, {31, 36, RUEDA},
                  {4, 28, PLATAFORMA}, {27, 35, PLATAFORMA}, {14, 20, COLUMNA}, {17, 27, COLUMNA},
                  {16, 0, CABEZA}, {16, 9, CABEZA}, {13, 20, CESPED}, {18, 20, CESPED},
                  {33, 36, CESPED}, {16, 44, CESPED}},
             "escala 2");
}

TEST(Segway, ValoresCortadosHaciaCero) {
    // Escala 1.99: wheels (7, 35) and (23, 35) r 7; deck (3, 27) 23 × 7; column
    // (13, 7) 3 × 19; head (15, 3) r 5.
    Superficie s = campo();
    dibujar_segway(s.get(), 0, 0, 1.99);
    comprobar(s, {{3, 27, PLATAFORMA}, {25, 33, PLATAFORMA}, {26, 33, RUEDA}, {13, 20, COLUMNA},
                  {15, 20, COLUMNA}, {16, 20, CESPED}, {12, 20, CESPED}, {15, 0, CABEZA},
                  {15, 7, CABEZA}, {15, 8, COLUMNA}, {16, 8, CESPED}},
             "escala 1.99");

    // Origin (-10.6, -3.2): cut toward zero across the sign change, the right
    // wheel sits at (1, 14), the deck reaches x 3 and the head (-2, -1) shows in
    // the corner.
    Superficie t = campo();
    dibujar_segway(t.get(), -10.6, -3.2);
    comprobar(t, {{3, 12, PLATAFORMA}, {4, 12, RUEDA}, {1, 17, RUEDA}, {0, 0, CABEZA},
                  {1, 0, CESPED}, {6, 14, CESPED}},
             "origin (-10.6, -3.2)");
}

TEST(Segway, FueraDeLaSuperficieNoDibujaNada) {
    Superficie s = campo();
    dibujar_segway(s.get(), -500.0, 900.0, 2.0);
    dibujar_segway(s.get(), 1e12, -1e12, 1.0);
    EXPECT_TRUE(mismos_pixeles(s.get(), campo().get()));
}
