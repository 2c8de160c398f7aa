#include "screens/pantallas.h"

void pantalla_resumen(int, int64_t, int64_t, int, int64_t) {}
