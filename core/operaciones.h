#pragma once
// Small operations that several parts of the game share.
#include "platform/rutas.h"

#include <cstdint>
#include <string>

// Milliseconds since the current level's clock started.
int64_t tiempo_nivel_actual_ms();

// Milliseconds as "MM:SS" of whole seconds; minutes are not capped (6,000,000 -> "100:00").
std::string formato_mmss(int64_t ms);

// True while a live object other than a quantum bomb is left in ENTIDADES.
bool quedan_objetos();

// Primality of a level number; every call first sets t_primo to ticks × 0.0005.
bool es_primo(int64_t n);

// The radiant levels, the primes above 6: there the hole wobbles and shakes and the
// floor pulses with t_primo. Every call refreshes t_primo, as es_primo does.
bool nivel_radiante(int64_t nivel);
