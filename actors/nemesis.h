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

    Entidad* buscar_objetivo(const Entidades& objetos) const;
    void actualizar(Entidades& objetos);
};

double crecimiento_nemesis_por_objeto(int nivel);
