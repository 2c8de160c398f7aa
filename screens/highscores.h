#pragma once
// The in-memory table of the ten best games of the run, best first.
#include <cstdint>
#include <string>
#include <vector>

struct EntradaHighscore {
    std::string iniciales;
    int64_t puntos = 0;
    int nivel = 0;
    int64_t tiempo_total = 0;  // ms
};

// True when a game ending on `score` would stay in the table: always while it has
// fewer than ten rows, else only above the tenth row's points (a tie is refused).
bool es_record_top10(int64_t score);

// Stores a finished game: appended, stably sorted by points (best first, older rows
// first among equals), then cut back to ten rows.
void registrar_highscore(const std::string& iniciales, int64_t puntos, int nivel, int64_t tiempo_total);

// One row as a fixed-width line: position (2 digits), ". ", initials (10, left),
// points (15, right), level (5 digits zero-padded, in 7, right), time MM:SS (8, right).
// Every width is a minimum: longer values are never cut.
std::string formatear_highscore(int pos, const std::string& ini, int64_t puntos, int nivel, int64_t tiempo);
