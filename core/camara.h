#pragma once
// The camera that follows the hole, and the level-start zoom.

// One easing step of the camera toward the hole's tile, clamped to the map.
void actualizar_camara();

// One step of the level-start zoom (2.0 down to 1.0 in 100 steps).
void actualizar_zoom();
