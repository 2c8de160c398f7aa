#include "render/nucleo.h"

#include "core/aritmetica.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "platform/recorte.h"
#include "render/cache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

void dibujar_nucleo(SDL_Surface* surface, int x, int y, double radio) {
    // A radius below one (zero, negative or not a number) has no glyph at all.
    if (!(radio >= 1.0)) return;
    const int radio_int = static_cast<int>(std::min(radio, double{1 << 20}));
    // The glyph is the stack of filled circles r = R, R-1, ..., 1 with alpha
    // 255·r/R, each covering the last. Only the part that meets the target's clip
    // rectangle is asked for and blended, so a glyph of any size costs at most what
    // the target holds.
    const int64_t x0 = int64_t{x} - radio_int, y0 = int64_t{y} - radio_int, lado = 2 * int64_t{radio_int};
    const Visible v = parte_visible(surface, x0, y0, lado, lado);
    if (v.vacio()) return;
    const SDL_Rect parte{static_cast<int>(v.x0 - x0), static_cast<int>(v.y0 - y0), v.x1 - v.x0, v.y1 - v.y0};
    PiezaGlifo pieza = glifo_nucleo_parte(radio_int, parte);
    SDL_Rect destino{v.x0, v.y0, 0, 0};
    if (SDL_BlitSurface(pieza.picture, &pieza.origen, surface, &destino) < 0) fallo_sdl("SDL_BlitSurface");
}

void dibujar_radiacion(SDL_Surface* surface, int x, int y, double radio, Color color, double intensidad) {
    constexpr int PUNTOS = 60;
    std::vector<Punto> puntos;
    puntos.reserve(PUNTOS);
    for (int ang = 0; ang < 360; ang += 6) {
        const double a = ang * std::numbers::pi / 180;
        const double ruido = azar().real(-intensidad, intensidad);
        const double r = radio + ruido;
        puntos.push_back({x + std::cos(a) * r, y + std::sin(a) * r});
    }
    for (int i = 0; i < PUNTOS; ++i) linea(surface, puntos[i], puntos[(i + 1) % PUNTOS], color, 2);
}
