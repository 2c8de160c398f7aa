// The bomber on its segway: two wheels, a deck, a column and a head, laid out in
// figure units of `escala` px from the origin, drawn afresh every frame.
#include "art/segway.h"

#include "core/aritmetica.h"
#include "platform/dibujo.h"

namespace {

constexpr Color RUEDA{0, 0, 0, 255};
constexpr Color PLATAFORMA{80, 80, 80, 255};
constexpr Color COLUMNA{200, 200, 200, 255};
constexpr Color CABEZA{255, 255, 255, 255};

}  // namespace

void dibujar_segway(SDL_Surface* surface, double x, double y, double escala) {
    // Each measure: the unit count times escala, then added to the origin, then cut.
    const auto en_x = [&](double u) { return a_px(x + u * escala); };
    const auto en_y = [&](double u) { return a_px(y + u * escala); };
    const auto medida = [&](double u) { return a_px(u * escala); };

    circulo_relleno(surface, en_x(4), en_y(18), medida(4), RUEDA);
    circulo_relleno(surface, en_x(12), en_y(18), medida(4), RUEDA);
    rellenar_rect(surface, SDL_Rect{en_x(2), en_y(14), medida(12), medida(4)}, PLATAFORMA);
    rellenar_rect(surface, SDL_Rect{en_x(7), en_y(4), medida(2), medida(10)}, COLUMNA);
    circulo_relleno(surface, en_x(8), en_y(2), medida(3), CABEZA);
}
