#pragma once
// Start-up, the outer loop and the one exit path.

// Runs the whole game: start-up, then the outer loop until the player quits.
// Returns the process status: 0 after a normal exit (window close or "SALIR"),
// 1 after an error that nothing caught (reported on stderr). The media layer is
// always shut down in order before it returns.
int ejecutar_juego();

// Opens the audio device once, in the one format the game's computed sounds
// use: 44,100 Hz, signed 16-bit, stereo. Failure is fatal.
void abrir_audio();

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
