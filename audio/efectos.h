#pragma once
// The sound effects, computed from sample formulas at start-up.
#include "platform/sonido.h"

Sonido generar_swosh(double duracion_ms = 180, double volumen = 0.5);
Sonido generar_sonido_nemesis();
Sonido generar_sonido_comer_objeto();
Sonido generar_sonido_bonus();
Sonido generar_sonido_zumbido();
Sonido generar_sonido_ping();
Sonido generar_sonido_bonus_cuadricoptero();
Sonido generar_sonido_vida_extra();
Sonido generar_sonido_chispa();
