#pragma once
// Surface transforms: scaling and rotation. Each returns a new surface in the
// source's pixel format when it has 32 bits per pixel (any other depth comes back
// as ARGB8888), with the source's blend mode, alpha and colour modulation and
// colour key.
#include "platform/sdl_recursos.h"

#include <utility>

// Nearest-neighbour scaling to w × h (w or h <= 0 gives a 0 × 0 surface). Each new
// pixel copies the source pixel under its centre: column x takes source column
// floor((x + 0.5) · src_w / w), so doubling repeats every pixel twice and halving
// keeps the odd columns and rows.
Superficie escalar(SDL_Surface* src, int w, int h);

// Smooth (bilinear) scaling to w × h (w or h <= 0 gives a 0 × 0 surface). The
// weights are 7-bit fixed point and every byte (alpha too) is weighed alike: the
// same pixels as SDL_SoftStretchLinear gives on this platform, only faster.
Superficie escalar_suave(SDL_Surface* src, int w, int h);

// The same smooth scaling of the whole of `src` written straight into the rectangle
// `destino` of `dst`, replacing what was there. Both surfaces must have 4 bytes per
// pixel in the same format and the rectangle must lie inside `dst`.
void escalar_suave_en(SDL_Surface* src, SDL_Surface* dst, const SDL_Rect& destino);

// Rotation by `grados` degrees, counter-clockwise on screen for a positive angle,
// into a box just large enough to hold the turned picture; the corners the picture
// does not reach are transparent (or the source's colour key / black for opaque
// surfaces).
//  - Multiples of 90° (after reducing the angle to [0°, 360°)) are exact: a copy or
//    a quarter turn of every pixel, in a w × h or h × w box.
//  - Any other angle a: with C = |cos a| and S = |sin a|, the box is
//      width  = ceil(w·C + h·S), plus 1 when that differs from w in parity,
//      height = ceil(w·S + h·C), plus 1 when that differs from h in parity.
//    The parity keeps the box centre on the picture centre's pixel grid, so a
//    picture spinning in place about a whole-pixel centre does not wobble. The box
//    depends only on C and S: ±a and 180° ± a give the same box. Each box pixel
//    takes the source pixel under its centre turned back about the box centre onto
//    the picture's centre (nearest neighbour), or stays background.
// A non-finite angle turns by 0°.
Superficie rotar(SDL_Surface* src, double grados);

// The box rotar gives a w × h picture turned by `grados`: {width, height}.
std::pair<int, int> caja_girada(int w, int h, double grados);

// The pixels of blit(escalar(src, w, h), dst, x, y), drawn without making the
// scaled picture when the blend allows: only the rows and columns that show are
// worked out.
void blit_escalado(SDL_Surface* src, int w, int h, SDL_Surface* dst, int x, int y);

// The pixels of blit(rotar(escalar(src, w, h), grados), dst, x, y), likewise drawn
// without making either picture when the blend allows.
void blit_girado(SDL_Surface* src, int w, int h, double grados, SDL_Surface* dst, int x, int y);
