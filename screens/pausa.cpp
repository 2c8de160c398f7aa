#include "screens/pantallas.h"

ResultadoPantalla pausa() { return RESULTADO_CONTINUAR; }
