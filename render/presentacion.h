#pragma once
// Placing the play field and the HUD on the display.
#include <utility>

// Copies surface_game and surface_hud to the display (1:1 in a window, scaled and
// centred in fullscreen) and flips it.
void presentar_en_pantalla();

// A world point in px mapped to display px through camera, zoom and placement.
std::pair<int, int> punto_a_ventana(double x, double y);
