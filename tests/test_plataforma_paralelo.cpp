// Splitting work between the kept threads: every index done once, whatever the
// number of ranges asked for, round after round; as many threads as the process
// may use when the pool is made, up to four.
#include "platform/paralelo.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <set>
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

// Many rounds back to back, as frames come, each with its own work and its own
// results: every index of a round is done by the time por_partes returns, once,
// by that round's work; none is lost, run twice or left to the next round.
TEST(PorPartes, RondaTrasRondaSinPerderNinguna) {
    for (int ronda = 1; ronda <= 2000; ++ronda) {
        const int n = 1 + ronda % 97;
        std::vector<int> hecho(static_cast<size_t>(n), 0);  // this round's own results
        por_partes(n, 1 + ronda % 17, [&hecho, ronda](int desde, int hasta) {
            for (int i = desde; i < hasta; ++i) hecho[static_cast<size_t>(i)] += ronda;
        });
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(hecho[static_cast<size_t>(i)], ronda) << "round " << ronda << ", index " << i;
    }
}

// The processors of this process's affinity, in order.
std::vector<int> procesadores_propios() {
    cpu_set_t propios;
    CPU_ZERO(&propios);
    if (sched_getaffinity(0, sizeof propios, &propios) != 0) return {};
    std::vector<int> mios;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &propios)) mios.push_back(c);
    return mios;
}

// Pins this process to the first `cuantos` of `procesadores`.
bool fijar_afinidad(const std::vector<int>& procesadores, size_t cuantos) {
    cpu_set_t fijado;
    CPU_ZERO(&fijado);
    for (size_t i = 0; i < cuantos; ++i) CPU_SET(procesadores[i], &fijado);
    return sched_setaffinity(0, sizeof fijado, &fijado) == 0;
}

// The pool is made once per process, when it is first needed: each case runs in a
// process of its own, started afresh as the suite is, pinned before that moment.
class GrupoDeHilos : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// The pool keeps a thread for each processor the process may run on when it is
// made, the caller's included, up to four; pinned to one processor afterwards, it
// keeps them. (Cases that need more processors than the machine lets this process
// use are left out.) Which thread takes which range is the system's to decide, so
// no test counts who took part: correctness is that every index is done once, above.
TEST_F(GrupoDeHilos, UnHiloPorProcesadorAlHacerseHastaCuatro) {
    const std::vector<int> mios = procesadores_propios();
    ASSERT_FALSE(mios.empty());
    struct Caso {
        size_t procesadores;
        int hilos;
    };
    for (const Caso c : {Caso{1, 1}, Caso{2, 2}, Caso{3, 3}, Caso{5, 4}}) {
        if (c.procesadores > mios.size()) continue;
        EXPECT_EXIT(
            {
                if (!fijar_afinidad(mios, c.procesadores)) std::_Exit(90);
                const int hilos = hilos_disponibles();
                if (!fijar_afinidad(mios, 1)) std::_Exit(91);
                std::_Exit(hilos_disponibles() == hilos ? hilos : 100 + hilos);
            },
            ::testing::ExitedWithCode(c.hilos), "")
            << "pinned to " << c.procesadores << " processors";
    }
}

// One round of two parts, each waiting for the other to have started: true when
// both saw it, so they ran at once on two threads. (Half a minute rules out a hang,
// not a slow machine; run one after the other, the first part waits it out in vain.)
bool dos_partes_a_la_vez() {
    std::mutex m;
    std::condition_variable llega;
    int empezadas = 0;
    bool vio_la_otra[2] = {false, false};
    por_partes(2, 2, [&](int desde, int) {
        std::unique_lock<std::mutex> l(m);
        ++empezadas;
        llega.notify_all();
        vio_la_otra[desde] = llega.wait_for(l, std::chrono::seconds(30), [&] { return empezadas == 2; });
    });
    return vio_la_otra[0] && vio_la_otra[1];
}

// The parts of a round run at once on the kept threads, from a new pool's first
// round on: a thread still starting when that round is posted takes its part all
// the same.
TEST_F(GrupoDeHilos, LasPartesDeUnaRondaCorrenALaVezDesdeLaPrimera) {
    const std::vector<int> mios = procesadores_propios();
    if (mios.size() < 2) GTEST_SKIP() << "one processor: the parts run one after the other";
    EXPECT_EXIT(
        {
            if (!fijar_afinidad(mios, 2)) std::_Exit(90);
            std::_Exit(dos_partes_a_la_vez() ? 0 : 1);  // the pool is made for this round
        },
        ::testing::ExitedWithCode(0), "")
        << "the first round of a new pool";
    EXPECT_TRUE(dos_partes_a_la_vez()) << "a round of a pool already at work";
}

TEST(PorPartes, UnHiloPorProcesadorHastaCuatro) {
    struct Caso {
        int procesadores, hilos;
    };
    for (Caso c : {Caso{1, 1}, Caso{2, 2}, Caso{3, 3}, Caso{4, 4}, Caso{5, 4}, Caso{64, 4}, Caso{0, 1}})
        EXPECT_EQ(hilos_para(c.procesadores), c.hilos) << c.procesadores << " processors";
}

// The processors counted are those the process may run on: pinned to one, to two,
// it sees one, two, whatever the machine has.
TEST(PorPartes, CuentaLosProcesadoresDeSuAfinidad) {
    cpu_set_t original;
    ASSERT_EQ(sched_getaffinity(0, sizeof original, &original), 0);
    const std::vector<int> mios = procesadores_propios();
    for (size_t cuantos = 1; cuantos <= std::min<size_t>(2, mios.size()); ++cuantos) {
        ASSERT_TRUE(fijar_afinidad(mios, cuantos));
        const int vistos = procesadores_permitidos();
        ASSERT_EQ(sched_setaffinity(0, sizeof original, &original), 0);
        EXPECT_EQ(vistos, static_cast<int>(cuantos));
    }
}

}  // namespace
