#pragma once
// Drawing primitives on SDL surfaces.
//
// Every primitive WRITES its colour, alpha included, into the pixels it covers and
// replaces what was there: nothing is blended. On a surface without an alpha
// channel the colour is written opaque. Only blits blend (SDL's alpha blend mode).
// Everything is clipped to the surface's clip rectangle; nothing outside is touched.
//
// Coverage rules, shared by every primitive:
//  - a filled circle with whole-pixel centre (cx, cy) and radius r covers the pixels
//    whose centres (x + 0.5, y + 0.5) lie within r of the point (cx, cy): a disc of
//    2r × 2r pixels spanning columns cx - r .. cx + r - 1 (r <= 0 covers nothing);
//  - a filled polygon covers the pixels whose centres lie inside it (non-zero winding);
//  - a line of width w covers the pixels whose centres lie within the w-wide band
//    around the segment, between its two ends; width 1 is a one-pixel Bresenham line.
#include "platform/sdl_recursos.h"

#include <vector>

struct Punto {
    double x = 0.0, y = 0.0;
};

// Writes one pixel (colour and alpha), clipped.
void poner_pixel(SDL_Surface* s, int x, int y, Color c);

// Reads one pixel as RGBA (opaque surfaces read alpha 255).
Color leer_pixel(SDL_Surface* s, int x, int y);

// Fills the whole surface, or a rectangle of it, writing colour and alpha.
void rellenar(SDL_Surface* s, Color c);
void rellenar_rect(SDL_Surface* s, const SDL_Rect& r, Color c);

// Filled circle: centre and radius cut toward zero to whole pixels first.
void circulo_relleno(SDL_Surface* s, double cx, double cy, double radio, Color c);

// Circle outline `ancho` pixels thick, inside the radius (ancho <= 0: filled).
void circulo(SDL_Surface* s, double cx, double cy, double radio, Color c, int ancho);

// Filled polygon: vertices cut toward zero to whole pixels first.
void poligono_relleno(SDL_Surface* s, const std::vector<Punto>& vertices, Color c);

// Filled polygon with real vertices, as given (no cutting to whole pixels).
void poligono_relleno_real(SDL_Surface* s, const std::vector<Punto>& vertices, Color c);

// Straight line of `ancho` pixels between two real points.
void linea(SDL_Surface* s, Punto a, Punto b, Color c, int ancho = 1);

// Rectangle, filled when ancho == 0, else an outline `ancho` thick inside the edge;
// `radio_borde` > 0 rounds the corners with quarter circles of that radius.
void rectangulo(SDL_Surface* s, const SDL_Rect& r, Color c, int ancho = 0, int radio_borde = 0);

// Blits `src` at (x, y) blending by its alpha (per-pixel and whole-surface alpha).
void blit(SDL_Surface* src, SDL_Surface* dst, int x, int y);
