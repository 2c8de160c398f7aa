// Splitting work between the kept threads: every index done once, whatever the
// number of ranges asked for, round after round.
#include "platform/paralelo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace {

TEST(PorPartes, CadaIndiceUnaVezEnRangosDisjuntos) {
    struct Caso {
        int n, partes;
    };
    const Caso casos[] = {{1, 1}, {1, 8}, {7, 3}, {1080, 16}, {1080, 1}, {5, 100}, {1000, 0}, {1000, -3}};
    for (const Caso& c : casos) {
        std::vector<std::atomic<int>> veces(static_cast<size_t>(c.n));
        std::mutex m;
        std::set<std::pair<int, int>> rangos;
        por_partes(c.n, c.partes, [&](int desde, int hasta) {
            for (int i = desde; i < hasta; ++i) ++veces[static_cast<size_t>(i)];
            std::lock_guard<std::mutex> l(m);
            rangos.insert({desde, hasta});
        });
        for (int i = 0; i < c.n; ++i) EXPECT_EQ(veces[static_cast<size_t>(i)], 1) << "n " << c.n << ", index " << i;
        const int esperados = std::clamp(c.partes, 1, c.n);
        EXPECT_LE(static_cast<int>(rangos.size()), esperados) << "n " << c.n << ", " << c.partes << " parts";
        for (const auto& [desde, hasta] : rangos) EXPECT_LT(desde, hasta) << "an empty range was run";
    }
}

TEST(PorPartes, NadaQueHacerNoLlamaNunca) {
    int llamadas = 0;
    por_partes(0, 4, [&](int, int) { ++llamadas; });
    por_partes(-5, 4, [&](int, int) { ++llamadas; });
    EXPECT_EQ(llamadas, 0);
}

// Many rounds back to back, as frames come: none is lost or run twice, and the
// work really is shared between all the threads there are.
TEST(PorPartes, RondaTrasRondaSinPerderNinguna) {
    std::atomic<long> suma{0};
    std::mutex m;
    std::set<std::thread::id> hilos;
    for (int ronda = 0; ronda < 2000; ++ronda) {
        por_partes(64, 16, [&](int desde, int hasta) {
            for (int i = desde; i < hasta; ++i) suma += i;
            // Long enough for a kept thread to wake and take a range.
            const auto hasta_t = std::chrono::steady_clock::now() + std::chrono::microseconds(20);
            while (std::chrono::steady_clock::now() < hasta_t) {
            }
            std::lock_guard<std::mutex> l(m);
            hilos.insert(std::this_thread::get_id());
        });
    }
    EXPECT_EQ(suma.load(), 2000L * (63 * 64 / 2));
    // Every kept thread took part, and no other.
    EXPECT_EQ(static_cast<int>(hilos.size()), hilos_disponibles());
}

}  // namespace
