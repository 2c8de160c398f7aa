#include "audio/receta.h"

#include "core/aritmetica.h"

int muestras_para(double duracion_s) {
    return static_cast<int>(truncar(FRECUENCIA_MUESTREO * duracion_s));
}

std::vector<double> tiempos(int n, double duracion_s, bool incluir_final) {
    std::vector<double> t(static_cast<size_t>(n > 0 ? n : 0));
    if (t.empty()) return t;
    if (incluir_final) {
        if (n == 1) {
            t[0] = 0.0;
            return t;
        }
        const double paso = duracion_s / (n - 1);
        for (int k = 0; k < n; ++k) t[static_cast<size_t>(k)] = k * paso;
        t.back() = duracion_s;
    } else {
        const double paso = duracion_s / n;
        for (int k = 0; k < n; ++k) t[static_cast<size_t>(k)] = k * paso;
    }
    return t;
}

int16_t a_muestra(double valor, double escala) {
    return static_cast<int16_t>(truncar(valor * escala));
}

Sonido sonido_desde_onda(const std::vector<double>& onda, double escala) {
    std::vector<int16_t> estereo;
    estereo.reserve(onda.size() * 2);
    for (double v : onda) {
        const int16_t m = a_muestra(v, escala);
        estereo.push_back(m);  // left
        estereo.push_back(m);  // right
    }
    return Sonido::desde_muestras(std::move(estereo));
}
