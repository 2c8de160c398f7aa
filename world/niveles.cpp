#include "world/niveles.h"

#include "actors/cuadricoptero.h"
#include "actors/monigote.h"
#include "actors/nemesis.h"
#include "core/aritmetica.h"
#include "core/estado_global.h"
#include "core/operaciones.h"
#include "platform/costuras.h"
#include "render/suelo.h"
#include "world/hoyo.h"
#include "world/mundo.h"

#include <algorithm>

namespace {

constexpr int SOLITARIO_LADO = 128;
constexpr int ARCADE_LADO_BASE = 48;
constexpr Color SUELO_OSCURO_AZUL{40, 60, 140};
constexpr Color SUELO_CLARO_AZUL{70, 100, 200};

bool es_arcade() { return G.modo_juego == MODO_ARCADE; }

// How many placement attempts a level makes and the highest kind it draws.
struct Dispersion {
    int intentos;
    int tipo_maximo;
};

Dispersion dispersion_para_nivel(int n) {
    if (G.modo_juego == MODO_SOLITARIO)
        return {2000, static_cast<int>(std::min<int64_t>(14, 2 + div_piso(n, 3)))};
    return {400 + (n - 1) * 150, static_cast<int>(std::min<int64_t>(14, 4 + div_piso(n, 2)))};
}

}  // namespace

std::pair<int, int> tamaño_mapa_por_nivel(int nivel) {
    if (nivel <= 5) return {ARCADE_LADO_BASE, ARCADE_LADO_BASE};
    const int lado = ARCADE_LADO_BASE + 4 * static_cast<int>(mod_piso(nivel, 5));
    return {lado, lado};
}

int bombas_por_nivel(int nivel) {
    if (nivel < 3 || mod_piso(nivel, 3) != 0) return 0;
    for (int tramo = 1; tramo <= 14; ++tramo)
        if (nivel <= tramo * 15) return tramo;
    return 15;
}

void generar_mapa_para_nivel(int n) {
    // 1. The level-start zoom.
    G.zoom_factor = 2.0;
    G.zoom_activo = true;

    // 2. Floor tile: blue on arcade prime levels above 6. The prime test runs on
    // every build, since it also refreshes t_primo.
    if (es_primo(n) && n > 6 && es_arcade())
        G.TILE_SUELO_SURFACE = generar_tile_suelo(SUELO_OSCURO_AZUL, SUELO_CLARO_AZUL);
    else
        G.TILE_SUELO_SURFACE = generar_tile_suelo();

    // 3, 4. Map size and an empty grid.
    if (es_arcade()) {
        std::tie(G.MAPW, G.MAPH) = tamaño_mapa_por_nivel(n);
    } else {
        G.MAPW = SOLITARIO_LADO;
        G.MAPH = SOLITARIO_LADO;
    }
    G.MAPA = Mapa(G.MAPW, G.MAPH);

    // 5. The same list, emptied: a walk under way goes on over the new objects.
    G.ENTIDADES.clear();

    // 6, 7. Scatter. A failed attempt still counts; nothing is retried.
    const Dispersion d = dispersion_para_nivel(n);
    for (int i = 0; i < d.intentos; ++i)
        colocar_entidad(static_cast<int>(azar().entero(1, d.tipo_maximo)));

    // 8. The bomber, on every third arcade level.
    // The old adversaries are retired, not destroyed: the build can run inside a
    // catastrophe that one of their own methods started.
    std::unique_ptr<Monigote> monigote;
    if (es_arcade()) {
        const int bombas = bombas_por_nivel(n);
        if (mod_piso(n, 3) == 0 && bombas > 0) {
            const double y = static_cast<double>(azar().entero(0, G.MAPH * TILE_SIZE));
            monigote = std::make_unique<Monigote>(-40.0, y, 1.5, 0.0, bombas);
        }
    }
    reemplazar_actor(G.monigote, std::move(monigote));

    // 9. Hole and camera at the centre of the map.
    centrar_hoyo();
    centrar_camara();

    // 10. The rival, on every fifth arcade level, at the left or right side.
    std::unique_ptr<Nemesis> nemesis;
    if (es_arcade() && mod_piso(n, 5) == 0) {
        const double x = azar().entero(0, 1) == 0 ? 50.0 : static_cast<double>(G.MAPW * TILE_SIZE - 50);
        const double y = static_cast<double>(azar().entero(50, G.MAPH * TILE_SIZE - 50));
        nemesis = std::make_unique<Nemesis>(x, y, 60.0);
    }
    reemplazar_actor(G.nemesis, std::move(nemesis));

    // 11. The drone, on even arcade levels, circling the new hole centre.
    std::unique_ptr<Cuadricoptero> cuadricoptero;
    if (es_arcade() && mod_piso(n, 2) == 0) cuadricoptero = std::make_unique<Cuadricoptero>(G.hpx, G.hpy);
    reemplazar_actor(G.cuadricoptero, std::move(cuadricoptero));
}
