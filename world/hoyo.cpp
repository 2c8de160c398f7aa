#include "world/hoyo.h"

#include "actors/efectos.h"
#include "core/aritmetica.h"
#include "core/camara.h"
#include "core/estado_global.h"
#include "core/operaciones.h"
#include "core/vidas.h"
#include "world/mundo.h"

#include <algorithm>
#include <cmath>

void centrar_hoyo() {
    G.HX = static_cast<int>(div_piso(G.MAPW, 2));
    G.HY = static_cast<int>(div_piso(G.MAPH, 2));
    G.hpx = static_cast<double>(G.HX * TILE_SIZE + TILE_SIZE / 2);
    G.hpy = static_cast<double>(G.HY * TILE_SIZE + TILE_SIZE / 2);
}

void centrar_camara() {
    G.MX = static_cast<double>(G.HX - VIEW_W / 2);
    G.MY = static_cast<double>(G.HY - VIEW_H / 2);
}

double radio_hoyo_real() {
    return std::min(TILE_SIZE * 1.5 + G.hole_growth * 2.5, static_cast<double>(MAX_HOLE_RADIUS));
}

namespace {

// The swirl: every live object near the hole turns and drifts toward its centre,
// 0.5 tile per step at the centre, falling with the cube of the distance to nothing
// at 1.3 × the hole radius. Big objects swirl too. The grid is left as it is.
void remolino() {
    const double influencia = radio_hoyo_real() * 1.3;
    for (const auto& puntero : G.ENTIDADES) {
        Entidad& ent = *puntero;
        if (!ent.viva || ent.id == ID_BOMBA_CUANTICA) continue;
        const double cx = (ent.x + ent.w / 2.0) * TILE_SIZE;
        const double cy = (ent.y + ent.h / 2.0) * TILE_SIZE;
        const double ox = G.hpx - cx;
        const double oy = G.hpy - cy;
        const double d = std::sqrt(ox * ox + oy * oy);
        ent.rotando = d < influencia;
        if (ent.rotando) {
            const double t = d / influencia;
            const double fuerza = std::pow(1.0 - t, 3) * 0.5;  // tiles
            if (d > 0) {
                ent.x += ox / d * fuerza;
                ent.y += oy / d * fuerza;
            }
            ent.vel_rot = 1.0 + (1.0 - t) * 1.2;
        } else {
            ent.vel_rot = 0;
        }
    }
}

}  // namespace

void mover_hoyo_px(int dx, int dy) {
    if (dx == 0 && dy == 0) {
        // Standing still: the camera eases first, then the hole keeps swallowing.
        actualizar_camara();
        absorber_por_radio();
        return;
    }

    const double length = std::sqrt(static_cast<double>(dx * dx + dy * dy));

    // On radiant levels the hole wobbles in speed and shakes, following the tick
    // clock through t_primo.
    double radiation_factor = 1.0;
    double shake_x = 0.0, shake_y = 0.0;
    if (nivel_radiante(G.nivel)) {
        const double t = G.t_primo;
        radiation_factor = 1.0 + 0.45 * std::sin(7.0 * t) + 0.35 * std::sin(3.3 * t) + 0.25 * std::sin(11.0 * t);
        shake_x = 0.8 * std::sin(40.0 * t);
        shake_y = 0.8 * std::cos(33.0 * t);
    }

    const double vx = dx / length * HOLE_SPEED * radiation_factor + shake_x;
    const double vy = dy / length * HOLE_SPEED * radiation_factor + shake_y;
    G.hpx += vx;
    G.hpy += vy;

    // Half a tile from every map edge.
    const double medio = TILE_SIZE / 2;
    G.hpx = std::max(medio, std::min(G.hpx, static_cast<double>(G.MAPW * TILE_SIZE) - medio));
    G.hpy = std::max(medio, std::min(G.hpy, static_cast<double>(G.MAPH * TILE_SIZE) - medio));
    G.HX = static_cast<int>(div_piso(G.hpx, static_cast<double>(TILE_SIZE)));
    G.HY = static_cast<int>(div_piso(G.hpy, static_cast<double>(TILE_SIZE)));

    absorber_por_radio();

    // The pass may have set off a catastrophe that re-centred the hole or started a
    // new game: what follows reads the state afresh.
    actualizar_camara();
    remolino();
}

