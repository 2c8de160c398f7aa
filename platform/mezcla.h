#pragma once
// The drawing layer's own alpha blend, for fast paths that build a picture's rows
// on the fly (scaled or turned) and blend them without making the picture.
#include "platform/sdl_recursos.h"

// Whether blit(src, dst, ...) blends with mezclar_fila: an ARGB8888 picture with
// plain alpha blending (no modulation, no colour key) over a 32-bit RGB target,
// neither needing a lock.
bool mezcla_propia(SDL_Surface* src, SDL_Surface* dst);

// Blends the n ARGB8888 pixels `s` over the n target pixels `d` exactly as SDL's
// alpha blit does.
void mezclar_fila(const Uint32* s, Uint32* d, int n);

// Whether mezclar_fila may use 256-bit instructions on a processor that has them
// (the default). Tests turn it off to check the 128-bit way on the same machine.
void permitir_avx2(bool si);

// Whether blit(src, dst, ...) copies the picture's pixel values unchanged: no
// blending or modulation, no colour key, the same 32-bit format, no lock needed.
bool copia_tal_cual(SDL_Surface* src, SDL_Surface* dst);
