// The fast drawing paths against the plain ways they replace: each must give the
// very same pixels.
#include "core/aritmetica.h"
#include "platform/dibujo.h"
#include "platform/mezcla.h"
#include "platform/pixeles.h"
#include "platform/transformar.h"
#include "render/suelo.h"
#include "title/titulo_partes.h"

#include "tests/entorno.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// Every byte of every pixel random (alpha and the unused byte of opaque formats
// too), so that any byte weighed wrongly shows.
Superficie al_azar(int w, int h, Uint32 formato, std::mt19937& gen) {
    Superficie s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, formato));
    for (int y = 0; y < h; ++y) {
        Uint32* fila = fila_de_pixeles(s.get(), y);
        for (int x = 0; x < w; ++x) fila[x] = static_cast<Uint32>(gen());
    }
    return s;
}

// Raw pixel values row by row, padding left out.
std::vector<Uint32> pixeles(SDL_Surface* s) {
    std::vector<Uint32> v;
    for (int y = 0; y < s->h; ++y) v.insert(v.end(), fila_de_pixeles(s, y), fila_de_pixeles(s, y) + s->w);
    return v;
}

// The plain smooth scaling the game used to call, kept here as the reference.
Superficie suave_de_referencia(SDL_Surface* src, int w, int h) {
    Superficie dst(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, src->format->format));
    EXPECT_EQ(SDL_SoftStretchLinear(src, nullptr, dst.get(), nullptr), 0) << SDL_GetError();
    return dst;
}

TEST(RapidoEscalarSuave, IgualQueLaReferenciaEnTamanosImpares) {
    struct Caso {
        int sw, sh, w, h;
    };
    const Caso casos[] = {
        {880, 576, 1650, 1080},  // the play field on a 1080p display
        {880, 576, 2200, 1440},  // and on 1440p
        {240, 576, 450, 1080},   // the HUD
        {240, 576, 337, 810},
        {7, 5, 13, 11},          // enlarging by odd ratios
        {3, 3, 200, 7},
        {13, 11, 7, 5},          // shrinking
        {200, 150, 31, 17},
        {97, 61, 97, 61},        // same size
        {1, 1, 5, 4},            // a single pixel
        {1, 9, 6, 3},
        {9, 1, 4, 6},
        {2, 2, 1, 1},
        {64, 48, 1, 300},
        {5, 300, 9, 2},
    };
    std::mt19937 gen(1234);
    for (const Uint32 formato : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ABGR8888}) {
        for (const Caso& c : casos) {
            Superficie src = al_azar(c.sw, c.sh, formato, gen);
            Superficie rapido = escalar_suave(src.get(), c.w, c.h);
            Superficie referencia = suave_de_referencia(src.get(), c.w, c.h);
            ASSERT_EQ(rapido->format->format, formato);
            EXPECT_EQ(pixeles(rapido.get()), pixeles(referencia.get()))
                << c.sw << "x" << c.sh << " -> " << c.w << "x" << c.h << " in " << SDL_GetPixelFormatName(formato);
        }
    }
}

TEST(RapidoEscalarSuave, EnUnRectanguloSoloTocaElRectangulo) {
    std::mt19937 gen(77);
    Superficie src = al_azar(37, 23, SDL_PIXELFORMAT_RGB888, gen);
    Superficie fondo = al_azar(120, 90, SDL_PIXELFORMAT_RGB888, gen);
    Superficie rapido(SDL_ConvertSurface(fondo.get(), fondo->format, 0));
    Superficie referencia(SDL_ConvertSurface(fondo.get(), fondo->format, 0));
    const SDL_Rect destino{11, 5, 101, 77};
    escalar_suave_en(src.get(), rapido.get(), destino);
    SDL_Rect r = destino;
    ASSERT_EQ(SDL_SoftStretchLinear(src.get(), nullptr, referencia.get(), &r), 0);
    EXPECT_EQ(pixeles(rapido.get()), pixeles(referencia.get()));

    // An empty rectangle writes nothing.
    for (const SDL_Rect vacio : {SDL_Rect{4, 4, 0, 9}, SDL_Rect{4, 4, 9, 0}}) {
        escalar_suave_en(src.get(), rapido.get(), vacio);
        EXPECT_EQ(pixeles(rapido.get()), pixeles(referencia.get()));
    }
}

