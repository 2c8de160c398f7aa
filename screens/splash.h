#pragma once
// Pieces of the splash screen that stand on their own.
#include "platform/sonido.h"

#include <cstdint>
#include <vector>

// The blink heard during the light sweep: 0.15 s of a 1400 Hz tone at half
// amplitude dying away as e^(−12 t).
std::vector<double> onda_blink();
Sonido crear_sonido_blink();

// Horizontal position of the light band `ahora` ms into the sweep (0 … 799) on a
// w × h display: it runs from −h to just below w, cut toward zero.
int desplazamiento_destello(int64_t ahora, int w, int h);

// Alpha of the black layer `ahora` ms into the splash (from 1501 ms on): 0 at 1501,
// 255 from 1900 ms.
int alfa_fundido(int64_t ahora);
