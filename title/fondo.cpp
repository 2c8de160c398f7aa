// The attract background of the title screen: the drifting floor, the breathing
// hole and the ring of rays around it.
#include "title/titulo_partes.h"

#include "core/aritmetica.h"
#include "core/estado_global.h"
#include "platform/dibujo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

HoyoTitulo hoyo_titulo(double t, double scale, bool fullscreen) {
    HoyoTitulo h;
    h.hx = static_cast<int>(div_piso(G.SCREEN_W, 2));
    // Fullscreen lowers the hole by a sixth of the display and makes it larger, to
    // leave room for the bigger title above it.
    const double bajada = fullscreen ? static_cast<double>(div_piso(G.SCREEN_H, 6)) : 0.0;
    h.hy = static_cast<int>(truncar((div_piso(GAME_H, 2) + 20) * scale + bajada));
    h.base_radius = static_cast<int>(truncar(div_piso(GAME_H, fullscreen ? 4 : 6) * scale));
    const int64_t amplitud = truncar((fullscreen ? 10 : 6) * scale);
    h.radius = h.base_radius + std::sin(2 * t) * static_cast<double>(amplitud);
    return h;
}

void dibujar_suelo_titulo(SDL_Surface* destino, double t) {
    rellenar(destino, Color{0, 0, 0});
    SDL_Surface* tile = G.TILE_SUELO_SURFACE.get();
    const double scroll_px_x = mod_piso(t * 20, static_cast<double>(G.MAPW * TILE_SIZE));
    const double scroll_px_y = mod_piso(t * 12, static_cast<double>(G.MAPH * TILE_SIZE));
    const double desfase_x = mod_piso(scroll_px_x, static_cast<double>(TILE_SIZE));
    const double desfase_y = mod_piso(scroll_px_y, static_cast<double>(TILE_SIZE));
    const int64_t tiles_x = div_piso(G.SCREEN_W, TILE_SIZE) + 2;
    const int64_t tiles_y = div_piso(G.SCREEN_H, TILE_SIZE) + 2;
    // Each corner is cut toward zero by itself: with a fractional offset the first
    // column sits one pixel right of the grid the others follow, and the second
    // column covers that pixel. Keep it tile by tile.
    for (int64_t vy = 0; vy < tiles_y; ++vy) {
        const int py = a_px(static_cast<double>(vy * TILE_SIZE) - desfase_y);
        for (int64_t vx = 0; vx < tiles_x; ++vx) {
            const int px = a_px(static_cast<double>(vx * TILE_SIZE) - desfase_x);
            blit(tile, destino, px, py);
        }
    }
}

void dibujar_discos_hoyo(SDL_Surface* destino, const HoyoTitulo& hoyo, double scale) {
    circulo_relleno(destino, hoyo.hx, hoyo.hy, static_cast<double>(truncar(hoyo.radius + 6 * scale)), Color{10, 10, 10});
    circulo_relleno(destino, hoyo.hx, hoyo.hy, static_cast<double>(truncar(hoyo.radius + 3 * scale)), Color{30, 30, 30});
    circulo_relleno(destino, hoyo.hx, hoyo.hy, static_cast<double>(truncar(hoyo.radius)), Color{0, 0, 0});
}

void HaloTitulo::dibujar(SDL_Surface* destino, double t, const HoyoTitulo& hoyo) {
    constexpr int NUM_SEGMENTOS = 180;
    const int pulso = static_cast<int>(truncar(20 + 10 * std::sin(3.0 * t)));

    // A ray's outer end lies at most radius + 30 + 20 + 10 + 6 px from the centre.
    const int alcance = static_cast<int>(std::ceil(hoyo.radius)) + 67;
    const int lado = 2 * alcance + 1;
    if (!capa_ || capa_->w < lado) capa_ = crear_superficie_alfa(lado, lado);
    origen_x_ = hoyo.hx - capa_->w / 2;
    origen_y_ = hoyo.hy - capa_->h / 2;
    SDL_Surface* capa = capa_.get();
    rellenar(capa, Color{0, 0, 0, 0});

    for (int i = 0; i < NUM_SEGMENTOS; ++i) {
        const double ang = (static_cast<double>(i) / NUM_SEGMENTOS) * (2 * std::numbers::pi);
        const double ruido = std::sin(3.0 * t + 0.25 * i) * 10;
        const double radio_base = hoyo.radius + pulso + 20 + ruido;
        const double longitud = 4 + std::sin(5.0 * t + 0.4 * i) * 2;
        const double c = std::cos(ang);
        const double s = std::sin(ang);
        const int x1 = a_px(hoyo.hx + c * radio_base);
        const int y1 = a_px(hoyo.hy + s * radio_base);
        const int x2 = a_px(hoyo.hx + c * (radio_base + longitud));
        const int y2 = a_px(hoyo.hy + s * (radio_base + longitud));
        int alpha = static_cast<int>(truncar(140 + 80 * std::sin(4.0 * t + 0.5 * i)));
        alpha = std::max(0, std::min(255, alpha));
        const Color color{240, 255, 240, static_cast<Uint8>(alpha)};
        linea(capa, Punto{static_cast<double>(x1 - origen_x_), static_cast<double>(y1 - origen_y_)},
              Punto{static_cast<double>(x2 - origen_x_), static_cast<double>(y2 - origen_y_)}, color, 1);
    }
    blit(capa, destino, origen_x_, origen_y_);
}
