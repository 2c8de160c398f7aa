#pragma once
// The player's hole: radius, movement, the swallow pass and its bookkeeping.
#include "world/entidad.h"

// The hole radius in px: min(TILE_SIZE × 1.5 + hole_growth × 2.5, MAX_HOLE_RADIUS).
double radio_hoyo_real();

// One movement step in direction (dx, dy), each -1, 0 or +1, with its swallow pass.
void mover_hoyo_px(int dx, int dy);

// The swallow and attraction pass around the hole.
void absorber_por_radio();

// A swallowed object: marked dead, cleared, scored, the hole grows.
void destruir_entidad(Entidad& ent);
