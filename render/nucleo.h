#pragma once
// The holes' graded disc and the rival's jagged ring.
#include "platform/sdl_recursos.h"

// The graded black disc of a hole centred on (x, y), blended onto `surface`.
void dibujar_nucleo(SDL_Surface* surface, int x, int y, double radio);

// A jagged closed ring of 60 points around (x, y), 2 px wide.
void dibujar_radiacion(SDL_Surface* surface, int x, int y, double radio,
                       Color color = Color{255, 50, 50}, double intensidad = 6);
