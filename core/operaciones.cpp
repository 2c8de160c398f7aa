/*
 * Level timing, "MM:SS" formatting, the level-end test and the primality test behind radiant
 * levels, all over fields of G.
 */
#include "core/operaciones.h"

#include "core/aritmetica.h"
#include "core/estado_global.h"
#include "platform/costuras.h"

#include <cstdio>

int64_t tiempo_nivel_actual_ms() { return ticks_ms() - G.nivel_start_time; }

std::string formato_mmss(int64_t ms) {
    // The floor steps keep the seconds field in 0..59 even below zero: -1 ms gives minute -1 and
    // remainder 59, so "-1:59".
    const int64_t segundos = div_piso(ms, 1000);
    const int64_t minutos = div_piso(segundos, 60);
    const int64_t resto = mod_piso(segundos, 60);
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02lld:%02lld", static_cast<long long>(minutos),
                  static_cast<long long>(resto));
    return texto;
}

bool quedan_objetos() {
    for (const auto& ent : G.ENTIDADES)
        if (ent->viva && ent->id != ID_BOMBA_CUANTICA) return true;
    return false;
}

bool es_primo(int64_t n) {
    G.t_primo = static_cast<double>(ticks_ms()) * 0.0005;
    if (n <= 1) return false;
    if (n <= 3) return true;
    if (n % 2 == 0 || n % 3 == 0) return false;
    // Any prime factor above 3 has the form 6k±1, so i and i + 2 cover every candidate up to √n.
    for (int64_t i = 5; i * i <= n; i += 6)
        if (n % i == 0 || n % (i + 2) == 0) return false;
    return true;
}

bool nivel_radiante(int64_t nivel) { return es_primo(nivel) && nivel > 6; }
