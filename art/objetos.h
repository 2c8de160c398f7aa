#pragma once
// Pictures of the edible objects, drawn from shape recipes.
#include "platform/dibujo.h"
#include "platform/sdl_recursos.h"

// A square picture with per-pixel alpha, side int(3 × radius_px), holding shape
// `forma` in `color_base` with its shadow and highlight; transparent for codes
// outside 0..6.
Superficie generar_superficie_edible(int forma, double radius_px, Color color_base);

// A random shape code 0..6 and a random colour of the palette (general source).
int random_forma();
Color random_color();

// The highlight colour of a body colour: each channel × 1.4, cut toward zero and
// capped at 255, opaque.
Color color_luz(Color base);

// A filled ellipse drawn as a polygon of `steps` vertices (at least 3), the first
// straight to the right of `centro`; rx and ry are the half-width and half-height.
void dibujar_oval(SDL_Surface* surface, Punto centro, double rx, double ry, Color color,
                  int steps = 24);
