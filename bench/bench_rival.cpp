// The glyph of a grown rival over the play field: radius 2,000 and growing by
// 2 px a frame (a new whole radius every call), centred on the field.
#include "bench/medios.h"
#include "core/constantes.h"
#include "render/frame.h"
#include "render/nucleo.h"

#include <benchmark/benchmark.h>

namespace {

void BM_NucleoRivalGrande(benchmark::State& state) {
    iniciar_medios_de_banco();
    Superficie campo = crear_superficie_opaca(GAME_W, GAME_H);
    double radio = static_cast<double>(state.range(0));
    for (auto _ : state) {
        dibujar_nucleo(campo.get(), 384, 288, radio);
        radio += 2;
    }
    soltar_cache_render();
}
BENCHMARK(BM_NucleoRivalGrande)->Arg(300)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
