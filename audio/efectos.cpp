// The game's sound effects. Each is computed once at start-up from its formula
// and kept as a ready stereo sound: chirps, a spark and four noise recipes.
#include "audio/efectos.h"

#include "audio/receta.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double PI = std::numbers::pi;
constexpr double ESCALA = 32767;

// A rising chirp: frequency a + b × t, phase (2π × f) × t taken per sample, under
// the decay e^(−t × c). The pitch heard rises at 2b Hz per second.
std::vector<double> onda_chirrido(double duracion_s, double a, double b, double c) {
    const std::vector<double> t = tiempos(muestras_para(duracion_s), duracion_s, false);
    std::vector<double> onda(t.size());
    for (size_t k = 0; k < t.size(); ++k) {
        const double frec = a + b * t[k];
        onda[k] = std::sin(2 * PI * frec * t[k]) * std::exp(-t[k] * c);
    }
    return onda;
}

}  // namespace

// --- chirps ---------------------------------------------------------------

Sonido generar_sonido_ping() {
    return sonido_desde_onda(onda_chirrido(0.12, 900, 200, 6), ESCALA);
}

Sonido generar_sonido_bonus() {
    return sonido_desde_onda(onda_chirrido(0.18, 600, 400, 4), ESCALA);
}

Sonido generar_sonido_bonus_cuadricoptero() {
    return sonido_desde_onda(onda_chirrido(0.18, 700, 500, 4), ESCALA);
}

// The drone-bonus chirp brought up to its peak, then scaled a little below full:
// the loudest sample is 29999.
Sonido generar_sonido_vida_extra() {
    std::vector<double> onda = onda_chirrido(0.18, 700, 500, 4);
    double pico = 0.0;
    for (double v : onda) pico = std::max(pico, std::abs(v));
    for (double& v : onda) v = v / (pico + 1e-9);
    return sonido_desde_onda(onda, 30000);
}

// A spark: a tone swept from 2000 Hz down to 500 Hz over the samples, end point
// included, under a fast decay. With the product phase the pitch heard runs
// through zero and back up; the last sample lands on a whole turn and is 0.
Sonido generar_sonido_chispa() {
    constexpr double duracion = 0.1;
    constexpr double frecuencia_inicial = 2000;
    constexpr double frecuencia_final = 500;
    const int n_samples = muestras_para(duracion);  // 4410
    const std::vector<double> t = tiempos(n_samples, duracion, true);
    const double paso_frec = (frecuencia_final - frecuencia_inicial) / (n_samples - 1);
    std::vector<double> onda(t.size());
    for (size_t k = 0; k < t.size(); ++k) {
        const double frec = k + 1 == t.size() ? frecuencia_final
                                               : frecuencia_inicial + static_cast<double>(k) * paso_frec;
        const double envolvente = std::exp(-10 * t[k]);
        onda[k] = std::sin(2 * PI * frec * t[k]) * envolvente;
    }
    return sonido_desde_onda(onda, ESCALA);
}

// --- noise ----------------------------------------------------------------

// A decaying burst of plain noise; `volumen` scales the wave itself.
Sonido generar_swosh(double duracion_ms, double volumen) {
    const double dur = duracion_ms / 1000;
    const std::vector<double> t = tiempos(muestras_para(dur), dur, false);
    const std::vector<double> r = ruido(static_cast<int>(t.size()), -1, 1);
    std::vector<double> onda(t.size());
    for (size_t k = 0; k < t.size(); ++k) {
        const double envolvente = std::exp(-t[k] * 8);
        onda[k] = r[k] * envolvente * volumen;
    }
    return sonido_desde_onda(onda, ESCALA);
}

// The rival swallowed: a low tone falling from 80 Hz, roughened by a little noise.
Sonido generar_sonido_nemesis() {
    const std::vector<double> t = tiempos(muestras_para(0.35), 0.35, false);  // 15434
    const std::vector<double> r = ruido(static_cast<int>(t.size()), -0.3, 0.3);
    std::vector<double> onda(t.size());
    for (size_t k = 0; k < t.size(); ++k) {
        const double base = std::sin(2 * PI * (80 - 40 * t[k]) * t[k]);
        const double envolvente = std::exp(-t[k] * 6);
        onda[k] = (base * 0.8 + r[k] * 0.4) * envolvente;
    }
    return sonido_desde_onda(onda, ESCALA);
}

// A swallow: softened noise over a quiet tone falling from 200 Hz.
Sonido generar_sonido_comer_objeto() {
    const std::vector<double> t = tiempos(muestras_para(0.25), 0.25, false);  // 11025
    const std::vector<double> filtrado = media_movil(ruido(static_cast<int>(t.size()), -1, 1), 200);
    std::vector<double> onda(t.size());
    for (size_t k = 0; k < t.size(); ++k) {
        const double ruido_filtrado = filtrado[k] * 0.6;
        const double frec = 200 - 150 * t[k];
        const double barrido = std::sin(2 * PI * frec * t[k]) * 0.2;
        const double envolvente = std::exp(-t[k] * 8);
        onda[k] = (ruido_filtrado * 0.7 + barrido * 0.3) * envolvente;
    }
    return sonido_desde_onda(onda, ESCALA);
}

// The drone's buzz: strongly softened noise that keeps half its loudness to the end.
Sonido generar_sonido_zumbido() {
    const std::vector<double> t = tiempos(muestras_para(0.3), 0.3, false);  // 13230
    const std::vector<double> filtrado = media_movil(ruido(static_cast<int>(t.size()), -1, 1), 400);
    std::vector<double> onda(t.size());
    for (size_t k = 0; k < t.size(); ++k) {
        const double ruido_filtrado = filtrado[k] * 0.4;
        const double envolvente = std::exp(-t[k] * 2);
        onda[k] = ruido_filtrado * envolvente;
    }
    return sonido_desde_onda(onda, ESCALA);
}
