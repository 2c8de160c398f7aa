#include "screens/pantallas.h"

void splash_screen() {}
