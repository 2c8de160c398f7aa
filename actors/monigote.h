#pragma once
// The figure on a segway that drops quantum bombs on every third arcade level.

struct Monigote {
    Monigote(double x, double y, double dx, double dy, int bombas_a_colocar);

    double x, y;            // top-left of the figure, world px
    double dx, dy;          // step, px per frame
    int bombas_a_colocar;
    int colocadas = 0;
    bool vivo = true;
    double paso_acumulado = 0.0;

    void update();
};
