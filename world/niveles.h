#pragma once
// Level generation by mode and level number.

// Builds level `nivel` of the current mode: map, objects, floor tile, adversaries.
void generar_mapa_para_nivel(int nivel);

// Quantum bombs the bomber carries on an arcade level.
int bombas_por_nivel(int nivel);
