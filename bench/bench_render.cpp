// One frame of play drawn and presented: a solitario map of 2,000 objects with
// the hole mid-map, at the level-start zoom 2.0 and at 1.0, in the 880 × 576
// window and fullscreen at 1920 × 1080 (an off-screen display, flip disabled);
// and the hole glyph at its largest radius.
#include "core/estado_global.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "render/frame.h"
#include "render/nucleo.h"
#include "render/suelo.h"

#include "bench/medios.h"
#include "bench/referencia.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A solitario level of 128 × 128 tiles with 2,000 objects of every size and
// shape scattered over it (some spinning, as pulled ones do), the hole in the
// middle and the camera centred on it.
struct Escena {
    Superficie pantalla;

    Escena(int sw, int sh, bool fullscreen, double zoom) {
        iniciar_medios_de_banco();
        reiniciar_estado();
        azar().sembrar(2024);
        G.modo_juego = MODO_SOLITARIO;
        G.nivel = 4;
        G.surface_game = crear_superficie_opaca(GAME_W, GAME_H);
        G.surface_hud = crear_superficie_opaca(HUD_W, GAME_H);
        G.TILE_SUELO_SURFACE = generar_tile_suelo();
        pantalla = crear_superficie_opaca(sw, sh);
        G.screen = pantalla.get();
        G.SCREEN_W = sw;
        G.SCREEN_H = sh;
        G.fullscreen = fullscreen;
        G.MAPW = G.MAPH = 128;
        for (int i = 0; i < 2000; ++i) {
            const int lado = 1 + i % 3;
            const int id = i % 40 == 0 ? ID_BOMBA_CUANTICA : 1 + i % 14;
            auto e = std::make_unique<Entidad>(id, static_cast<int>(azar().entero(0, 125)),
                                               static_cast<int>(azar().entero(0, 125)), lado, lado);
            e->rotando = i % 25 == 0;
            e->vel_rot = 1.0;
            G.ENTIDADES.push_back(std::move(e));
        }
        G.HX = G.HY = 64;
        G.hpx = G.hpy = 64 * TILE_SIZE + 12;
        G.hole_growth = 10.0;
        G.MX = 64 - VIEW_W / 2;
        G.MY = 64 - VIEW_H / 2;
        G.zoom_factor = zoom;
        G.zoom_activo = zoom > 1.0;
        costuras().voltear = [] {};
    }
    ~Escena() {
        costuras().voltear = nullptr;
        G.screen = nullptr;
        reiniciar_estado();
        soltar_cache_render();
    }
};

void BM_Fotograma(benchmark::State& state) {
    const bool completa = state.range(0) != 0;
    const double zoom = state.range(1) / 100.0;
    Escena escena(completa ? 1920 : 880, completa ? 1080 : 576, completa, zoom);
    RazonACopia razon(state);
    for (auto _ : state) {
        G.hole_phase += 0.08;  // the hole breathes: its glyph changes every few frames
        dibujar();
        benchmark::DoNotOptimize(G.screen->pixels);
    }
    state.SetLabel(std::string(completa ? "fullscreen 1920x1080" : "window 880x576") + ", zoom " +
                   std::to_string(zoom).substr(0, 4));
}
BENCHMARK(BM_Fotograma)
    ->ArgsProduct({{0, 1}, {200, 100}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The glyph at radius 144 over the play field, for a new radius every frame
// (nothing kept from one call to the next) and for the same radius (kept).
void BM_NucleoRadio144(benchmark::State& state) {
    iniciar_medios_de_banco();
    Superficie campo = crear_superficie_opaca(GAME_W, GAME_H);
    const bool nuevo = state.range(0) != 0;
    int vuelta = 0;
    for (auto _ : state) {
        if (nuevo) soltar_cache_render();
        dibujar_nucleo(campo.get(), 384 + (vuelta++ & 1), 288, 144.0);
    }
    soltar_cache_render();
    state.SetLabel(nuevo ? "glyph made afresh" : "glyph kept");
}
BENCHMARK(BM_NucleoRadio144)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
