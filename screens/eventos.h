#pragma once
// Small pieces the blocking screens share: the event batch, fresh key presses,
// sizes scaled to the display.
#include "core/aritmetica.h"

#include <SDL.h>

#include <vector>

// Every pending event, in order of arrival, taken from the queue at once.
std::vector<SDL_Event> tomar_eventos();

// Drops everything pending, so nothing pressed before a screen acts on it.
void descartar_eventos();

// A fresh key press. A key held down sends repeats: they are nobody's input.
inline bool es_pulsacion(const SDL_Event& e) { return e.type == SDL_KEYDOWN && e.key.repeat == 0; }

// A window close anywhere in lote[desde..] ends the game. A screen that has already
// read its ending input still honours a close the player sent along with it.
void salir_si_hay_cierre(const std::vector<SDL_Event>& lote, size_t desde);

// A length of the layout: the whole part of `constante` × `escala`.
inline int escalado(double constante, double escala) { return static_cast<int>(truncar(constante * escala)); }

// A stick position from a motion event: raw / 32768.
inline double valor_eje(const SDL_Event& e) { return e.jaxis.value / 32768.0; }

// A hat position as (x, y) with y = +1 up and x = +1 right.
struct DireccionHat {
    int x = 0, y = 0;
};
DireccionHat direccion_hat(Uint8 valor);
