#pragma once
// The title screen.
#include "core/constantes.h"

// Runs until the player picks a mode; stores it in modo_juego and returns it.
ModoJuego pantalla_titulo();
