#pragma once
// The drone that circles the player's hole on even arcade levels.
#include <SDL.h>

#include <cstdint>

struct Nemesis;
class Sonido;

struct Cuadricoptero {
    Cuadricoptero(double hpx, double hpy);

    double radio_objetivo = 120.0;
    double radio = 120.0;
    double angulo = 0.0;
    double vel_angular = 0.03;
    int sentido = 1;
    double turbulencia = 0.0;
    bool vivo = true;
    int bombas_comidas = 0;
    int fase_helices = 0;
    double x = 0.0, y = 0.0;       // centre, world px
    int64_t t_ping = 0;
    int fallo_estabilidad = 0;
    double factor_caida = 0.0;
    Sonido* zumbido = nullptr;     // the shared buzz effect, not owned

    void orbitar_nemesis(Nemesis& nemesis);
    void update(double hpx, double hpy);
    void dibujar(SDL_Surface* screen, double scroll_px_x, double scroll_px_y, double zoom_factor) const;
};

// The per-frame chance that the drone loses its stability on level `nivel`.
double prob_fallo_dron(int nivel);
