// Cost of the drawing layer's per-frame work: the renderer scales every object
// picture and the floor tile each frame, turns the spinning ones, and the actors
// draw discs and 2-px lines.
#include "platform/dibujo.h"
#include "platform/transformar.h"

#include "bench/referencia.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

// A square alpha picture with a centred disc of a third of its side: side 72 gives a disc of
// radius 24 at (36, 36), leaving transparent corners as object pictures have.
Superficie picture(int lado) {
    Superficie s = crear_superficie_alfa(lado, lado);
    circulo_relleno(s.get(), lado / 2, lado / 2, lado / 3, Color{200, 80, 40, 255});
    return s;
}

// The yardstick: one opaque copy of a full 1920 × 1080 surface.
void BM_CopiaReferencia(benchmark::State& state) {
    Superficie origen = crear_superficie_opaca(1920, 1080);
    Superficie destino = crear_superficie_opaca(1920, 1080);
    RazonACopia razon(state);
    for (auto _ : state) {
        blit(origen.get(), destino.get(), 0, 0);
        // Passing the pixels to DoNotOptimize keeps the copy from being dropped as unused work.
        benchmark::DoNotOptimize(destino->pixels);
    }
}
BENCHMARK(BM_CopiaReferencia)->Unit(benchmark::kMillisecond);

void BM_EscalarObjeto(benchmark::State& state) {
    Superficie src = picture(72);
    const int lado = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(escalar(src.get(), lado, lado));
}
// 72 keeps the picture's own size; 143 is about twice it.
BENCHMARK(BM_EscalarObjeto)->Arg(72)->Arg(143);

void BM_EscalarPantalla(benchmark::State& state) {
    Superficie src = crear_superficie_opaca(880, 576);
    // 880 × 576 to 1650 × 1080 keeps the aspect: 1080 / 576 = 1.875, and 880 × 1.875 = 1650.
    for (auto _ : state) benchmark::DoNotOptimize(escalar(src.get(), 1650, 1080));
}
BENCHMARK(BM_EscalarPantalla)->Unit(benchmark::kMillisecond);

void BM_EscalarSuavePantalla(benchmark::State& state) {
    Superficie src = crear_superficie_opaca(880, 576);
    RazonACopia razon(state);
    for (auto _ : state) benchmark::DoNotOptimize(escalar_suave(src.get(), 1650, 1080));
}
BENCHMARK(BM_EscalarSuavePantalla)->Unit(benchmark::kMillisecond);

void BM_RotarObjeto(benchmark::State& state) {
    Superficie src = picture(static_cast<int>(state.range(0)));
    double grados = 0.0;
    for (auto _ : state) {
        // A new angle each iteration, 7.3° further on, so no turn repeats the previous one.
        grados += 7.3;
        benchmark::DoNotOptimize(rotar(src.get(), grados));
    }
}
BENCHMARK(BM_RotarObjeto)->Arg(72)->Arg(143);

void BM_CirculoRelleno(benchmark::State& state) {
    Superficie dst = crear_superficie_opaca(768, 576);
    const double radio = static_cast<double>(state.range(0));
    // Radius 10 stays small; radius 144 covers half the 576-px height. Alpha 128 makes each disc a
    // blend rather than a plain fill.
    for (auto _ : state) circulo_relleno(dst.get(), 384, 288, radio, Color{0, 0, 0, 128});
}
BENCHMARK(BM_CirculoRelleno)->Arg(10)->Arg(144);

// The rival's radiation ring: 60 segments 2 px wide.
void BM_Anillo60Lineas(benchmark::State& state) {
    Superficie dst = crear_superficie_opaca(768, 576);
    for (auto _ : state) {
        for (int i = 0; i < 60; ++i) {
            // Segment i runs from i × 6° to (i + 1) × 6°, so the 60 segments close a full 360°
            // ring of radius 100 around (384, 288).
            const double a = i * 6 * std::numbers::pi / 180, b = (i + 1) * 6 * std::numbers::pi / 180;
            linea(dst.get(), {384 + std::cos(a) * 100, 288 + std::sin(a) * 100},
                  {384 + std::cos(b) * 100, 288 + std::sin(b) * 100}, Color{255, 50, 50, 255}, 2);
        }
    }
}
BENCHMARK(BM_Anillo60Lineas);

}  // namespace