// Random pixels whose alpha is often 0 or 255, the two values blended apart.
Superficie al_azar_con_alfa(int w, int h, std::mt19937& gen, Uint32 formato = SDL_PIXELFORMAT_ARGB8888) {
    Superficie s = al_azar(w, h, formato, gen);
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint32& p = fila_de_pixeles(s.get(), y)[x];
            const Uint32 tipo = gen() % 4;
            if (tipo == 0) p &= 0x00FFFFFFu;
            if (tipo == 1) p |= 0xFF000000u;
        }
    return s;
}

// A translucent picture blended onto a 32-bit target gives SDL's own pixels, on
// the two layouts the own blend takes and on those it leaves to SDL (colours in
// another order, alpha in another byte).
TEST(RapidoBlit, MezclaIgualQueSDL) {
    struct Caso {
        int sw, sh, x, y;
    };
    const Caso casos[] = {
        {37, 21, 5, 9},    {1, 1, 0, 0},     {3, 2, 117, 88},  // odd widths, the last column
        {64, 40, -13, -7}, {50, 30, 100, 70},                  // cut by the edges
        {200, 120, -40, -30}, {9, 50, 30, -100},               // larger than the target, off it
    };
    std::mt19937 gen(42);
    for (const Uint32 formato : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_BGR888,
                                 SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_BGRA8888}) {
        for (const Caso& c : casos) {
            Superficie src = al_azar_con_alfa(c.sw, c.sh, gen);
            Superficie rapido = al_azar(120, 90, formato, gen);
            Superficie referencia(SDL_ConvertSurface(rapido.get(), rapido->format, 0));
            blit(src.get(), rapido.get(), c.x, c.y);
            SDL_Rect r{c.x, c.y, 0, 0};
            ASSERT_EQ(SDL_BlitSurface(src.get(), nullptr, referencia.get(), &r), 0);
            EXPECT_EQ(pixeles(rapido.get()), pixeles(referencia.get()))
                << c.sw << "x" << c.sh << " at (" << c.x << ", " << c.y << ") onto " << SDL_GetPixelFormatName(formato);
        }
    }
    // A picture with its alpha in another byte goes SDL's own way, converted.
    Superficie otra = al_azar_con_alfa(40, 30, gen, SDL_PIXELFORMAT_RGBA8888);
    Superficie rapido = al_azar(120, 90, SDL_PIXELFORMAT_RGB888, gen);
    Superficie referencia(SDL_ConvertSurface(rapido.get(), rapido->format, 0));
    blit(otra.get(), rapido.get(), 7, 3);
    SDL_Rect r{7, 3, 0, 0};
    ASSERT_EQ(SDL_BlitSurface(otra.get(), nullptr, referencia.get(), &r), 0);
    EXPECT_EQ(pixeles(rapido.get()), pixeles(referencia.get()));
}

TEST(RapidoBlit, MezclaDentroDelRecorteYConModulacion) {
    std::mt19937 gen(3);
    Superficie src = al_azar_con_alfa(70, 50, gen);
    Superficie rapido = al_azar(100, 80, SDL_PIXELFORMAT_RGB888, gen);
    Superficie referencia(SDL_ConvertSurface(rapido.get(), rapido->format, 0));
    const SDL_Rect recorte{10, 15, 47, 33};
    SDL_SetClipRect(rapido.get(), &recorte);
    SDL_SetClipRect(referencia.get(), &recorte);
    auto los_dos = [&](int x, int y) {
        blit(src.get(), rapido.get(), x, y);
        SDL_Rect r{x, y, 0, 0};
        ASSERT_EQ(SDL_BlitSurface(src.get(), nullptr, referencia.get(), &r), 0);
        EXPECT_EQ(pixeles(rapido.get()), pixeles(referencia.get())) << "(" << x << ", " << y << ")";
    };
    los_dos(3, 4);
    // Whole-picture alpha or colour modulation goes SDL's own way.
    SDL_SetSurfaceAlphaMod(src.get(), 100);
    los_dos(20, 30);
    SDL_SetSurfaceAlphaMod(src.get(), 255);
    SDL_SetSurfaceColorMod(src.get(), 200, 255, 90);
    los_dos(-5, 2);
}

// Alpha in runs of 1 to 9 pixels, each run all transparent, all opaque or mixed,
// so that the blend meets whole groups of four of each kind and groups cut by a
// run's end.
Superficie con_tramos_de_alfa(int w, int h, std::mt19937& gen) {
    Superficie s = al_azar(w, h, SDL_PIXELFORMAT_ARGB8888, gen);
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
    for (int y = 0; y < h; ++y) {
        Uint32* fila = fila_de_pixeles(s.get(), y);
        for (int x = 0; x < w;) {
            const int largo = 1 + static_cast<int>(gen() % 9);
            const Uint32 tipo = gen() % 3;
            for (int k = 0; k < largo && x < w; ++k, ++x) {
                if (tipo == 0) fila[x] &= 0x00FFFFFFu;
                if (tipo == 1) fila[x] |= 0xFF000000u;
            }
        }
    }
    return s;
}

