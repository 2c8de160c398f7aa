#pragma once
// The blocking screens between and around play.
#include "core/constantes.h"

#include <cstdint>
#include <string>

void splash_screen();
ResultadoPantalla pausa();
void pantalla_resumen(int nivel, int64_t tiempo_nivel_ms, int64_t tiempo_total_ms, int objetos_comidos,
                      int64_t score);
ResultadoPantalla pantalla_game_over();
std::string pedir_iniciales(bool es_record = false);
