#pragma once
// The in-memory table of the ten best games.
#include <cstdint>
#include <string>
#include <vector>

struct EntradaHighscore {
    std::string iniciales;
    int64_t puntos = 0;
    int nivel = 0;
    int64_t tiempo_total = 0;  // ms
};

bool es_record_top10(int64_t score);
void registrar_highscore(const std::string& iniciales, int64_t puntos, int nivel, int64_t tiempo_total);
