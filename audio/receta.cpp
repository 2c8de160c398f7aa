/*
 * Supplies the building blocks each computed effect is made from: a sample count for a duration, a
 * time base, noise, a smoothing pass and the final conversion to a stereo mixer sound. An effect
 * takes muestras_para to get n, tiempos to get n times, builds its wave from them (with ruido and
 * media_movil for the noisy ones), and hands that wave to sonido_desde_onda, which passes every
 * value through a_muestra.
 */
#include "audio/receta.h"

#include "core/aritmetica.h"
#include "platform/costuras.h"

#include <algorithm>

int muestras_para(double duracion_s) {
    return static_cast<int>(truncar(FRECUENCIA_MUESTREO * duracion_s));
}

std::vector<double> tiempos(int n, double duracion_s, bool incluir_final) {
    // A zero or negative n gives an empty vector, returned at once.
    std::vector<double> t(static_cast<size_t>(n > 0 ? n : 0));
    if (t.empty()) return t;
    if (incluir_final) {
        // With the end point included and one sample, the step would divide by zero, so the only
        // time is 0.
        if (n == 1) {
            t[0] = 0.0;
            return t;
        }
        const double paso = duracion_s / (n - 1);
        for (int k = 0; k < n; ++k) t[static_cast<size_t>(k)] = k * paso;
        // k × step for k = n − 1 can land a rounding away from the duration, so the last time is
        // set to it exactly.
        t.back() = duracion_s;
    } else {
        const double paso = duracion_s / n;
        for (int k = 0; k < n; ++k) t[static_cast<size_t>(k)] = k * paso;
    }
    return t;
}

std::vector<double> ruido(int n, double bajo, double alto) {
    std::vector<double> r(static_cast<size_t>(n > 0 ? n : 0));
    for (double& v : r) v = azar_sonido().real(bajo, alto);
    return r;
}

std::vector<double> media_movil(const std::vector<double>& x, int ancho) {
    const double peso = 1.0 / ancho;
    const int64_t largo = static_cast<int64_t>(x.size());
    // With ancho 200, mitad is 100: output 500 sums inputs 400 to 599, 200 values.
    const int64_t mitad = ancho / 2;
    std::vector<double> y(x.size());
    for (int64_t k = 0; k < largo; ++k) {
        const int64_t desde = std::max<int64_t>(k - mitad, 0);
        const int64_t hasta = std::min<int64_t>(k + mitad - 1, largo - 1);
        double suma = 0.0;
        for (int64_t m = desde; m <= hasta; ++m) suma += x[static_cast<size_t>(m)] * peso;
        y[static_cast<size_t>(k)] = suma;
    }
    return y;
}

int16_t a_muestra(double valor, double escala) {
    return static_cast<int16_t>(truncar(valor * escala));
}

Sonido sonido_desde_onda(const std::vector<double>& onda, double escala) {
    std::vector<int16_t> estereo;
    // Two slots per wave value: one for left, one for right.
    estereo.reserve(onda.size() * 2);
    for (double v : onda) {
        const int16_t m = a_muestra(v, escala);
        estereo.push_back(m);  // left
        estereo.push_back(m);  // right
    }
    return Sonido::desde_muestras(std::move(estereo));
}
