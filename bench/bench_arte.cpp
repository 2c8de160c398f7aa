// Making the pictures of a level's objects: 2,000 objects with the radii of the
// three footprint sizes, a few quantum bombs, random shapes and palette colours.
#include "art/objetos.h"
#include "art/segway.h"
#include "core/constantes.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Pedido {
    int forma;
    double radio;
    Color color;
};

// Mostly one-tile-wide objects, fewer middle and large ones, 2 % bombs.
std::vector<Pedido> mezcla_de_nivel(int n) {
    azar().sembrar(2024);
    std::vector<Pedido> pedidos;
    pedidos.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int64_t d = azar().entero(0, 99);
        if (d < 2) {
            pedidos.push_back({FORMA_CIRCULO, TILE_SIZE * 0.8, Color{180, 180, 200}});
            continue;
        }
        const double radio = d < 60 ? 8.4 : d < 90 ? 16.8 : 25.2;
        const int forma = random_forma();
        pedidos.push_back({forma, radio, random_color()});
    }
    return pedidos;
}

void BM_PinturasDeUnNivel(benchmark::State& state) {
    const std::vector<Pedido> pedidos = mezcla_de_nivel(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const Pedido& p : pedidos) {
            Superficie s = generar_superficie_edible(p.forma, p.radio, p.color);
            benchmark::DoNotOptimize(s.get());
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PinturasDeUnNivel)->Arg(2000)->Unit(benchmark::kMillisecond);

// One picture of each shape at the largest radius, to see which recipe costs most.
void BM_PinturaPorForma(benchmark::State& state) {
    const int forma = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Superficie s = generar_superficie_edible(forma, 25.2, Color{255, 128, 64});
        benchmark::DoNotOptimize(s.get());
    }
}
BENCHMARK(BM_PinturaPorForma)->DenseRange(FORMA_CIRCULO, FORMA_LOCOMOTORA)->Unit(benchmark::kMicrosecond);

// The segway figure as the renderer draws it each frame.
void BM_Segway(benchmark::State& state) {
    Superficie campo = crear_superficie_opaca(GAME_W, GAME_H);
    double x = 0.0;
    for (auto _ : state) {
        dibujar_segway(campo.get(), 300.0 + x, 200.0, 1.5);
        x = x < 100.0 ? x + 0.7 : 0.0;
    }
    benchmark::DoNotOptimize(campo.get());
}
BENCHMARK(BM_Segway)->Unit(benchmark::kMicrosecond);

}  // namespace
