#include "screens/pantallas.h"

std::string pedir_iniciales(bool) { return "AAA"; }
