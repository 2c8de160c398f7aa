#pragma once
// The rival hole of every fifth arcade level.
#include "world/entidad.h"

struct Nemesis {
    Nemesis(double x, double y, double radio_inicial);

    double x, y;                 // centre, world px
    double radio;                // px
    double vel = 2.0;            // px per frame
    Entidad* objetivo = nullptr; // designates one object of ENTIDADES
    bool muriendo = false;

    // Still taking part in play: not dying and with some radius left. A rival out
    // of play neither moves nor eats, touches no bomb, meets neither the player nor
    // the drone, and is taken from its slot.
    bool en_juego() const { return !muriendo && radio > 0; }

    Entidad* buscar_objetivo(const Entidades& objetos) const;
    void actualizar(Entidades& objetos);
};

double crecimiento_nemesis_por_objeto(int nivel);
