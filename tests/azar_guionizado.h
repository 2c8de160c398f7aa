#pragma once
// Randomness for tests, scripted: a source made to give chosen outputs.
#include "platform/costuras.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

// The general random source scripted: its next 312 outputs of 64 bits are primera,
// primera + 1, and so on. Near 2^62, 2^63 or 3 × 2^62 (j < 512 away) an output is
// exactly a quarter, a half or three quarters of 2^64 as a double, so every draw
// lands that far through its range: whole numbers too, as the standard library's
// uniform integers scale the output by the range's size. The engine's text form,
// as that library reads it, is its 312 state words, each given out through the
// generator's tempering, then the index of the next one: the words are the
// outputs wanted with the tempering undone.
inline uint64_t destemplar_mt19937_64(uint64_t z) {
    z ^= z >> 43;
    z ^= (z << 37) & 0xFFF7EEE000000000;
    uint64_t x = z;
    for (int i = 0; i < 4; ++i) x = z ^ ((x << 17) & 0x71D67FFFEDA60000);
    z = x;
    for (int i = 0; i < 3; ++i) x = z ^ ((x >> 29) & 0x5555555555555555);
    return x;
}

inline void guionizar_azar(uint64_t primera) {
    std::ostringstream texto;
    for (uint64_t j = 0; j < 312; ++j) texto << destemplar_mt19937_64(primera + j) << ' ';
    texto << 0;
    std::istringstream lectura(texto.str());
    lectura >> azar().motor();
    Azar copia = azar();
    ASSERT_EQ(copia.motor()(), primera);
    ASSERT_EQ(copia.motor()(), primera + 1);
}

// A source stuck at the low end of every range: an engine whose whole state is
// zero gives 0 for ever (a twist of zeros is zeros, and 0 tempers to 0), so every
// draw from [a, b] is a itself, however many are taken.
inline void azar_en_su_suelo(Azar& fuente) {
    std::string ceros;
    for (size_t i = 0; i <= std::mt19937_64::state_size; ++i) ceros += "0 ";  // the state, then its position
    std::istringstream entrada(ceros);
    entrada >> fuente.motor();
}
