#pragma once
// The display: switching between the 880 × 576 window and fullscreen.

// Switches between window and fullscreen at the desktop resolution; rewrites
// screen, SCREEN_W, SCREEN_H and fullscreen.
void toggle_fullscreen();

// Shows the display surface (the window surface) on screen.
void voltear_pantalla();
