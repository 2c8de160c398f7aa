// The fast drawing paths against the plain ways they replace: each must give the
// very same pixels.
#include "platform/dibujo.h"
#include "platform/pixeles.h"
#include "platform/transformar.h"

#include <gtest/gtest.h>

#include <cstdint>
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
}

}  // namespace
