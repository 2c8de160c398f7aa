#pragma once
// The checkered floor tile.
#include "platform/sdl_recursos.h"

inline constexpr Color SUELO_OSCURO_VERDE{60, 140, 60};
inline constexpr Color SUELO_CLARO_VERDE{90, 180, 90};

// A new opaque TILE_SIZE × TILE_SIZE tile of four quadrants: dark at top left and
// bottom right, light at top right and bottom left.
Superficie generar_tile_suelo(Color color_oscuro = SUELO_OSCURO_VERDE, Color color_claro = SUELO_CLARO_VERDE);
