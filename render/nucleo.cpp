#include "render/nucleo.h"

#include "core/aritmetica.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "render/cache.h"

#include <cmath>
#include <numbers>
#include <vector>

void dibujar_nucleo(SDL_Surface* surface, int x, int y, double radio) {
    // A radius below one (zero, negative or not a number) has no glyph at all.
    if (!(radio >= 1.0)) return;
    const int radio_int = static_cast<int>(std::min(radio, double{1 << 20}));
    // The glyph is the stack of filled circles r = R, R-1, ..., 1 with alpha
    // 255·r/R, each covering the last; it is made once per radius and kept.
    blit(glifo_nucleo_cacheado(radio_int), surface, x - radio_int, y - radio_int);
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
