// glotovor: steer a black hole across the city and swallow what it can take.
#include "core/arranque.h"

int main(int, char**) { return ejecutar_juego(); }
