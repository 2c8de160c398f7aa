#pragma once
// Drawing one frame of play.
#include <SDL.h>

// Redraws surface_game and surface_hud from the game state and presents them.
void dibujar();

// Live objects left in ENTIDADES (quantum bombs included).
int entidades_restantes();

// The HUD panel on surface_hud: best score, score, level, lives (arcade), times
// and objects left; `scale` sizes the text and spacing (1.0 in play).
void dibujar_hud(double scale);

// The 64 × 64 minimap in the HUD's lower part: one amber pixel per live object
// other than quantum bombs, one green pixel for the hole.
void dibujar_radar_en_surface(SDL_Surface* surf);

// Releases the fonts and pictures the renderer keeps between frames. Call before
// TTF_Quit; the renderer may be used again afterwards and reopens what it needs.
void soltar_cache_render();
