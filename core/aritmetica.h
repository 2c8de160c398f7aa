#pragma once
// Python-style integer and real arithmetic helpers. The game's formulas use floor
// division and floor modulo (toward minus infinity) and truncation toward zero for
// whole pixels; keep every such step on these helpers, never on raw / or % with
// values that can be negative.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

// Floor division of whole numbers: div_piso(-97, 2) == -49.
constexpr int64_t div_piso(std::integral auto a_, std::integral auto b_) {
    const auto a = static_cast<int64_t>(a_);
    const auto b = static_cast<int64_t>(b_);
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Floor modulo of whole numbers: the result has the sign of b, mod_piso(-1, 5) == 4.
constexpr int64_t mod_piso(std::integral auto a_, std::integral auto b_) {
    const auto a = static_cast<int64_t>(a_);
    const auto b = static_cast<int64_t>(b_);
    int64_t r = a % b;
    if (r != 0 && ((r < 0) != (b < 0))) r += b;
    return r;
}

// Floor division of reals, as Python's a // b on floats.
inline double div_piso(double a, double b) { return std::floor(a / b); }

// Floor modulo of reals, as Python's a % b on floats (sign of b).
inline double mod_piso(double a, double b) {
    double r = std::fmod(a, b);
    if (r != 0.0 && ((r < 0.0) != (b < 0.0))) r += b;
    return r;
}

// A value that lies far outside any surface, for positions that cannot be drawn.
inline constexpr int FUERA_DE_SUPERFICIE = -(1 << 28);

// A real position in pixels cut toward zero to a whole pixel. Values that are not
// finite or too large to mean anything on a surface map off-surface, so clipping
// drops them instead of the conversion overflowing.
inline int a_px(double v) {
    constexpr double limite = static_cast<double>(1 << 28);
    if (!std::isfinite(v) || v >= limite || v <= -limite) return FUERA_DE_SUPERFICIE;
    return static_cast<int>(v);  // truncates toward zero
}

// int() of the formulas for values that are not pixel positions (sizes, counts).
inline int64_t truncar(double v) { return static_cast<int64_t>(v); }
