// The title screen's frame at 1920 × 1080 and 880 × 576, whole and piece by
// piece: floor, ring of rays, discs, six objects in flight, header and pages.
#include "core/estado_global.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "render/suelo.h"
#include "screens/highscores.h"
#include "title/titulo_partes.h"

#include "bench/medios.h"
#include "bench/referencia.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// One title scene shared by the benchmarks below: the constructor sets the global state, then
// builds the surfaces, pages and six demo objects. The full-frame benchmark draws onto pantalla;
// the piece-by-piece ones draw onto frame.
struct EscenaTitulo {
    bool fullscreen;
    Superficie frame, pantalla;
    std::unique_ptr<PaginasTitulo> paginas;
    HaloTitulo halo;
    ObjetosDemo demo;
    std::vector<std::pair<double, double>> posiciones;
    std::unique_ptr<RelojFalso> reloj;

    EscenaTitulo(int w, int h, bool fs) : fullscreen(fs) {
        iniciar_medios_de_banco();
        reiniciar_estado();
        // A fixed seed makes the six demo objects, and any other random choice, the same on every
        // run.
        azar().sembrar(99);
        G.SCREEN_W = w;
        G.SCREEN_H = h;
        G.TILE_SUELO_SURFACE = generar_tile_suelo();
        // Ten entries, scores 100000 down to 99991, so the records page has a full list to draw.
        for (int i = 0; i < 10; ++i) registrar_highscore("ABC", 100000 - i, 12, 754000);
        frame = crear_superficie_opaca(w, h);
        pantalla = crear_superficie_opaca(w, h);
        paginas = std::make_unique<PaginasTitulo>(fs, 1.0);
        reloj = std::make_unique<RelojFalso>(0);  // no object spawns by itself
        for (int i = 0; i < 6; ++i) demo.objetos.push_back(crear_objeto_demo(1.0));
        // Starting points run x 80 to 380 and y 60 to 185; they are saved so each step can be
        // undone.
        for (size_t i = 0; i < demo.objetos.size(); ++i) {
            // Spread along a diagonal, all well outside the hole's reach.
            demo.objetos[i].x = 80.0 + 60.0 * static_cast<double>(i);
            demo.objetos[i].y = 60.0 + 25.0 * static_cast<double>(i);
            posiciones.emplace_back(demo.objetos[i].x, demo.objetos[i].y);
        }
    }
    // The members made after the constructor's reset are dropped before the global state is reset
    // again, so the next scene starts from a reset state.
    ~EscenaTitulo() {
        reloj.reset();
        paginas.reset();
        demo.objetos.clear();
        reiniciar_estado();
    }
    // The objects' step on the title's own surface, put back where they started.
    void objetos(double t, const HoyoTitulo& hoyo) {
        // The step moves the objects toward the hole; putting them back means every iteration
        // times the same scene, not objects drifting in or away.
        paso_objetos_demo(demo, frame.get(), t, 1.0, hoyo);
        for (size_t i = 0; i < demo.objetos.size(); ++i)
            std::tie(demo.objetos[i].x, demo.objetos[i].y) = posiciones[i];
    }
    // The whole frame as the game draws it when the display surface has the
    // title's size and format (the usual case): straight onto the display.
    void fotograma(double t, bool records) {
        SDL_Surface* destino = pantalla.get();
        dibujar_suelo_titulo(destino, t);
        // The hole is worked out once per frame and handed to the halo, the discs, the objects and
        // the menu, so every piece draws around the same hole.
        const HoyoTitulo hoyo = hoyo_titulo(t, 1.0, fullscreen);
        halo.dibujar(destino, t, hoyo);
        dibujar_discos_hoyo(destino, hoyo, 1.0);
        paso_objetos_demo(demo, destino, t, 1.0, hoyo);
        for (size_t i = 0; i < demo.objetos.size(); ++i)
            std::tie(demo.objetos[i].x, demo.objetos[i].y) = posiciones[i];
        paginas->dibujar_cabecera(destino, t);
        // The second benchmark argument chooses the page: the records list, or the menu.
        if (records) paginas->dibujar_highscores(destino);
        else paginas->dibujar_menu(destino, hoyo, 1);
    }
};

// Display size by the first argument: 0 the 880 × 576 window, 1 fullscreen at
// 1920 × 1080, 2 fullscreen at 2560 × 1440.
void tamano(benchmark::State& state, int& w, int& h) {
    const int64_t p = state.range(0);
    // Argument 1 gives 1920 × 1080 and 2 gives 2560 × 1440; 0, like any other value, gives the 880
    // × 576 window.
    w = p == 2 ? 2560 : p == 1 ? 1920 : 880;
    h = p == 2 ? 1440 : p == 1 ? 1080 : 576;
}

void BM_TituloFotograma(benchmark::State& state) {
    int w, h;
    tamano(state, w, h);
    // Both display sizes larger than the window count as fullscreen.
    EscenaTitulo e(w, h, state.range(0) != 0);
    // t starts well past zero and advances 1/60 s an iteration, one frame at 60 Hz.
    double t = 1234.5;
    RazonACopia razon(state);
    for (auto _ : state) {
        e.fotograma(t, state.range(1) != 0);
        t += 1.0 / 60;
    }
}
// Three display sizes times two pages: six cases.
BENCHMARK(BM_TituloFotograma)->ArgNames({"pantalla", "records"})->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_TituloSuelo(benchmark::State& state) {
    int w, h;
    tamano(state, w, h);
    EscenaTitulo e(w, h, state.range(0) != 0);
    double t = 1234.5;
    for (auto _ : state) {
        // The floor alone, at each of the three display sizes.
        dibujar_suelo_titulo(e.frame.get(), t);
        t += 1.0 / 60;
    }
}
BENCHMARK(BM_TituloSuelo)->ArgName("pantalla")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_TituloHalo(benchmark::State& state) {
    // The halo, the objects and the pages are measured only at 1920 × 1080 fullscreen.
    EscenaTitulo e(1920, 1080, true);
    double t = 1234.5;
    for (auto _ : state) {
        e.halo.dibujar(e.frame.get(), t, hoyo_titulo(t, 1.0, true));
        t += 1.0 / 60;
    }
}
BENCHMARK(BM_TituloHalo)->Unit(benchmark::kMicrosecond);

void BM_TituloObjetos(benchmark::State& state) {
    EscenaTitulo e(1920, 1080, true);
    double t = 1234.5;
    for (auto _ : state) {
        e.objetos(t, hoyo_titulo(t, 1.0, true));
        t += 1.0 / 60;
    }
}
BENCHMARK(BM_TituloObjetos)->Unit(benchmark::kMicrosecond);

void BM_TituloPaginas(benchmark::State& state) {
    EscenaTitulo e(1920, 1080, true);
    // The hole at t = 0 and the header at t = 0.3 stay fixed, so every iteration draws the same
    // page.
    const HoyoTitulo hoyo = hoyo_titulo(0.0, 1.0, true);
    for (auto _ : state) {
        e.paginas->dibujar_cabecera(e.frame.get(), 0.3);
        if (state.range(0)) e.paginas->dibujar_highscores(e.frame.get());
        else e.paginas->dibujar_menu(e.frame.get(), hoyo, 0);
    }
}
BENCHMARK(BM_TituloPaginas)->ArgName("records")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
