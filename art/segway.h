#pragma once
// The bomber's figure on its segway.
#include <SDL.h>

// Draws the figure with its top-left reference point at (x, y), scaled by escala.
void dibujar_segway(SDL_Surface* surface, double x, double y, double escala = 1.0);
