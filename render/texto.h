#pragma once
// Text outlined in a border colour.
#include "platform/sdl_recursos.h"

#include <string>

// The text in `color` over four copies in `borde_color` shifted (±2, ±2); the
// picture is 4 px wider and taller than the plain text.
Superficie texto_con_borde(const std::string& texto, TTF_Font* font, Color color, Color borde_color);
