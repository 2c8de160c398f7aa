#include "screens/pantallas.h"

ResultadoPantalla pantalla_game_over() { return RESULTADO_MENU; }
