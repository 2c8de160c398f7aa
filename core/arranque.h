#pragma once
// Start-up, the outer loop and the one exit path.
#include <SDL.h>

// Runs the whole game: start-up, then the outer loop until the player quits.
// Returns the process status: 0 after a normal exit (window close or "SALIR"),
// 1 after an error that nothing caught (reported on stderr). The media layer is
// always shut down in order before it returns.
int ejecutar_juego();

// Opens the audio device once, in the one format the game's computed sounds
// use: 44,100 Hz, signed 16-bit, stereo. Failure is fatal.
void abrir_audio();

// True when the video driver SDL settled on (`controlador`) shows nothing (its
// off-screen or dummy driver) and SDL_VIDEODRIVER (`pedidos`, null when unset)
// did not name it: no display could be opened.
bool sin_pantalla_real(const char* controlador, const char* pedidos);

// Start-up's controller: device 0 becomes G.joystick when one is counted; one that
// is counted but does not open (`abrir` fails) leaves it empty, as if absent.
void abrir_mando_de_arranque(SDL_Joystick* (*abrir)(int) = SDL_JoystickOpen);

// Computes the ten sound effects once, in start-up order, into G. The audio
// device must be open.
void generar_sonidos();

// The start-up sequence; ends by entering the outer loop.
void arranque();

// The outer loop: splash, title, new game, play; never returns normally.
[[noreturn]] void bucle_sesion();

// Shuts the media layer down in order: the game's SDL objects first, then the
// mixer, fonts, images and SDL itself. Safe to call more than once.
void apagar_medios();
