// The world: building a level (pictures included) and one swallow pass.
#include "core/estado_global.h"
#include "platform/costuras.h"
#include "world/hoyo.h"
#include "world/niveles.h"

#include <benchmark/benchmark.h>

namespace {

void construir(benchmark::State& state, ModoJuego modo) {
    const int nivel = static_cast<int>(state.range(0));
    G.modo_juego = modo;
    azar().sembrar(99);
    size_t objetos = 0;
    for (auto _ : state) {
        generar_mapa_para_nivel(nivel);
        objetos = G.ENTIDADES.size();
        G.actores_retirados.clear();
    }
    state.counters["objetos"] = static_cast<double>(objetos);
}

void BM_NivelSolitario(benchmark::State& state) { construir(state, MODO_SOLITARIO); }
void BM_NivelArcade(benchmark::State& state) { construir(state, MODO_ARCADE); }

BENCHMARK(BM_NivelSolitario)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NivelArcade)->Arg(30)->Arg(210)->Unit(benchmark::kMillisecond);

// One pass over the about 2,000 objects of a solitario level, with the hole at
// the map centre at its base size (arg 0) or at its largest (arg 1). The first
// passes swallow what lies under the hole; the timed ones then walk the whole
// list, pull the ring and swallow what the pull brings in, as in play.
void BM_PaseDeAbsorcion(benchmark::State& state) {
    G.modo_juego = MODO_SOLITARIO;
    azar().sembrar(7);
    generar_mapa_para_nivel(1);
    G.hole_growth = state.range(0) ? 43.2 : 0.0;
    const double crecimiento = G.hole_growth;
    for (int i = 0; i < 10; ++i) absorber_por_radio();
    for (auto _ : state) {
        absorber_por_radio();
        G.hole_growth = crecimiento;  // keep the radius of the case
        G.hole_phase += 0.08;
    }
    state.counters["objetos"] = static_cast<double>(G.ENTIDADES.size());
}
BENCHMARK(BM_PaseDeAbsorcion)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
