#include "render/frame.h"

#include "core/aritmetica.h"
#include "core/estado_global.h"
#include "core/operaciones.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "platform/transformar.h"
#include "render/cache_interno.h"
#include "render/nucleo.h"
#include "render/presentacion.h"
#include "render/suelo.h"
#include "art/segway.h"
#include "world/hoyo.h"

#include <algorithm>
#include <cmath>

namespace {

// The camera's top-left corner in world px; every world point drawn on the play
// field is (world − scroll) × zoom.
struct Vista {
    double scroll_px_x, scroll_px_y, zoom;
};

int clamp_color(double c) { return std::max(0, std::min(255, static_cast<int>(truncar(c)))); }

// The floor tile of this frame: on radiant levels a new tile whose colours pulse
// with t_primo (refreshed by the check itself, on every frame); otherwise the
// level's own.
Superficie tile_pulsante() {
    if (!nivel_radiante(G.nivel)) return nullptr;
    const ColoresDelSuelo c = colores_del_pulso(G.t_primo);
    return generar_tile_suelo(c.oscuro, c.claro);
}

// The floor: the scaled tile on a grid that follows the camera, whole-pixel
// positions from the truncated scroll. The tiles do not overlap and cover the
// play field, so the frame shows a window of one periodic picture; that picture is
// laid out once per tile and size and each frame copies the window it needs.
void dibujar_suelo(SDL_Surface* game, SDL_Surface* tile_surface, const Vista& v) {
    const int lado = static_cast<int>(truncar(TILE_SIZE * v.zoom));
    CacheSuelo& c = cache_suelo();
    if (!c.mosaico || c.lado != lado || c.formato != game->format->format || !misma_huella(c.origen, tile_surface)) {
        Superficie scaled_tile = escalar(tile_surface, lado, lado);
        c.mosaico.reset(exigir(SDL_CreateRGBSurfaceWithFormat(0, GAME_W + lado, GAME_H + lado, 32,
                                                               game->format->format),
                               "SDL_CreateRGBSurfaceWithFormat"));
        SDL_SetSurfaceBlendMode(c.mosaico.get(), SDL_BLENDMODE_NONE);
        rellenar(c.mosaico.get(), Color{0, 0, 0});
        for (int py = 0; py < c.mosaico->h; py += lado)
            for (int px = 0; px < c.mosaico->w; px += lado) blit(scaled_tile.get(), c.mosaico.get(), px, py);
        c.origen = huella(tile_surface);
        c.lado = lado;
        c.formato = game->format->format;
    }
    const int desde_x = static_cast<int>(mod_piso(truncar(v.scroll_px_x * v.zoom), int64_t{lado}));
    const int desde_y = static_cast<int>(mod_piso(truncar(v.scroll_px_y * v.zoom), int64_t{lado}));
    // Copied as any blit: within the clip rectangle, row by row on a plain 32-bit
    // surface and by SDL on any other.
    blit(c.mosaico.get(), game, -desde_x, -desde_y);
}

// The player's hole: its centre follows the zoom, its drawn radius does not.
// During the level-start zoom the radius eases from 36 px to the hole's own.
void dibujar_hoyo(SDL_Surface* game, const Vista& v) {
    const double hx_screen = (G.hpx - v.scroll_px_x) * v.zoom;
    const double hy_screen = (G.hpy - v.scroll_px_y) * v.zoom;
    const double radius = radio_dibujado_hoyo();
    const int cx = a_px(hx_screen), cy = a_px(hy_screen);
    dibujar_nucleo(game, cx, cy, radius);
    circulo(game, cx, cy, static_cast<double>(truncar(radius)), Color{0, 0, 0}, 3);
}

// The map objects in list order. Only what can show is scaled: the scaled size
// follows from the picture's size alone, so the view test comes first.
void dibujar_objetos(SDL_Surface* game, const Vista& v) {
    const int64_t ahora = ticks_ms();
    for (const auto& puntero : G.ENTIDADES) {
        Entidad& ent = *puntero;
        if (!ent.viva || !ent.surface) continue;
        SDL_Surface* picture = ent.surface.get();
        const double ex1 = ent.x * TILE_SIZE, ey1 = ent.y * TILE_SIZE;
        double px = (ex1 - v.scroll_px_x) * v.zoom;
        double py = (ey1 - v.scroll_px_y) * v.zoom;
        const int scaled_w = static_cast<int>(truncar(picture->w * v.zoom));
        const int scaled_h = static_cast<int>(truncar(picture->h * v.zoom));
        if (ent.id == ID_BOMBA_CUANTICA) {
            // A bomb's picture is centred on its tile.
            px -= centrado_de_bomba(scaled_w, v.zoom);
            py -= centrado_de_bomba(scaled_h, v.zoom);
        }
        if (px + scaled_w < 0 || px > GAME_W || py + scaled_h < 0 || py > GAME_H) continue;

        if (ent.rotando) {
            const double ang = angulo_de_giro(ahora, ent.vel_rot);
            const auto [box_w, box_h] = caja_girada(scaled_w, scaled_h, ang);
            // Spun about the centre of the unturned picture.
            const double cx = px + scaled_w / 2, cy = py + scaled_h / 2;
            blit_girado(picture, scaled_w, scaled_h, ang, game, a_px(cx - box_w / 2), a_px(cy - box_h / 2));
        } else {
            ent.rotando = false;
            blit_escalado(picture, scaled_w, scaled_h, game, a_px(px), a_px(py));
        }
    }
}

// The rival hole (arcade, while not dying), the bomber, the drone and the floating
// texts, in that order, over the objects.
void dibujar_actores(SDL_Surface* game, const Vista& v) {
    if (G.modo_juego == MODO_ARCADE && G.nemesis && !G.nemesis->muriendo && G.nemesis->radio > 0) {
        const Nemesis& n = *G.nemesis;
        const int nx = a_px((n.x - v.scroll_px_x) * v.zoom);
        const int ny = a_px((n.y - v.scroll_px_y) * v.zoom);
        dibujar_nucleo(game, nx, ny, n.radio);
        dibujar_radiacion(game, nx, ny, n.radio, Color{255, 50, 50}, 8);
    }
    if (G.monigote && G.monigote->vivo) {
        const double mx = (G.monigote->x - v.scroll_px_x) * v.zoom;
        const double my = (G.monigote->y - v.scroll_px_y) * v.zoom;
        dibujar_segway(game, mx, my, v.zoom);
    }
    if (G.cuadricoptero && G.cuadricoptero->vivo)
        G.cuadricoptero->dibujar(game, v.scroll_px_x, v.scroll_px_y, v.zoom);
    for (const auto& msg : G.MENSAJES) msg->dibujar(game);
}

}  // namespace

