#pragma once
// Pictures of the edible objects, drawn from shape recipes.
#include "platform/sdl_recursos.h"

// A square picture with per-pixel alpha, side int(3 × radius_px), holding shape
// `forma` in `color_base` with its shadow and highlight; transparent for codes
// outside 0..6.
Superficie generar_superficie_edible(int forma, double radius_px, Color color_base);

// A random shape code 0..6 and a random colour of the palette (general source).
int random_forma();
Color random_color();
