#include "render/presentacion.h"

#include "core/aritmetica.h"
#include "core/estado_global.h"
#include "core/video.h"
#include "platform/dibujo.h"
#include "platform/transformar.h"
#include "render/cache_interno.h"

#include <algorithm>

Disposicion calcular_disposicion(int sw, int sh, bool fullscreen) {
    Disposicion d;
    if (!fullscreen) {
        d.juego = SDL_Rect{0, 0, GAME_W, GAME_H};
        d.hud = SDL_Rect{GAME_W, 0, HUD_W, GAME_H};
        return d;
    }
    // The HUD takes the full height; the play field gets the width the scaled HUD
    // leaves (a display narrower than the HUD leaves it none).
    const double scale_hud = static_cast<double>(sh) / GAME_H;
    const int scaled_hud_w = static_cast<int>(truncar(HUD_W * scale_hud));
    const int64_t available_game_w = sw - int64_t{HUD_W} * sh / GAME_H;
    const double scale_game_w = static_cast<double>(available_game_w) / GAME_W;
    const double scale_game_h = static_cast<double>(sh) / GAME_H;
    const double scale_game = std::max(0.0, std::min(scale_game_w, scale_game_h));
    const int scaled_game_w = static_cast<int>(truncar(GAME_W * scale_game));
    const int scaled_game_h = static_cast<int>(truncar(GAME_H * scale_game));
    const int total_w = scaled_game_w + scaled_hud_w;
    const int offset_x = static_cast<int>(div_piso(int64_t{sw} - total_w, 2));
    const int offset_y = static_cast<int>(div_piso(int64_t{sh} - scaled_game_h, 2));
    d.escala_juego = scale_game;
    d.juego = SDL_Rect{offset_x, offset_y, scaled_game_w, scaled_game_h};
    d.hud = SDL_Rect{offset_x + scaled_game_w, 0, scaled_hud_w, sh};
    return d;
}

Disposicion disposicion_actual() { return calcular_disposicion(G.SCREEN_W, G.SCREEN_H, G.fullscreen); }

std::pair<int, int> punto_a_ventana(double x, double y) {
    const double gx = (x - G.MX * TILE_SIZE) * G.zoom_factor;
    const double gy = (y - G.MY * TILE_SIZE) * G.zoom_factor;
    // The same layout the presentation places the play field with.
    const Disposicion d = disposicion_actual();
    return {a_px(d.juego.x + gx * d.escala_juego), a_px(d.juego.y + gy * d.escala_juego)};
}

namespace {

bool dentro_de(const SDL_Rect& r, const SDL_Surface* s) {
    return r.x >= 0 && r.y >= 0 && r.x + r.w <= s->w && r.y + r.h <= s->h;
}

// `origen` smoothly scaled to the rectangle `destino` of `pantalla`. Straight into
// the display when the rectangle lies inside it and the formats agree (what a
// scaled copy blitted there would give, without the copy), else through a copy.
void escalar_suave_a_pantalla(SDL_Surface* origen, SDL_Surface* pantalla, SDL_Rect destino) {
    if (destino.w <= 0 || destino.h <= 0) return;
    if (dentro_de(destino, pantalla) && origen->format->format == pantalla->format->format &&
        origen->format->BytesPerPixel == 4) {
        escalar_suave_en(origen, pantalla, destino);
        return;
    }
    Superficie escalada = escalar_suave(origen, destino.w, destino.h);
    blit(escalada.get(), pantalla, destino.x, destino.y);
}

// The HUD changes a few times a second at most: its enlarged picture is kept
// while its pixels and the size stay the same.
SDL_Surface* hud_escalado(SDL_Surface* hud, int w, int h) {
    CacheHudEscalado& c = cache_hud_escalado();
    if (!c.escalado || c.w != w || c.h != h || !misma_huella(c.origen, hud)) {
        c.escalado = escalar_suave(hud, w, h);
        c.origen = huella(hud);
        c.w = w;
        c.h = h;
    }
    return c.escalado.get();
}

// Black where neither the play field nor the HUD lands. The two lie side by side,
// the HUD over the full height, so the rest is the bars left and right of the
// block and the bands above and below the play field.
void rellenar_alrededor(SDL_Surface* pantalla, const Disposicion& d) {
    const Color negro{0, 0, 0};
    const int sw = pantalla->w, sh = pantalla->h;
    const int izq = std::clamp(d.juego.x, 0, sw);
    const int fin_juego = std::clamp(d.juego.x + d.juego.w, 0, sw);
    const int fin_hud = std::clamp(d.hud.x + d.hud.w, 0, sw);
    rellenar_rect(pantalla, SDL_Rect{0, 0, izq, sh}, negro);
    rellenar_rect(pantalla, SDL_Rect{fin_hud, 0, sw - fin_hud, sh}, negro);
    rellenar_rect(pantalla, SDL_Rect{izq, 0, fin_juego - izq, std::clamp(d.juego.y, 0, sh)}, negro);
    const int bajo = std::clamp(d.juego.y + d.juego.h, 0, sh);
    rellenar_rect(pantalla, SDL_Rect{izq, bajo, fin_juego - izq, sh - bajo}, negro);
    // A HUD shorter than the display (never with the layout above) leaves its
    // column's bottom uncovered.
    const int fin_hud_y = std::clamp(d.hud.y + d.hud.h, 0, sh);
    rellenar_rect(pantalla, SDL_Rect{fin_juego, fin_hud_y, fin_hud - fin_juego, sh - fin_hud_y}, negro);
}

}  // namespace

void presentar_en_pantalla() {
    SDL_Surface* pantalla = G.screen;
    if (!G.fullscreen) {
        blit(G.surface_game.get(), pantalla, 0, 0);
        blit(G.surface_hud.get(), pantalla, GAME_W, 0);
        voltear_pantalla();
        return;
    }
    const Disposicion d = disposicion_actual();
    escalar_suave_a_pantalla(G.surface_game.get(), pantalla, d.juego);
    if (d.hud.w > 0 && d.hud.h > 0)
        blit(hud_escalado(G.surface_hud.get(), d.hud.w, d.hud.h), pantalla, d.hud.x, d.hud.y);
    rellenar_alrededor(pantalla, d);
    voltear_pantalla();
}
