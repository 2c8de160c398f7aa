#pragma once
// Placing the play field and the HUD on the display.
#include <SDL.h>

#include <utility>

// Where the play field and the HUD show on a display of sw × sh px. In a window
// both sit unscaled side by side. In fullscreen the HUD is scaled to the display
// height, the play field as large as fits beside that scaled HUD and within the
// height; the block is centred across the display and the play field down it.
struct Disposicion {
    double escala_juego = 1.0;   // play-field px -> display px
    SDL_Rect juego{};            // the play field on the display
    SDL_Rect hud{};              // the HUD on the display
};

Disposicion calcular_disposicion(int sw, int sh, bool fullscreen);

// The layout of the current display: SCREEN_W × SCREEN_H and `fullscreen`.
Disposicion disposicion_actual();

// Copies surface_game and surface_hud to the display (1:1 in a window, scaled and
// centred in fullscreen) and flips it.
void presentar_en_pantalla();

// A world point in px mapped to display px through camera, zoom and placement,
// each coordinate cut toward zero; nothing is clamped.
std::pair<int, int> punto_a_ventana(double x, double y);
