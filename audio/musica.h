#pragma once
// The music stream: one track at a time, looped.
#include <string>

// Starts the looping track of an arcade level ("temaK.mp3", K the largest of
// 1, 2, 3, 4, 5, 7, 11, 13 dividing nivel). A failure is reported on stdout and
// play goes on with what the stream held. With the music switched off (M) the
// new track starts paused.
void reproducir_musica_para_nivel(int nivel);

// The track number of a level: the largest of 1, 2, 3, 4, 5, 7, 11, 13 that
// divides it (0 gives 13; a negative level chooses as its absolute value).
int tema_para_nivel(int nivel);

// The bare file name of a level's track: "tema13.mp3" for level 26.
std::string nombre_pista_para_nivel(int nivel);

// Loads the bare-named track and starts it as a level track: full volume, looped,
// paused at once when the music is switched off. A failure prints the two-line
// report and leaves the stream as the failing step left it; nothing is thrown.
void iniciar_pista_de_nivel(const std::string& nombre_archivo);

// The stream's controls. Loading replaces the held track only on success;
// cargar_musica throws on failure.
void cargar_musica(const std::string& nombre);
void reproducir_musica_en_bucle();
void pausar_musica();
void reanudar_musica();
void detener_musica();
