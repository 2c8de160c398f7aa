// The figure on a segway: it rides its row from left to right and drops a quantum
// bomb every time it has ridden more than 40 px since the last one.
#include "actors/monigote.h"

#include "core/aritmetica.h"
#include "core/estado_global.h"
#include "world/mundo.h"

#include <algorithm>
#include <cmath>

Monigote::Monigote(double x_, double y_, double dx_, double dy_, int bombas)
    : x(x_), y(y_), dx(dx_), dy(dy_), bombas_a_colocar(bombas) {}

void Monigote::update() {
    if (!vivo) return;

    x += dx;
    y += dy;
    // Only the figure's own ride counts, not the drone's shoves.
    paso_acumulado += std::abs(dx) + std::abs(dy);

    if (colocadas < bombas_a_colocar && paso_acumulado > 40) {
        // The tile under the reference point; left of or above the map it is negative
        // and the drop is refused. A refused drop is retried on the next update.
        const int tx = static_cast<int>(div_piso(x, static_cast<double>(TILE_SIZE)));
        const int ty = static_cast<int>(div_piso(y, static_cast<double>(TILE_SIZE)));
        if (colocar_bomba_directa(tx, ty)) {
            colocadas += 1;
            paso_acumulado = 0.0;
        }
    }

    const double ancho_px = static_cast<double>(G.MAPW) * TILE_SIZE;
    const double alto_px = static_cast<double>(G.MAPH) * TILE_SIZE;
    if (x < -64 || x > ancho_px + 64 || y < -64 || y > alto_px + 64) vivo = false;

    x = std::max(0.0, std::min(x, ancho_px));
    y = std::max(0.0, std::min(y, alto_px));
}
