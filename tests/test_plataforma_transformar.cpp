// Scaling and rotation: which source pixel lands where, the sizes of the results
// and what they keep of the source.
#include "platform/dibujo.h"
#include "platform/transformar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// A colour that names its pixel, so a moved pixel shows where it came from.
Color marca(int x, int y) { return Color{static_cast<Uint8>(10 + x), static_cast<Uint8>(100 + y), 7, 255}; }

Superficie con_marcas(int w, int h) {
    Superficie s = crear_superficie_alfa(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) poner_pixel(s.get(), x, y, marca(x, y));
    return s;
}

// Source pixel (x, y) behind each destination pixel, row by row.
std::vector<std::vector<std::pair<int, int>>> origenes(SDL_Surface* s) {
    std::vector<std::vector<std::pair<int, int>>> filas(static_cast<size_t>(s->h));
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Color c = leer_pixel(s, x, y);
            filas[static_cast<size_t>(y)].push_back({c.r - 10, c.g - 100});
        }
    return filas;
}

using Origenes = std::vector<std::vector<std::pair<int, int>>>;

TEST(PlataformaEscalar, VecinoMasCercano) {
    struct Caso {
        const char* nombre;
        int sw, sh, w, h;
        Origenes esperado;
    };
    const Caso casos[] = {
        {"doble", 2, 2, 4, 4,
         {{{0, 0}, {0, 0}, {1, 0}, {1, 0}}, {{0, 0}, {0, 0}, {1, 0}, {1, 0}},
          {{0, 1}, {0, 1}, {1, 1}, {1, 1}}, {{0, 1}, {0, 1}, {1, 1}, {1, 1}}}},
        // Halving keeps the pixel under each new pixel's centre: the odd ones.
        {"mitad", 4, 4, 2, 2, {{{1, 1}, {3, 1}}, {{1, 3}, {3, 3}}}},
        {"tres_a_cinco", 3, 1, 5, 1, {{{0, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 0}}}},
        {"cinco_a_tres", 5, 2, 3, 1, {{{0, 1}, {2, 1}, {4, 1}}}},
        {"mismo_tamano", 2, 2, 2, 2, {{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}}},
    };
    for (const Caso& c : casos) {
        Superficie src = con_marcas(c.sw, c.sh);
        Superficie dst = escalar(src.get(), c.w, c.h);
        ASSERT_EQ(dst->w, c.w) << c.nombre;
        ASSERT_EQ(dst->h, c.h) << c.nombre;
        EXPECT_EQ(origenes(dst.get()), c.esperado) << c.nombre;
    }
}

TEST(PlataformaEscalar, TamanoNuloOSinPixeles) {
    Superficie src = con_marcas(3, 3);
    for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-3, 4}, {0, 0}}) {
        Superficie dst = escalar(src.get(), w, h);
        EXPECT_EQ(dst->w, 0);
        EXPECT_EQ(dst->h, 0);
        Superficie suave = escalar_suave(src.get(), w, h);
        EXPECT_EQ(suave->w, 0);
        EXPECT_EQ(suave->h, 0);
    }
    // A picture without pixels scales to a transparent one of the asked size.
    Superficie vacia = crear_superficie_alfa(0, 0);
    Superficie dst = escalar(vacia.get(), 2, 3);
    ASSERT_EQ(dst->w, 2);
    EXPECT_EQ(leer_pixel(dst.get(), 1, 2), (Color{0, 0, 0, 0}));
    // So does one with rows but no columns, or columns but no rows, smoothly too.
    for (auto [sw, sh] : {std::pair{0, 4}, {4, 0}}) {
        Superficie sin_pixeles = crear_superficie_alfa(sw, sh);
        for (const bool suave : {false, true}) {
            Superficie hecha = suave ? escalar_suave(sin_pixeles.get(), 3, 2) : escalar(sin_pixeles.get(), 3, 2);
            ASSERT_EQ(hecha->w, 3);
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 3; ++x)
                    EXPECT_EQ(leer_pixel(hecha.get(), x, y), (Color{0, 0, 0, 0})) << sw << "x" << sh << " at " << x;
        }
    }
    // Drawing a 0 x 0 picture is harmless.
    Superficie destino = crear_superficie_opaca(2, 2);
    blit(escalar(src.get(), 0, 0).get(), destino.get(), 0, 0);
}