ColoresDelSuelo colores_del_pulso(double t) {
    const int r = clamp_color(60 + 40 * std::sin(t));
    const int g = clamp_color(140 + 40 * std::sin(t + 2));
    const int b = clamp_color(60 + 80 * std::sin(t + 4));
    return {Color{Uint8(r), Uint8(g), Uint8(b)},
            Color{Uint8(clamp_color(r + 30)), Uint8(clamp_color(g + 40)), Uint8(clamp_color(b + 30))}};
}

double radio_dibujado_hoyo() {
    double radius_real = radio_hoyo_real();
    if (G.cuadricoptero && G.cuadricoptero->vivo) radius_real = radius_real * 0.8;
    const double breath = std::sin(G.hole_phase) * 3.0;
    if (G.zoom_activo) {
        const double t = (2.0 - G.zoom_factor) / (2.0 - G.zoom_target);
        return TILE_SIZE * 1.5 + (radius_real - TILE_SIZE * 1.5) * t + breath;
    }
    return radius_real + breath;
}

double angulo_de_giro(int64_t ms, double vel_rot) {
    const double vel = std::max(vel_rot, 0.1);
    return ms / (500.0 / vel) * 180;
}

double centrado_de_bomba(int lado, double zoom) { return div_piso(lado - TILE_SIZE * zoom, 2.0); }

int entidades_restantes() {
    int n = 0;
    for (const auto& ent : G.ENTIDADES)
        if (ent->viva && ent->id != 0) ++n;
    return n;
}

void dibujar() {
    // The HUD's text follows the display height over the height asked for (1.0
    // whenever the display has the size that was set).
    const double scale = static_cast<double>(G.screen->h) / G.SCREEN_H;
    SDL_Surface* game = G.surface_game.get();

    Superficie pulsante = tile_pulsante();
    SDL_Surface* tile_surface = pulsante ? pulsante.get() : G.TILE_SUELO_SURFACE.get();
    const Vista v{G.MX * TILE_SIZE, G.MY * TILE_SIZE, G.zoom_factor};
    // The floor covers the whole play field; without a tile it stays black.
    if (tile_surface) dibujar_suelo(game, tile_surface, v);
    else rellenar(game, Color{0, 0, 0});
    dibujar_hoyo(game, v);
    dibujar_objetos(game, v);
    dibujar_actores(game, v);

    dibujar_hud(scale);
    dibujar_radar_en_surface(G.surface_hud.get());
    presentar_en_pantalla();
}
