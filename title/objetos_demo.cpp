// The attract objects: generated pictures that slide in from beyond the edges of
// the display, speed up as they near the title hole and fall into it.
#include "title/titulo_partes.h"

#include "art/objetos.h"
#include "core/aritmetica.h"
#include "core/estado_global.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "platform/transformar.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int64_t INTERVALO_OBJETOS_MS = 1200;
constexpr double MARGEN_ENTRADA = 100;      // px beyond the edge where an object starts
constexpr double ALCANCE_ABSORCION = 0.7;   // share of the hole's radius
constexpr double GIRO_GRADOS_POR_S = 60;
constexpr Color GRIS_ABSORCION{120, 120, 120};
}  // namespace

ObjetoDemo crear_objeto_demo(double scale) {
    const int forma = random_forma();
    const Color color = random_color();
    const int radio = static_cast<int>(truncar(static_cast<double>(azar().entero(12, 28)) * scale));
    ObjetoDemo obj;
    obj.surf = generar_superficie_edible(forma, radio, color);
    obj.radius = radio;
    switch (azar().entero(0, 3)) {
    case 0:  // left
        obj.x = -MARGEN_ENTRADA;
        obj.y = static_cast<double>(azar().entero(0, G.SCREEN_H));
        break;
    case 1:  // right
        obj.x = G.SCREEN_W + MARGEN_ENTRADA;
        obj.y = static_cast<double>(azar().entero(0, G.SCREEN_H));
        break;
    case 2:  // top
        obj.x = static_cast<double>(azar().entero(0, G.SCREEN_W));
        obj.y = -MARGEN_ENTRADA;
        break;
    default:  // bottom
        obj.x = static_cast<double>(azar().entero(0, G.SCREEN_W));
        obj.y = G.SCREEN_H + MARGEN_ENTRADA;
        break;
    }
    return obj;
}

void paso_objetos_demo(ObjetosDemo& demo, SDL_Surface* destino, double t, double scale, const HoyoTitulo& hoyo) {
    const int64_t tiempo_actual = ticks_ms();
    if (tiempo_actual - demo.tiempo_ultimo_obj > INTERVALO_OBJETOS_MS) {
        demo.objetos.push_back(crear_objeto_demo(scale));
        demo.tiempo_ultimo_obj = tiempo_actual;
    }

    std::vector<ObjetoDemo> nuevos_obj;
    nuevos_obj.reserve(demo.objetos.size());
    for (ObjetoDemo& obj : demo.objetos) {
        const double dx = hoyo.hx - obj.x;
        const double dy = hoyo.hy - obj.y;
        const double dist = std::sqrt(dx * dx + dy * dy);
        if (dist > ALCANCE_ABSORCION * hoyo.radius) {
            // Direction and speed both come from the distance before the move.
            const double vel = 2 * scale + (300 * scale) / std::max(dist, 1.0);
            obj.x = obj.x + (dx / dist) * vel;
            obj.y = obj.y + (dy / dist) * vel;
            // Every object shares one spin; the box is placed by its corner, one
            // radius up and left of the position.
            SDL_Surface* picture = obj.surf.get();
            blit_girado(picture, picture->w, picture->h, t * GIRO_GRADOS_POR_S, destino, a_px(obj.x - obj.radius),
                        a_px(obj.y - obj.radius));
            nuevos_obj.push_back(std::move(obj));
        } else {
            G.sonido_swosh.play();
            circulo(destino, hoyo.hx, hoyo.hy, static_cast<double>(truncar(0.15 * hoyo.radius)), GRIS_ABSORCION, 1);
        }
    }
    demo.objetos = std::move(nuevos_obj);
}
