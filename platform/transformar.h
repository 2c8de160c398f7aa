#pragma once
// Surface transforms: scaling and rotation. Each returns a new surface in the
// source's pixel format (or ARGB8888 for rotations of pictures with alpha).
#include "platform/sdl_recursos.h"

// Nearest-neighbour scaling to w × h (w or h <= 0 gives a 0 × 0 surface).
Superficie escalar(SDL_Surface* src, int w, int h);

// Smooth (bilinear) scaling to w × h.
Superficie escalar_suave(SDL_Surface* src, int w, int h);

// Rotation by `grados` degrees, counter-clockwise for a positive angle, into a box
// just large enough to hold the turned picture; the corners the picture does not
// reach are transparent (or the source's colour key / black for opaque surfaces).
Superficie rotar(SDL_Surface* src, double grados);
