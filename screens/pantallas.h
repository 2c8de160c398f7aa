#pragma once
// The blocking screens between and around play. Each runs its own loop on the game
// thread, draws straight on G.screen and returns to its caller; a window close on an
// interactive screen ends the game (salir_del_juego) instead of returning.
#include "core/constantes.h"

#include <cstdint>
#include <string>

// Logo, "PRESENTA", a light sweep with a blink, then a fade to black: 1.9 s, no input.
void splash_screen();

// "CONTINUAR" or "SALIR AL MENÚ" over the last frame of play.
ResultadoPantalla pausa();

// The completed arcade level's times, objects and points; any key or button goes on.
void pantalla_resumen(int nivel, int64_t tiempo_nivel_ms, int64_t tiempo_total_ms, int objetos_comidos,
                      int64_t score);

// Red "GAME OVER" for 2.5 s or until a key, button or hat move; always "menu".
ResultadoPantalla pantalla_game_over();

// Three initials A–Z chosen with the arrows (or the controller) and confirmed.
std::string pedir_iniciales(bool es_record = false);

// Top of the initials screen's "GAME OVER" header, `alto_cabecera` px high, on a
// display `sh` px high whose panel starts at `vy`: at 8 % of the height, or just
// high enough to end 10 px above the panel where that would overlap it.
int y_cabecera_iniciales(int sh, int alto_cabecera, int vy);
