/*
 * Keeps the table of object kinds with their points, looks a kind's points up, and builds each
 * object's picture once, when the object is made.
 */
#include "world/entidad.h"

#include "art/objetos.h"

#include <algorithm>

const std::map<int, TipoObjeto>& OBJECTS() {
    static const std::map<int, TipoObjeto> tabla{
        {1, {"piedra", 5}},
        {2, {"caja", 10}},
        {3, {"arbol", 20}},
        {4, {"contenedor", 40}},
        {5, {"coche", 60}},
        {6, {"furgoneta", 80}},
        {7, {"camion", 120}},
        {8, {"casa_peq", 200}},
        {9, {"casa_grande", 400}},
        {10, {"edificio", 1000}},
        {11, {"arbol_gigante", 1500}},
        {12, {"torre", 3000}},
        {13, {"rascacielos", 10000}},
        {14, {"singularidad", 0}},
        {15, {"bomba_cuantica", 0}},
        {16, {"segway", 5000}},
    };
    return tabla;
}

int64_t puntos_de_tipo(int id) {
    const auto& tabla = OBJECTS();
    const auto fila = tabla.find(id);
    // A kind with no row, such as 0 or 17, scores 0.
    return fila == tabla.end() ? 0 : fila->second.points;
}

Entidad::Entidad(int id_obj, int x_, int y_, int w_, int h_)
    : id(id_obj), x(x_), y(y_), w(w_), h(h_) {
    // A bomb gets a circle of 0.8 tile whatever its footprint; for others, a 2×3 footprint gives a
    // radius of 0.35 × 2 tiles.
    if (id == ID_BOMBA_CUANTICA) {
        forma = FORMA_CIRCULO;
        color = COLOR_BOMBA;
        radius_px = TILE_SIZE * 0.8;
    } else {
        forma = random_forma();
        color = random_color();  // drawn after the shape
        radius_px = (TILE_SIZE * std::min(w, h)) * 0.35;
    }
    // Runs last, as it reads the shape, radius and colour set above.
    surface = generar_superficie_edible(forma, radius_px, color);
}