// `dibuja` on one copy of a random target and `referencia` on another give the same
// pixels, with and without a clip rectangle.
template <typename Rapido, typename Referencia>
void igual_en_destino(Uint32 formato, std::mt19937& gen, Rapido dibuja, Referencia referencia,
                      const std::string& caso) {
    for (const bool recortado : {false, true}) {
        Superficie a = al_azar(120, 90, formato, gen);
        Superficie b(SDL_ConvertSurface(a.get(), a->format, 0));
        if (recortado) {
            const SDL_Rect recorte{11, 7, 83, 61};
            SDL_SetClipRect(a.get(), &recorte);
            SDL_SetClipRect(b.get(), &recorte);
        }
        dibuja(a.get());
        referencia(b.get());
        EXPECT_EQ(pixeles(a.get()), pixeles(b.get())) << caso << (recortado ? ", clipped" : "");
    }
}

// Turns the 256-bit blend off while it lives.
struct SinAvx2 {
    SinAvx2() { permitir_avx2(false); }
    ~SinAvx2() { permitir_avx2(true); }
};

// Both widths of the blend, on every row length from one pixel to past two groups
// of eight (so each ends in every possible tail) and on longer rows cut by the top
// edge.
TEST(RapidoBlit, MezclaDeTramosOpacosYTransparentes) {
    struct Caso {
        int w, h, x, y;
    };
    std::vector<Caso> casos;
    for (int w = 1; w <= 19; ++w) casos.push_back({w, 12, 3, 5});
    for (const int w : {33, 100}) casos.push_back({w, 40, 9, -3});
    std::mt19937 gen(17);
    for (const bool avx2 : {true, false}) {
        std::optional<SinAvx2> sin;
        if (!avx2) sin.emplace();
        for (const Uint32 formato : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
            for (const Caso& c : casos) {
                Superficie src = con_tramos_de_alfa(c.w, c.h, gen);
                igual_en_destino(
                    formato, gen, [&](SDL_Surface* d) { blit(src.get(), d, c.x, c.y); },
                    [&](SDL_Surface* d) {
                        SDL_Rect r{c.x, c.y, 0, 0};
                        ASSERT_EQ(SDL_BlitSurface(src.get(), nullptr, d, &r), 0);
                    },
                    "width " + std::to_string(c.w) + (avx2 ? "" : " without AVX2"));
            }
        }
    }
}

// An opaque picture of the target's own format is copied row by row.
TEST(RapidoBlit, CopiaIgualQueSDL) {
    struct Caso {
        int sw, sh, x, y;
    };
    const Caso casos[] = {{37, 21, 5, 9}, {1, 1, 119, 89}, {64, 40, -13, -7}, {200, 120, -40, -30}, {9, 50, 30, -100}};
    std::mt19937 gen(23);
    for (const Uint32 formato : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
        for (const Caso& c : casos) {
            Superficie src = al_azar(c.sw, c.sh, formato, gen);
            SDL_SetSurfaceBlendMode(src.get(), SDL_BLENDMODE_NONE);
            igual_en_destino(
                formato, gen, [&](SDL_Surface* d) { blit(src.get(), d, c.x, c.y); },
                [&](SDL_Surface* d) {
                    SDL_Rect r{c.x, c.y, 0, 0};
                    ASSERT_EQ(SDL_BlitSurface(src.get(), nullptr, d, &r), 0);
                },
                std::to_string(c.sw) + "x" + std::to_string(c.sh) + " at (" + std::to_string(c.x) + ", " +
                    std::to_string(c.y) + ") in " + SDL_GetPixelFormatName(formato));
        }
    }
}

