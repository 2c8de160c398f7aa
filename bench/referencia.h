#pragma once
// The yardstick every frame figure is also given against: one opaque copy of a
// full 1920 × 1080 surface, timed in the same run, so that a figure taken on a
// busy machine still says how many such copies a frame costs.
#include "platform/dibujo.h"
#include "platform/sdl_recursos.h"

#include <benchmark/benchmark.h>

#include <chrono>

// Mean wall time of one reference copy over a short batch, measured now.
inline double segundos_copia_de_referencia() {
    static Superficie origen = crear_superficie_opaca(1920, 1080);
    static Superficie destino = crear_superficie_opaca(1920, 1080);
    constexpr int VECES = 40;
    blit(origen.get(), destino.get(), 0, 0);  // warm
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < VECES; ++i) {
        blit(origen.get(), destino.get(), 0, 0);
        benchmark::DoNotOptimize(destino->pixels);
    }
    const std::chrono::duration<double> total = std::chrono::steady_clock::now() - inicio;
    return total.count() / VECES;
}

// Times the benchmark's loop in wall time and, when it ends, reports the mean
// iteration against a reference copy measured right after it ("x_copia") and the
// reference itself in ms ("copia_ms").
class RazonACopia {
public:
    explicit RazonACopia(benchmark::State& state) : state_(state), inicio_(std::chrono::steady_clock::now()) {}
    ~RazonACopia() {
        const std::chrono::duration<double> total = std::chrono::steady_clock::now() - inicio_;
        if (state_.iterations() == 0) return;
        const double copia = segundos_copia_de_referencia();
        state_.counters["x_copia"] = total.count() / static_cast<double>(state_.iterations()) / copia;
        state_.counters["copia_ms"] = copia * 1000.0;
    }
    RazonACopia(const RazonACopia&) = delete;
    RazonACopia& operator=(const RazonACopia&) = delete;

private:
    benchmark::State& state_;
    std::chrono::steady_clock::time_point inicio_;
};
