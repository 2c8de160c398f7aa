#pragma once
// The drone that circles the player's hole on even arcade levels.
#include "audio/bucle_sonido.h"

#include <SDL.h>

#include <cstdint>
#include <numbers>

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
    BucleDeSonido zumbido_bucle;   // the drone's own loop of it; it ends with the drone

    // Stops the drone's buzz. Every way a drone ends calls it: caught, exploded,
    // fallen into the hole, replaced or dropped from its slot, play left for the
    // menu, the game over. Dropping the record stops it too.
    void callar() { zumbido_bucle.detener(); }

    void orbitar_nemesis(Nemesis& nemesis);
    void update(double hpx, double hpy);
    void dibujar(SDL_Surface* screen, double scroll_px_x, double scroll_px_y, double zoom_factor) const;
};

// The fastest the drone turns about the hole, radians per frame. Every frame close
// to the hole speeds it up by 5 %; unbounded, the speed would overflow within a
// few minutes and the drone's position would stop being a number. Held at an eighth
// of a turn per frame, the drone still shows at eight places around the hole in
// each turn (3.75 turns a second at 30 frames per second): a fast spin that the eye
// follows in its own direction, well short of half a turn per frame, where a spin
// reads as a flicker between two sides.
inline constexpr double VEL_ANGULAR_MAXIMA = std::numbers::pi / 4;

// The per-frame chance that the drone loses its stability on level `nivel`.
double prob_fallo_dron(int nivel);