// A picture scaled and blended in one pass against the scaled copy blitted, for
// enlarging, shrinking and same-size pictures placed inside, across the edges and
// far off.
TEST(RapidoEscalado, IgualQueEscalarYBlit) {
    struct Caso {
        int sw, sh, w, h, x, y;
    };
    const Caso casos[] = {
        {24, 24, 48, 48, 30, 20},   {48, 24, 96, 48, -20, 50},  {72, 72, 144, 144, -30, -40},  // doubled
        {17, 9, 31, 20, 100, 80},   {24, 48, 37, 75, 5, 60},                                   // odd ratios
        {31, 29, 13, 11, 3, 3},     {24, 24, 24, 24, 50, 40},   {5, 5, 0, 7, 1, 1},            // shrunk, same, none
        {24, 24, 48, 24, 10, 10},   {24, 24, 24, 48, 10, 10},   {9, 9, 13, 1, 2, 60},          // one way only, one row
        {0, 9, 13, 7, 2, 6},        {9, 0, 13, 7, 2, 6},                                       // a source with no pixels
        {13, 9, 26, 18, -21, 3},    {13, 9, 26, 18, -3, 3},     {37, 5, 74, 5, 117, 0},        // doubled, odd first column
        {24, 24, 48, 48, 1 << 29, 0}, {24, 24, 48, 48, -(1 << 29), 5},                         // far off
    };
    std::mt19937 gen(29);
    for (const Uint32 formato : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
        for (const Caso& c : casos) {
            Superficie src = con_tramos_de_alfa(c.sw, c.sh, gen);
            igual_en_destino(
                formato, gen, [&](SDL_Surface* d) { blit_escalado(src.get(), c.w, c.h, d, c.x, c.y); },
                [&](SDL_Surface* d) { blit(escalar(src.get(), c.w, c.h).get(), d, c.x, c.y); },
                std::to_string(c.sw) + "x" + std::to_string(c.sh) + " -> " + std::to_string(c.w) + "x" +
                    std::to_string(c.h) + " at (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
        }
    }
}

// Pictures the own blend does not take (alpha or colour modulation, a colour key,
// no alpha channel) are scaled, turned and blitted the plain way.
TEST(RapidoEscalado, LoQueLaMezclaPropiaNoTomaVaPorElCaminoLlano) {
    std::mt19937 gen(31);
    std::vector<Superficie> fuentes;
    fuentes.push_back(con_tramos_de_alfa(20, 14, gen));
    SDL_SetSurfaceAlphaMod(fuentes.back().get(), 120);
    fuentes.push_back(con_tramos_de_alfa(20, 14, gen));
    SDL_SetSurfaceColorMod(fuentes.back().get(), 255, 90, 255);
    fuentes.push_back(con_tramos_de_alfa(20, 14, gen));
    SDL_SetColorKey(fuentes.back().get(), SDL_TRUE, fila_de_pixeles(fuentes.back().get(), 3)[4]);
    fuentes.push_back(al_azar(20, 14, SDL_PIXELFORMAT_RGB888, gen));
    for (size_t i = 0; i < fuentes.size(); ++i) {
        SDL_Surface* src = fuentes[i].get();
        igual_en_destino(
            SDL_PIXELFORMAT_RGB888, gen, [&](SDL_Surface* d) { blit_escalado(src, 41, 27, d, 7, 9); },
            [&](SDL_Surface* d) { blit(escalar(src, 41, 27).get(), d, 7, 9); }, "scaled, source " + std::to_string(i));
        igual_en_destino(
            SDL_PIXELFORMAT_RGB888, gen, [&](SDL_Surface* d) { blit_girado(src, 41, 27, 33.0, d, 7, 9); },
            [&](SDL_Surface* d) { blit(rotar(escalar(src, 41, 27).get(), 33.0).get(), d, 7, 9); },
            "turned, source " + std::to_string(i));
    }
}

// A picture scaled, turned and blended in one pass against the scaled copy turned
// and blitted: quarter turns, angles between, mirrored ones, angles that are not
// numbers; the box the turn takes is rotar's own.
TEST(RapidoGirado, IgualQueRotarEscalarYBlit) {
    struct Caso {
        int sw, sh, w, h, x, y;
    };
    const Caso casos[] = {
        {24, 24, 48, 48, 30, 20}, {17, 9, 31, 20, -10, 70}, {30, 30, 30, 30, 100, -12}, {72, 48, 144, 96, -40, -30},
        {9, 13, 0, 5, 4, 4},      {9, 13, 1, 17, 40, 30},  {13, 9, 17, 1, 40, 30},  // nothing, one column, one row
        {0, 9, 13, 7, 2, 6},      {9, 0, 13, 7, 2, 6},                              // a source with no pixels
    };
    const double angulos[] = {0.0, 90.0, 180.0, 270.0, -90.0, 12.5, 45.0, 133.7, -30.0, 1e6 + 0.3, 719.99,
                              std::nan(""), std::numeric_limits<double>::infinity()};
    std::mt19937 gen(37);
    for (const Caso& c : casos) {
        Superficie src = con_tramos_de_alfa(c.sw, c.sh, gen);
        for (const double a : angulos) {
            Superficie girada = rotar(escalar(src.get(), c.w, c.h).get(), a);
            const std::string caso = std::to_string(c.sw) + "x" + std::to_string(c.sh) + " as " +
                                     std::to_string(c.w) + "x" + std::to_string(c.h) + " by " + std::to_string(a);
            EXPECT_EQ(caja_girada(c.w, c.h, a), std::make_pair(girada->w, girada->h)) << caso;
            igual_en_destino(
                SDL_PIXELFORMAT_RGB888, gen, [&](SDL_Surface* d) { blit_girado(src.get(), c.w, c.h, a, d, c.x, c.y); },
                [&](SDL_Surface* d) { blit(girada.get(), d, c.x, c.y); }, caso);
        }
    }
}

// The title floor as it was first drawn: black, then every tile blitted in turn,
// the grid placed by the floor's own drift.
void suelo_de_referencia(SDL_Surface* destino, double t) {
    rellenar(destino, Color{0, 0, 0});
    const auto [desfase_x, desfase_y] = desfase_suelo_titulo(t);
    for (int64_t vy = 0; vy < div_piso(G.SCREEN_H, TILE_SIZE) + 2; ++vy)
        for (int64_t vx = 0; vx < div_piso(G.SCREEN_W, TILE_SIZE) + 2; ++vx)
            blit(G.TILE_SUELO_SURFACE.get(), destino, a_px(double(vx * TILE_SIZE) - desfase_x),
                 a_px(double(vy * TILE_SIZE) - desfase_y));
}

class RapidoSuelo : public PruebaConEstado {};

TEST_F(RapidoSuelo, IgualQueLosaPorLosa) {
    struct Caso {
        int w, h;
        Uint32 formato;
        bool mezcla;  // the tile blended rather than copied (the plain way then)
    };
    const Caso casos[] = {
        {880, 576, SDL_PIXELFORMAT_RGB888, false},   {1920, 1080, SDL_PIXELFORMAT_RGB888, false},
        {1001, 333, SDL_PIXELFORMAT_RGB888, false},  {25, 7, SDL_PIXELFORMAT_ARGB8888, false},
        {301, 203, SDL_PIXELFORMAT_ARGB8888, true},
    };
    std::mt19937 gen(5);
    for (const Caso& c : casos) {
        G.SCREEN_W = c.w;
        G.SCREEN_H = c.h;
        G.MAPW = G.MAPH = 48;
        // Every tile pixel its own, so a column or row one off shows.
        G.TILE_SUELO_SURFACE = al_azar(TILE_SIZE, TILE_SIZE, c.formato, gen);
        if (c.mezcla) SDL_SetSurfaceBlendMode(G.TILE_SUELO_SURFACE.get(), SDL_BLENDMODE_BLEND);
        Superficie rapido = al_azar(c.w, c.h, c.formato, gen);
        Superficie referencia = al_azar(c.w, c.h, c.formato, gen);
        for (const double t : {0.0, 0.6, 1.19, 7.05, 33.333, 4321.987}) {
            dibujar_suelo_titulo(rapido.get(), t);
            suelo_de_referencia(referencia.get(), t);
            EXPECT_EQ(pixeles(rapido.get()), pixeles(referencia.get())) << c.w << "x" << c.h << " at t = " << t;
        }
    }
}

TEST_F(RapidoSuelo, SoloDentroDelRecorte) {
    G.SCREEN_W = 200;
    G.SCREEN_H = 120;
    G.MAPW = G.MAPH = 48;
    G.TILE_SUELO_SURFACE = generar_tile_suelo();
    std::mt19937 gen(9);
    Superficie rapido = al_azar(200, 120, SDL_PIXELFORMAT_RGB888, gen);
    Superficie referencia(SDL_ConvertSurface(rapido.get(), rapido->format, 0));
    const SDL_Rect recorte{13, 29, 150, 61};
    SDL_SetClipRect(rapido.get(), &recorte);
    SDL_SetClipRect(referencia.get(), &recorte);
    dibujar_suelo_titulo(rapido.get(), 2.75);
    suelo_de_referencia(referencia.get(), 2.75);
    EXPECT_EQ(pixeles(rapido.get()), pixeles(referencia.get()));
}

}  // namespace
