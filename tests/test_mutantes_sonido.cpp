// The sound recipe's helpers at their smallest sizes.
#include "audio/receta.h"
#include "tests/entorno.h"

#include <gtest/gtest.h>

namespace {

TEST(RecetaPequena, SinMuestrasNoHayNadaYUnaEsUna) {
    struct Caso { int n; bool final_; size_t largo; };
    for (Caso c : {Caso{0, false, 0}, Caso{0, true, 0}, Caso{-3, false, 0}, Caso{1, false, 1}, Caso{1, true, 1}}) {
        const std::vector<double> t = tiempos(c.n, 0.5, c.final_);
        ASSERT_EQ(t.size(), c.largo) << c.n << (c.final_ ? " with end" : "");
        if (!t.empty()) {
            EXPECT_EQ(t[0], 0.0);
        }
    }
    // Two samples with the end point: the start and the duration itself.
    EXPECT_EQ(tiempos(2, 0.5, true), (std::vector<double>{0.0, 0.5}));
    EXPECT_EQ(tiempos(2, 0.5, false), (std::vector<double>{0.0, 0.25}));
    for (int n : {0, 1, 2}) EXPECT_EQ(ruido(n, -1, 1).size(), static_cast<size_t>(n));
    EXPECT_TRUE(ruido(-1, -1, 1).empty());
}

}  // namespace
