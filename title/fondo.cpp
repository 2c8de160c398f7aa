// The attract background of the title screen: the drifting floor, the breathing
// hole and the ring of rays around it.
#include "title/titulo_partes.h"

#include "core/aritmetica.h"
#include "core/estado_global.h"
#include "platform/dibujo.h"
#include "platform/mezcla.h"
#include "platform/pixeles.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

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

namespace {

// For each pixel of the clip span [inicio, inicio + largo) along one axis, the
// index inside the tile of the last tile laid over it, the tiles `lado` wide
// standing at `posiciones` in the order they are laid; -1 where none lands.
std::vector<int> indices_en_loseta(const std::vector<int>& posiciones, int lado, int inicio, int largo) {
    std::vector<int> indice(static_cast<size_t>(std::max(largo, 0)), -1);
    for (const int p : posiciones) {
        const int64_t desde = std::max<int64_t>(p, inicio), hasta = std::min<int64_t>(int64_t{p} + lado, int64_t{inicio} + largo);
        for (int64_t v = desde; v < hasta; ++v) indice[static_cast<size_t>(v - inicio)] = static_cast<int>(v - p);
    }
    return indice;
}

}  // namespace

DesfaseSuelo desfase_suelo_titulo(double t) {
    const double scroll_px_x = mod_piso(t * 20, static_cast<double>(G.MAPW * TILE_SIZE));
    const double scroll_px_y = mod_piso(t * 12, static_cast<double>(G.MAPH * TILE_SIZE));
    return {mod_piso(scroll_px_x, static_cast<double>(TILE_SIZE)),
            mod_piso(scroll_px_y, static_cast<double>(TILE_SIZE))};
}

void dibujar_suelo_titulo(SDL_Surface* destino, double t) {
    SDL_Surface* tile = G.TILE_SUELO_SURFACE.get();
    const auto [desfase_x, desfase_y] = desfase_suelo_titulo(t);
    const int64_t tiles_x = div_piso(G.SCREEN_W, TILE_SIZE) + 2;
    const int64_t tiles_y = div_piso(G.SCREEN_H, TILE_SIZE) + 2;
    // Each corner is cut toward zero by itself: with a fractional offset the first
    // column sits one pixel right of the grid the others follow, and the second
    // column covers that pixel. Keep it tile by tile.
    std::vector<int> xs, ys;
    for (int64_t vx = 0; vx < tiles_x; ++vx) xs.push_back(a_px(static_cast<double>(vx * TILE_SIZE) - desfase_x));
    for (int64_t vy = 0; vy < tiles_y; ++vy) ys.push_back(a_px(static_cast<double>(vy * TILE_SIZE) - desfase_y));

    if (!copia_tal_cual(tile, destino)) {
        rellenar(destino, Color{0, 0, 0});
        for (const int py : ys)
            for (const int px : xs) blit(tile, destino, px, py);
        return;
    }
    // The tiles are opaque copies: the floor is a few distinct rows, each made once
    // from the tile's columns and copied down the display, as the tiles laid one
    // by one would leave it (a later tile covers an earlier one where they meet;
    // black where none lands).
    const SDL_Rect& clip = destino->clip_rect;
    if (clip.w <= 0 || clip.h <= 0) return;
    const std::vector<int> columna = indices_en_loseta(xs, tile->w, clip.x, clip.w);
    const std::vector<int> fila = indices_en_loseta(ys, tile->h, clip.y, clip.h);
    const Uint32 negro = SDL_MapRGBA(destino->format, 0, 0, 0, 255);
    std::vector<std::vector<Uint32>> hechas(static_cast<size_t>(tile->h) + 1);  // by tile row, + 1 for none
    for (int y = 0; y < clip.h; ++y) {
        const int fy = fila[static_cast<size_t>(y)];
        std::vector<Uint32>& hecha = hechas[static_cast<size_t>(fy + 1)];
        if (hecha.empty()) {
            hecha.assign(static_cast<size_t>(clip.w), negro);
            if (fy >= 0) {
                const Uint32* origen = fila_de_pixeles(tile, fy);
                for (size_t x = 0; x < hecha.size(); ++x)
                    if (columna[x] >= 0) hecha[x] = origen[columna[x]];
            }
        }
        std::memcpy(fila_de_pixeles(destino, int64_t{clip.y} + y) + clip.x, hecha.data(), hecha.size() * sizeof(Uint32));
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
