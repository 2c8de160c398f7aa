#include "world/mundo.h"

#include "core/aritmetica.h"
#include "core/estado_global.h"
#include "platform/costuras.h"

#include <algorithm>

namespace {

// The cells of an object's footprint that lie inside the grid: columns
// [col0, col1) and rows [fila0, fila1). A footprint that a swirl carried a little
// past a map edge keeps only its inside part; the outside cells are never walked.
struct Huella {
    int col0, col1, fila0, fila1;
};

Huella huella_en_rejilla(const Entidad& ent, const Mapa& mapa) {
    // The footprint starts at int(x), int(y): truncated toward zero.
    const int ix = static_cast<int>(truncar(ent.x));
    const int iy = static_cast<int>(truncar(ent.y));
    return Huella{std::max(ix, 0), std::min(ix + ent.w, mapa.ancho()),
                  std::max(iy, 0), std::min(iy + ent.h, mapa.alto())};
}

// Footprint of a scattered kind, in tiles.
struct Tamano {
    int w, h;
};

Tamano huella_por_tipo(int id_obj) {
    if (id_obj <= 3) return {1, 1};
    if (id_obj <= 6) return {2, 1};
    if (id_obj <= 9) return {2, 2};
    if (id_obj <= 12) return {3, 2};
    return {3, 3};
}

bool rectangulo_libre(int x, int y, int w, int h) {
    for (int ty = y; ty < y + h; ++ty)
        for (int tx = x; tx < x + w; ++tx)
            if (G.MAPA.en(tx, ty) != nullptr) return false;
    return true;
}

// Appends a new object to ENTIDADES and marks it on the grid.
void anadir_al_mapa(int id_obj, int x, int y, int w, int h) {
    G.ENTIDADES.push_back(std::make_unique<Entidad>(id_obj, x, y, w, h));
    marcar_entidad(*G.ENTIDADES.back());
}

}  // namespace

void marcar_entidad(Entidad& ent) {
    const Huella c = huella_en_rejilla(ent, G.MAPA);
    for (int ty = c.fila0; ty < c.fila1; ++ty)
        for (int tx = c.col0; tx < c.col1; ++tx) G.MAPA.poner(tx, ty, &ent);
}

void limpiar_entidad(Entidad& ent) {
    const Huella c = huella_en_rejilla(ent, G.MAPA);
    for (int ty = c.fila0; ty < c.fila1; ++ty)
        for (int tx = c.col0; tx < c.col1; ++tx)
            if (G.MAPA.en(tx, ty) == &ent) G.MAPA.poner(tx, ty, nullptr);
}

bool colocar_entidad(int id_obj) {
    const Tamano t = huella_por_tipo(id_obj);
    constexpr int INTENTOS = 200;
    for (int intento = 0; intento < INTENTOS; ++intento) {
        // Rows 0 and 1 stay free of scattered objects.
        const int x = static_cast<int>(azar().entero(0, G.MAPW - t.w));
        const int y = static_cast<int>(azar().entero(2, G.MAPH - t.h));
        if (rectangulo_libre(x, y, t.w, t.h)) {
            anadir_al_mapa(id_obj, x, y, t.w, t.h);
            return true;
        }
    }
    return false;
}

bool colocar_bomba_directa(int x, int y) {
    if (!G.MAPA.dentro(x, y)) return false;
    // Any entry blocks the tile, even one left behind by an object that has moved
    // or been swallowed since.
    if (G.MAPA.en(x, y) != nullptr) return false;
    anadir_al_mapa(ID_BOMBA_CUANTICA, x, y, 1, 1);
    return true;
}