void absorber_por_radio() {
    // The absorption radius breathes ±3 px with hole_phase; a live drone shrinks it.
    double radius = static_cast<double>(truncar((radio_hoyo_real() + std::sin(G.hole_phase) * 3.0) * 1.2));
    if (G.cuadricoptero && G.cuadricoptero->vivo) radius = radius * 0.8;

    const double hx = G.hpx;
    const double hy = G.hpy;
    const bool arcade = G.modo_juego == MODO_ARCADE;

    // By position, re-reading the size: the list is never reordered here.
    for (size_t i = 0; i < G.ENTIDADES.size(); ++i) {
        Entidad& ent = *G.ENTIDADES[i];
        if (!ent.viva) continue;

        // Cheap rejection: the footprint box must reach the square of half-side
        // `radius` around the hole (touching counts).
        const double ex1 = ent.x * TILE_SIZE;
        const double ey1 = ent.y * TILE_SIZE;
        const double ex2 = ex1 + ent.w * TILE_SIZE;
        const double ey2 = ey1 + ent.h * TILE_SIZE;
        if (ex2 < hx - radius || ex1 > hx + radius) continue;
        if (ey2 < hy - radius || ey1 > hy + radius) continue;

        const double ox = ex1 + ent.w * TILE_SIZE / 2.0;
        const double oy = ey1 + ent.h * TILE_SIZE / 2.0;
        const double dx_c = hx - ox;
        const double dy_c = hy - oy;
        const double dist_centro = std::sqrt(dx_c * dx_c + dy_c * dy_c);
        const int lado_menor = std::min(ent.w, ent.h);
        const bool es_bomba = ent.id == ID_BOMBA_CUANTICA;

        // A quantum bomb half a tile inside the reach costs a life. The catastrophe
        // may re-centre the hole or rebuild the whole world, so the pass ends here:
        // nothing measured from the old hole may touch what follows.
        if (es_bomba && arcade && dist_centro + TILE_SIZE * 0.5 <= radius) {
            ent.viva = false;
            limpiar_entidad(ent);
            efecto_bomba_cuantica();
            return;
        }

        // Deep enough and small enough: swallowed.
        if (dist_centro <= radius * 0.8 && radius >= lado_menor * TILE_SIZE * 0.5 && !es_bomba) {
            ent.rotando = false;
            destruir_entidad(ent);
            continue;
        }

        // The ring between 0.9 and 1.5 × radius pulls objects toward the centre.
        const double influencia = radius * 1.5;
        const double objeto_radio_minimo = lado_menor * TILE_SIZE * 0.8;
        const bool esta_siendo_atraido = dist_centro < influencia && dist_centro > radius * 0.9 && !es_bomba;
        ent.rotando = esta_siendo_atraido;
        if (esta_siendo_atraido) {
            const double fuerza = (influencia - dist_centro) / influencia * 0.8;  // px
            limpiar_entidad(ent);
            ent.x += dx_c / dist_centro * fuerza / TILE_SIZE;
            ent.y += dy_c / dist_centro * fuerza / TILE_SIZE;
            ent.x = std::max(0.0, std::min(ent.x, static_cast<double>(G.MAPW - ent.w)));
            ent.y = std::max(0.0, std::min(ent.y, static_cast<double>(G.MAPH - ent.h)));
            marcar_entidad(ent);
            continue;
        }

        // Just past 0.8 × radius, objects small against the hole still fall in.
        if (dist_centro <= radius + TILE_SIZE * 0.3 && radius >= objeto_radio_minimo && !es_bomba)
            destruir_entidad(ent);
    }

    // The bomber, caught within 0.8 × radius of the hole centre as it is now.
    if (G.monigote && G.monigote->vivo) {
        const double bx = G.monigote->x;
        const double by = G.monigote->y;
        const double ddx = G.hpx - bx;
        const double ddy = G.hpy - by;
        if (std::sqrt(ddx * ddx + ddy * ddy) <= radius * 0.8) {
            G.monigote->vivo = false;
            G.score += 5000;
            detectar_si_vida_extra();
            G.sonido_bonus.play();
            animacion_pop(bx, by);
        }
    }

    // The drone, caught 12 px inside the (already reduced) radius.
    if (G.cuadricoptero && G.cuadricoptero->vivo) {
        const double cx = G.cuadricoptero->x;
        const double cy = G.cuadricoptero->y;
        const double ddx = G.hpx - cx;
        const double ddy = G.hpy - cy;
        if (std::sqrt(ddx * ddx + ddy * ddy) + 12 <= radius) {
            G.cuadricoptero->vivo = false;
            G.cuadricoptero->callar();
            G.sonido_bonus_cuadri.play();
            animacion_pop(cx, cy);
            G.score += 5000;
            detectar_si_vida_extra();
        }
    }
}

void destruir_entidad(Entidad& ent) {
    ent.viva = false;
    limpiar_entidad(ent);
    G.score += puntos_de_tipo(ent.id);
    detectar_si_vida_extra();  // sees the score with this object's points in it
    G.hole_growth += 0.3;
    G.objetos_comidos += 1;
    G.sonido_comer_objeto.play();
}
