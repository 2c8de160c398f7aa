#pragma once
// One object on the tile grid, the table of object kinds and the occupancy grid.
#include "core/constantes.h"
#include "platform/sdl_recursos.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct TipoObjeto {
    std::string name;
    int64_t points = 0;
};

// Kind number -> row. Kinds 1..14 are scattered, 15 is the quantum bomb, 16 the segway.
const std::map<int, TipoObjeto>& OBJECTS();

// The points of a kind; a kind without a row is worth nothing.
int64_t puntos_de_tipo(int id);

// The grey of a quantum bomb's picture.
inline constexpr Color COLOR_BOMBA{180, 180, 200};

struct Entidad {
    // Makes the picture: a grey circle for a bomb, else a random shape and colour.
    // Touches neither ENTIDADES nor MAPA.
    Entidad(int id_obj, int x, int y, int w, int h);

    int id;               // kind, key of OBJECTS
    double x, y;          // top-left tile; real once pulled
    int w, h;             // footprint, tiles
    bool viva = true;
    double vel_rot = 0.0;
    int forma = FORMA_CIRCULO;
    Color color;
    double radius_px = 0.0;
    Superficie surface;   // the picture, made once
    bool rotando = false;

    // Centre in world px.
    double centro_x() const { return x * TILE_SIZE + w * TILE_SIZE / 2.0; }
    double centro_y() const { return y * TILE_SIZE + h * TILE_SIZE / 2.0; }
};

// ENTIDADES owns every object of the level with a stable address; the grid and the
// rival's target hold plain pointers into it.
using Entidades = std::vector<std::unique_ptr<Entidad>>;

// The occupancy grid: MAPW columns of MAPH cells, column first. Cells outside the
// grid read as empty and are never written.
class Mapa {
public:
    Mapa() = default;
    Mapa(int w, int h) : w_(w), h_(h), celdas_(static_cast<size_t>(w) * h, nullptr) {}
    int ancho() const { return w_; }
    int alto() const { return h_; }
    bool dentro(int tx, int ty) const { return tx >= 0 && ty >= 0 && tx < w_ && ty < h_; }
    Entidad* en(int tx, int ty) const { return dentro(tx, ty) ? celdas_[indice(tx, ty)] : nullptr; }
    void poner(int tx, int ty, Entidad* e) { if (dentro(tx, ty)) celdas_[indice(tx, ty)] = e; }
private:
    size_t indice(int tx, int ty) const { return static_cast<size_t>(tx) * h_ + ty; }
    int w_ = 0, h_ = 0;
    std::vector<Entidad*> celdas_;
};
