#include "core/vidas.h"

#include "core/estado_global.h"

void detectar_si_vida_extra() {}

void efecto_bomba_cuantica() {}

ResultadoPantalla perder_vida() { return RESULTADO_CONTINUAR; }
