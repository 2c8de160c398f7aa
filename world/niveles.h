#pragma once
// Level generation by mode and level number.
#include <utility>

// Builds level `nivel` of the current mode: zoom, floor tile, map size, an empty
// grid, the scatter of objects into the same ENTIDADES list, the bomber, the hole
// and camera at the map centre, the rival and the drone.
void generar_mapa_para_nivel(int nivel);

// The arcade map size (width, height) in tiles: 48 × 48 up to level 5, then a
// side of 48 + 4 × (nivel mod 5).
std::pair<int, int> tamaño_mapa_por_nivel(int nivel);

// Quantum bombs the bomber carries on an arcade level: 0 unless the level is a
// multiple of 3, then one more for every 15 levels, at most 15.
int bombas_por_nivel(int nivel);
