#include "render/suelo.h"

#include "core/constantes.h"
#include "platform/dibujo.h"
#include "platform/transformar.h"

Superficie generar_tile_suelo(Color color_oscuro, Color color_claro) {
    // An 8 × 8 checker of four 4 × 4 quadrants, enlarged without smoothing so the
    // quadrant borders stay sharp.
    Superficie patron = crear_superficie_opaca(8, 8);
    for (int y = 0; y < 8; ++y) {
        const bool arriba = y < 4;
        rellenar_rect(patron.get(), SDL_Rect{0, y, 4, 1}, arriba ? color_oscuro : color_claro);
        rellenar_rect(patron.get(), SDL_Rect{4, y, 4, 1}, arriba ? color_claro : color_oscuro);
    }
    return escalar(patron.get(), TILE_SIZE, TILE_SIZE);
}
