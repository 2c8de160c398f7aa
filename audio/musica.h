#pragma once
// The music stream: one track at a time, looped.
#include <string>

// Starts the looping track of an arcade level ("temaK.mp3", K the largest of
// 1, 2, 3, 4, 5, 7, 11, 13 dividing nivel). A failure is reported on stdout and
// play goes on with what the stream held.
void reproducir_musica_para_nivel(int nivel);

// The stream's controls. Loading replaces the held track only on success;
// cargar_musica throws on failure.
void cargar_musica(const std::string& nombre);
void reproducir_musica_en_bucle();
void pausar_musica();
void reanudar_musica();
void detener_musica();
