#pragma once
// The player's hole: radius, movement, the swallow pass and its bookkeeping.
#include "world/entidad.h"

// Puts the hole on the centre tile of the map, at that tile's pixel centre.
void centrar_hoyo();

// Puts the camera's view centred on the hole's tile (unclamped).
void centrar_camara();

// The hole radius in px: min(TILE_SIZE × 1.5 + hole_growth × 2.5, MAX_HOLE_RADIUS).
double radio_hoyo_real();

// One movement step in direction (dx, dy), each -1, 0 or +1: the hole moves 8 px
// (wobbling on prime levels above 6), the swallow pass runs, the camera eases one
// step and nearby objects swirl toward the centre. A zero direction only eases the
// camera and runs the swallow pass.
void mover_hoyo_px(int dx, int dy);

// The swallow and attraction pass around the hole: swallows what lies deep enough
// and is small enough, pulls the ring around it, sets off a quantum bomb within
// reach in arcade (and then ends at once), then catches the bomber and the drone.
void absorber_por_radio();

// A swallowed object: marked dead, cleared from the grid, scored, the extra-life
// check runs, the hole grows, the count rises and the swallow sound plays.
void destruir_entidad(Entidad& ent);
