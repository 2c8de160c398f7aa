/*
 * Checks floor division and modulo on integers and doubles, and how real coordinates are cut to
 * pixel indices.
 */
#include "core/aritmetica.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Aritmetica, DivisionYModuloPisoComoLasFormulas) {
    struct Caso { int64_t a, b, div, mod; };
    // The quotient rounds toward minus infinity and the remainder takes the divisor's sign: -7 and
    // 2 give -4 and 1, where C++'s / and % would give -3 and -1.
    for (Caso c : {Caso{7, 2, 3, 1}, Caso{-7, 2, -4, 1}, Caso{7, -2, -4, -1}, Caso{-97, 2, -49, 1},
                   Caso{-1, 5, -1, 4}, Caso{0, 3, 0, 0}, Caso{-6, 3, -2, 0}}) {
        EXPECT_EQ(div_piso(c.a, c.b), c.div) << c.a << " // " << c.b;
        EXPECT_EQ(mod_piso(c.a, c.b), c.mod) << c.a << " % " << c.b;
    }
    // -3.5 / 2 = -1.75, floored to -2.
    EXPECT_DOUBLE_EQ(div_piso(-3.5, 2.0), -2.0);
    EXPECT_DOUBLE_EQ(mod_piso(-1.0, 5.0), 4.0);
    EXPECT_DOUBLE_EQ(mod_piso(7.5, 2.0), 1.5);
}

TEST(Aritmetica, PixelTruncaHaciaCeroYMandaLoAbsurdoFuera) {
    EXPECT_EQ(a_px(7.96), 7);
    EXPECT_EQ(a_px(-6.6), -6);
    EXPECT_EQ(a_px(-11.5), -11);
    // NaN, both infinities and values far beyond int range all map to FUERA_DE_SUPERFICIE instead
    // of being cut.
    EXPECT_EQ(a_px(std::numeric_limits<double>::quiet_NaN()), FUERA_DE_SUPERFICIE);
    EXPECT_EQ(a_px(std::numeric_limits<double>::infinity()), FUERA_DE_SUPERFICIE);
    EXPECT_EQ(a_px(-std::numeric_limits<double>::infinity()), FUERA_DE_SUPERFICIE);
    EXPECT_EQ(a_px(1e300), FUERA_DE_SUPERFICIE);
}