TEST(PlataformaEscalar, ConservaFormatoYModos) {
    Superficie alfa = con_marcas(4, 4);
    SDL_SetSurfaceAlphaMod(alfa.get(), 90);
    Superficie opaca = crear_superficie_opaca(4, 4);
    rellenar(opaca.get(), Color{5, 6, 7, 255});
    for (SDL_Surface* src : {alfa.get(), opaca.get()}) {
        for (const Superficie& dst : [&] {
                 std::vector<Superficie> v;
                 v.push_back(escalar(src, 7, 3));
                 v.push_back(escalar_suave(src, 7, 3));
                 return v;
             }()) {
            EXPECT_EQ(dst->format->format, src->format->format);
            SDL_BlendMode modo_src, modo_dst;
            SDL_GetSurfaceBlendMode(src, &modo_src);
            SDL_GetSurfaceBlendMode(dst.get(), &modo_dst);
            EXPECT_EQ(modo_dst, modo_src);
            Uint8 alfa_src, alfa_dst;
            SDL_GetSurfaceAlphaMod(src, &alfa_src);
            SDL_GetSurfaceAlphaMod(dst.get(), &alfa_dst);
            EXPECT_EQ(alfa_dst, alfa_src);
        }
    }
    EXPECT_EQ(leer_pixel(escalar(opaca.get(), 2, 2).get(), 1, 1), (Color{5, 6, 7, 255}));

    // A picture of another depth comes back as ARGB8888 with the same colours.
    Superficie s24(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 24, SDL_PIXELFORMAT_RGB24));
    ASSERT_TRUE(s24);
    poner_pixel(s24.get(), 1, 0, Color{40, 50, 60, 255});
    Superficie dst = escalar(s24.get(), 4, 1);
    EXPECT_EQ(dst->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(leer_pixel(dst.get(), 3, 0), (Color{40, 50, 60, 255}));
    EXPECT_EQ(leer_pixel(dst.get(), 0, 0), (Color{0, 0, 0, 255}));
}

TEST(PlataformaEscalar, SuaveMezclaVecinos) {
    Superficie src = crear_superficie_opaca(2, 1);
    poner_pixel(src.get(), 0, 0, Color{0, 0, 0, 255});
    poner_pixel(src.get(), 1, 0, Color{200, 200, 200, 255});
    Superficie dst = escalar_suave(src.get(), 8, 3);
    ASSERT_EQ(dst->w, 8);
    ASSERT_EQ(dst->h, 3);
    // From dark to light, with blends in between that neither source pixel has.
    int anterior = -1;
    bool hay_mezcla = false;
    for (int x = 0; x < 8; ++x) {
        const Color c = leer_pixel(dst.get(), x, 1);
        EXPECT_GE(c.r, anterior);
        anterior = c.r;
        hay_mezcla = hay_mezcla || (c.r > 20 && c.r < 180);
        EXPECT_EQ(c, leer_pixel(dst.get(), x, 0));
    }
    EXPECT_TRUE(hay_mezcla);
    EXPECT_LE(leer_pixel(dst.get(), 0, 1).r, 10);
    EXPECT_GE(leer_pixel(dst.get(), 7, 1).r, 190);
}

// Quarter turns are exact. Counter-clockwise: the source's top row becomes the
// left column, read upwards.
TEST(PlataformaRotar, CuartosDeVueltaExactos) {
    struct Caso {
        double grados;
        Origenes esperado;
    };
    const Origenes giro90 = {{{2, 0}, {2, 1}}, {{1, 0}, {1, 1}}, {{0, 0}, {0, 1}}};
    const Origenes giro180 = {{{2, 1}, {1, 1}, {0, 1}}, {{2, 0}, {1, 0}, {0, 0}}};
    const Origenes giro270 = {{{0, 1}, {0, 0}}, {{1, 1}, {1, 0}}, {{2, 1}, {2, 0}}};
    const Origenes giro0 = {{{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 1}, {2, 1}}};
    const Caso casos[] = {{90, giro90},   {180, giro180}, {270, giro270}, {-90, giro270},
                          {-270, giro90}, {450, giro90},  {0, giro0},     {360, giro0},
                          {-720, giro0},
                          // An angle that is not a number turns by nothing.
                          {std::nan(""), giro0}, {std::numeric_limits<double>::infinity(), giro0},
                          {-std::numeric_limits<double>::infinity(), giro0}};
    Superficie src = con_marcas(3, 2);
    for (const Caso& c : casos) {
        Superficie dst = rotar(src.get(), c.grados);
        EXPECT_EQ(origenes(dst.get()), c.esperado) << c.grados << " degrees";
    }
    // A picture one pixel wide or tall turns whole too.
    Superficie columna = con_marcas(1, 3);
    EXPECT_EQ(origenes(rotar(columna.get(), 90).get()), (Origenes{{{0, 0}, {0, 1}, {0, 2}}}));
    Superficie fila = con_marcas(3, 1);
    EXPECT_EQ(origenes(rotar(fila.get(), 270).get()), (Origenes{{{0, 0}}, {{1, 0}}, {{2, 0}}}));
}

