#pragma once
// Lives, extra lives and the catastrophe sequence.
#include "core/constantes.h"

// Grants an extra life in arcade once the score reaches next_extra_life.
void detectar_si_vida_extra();

// The blocking catastrophe: flashes, explosion, then perder_vida(). With lives
// left the game goes on; on the last life the end-of-game flow runs inside it
// and a new game has started when it returns.
void efecto_bomba_cuantica();

// Takes one life; RESULTADO_MENU when none was left (the game ended).
ResultadoPantalla perder_vida();
