// The rival hole: it chases the nearest object, eats it and grows, and shrinks at
// every quantum bomb it touches.
#include "actors/nemesis.h"

#include "actors/efectos.h"
#include "core/estado_global.h"
#include "world/mundo.h"

#include <cmath>

Nemesis::Nemesis(double x_, double y_, double radio_inicial) : x(x_), y(y_), radio(radio_inicial) {}

double crecimiento_nemesis_por_objeto(int nivel) {
    if (nivel <= 30) return 0.5;
    if (nivel <= 60) return 1.0;
    return 2.0;
}

Entidad* Nemesis::buscar_objetivo(const Entidades& objetos) const {
    Entidad* mejor = nullptr;
    double mejor_d2 = 0.0;
    for (const auto& ent : objetos) {
        if (!ent->viva || ent->id == ID_BOMBA_CUANTICA) continue;
        const double ddx = ent->centro_x() - x;
        const double ddy = ent->centro_y() - y;
        const double d2 = ddx * ddx + ddy * ddy;
        // Strictly nearer only: on a tie the earlier object in the list keeps it.
        if (!mejor || d2 < mejor_d2) {
            mejor = ent.get();
            mejor_d2 = d2;
        }
    }
    return mejor;
}

void Nemesis::actualizar(Entidades& objetos) {
    if (!en_juego()) return;
    // A live target stays the target even when another object comes nearer.
    if (!objetivo || !objetivo->viva) objetivo = buscar_objetivo(objetos);

    if (objetivo) {
        const double dx = objetivo->centro_x() - x;
        const double dy = objetivo->centro_y() - y;
        const double dist = std::hypot(dx, dy);
        if (dist > 0) {
            x += vel * dx / dist;
            y += vel * dy / dist;
        }
        // The bite is judged on the distance before the step.
        if (dist < radio) {
            objetivo->viva = false;
            limpiar_entidad(*objetivo);
            radio += crecimiento_nemesis_por_objeto(G.nivel);
        }
    } else {
        // Nothing left to eat: drift toward the player's hole.
        const double dx = G.hpx - x;
        const double dy = G.hpy - y;
        const double dist = std::hypot(dx, dy);
        if (dist > 0) {
            x += vel * dx / dist;
            y += vel * dy / dist;
        }
    }

    // Every bomb within reach is taken, each with its own shrink, sound and burst.
    // The burst blocks; walk by index and re-read the size.
    for (size_t i = 0; i < objetos.size(); ++i) {
        Entidad& ent = *objetos[i];
        if (!ent.viva || ent.id != ID_BOMBA_CUANTICA) continue;
        const double dist_bomba = std::hypot(ent.centro_x() - x, ent.centro_y() - y);
        if (dist_bomba <= radio + TILE_SIZE * 0.5) {
            ent.viva = false;
            limpiar_entidad(ent);
            radio *= 0.8;
            if (radio < 40) muriendo = true;
            G.sonido_bonus_cuadri.play();
            animacion_muerte_nemesis();
            // Marked: out of play from here on, so no further bomb is taken.
            if (muriendo) return;
        }
    }
}
