#pragma once
// Drawing primitives on SDL surfaces.
//
// Every primitive WRITES its colour, alpha included, into the pixels it covers and
// replaces what was there: nothing is blended. On a surface without an alpha
// channel the colour is written opaque. Only blits blend (SDL's alpha blend mode).
// Everything is clipped to the surface's clip rectangle; nothing outside is touched,
// whatever the coordinates. Real positions are cut toward zero with a_px where a
// primitive takes whole pixels, so values that are not finite or beyond ±2^28 land
// off the surface. Any surface depth works; 32-bit ones take the fast path.
//
// Coverage rules, shared by every primitive:
//  - a filled circle with whole-pixel centre (cx, cy) and radius r covers the pixels
//    whose centres (x + 0.5, y + 0.5) lie within r of the point (cx, cy): a disc of
//    2r × 2r pixels spanning columns cx - r .. cx + r - 1 (r <= 0 covers nothing).
//    Radius 1 is a 2 × 2 block; radius 2 has rows 2, 4, 4, 2 wide; radius 3 rows
//    4, 6, 6, 6, 6, 4;
//  - a filled polygon covers the pixels whose centres lie inside it (non-zero
//    winding). A centre exactly on an edge counts on a top or left edge and not on
//    a bottom or right one, so polygons sharing an edge never overlap and the
//    square (2, 2)-(6, 6) covers exactly the 4 × 4 pixels 2..5;
//  - a line of width 1 is a one-pixel Bresenham line between its ends cut to whole
//    pixels, both ends drawn: along the longer axis every pixel, across it the
//    exact slope rounded to the nearest pixel (a tie rounds away from the start);
//  - a line of width w >= 2 is the filled rectangle w wide centred on the segment
//    between its two real ends (square ends, no caps), under the polygon rule. So
//    it is always w pixels thick, and when its edges fall on pixel centres (a
//    horizontal line through row centres) the extra pixel goes up, or left for a
//    vertical line. A zero-length line of width >= 2 covers nothing;
//  - a rectangle with rounded corners of radius R replaces each corner by a quarter
//    of the radius-R circle above, centred R pixels in from both edges; R is capped
//    at half the shorter side. An outline `ancho` thick covers the shape minus the
//    same shape moved `ancho` pixels inwards on every side (its corner radius
//    R - ancho); a circle outline is the disc minus the disc of radius r - ancho.
#include "platform/sdl_recursos.h"

#include <vector>

struct Punto {
    double x = 0.0, y = 0.0;
};

// Writes one pixel (colour and alpha), clipped.
void poner_pixel(SDL_Surface* s, int x, int y, Color c);

// Reads one pixel as RGBA (opaque surfaces read alpha 255; outside the surface
// reads (0, 0, 0, 0)).
Color leer_pixel(SDL_Surface* s, int x, int y);

// A rectangle formed from real values: each of the four cut toward zero separately.
SDL_Rect rect_real(double x, double y, double w, double h);

// Fills the whole surface (its clip rectangle), or a rectangle of it, writing
// colour and alpha.
void rellenar(SDL_Surface* s, Color c);
void rellenar_rect(SDL_Surface* s, const SDL_Rect& r, Color c);

// Filled circle: centre and radius cut toward zero to whole pixels first.
void circulo_relleno(SDL_Surface* s, double cx, double cy, double radio, Color c);

// Circle outline `ancho` pixels thick, inside the radius (ancho <= 0: filled).
void circulo(SDL_Surface* s, double cx, double cy, double radio, Color c, int ancho);

// Filled polygon: vertices cut toward zero to whole pixels first.
void poligono_relleno(SDL_Surface* s, const std::vector<Punto>& vertices, Color c);

// Filled polygon with real vertices, as given (no cutting to whole pixels); a vertex
// that is not finite or lies beyond ±2^28 goes off-surface, as a_px sends it.
void poligono_relleno_real(SDL_Surface* s, const std::vector<Punto>& vertices, Color c);

// Straight line of `ancho` pixels between two real points (ancho <= 0: nothing).
void linea(SDL_Surface* s, Punto a, Punto b, Color c, int ancho = 1);

// Rectangle, filled when ancho == 0, else an outline `ancho` thick inside the edge
// (ancho < 0: nothing; an outline as thick as half the shorter side is a fill);
// `radio_borde` > 0 rounds the corners with quarter circles of that radius.
void rectangulo(SDL_Surface* s, const SDL_Rect& r, Color c, int ancho = 0, int radio_borde = 0);

// Blits `src` at (x, y) with its own blend mode: for pictures with alpha, blending
// by per-pixel alpha times whole-surface alpha, raising the target's alpha the same
// way (SDL's alpha blend). Negative positions are clipped; a position beyond ±2^29
// draws nothing. A failing blit (a null picture among them) is a media failure.
void blit(SDL_Surface* src, SDL_Surface* dst, int x, int y);

// Whether `s` blits with blend mode `modo` and nothing more: no colour or alpha
// modulation and no colour key. Fast paths that redo a blit by hand ask this first.
bool blit_sin_ajustes(SDL_Surface* s, SDL_BlendMode modo);
