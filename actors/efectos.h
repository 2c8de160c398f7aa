#pragma once
// The two blocking display effects of captures and bursts.

// A yellow plus sign growing at the world point (x, y), six steps of 40 ms.
void animacion_pop(double x, double y);

// Fading white particles around the player's hole, 20 steps of 30 ms.
void animacion_muerte_nemesis();
