#pragma once
// Drawing one frame of play.

// Redraws surface_game and surface_hud from the game state and presents them.
void dibujar();

// Live objects left in ENTIDADES (quantum bombs included).
int entidades_restantes();