TEST(PlataformaRotar, TamanoDeLaCaja) {
    struct Caso {
        int w, h;
        double grados;
        int bw, bh;
    };
    const Caso casos[] = {
        // 10 √2 = 14.14 → 15, raised to 16 to keep the side's parity.
        {10, 10, 45, 16, 16},
        {10, 10, -45, 16, 16},
        {10, 10, 135, 16, 16},
        {10, 10, 225, 16, 16},
        {10, 10, 405, 16, 16},
        // 11 √2 = 15.56 → 16 → 17.
        {11, 11, 45, 17, 17},
        // 20 cos 30° + 10 sin 30° = 22.3 → 23 → 24; 20 sin 30° + 10 cos 30° = 18.7 → 19 → 20.
        {20, 10, 30, 24, 20},
        {20, 10, -30, 24, 20},
        {20, 10, 150, 24, 20},
        {20, 10, 210, 24, 20},
        {20, 10, 330, 24, 20},
        // A nudge off the axes already needs one more pixel, two with the parity.
        {10, 10, 0.5, 12, 12},
        {10, 10, 89.5, 12, 12},
        {0, 0, 33, 0, 0},
        // Near a half turn the fold matters: 359.95° is 0.05° the other way, and a
        // large picture shows a tenth of a degree more in its box.
        {1000, 1000, 0.05, 1002, 1002},
        {1000, 1000, 359.95, 1002, 1002},
        {1000, 1000, 180.05, 1002, 1002},
        {1000, 1000, 179.95, 1002, 1002},
        // 1000 √2 = 1414.2 → 1415 → 1416: a large box shows any error in the sine.
        {1000, 1000, 45, 1416, 1416},
    };
    for (const Caso& c : casos) {
        Superficie src = crear_superficie_alfa(c.w, c.h);
        Superficie dst = rotar(src.get(), c.grados);
        EXPECT_EQ(dst->w, c.bw) << c.w << "x" << c.h << " at " << c.grados;
        EXPECT_EQ(dst->h, c.bh) << c.w << "x" << c.h << " at " << c.grados;
    }
}

TEST(PlataformaRotar, GiroLibreMuestreaSobreElCentro) {
    Superficie src = crear_superficie_alfa(10, 10);
    const Color cuerpo{200, 10, 10, 255};
    rellenar(src.get(), cuerpo);
    SDL_SetSurfaceAlphaMod(src.get(), 77);
    Superficie dst = rotar(src.get(), 45);
    ASSERT_EQ(dst->w, 16);
    EXPECT_EQ(dst->format->format, SDL_PIXELFORMAT_ARGB8888);
    Uint8 alfa;
    SDL_GetSurfaceAlphaMod(dst.get(), &alfa);
    EXPECT_EQ(alfa, 77);
    // The box's corners are transparent, its middle and the diamond's tips the picture.
    for (auto [x, y] : {std::pair{0, 0}, {15, 0}, {0, 15}, {15, 15}, {3, 3}})
        EXPECT_EQ(leer_pixel(dst.get(), x, y), (Color{0, 0, 0, 0})) << x << "," << y;
    for (auto [x, y] : {std::pair{7, 7}, {8, 8}, {1, 7}, {14, 8}, {7, 1}, {8, 14}})
        EXPECT_EQ(leer_pixel(dst.get(), x, y), cuerpo) << x << "," << y;
    // The turned square is symmetric about the box centre.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(leer_pixel(dst.get(), x, y), leer_pixel(dst.get(), 15 - x, 15 - y)) << x << "," << y;
}

TEST(PlataformaRotar, SentidoAntihorario) {
    // A mark right of the centre of a 21 x 21 picture (offset 8, 0). Turned 30°
    // counter-clockwise in a 29 x 29 box it lands up and to the right: offset
    // (8 cos 30°, -8 sin 30°) = (6.9, -4) from the box centre 14.5, pixel (21, 10).
    Superficie src = crear_superficie_alfa(21, 21);
    const Color marca_roja{255, 0, 0, 255};
    rellenar_rect(src.get(), {17, 9, 3, 3}, marca_roja);
    Superficie dst = rotar(src.get(), 30);
    ASSERT_EQ(dst->w, 29);
    EXPECT_EQ(leer_pixel(dst.get(), 21, 10), marca_roja);
    EXPECT_EQ(leer_pixel(dst.get(), 21, 18), (Color{0, 0, 0, 0}));
    Superficie horario = rotar(src.get(), -30);
    EXPECT_EQ(leer_pixel(horario.get(), 21, 18), marca_roja);
    EXPECT_EQ(leer_pixel(horario.get(), 21, 10), (Color{0, 0, 0, 0}));
}

TEST(PlataformaRotar, FondoDeSuperficiesOpacas) {
    Superficie opaca = crear_superficie_opaca(6, 6);
    rellenar(opaca.get(), Color{90, 90, 90, 255});
    Superficie dst = rotar(opaca.get(), 45);
    EXPECT_EQ(dst->format->format, SDL_PIXELFORMAT_RGB888);
    EXPECT_EQ(leer_pixel(dst.get(), 0, 0), (Color{0, 0, 0, 255}));
    EXPECT_EQ(leer_pixel(dst.get(), dst->w / 2, dst->h / 2), (Color{90, 90, 90, 255}));

    // With a colour key the corners take the key, so they stay see-through.
    const Uint32 clave = SDL_MapRGB(opaca->format, 255, 0, 255);
    SDL_SetColorKey(opaca.get(), SDL_TRUE, clave);
    Superficie con_clave = rotar(opaca.get(), 45);
    Uint32 clave_dst = 0;
    EXPECT_EQ(SDL_GetColorKey(con_clave.get(), &clave_dst), 0);
    EXPECT_EQ(clave_dst, clave);
    EXPECT_EQ(leer_pixel(con_clave.get(), 0, 0), (Color{255, 0, 255, 255}));
}

}  // namespace
