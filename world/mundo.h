#pragma once
// Placement of objects on the occupancy grid.
#include "world/entidad.h"

// Writes `ent` into every cell of its footprint that lies inside the grid.
void marcar_entidad(Entidad& ent);

// Empties the cells of `ent`'s footprint (inside the grid) that hold `ent` itself.
void limpiar_entidad(Entidad& ent);

// Places one object of kind id_obj (1..14) at a random free spot; false if none found.
bool colocar_entidad(int id_obj);

// Drops a quantum bomb on tile (x, y); false when outside the map or occupied.
bool colocar_bomba_directa(int x, int y);
