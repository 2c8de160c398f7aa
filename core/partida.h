#pragma once
// New games, the play loop and the end of a game.
#include "core/constantes.h"

#include <SDL.h>

#include <utility>

// The new-game reset: level 1, score 0, three lives, fresh world.
void reset_estado_global();

// After a lost life: on RESULTADO_MENU (the last life) records a top-ten score
// with the player's initials, shows the title screen and sets up a new game in
// the chosen mode, then returns true. Any other result changes nothing: false.
bool gestionar_resultado(ResultadoPantalla resultado);

// The arrow-key direction of a held-key state: (right - left, down - up).
std::pair<int, int> direccion_desde_teclas(const Uint8* keys);

// One frame of play; false when the player has left the game to the menu.
bool jugar_fotograma();

// The 30-frames-per-second play loop; returns when the player leaves to the menu.
void bucle_principal();
