/*
 * Eases the view's top-left tile toward the hole and shrinks the level-start zoom, one step per
 * call each, through fields of G.
 */
#include "core/camara.h"

#include "core/estado_global.h"

#include <algorithm>

void actualizar_camara() {
    // The target puts the hole's tile at column 16 and row 12 of the view.
    const int target_MX = G.HX - VIEW_W / 2;
    const int target_MY = G.HY - VIEW_H / 2;
    // Closes 15% of the gap per call: a 10-tile gap leaves 8.5, then 7.225.
    G.MX += (target_MX - G.MX) * 0.15;
    G.MY += (target_MY - G.MY) * 0.15;
    G.MX = std::max(0.0, std::min(G.MX, static_cast<double>(G.MAPW - VIEW_W)));
    G.MY = std::max(0.0, std::min(G.MY, static_cast<double>(G.MAPH - VIEW_H)));
}

void actualizar_zoom() {
    if (G.zoom_activo && G.zoom_factor > G.zoom_target) {
        G.zoom_factor -= G.zoom_speed;
        if (G.zoom_factor <= G.zoom_target) {
            G.zoom_factor = G.zoom_target;
            G.zoom_activo = false;
        }
    }
}
