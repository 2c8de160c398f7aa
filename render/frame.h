#pragma once
// Drawing one frame of play.
#include "platform/sdl_recursos.h"

#include <SDL.h>

#include <cstdint>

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

// ---- the rules the frame is drawn by ----------------------------------------------

// The floor tile's two colours on a radiant level at pulse time t (t_primo): dark
// (60 + 40 sin t, 140 + 40 sin(t + 2), 60 + 80 sin(t + 4)), each cut toward zero
// and kept in 0 .. 255; light 30, 40 and 30 above the dark, kept the same way.
struct ColoresDelSuelo {
    Color oscuro, claro;
};
ColoresDelSuelo colores_del_pulso(double t);

// The player's hole's radius as drawn this frame, in px before it is cut to whole
// px: the hole's own (0.8 of it while the drone lives) plus the breath
// sin(hole_phase) × 3. During the level-start zoom it eases from 36 px at zoom 2.0
// to the hole's own at zoom_target; it never follows the zoom itself.
double radio_dibujado_hoyo();

// A turning object's angle in degrees at tick count `ms`: half a turn every 500 ms
// at speed `vel_rot`, never slower than speed 0.1; counter-clockwise on the display.
double angulo_de_giro(int64_t ms, double vel_rot);

// How far a quantum bomb's picture, `lado` px once scaled by `zoom`, is moved left
// (and up) so that it sits centred on its tile: (lado − tile) // 2, floored.
double centrado_de_bomba(int lado, double zoom);
