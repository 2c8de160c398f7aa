/*
 * Keeps G.HIGHSCORES sorted best first and capped at MAX_HIGHSCORES rows, and formats one row as a
 * fixed-width line; es_record_top10 relies on registrar_highscore having left the weakest row
 * last.
 */
#include "screens/highscores.h"

#include "core/estado_global.h"
#include "core/operaciones.h"

#include <algorithm>
#include <cstdio>

bool es_record_top10(int64_t score) {
    const auto& tabla = G.HIGHSCORES;
    // A table that is not yet full takes any score, zero and negative ones included.
    if (tabla.size() < static_cast<size_t>(MAX_HIGHSCORES)) return true;
    return score > tabla.back().puntos;
}

void registrar_highscore(const std::string& iniciales, int64_t puntos, int nivel, int64_t tiempo_total) {
    auto& tabla = G.HIGHSCORES;
    tabla.push_back(EntradaHighscore{iniciales, puntos, nivel, tiempo_total});
    std::stable_sort(tabla.begin(), tabla.end(),
                     [](const EntradaHighscore& a, const EntradaHighscore& b) { return a.puntos > b.puntos; });
    // Because the sort is stable, a new row that ties with older ones lands below them, so a tie
    // on the last place is the row cut here.
    if (tabla.size() > static_cast<size_t>(MAX_HIGHSCORES)) tabla.resize(MAX_HIGHSCORES);
}

std::string formatear_highscore(int pos, const std::string& ini, int64_t puntos, int nivel, int64_t tiempo) {
    char nivel_str[32];
    std::snprintf(nivel_str, sizeof nivel_str, "%05d", nivel);
    const std::string tiempo_str = formato_mmss(tiempo);

    char cabeza[32];
    std::snprintf(cabeza, sizeof cabeza, "%02d. ", pos);
    std::string linea = cabeza;
    linea += ini;
    // Initials longer than ten characters are kept whole and push every later column to the right.
    if (ini.size() < 10) linea.append(10 - ini.size(), ' ');

    // The numbers are right-aligned in their columns; snprintf pads but never cuts.
    char cola[128];
    std::snprintf(cola, sizeof cola, "%15lld%7s%8s", static_cast<long long>(puntos), nivel_str,
                  tiempo_str.c_str());
    linea += cola;
    return linea;
}
