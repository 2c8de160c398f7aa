#pragma once
// The common recipe of every computed sound: sample count, time base and the
// making of a stereo mixer sound from a wave of doubles.
#include "platform/sonido.h"

#include <cstdint>
#include <vector>

// Samples per second of every computed sound: the device rate.
inline constexpr int FRECUENCIA_MUESTREO = 44100;

// The sample count of a sound lasting `duracion_s` seconds: the whole part of
// 44,100 × duration in double precision, cut toward zero (0.35 s gives 15434,
// because the product is 15434.999999999998).
int muestras_para(double duracion_s);

// n evenly spaced times from 0, each k × step (never a running sum).
// End point excluded: step = duracion_s / n, the duration itself is never reached.
// End point included: step = duracion_s / (n − 1), the last time is exactly duracion_s.
std::vector<double> tiempos(int n, double duracion_s, bool incluir_final);

// A wave value × escala, cut toward zero to a signed 16-bit sample (−12.9 gives −12).
int16_t a_muestra(double valor, double escala);

// n noise values drawn uniformly from [bajo, alto) out of the sound's own random
// source, never the one play and looks draw from.
std::vector<double> ruido(int n, double bajo, double alto);

// Centred moving average of width `ancho` (even), of the same length as `x`:
// output k sums x[m] × (1/ancho) for m = k − ancho/2 … k + ancho/2 − 1. Positions
// outside the input add nothing and the weight stays 1/ancho, so the result fades
// toward both ends (the first output holds half a window, the last half plus one).
std::vector<double> media_movil(const std::vector<double>& x, int ancho);

// The finished sound: each wave value scaled and cut toward zero to 16 bits, then
// laid on both the left and the right channel of its frame.
Sonido sonido_desde_onda(const std::vector<double>& onda, double escala);
