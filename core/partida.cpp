#include "core/partida.h"

#include "core/estado_global.h"

void reset_estado_global() {}

bool gestionar_resultado() { return true; }

void bucle_principal() {}
