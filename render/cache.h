#pragma once
// What the renderer keeps between frames: open fonts, text pictures, hole glyphs,
// the laid-out floor and the enlarged HUD. Each entry is a pure function of its
// key, so a frame drawn from the cache has the very pixels of one drawn afresh.
// soltar_cache_render() (render/frame.h) empties it.
#include "platform/sdl_recursos.h"

#include <string>

// The font `nombre` at pixel size `tam`, opened once and kept.
TTF_Font* fuente_cacheada(const std::string& nombre, int tam);

// The antialiased picture of `texto` in `font` and `color` (null for an empty
// text). The picture stays valid until the next call of podar_textos_cacheados().
SDL_Surface* texto_cacheado(TTF_Font* font, const std::string& texto, Color color);

// Drops the text pictures that were not asked for since the previous call, so that
// texts that change (times, score) do not pile up. Called once per frame.
void podar_textos_cacheados();

#include <cstddef>

// The hole glyph of whole radius `radio` >= 1: 2·radio px square, per-pixel alpha.
SDL_Surface* glifo_nucleo_cacheado(int radio);

// The part `parte` (glyph px, inside the 2·radio square) of the glyph of whole
// radius `radio` >= 1: `picture` holds it at the rectangle `origen`, same pixels as
// the whole glyph. Glyphs up to a size are kept whole; a bigger one, which only a
// grown rival reaches, is made for the asked part alone, so its cost follows what
// is drawn, not its radius. Valid until the next call.
struct PiezaGlifo {
    SDL_Surface* picture;
    SDL_Rect origen;
};
PiezaGlifo glifo_nucleo_parte(int radio, const SDL_Rect& parte);

// Bytes of glyph pictures the cache holds now, and the most it has held at once
// since the last reiniciar_pico_glifos().
size_t bytes_glifos_cacheados();
size_t pico_bytes_glifos();
void reiniciar_pico_glifos();
