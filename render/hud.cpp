/*
 * Builds the HUD panel each frame by copying a background made once per HUD size and format, then
 * stacking labelled values down it with a Columna whose `y` the caller advances after each row.
 * Every text picture comes from the text cache, and podar_textos_cacheados() runs only after all
 * of the frame's texts were asked for, so pictures in use this frame survive the pruning. The
 * minimap is drawn separately onto the surface it is given.
 */
#include "render/frame.h"

#include "core/aritmetica.h"
#include "core/estado_global.h"
#include "core/operaciones.h"
#include "platform/dibujo.h"
#include "render/cache.h"
#include "render/cache_interno.h"

#include <string>

namespace {

constexpr Color FONDO{20, 20, 20};
constexpr Color PANEL{0, 0, 0, 120};
constexpr Color BORDE{255, 255, 0};
constexpr Color ETIQUETA{180, 180, 180};
constexpr Color VALOR{255, 255, 0};
constexpr Color VALOR_MEJOR{255, 200, 0};
constexpr Color SEPARADOR{60, 60, 60};

// A base size scaled and cut toward zero: 14 at scale 1.5 gives 21; at scale 1.0 sizes are
// unchanged.
int medida(int n, double scale) { return static_cast<int>(truncar(n * scale)); }

// Rows of text down the panel: labels at the left margin, values ending at the
// right margin, `y` the top of the next row.
struct Columna {
    SDL_Surface* hud;
    int margin_x;
    int y;
    TTF_Font* font_peque;

    void etiqueta(const char* texto) {
        // An empty text yields no picture and draws nothing.
        if (SDL_Surface* t = texto_cacheado(font_peque, texto, ETIQUETA)) blit(t, hud, margin_x, y);
    }
    void valor(const std::string& texto, TTF_Font* font, Color color) {
        // Right-aligned: the value's left edge is the HUD width minus its own width minus the
        // margin, so numbers of any length end at the same x.
        if (SDL_Surface* t = texto_cacheado(font, texto, color)) blit(t, hud, hud->w - t->w - margin_x, y);
    }
    void separador() {
        linea(hud, Punto{double(margin_x), double(y)}, Punto{double(hud->w - margin_x), double(y)}, SEPARADOR, 1);
    }
};

// The panel under the texts, made once for the HUD's size and format.
SDL_Surface* fondo_del_panel(SDL_Surface* hud) {
    CacheFondoHud& c = cache_fondo_hud();
    // A size or format change rebuilds the background; otherwise the same pixels are reused, since
    // they depend on nothing else.
    if (!c.fondo || c.w != hud->w || c.h != hud->h || c.formato != hud->format->format) {
        c.fondo.reset(exigir(SDL_CreateRGBSurfaceWithFormat(0, hud->w, hud->h, 32, hud->format->format),
                             "SDL_CreateRGBSurfaceWithFormat"));
        // With no blending, copying the background onto the HUD replaces every pixel, alpha
        // included, instead of mixing with the previous frame's texts.
        SDL_SetSurfaceBlendMode(c.fondo.get(), SDL_BLENDMODE_NONE);
        SDL_Surface* f = c.fondo.get();
        rellenar(f, FONDO);
        // The panel is inset on the top and left only; the border runs along the edges.
        rectangulo(f, SDL_Rect{4, 4, hud->w - 4, hud->h - 4}, PANEL, 0, 8);
        rectangulo(f, SDL_Rect{0, 0, hud->w, hud->h}, BORDE, 3, 8);
        c.w = hud->w;
        c.h = hud->h;
        c.formato = hud->format->format;
    }
    return c.fondo.get();
}

}  // namespace

void dibujar_hud(double scale) {
    SDL_Surface* hud = G.surface_hud.get();
    TTF_Font* font_peque = fuente_cacheada("FiraMono-regular.ttf", medida(14, scale));
    TTF_Font* font_peque_num = fuente_cacheada("ShareTechMono-regular.ttf", medida(14, scale));
    TTF_Font* font_medio_num = fuente_cacheada("ShareTechMono-regular.ttf", medida(18, scale));
    TTF_Font* font_normal_num = fuente_cacheada("ShareTechMono-regular.ttf", medida(20, scale));

    // Copying the full background first erases the previous frame's texts.
    blit(fondo_del_panel(hud), hud, 0, 0);

    Columna c{hud, medida(12, scale), medida(16, scale), font_peque};
    const int esp_titulo = medida(18, scale);
    const int esp_bloque = medida(32, scale);

    // The best-score block shows only when there is a score list, using the points of its first
    // entry.
    if (!G.HIGHSCORES.empty()) {
        c.etiqueta("MEJOR");
        c.y += esp_titulo;
        c.valor(std::to_string(G.HIGHSCORES.front().puntos), font_medio_num, VALOR_MEJOR);
        c.y += esp_bloque;
        c.separador();
        c.y += esp_bloque;
    }

    c.etiqueta("PUNTOS");
    c.y += esp_titulo;
    // Scores of 10000000 or more switch to the 18 px font instead of the 20 px one.
    c.valor(std::to_string(G.score), G.score >= 10000000 ? font_medio_num : font_normal_num, VALOR);
    c.y += esp_bloque;

    c.etiqueta("NIVEL");
    // The level's label and value share one row; no title spacing comes before the value.
    c.valor(std::to_string(G.nivel), G.nivel >= 10000 ? font_peque_num : font_normal_num, VALOR);
    c.y += esp_bloque;

    if (G.modo_juego == MODO_ARCADE) {
        c.etiqueta("VIDAS");
        c.valor(std::to_string(G.vidas), font_normal_num, VALOR);
        // These two steps are fixed pixels, not scaled like the rest of the spacing.
        c.y += 28;
        c.separador();
        c.y += 10;
    }

    c.etiqueta("TIEMPO TOTAL");
    c.y += esp_titulo;
    c.valor(formato_mmss(G.tiempo_total_ms + tiempo_nivel_actual_ms()), font_normal_num, VALOR);
    c.y += esp_bloque;

    c.etiqueta("TIEMPO NIVEL");
    c.y += esp_titulo;
    c.valor(formato_mmss(tiempo_nivel_actual_ms()), font_normal_num, VALOR);
    c.y += esp_bloque;

    c.etiqueta("OBJETOS");
    c.y += esp_titulo;
    c.valor(std::to_string(entidades_restantes()), font_normal_num, VALOR);

    podar_textos_cacheados();
}

void dibujar_radar_en_surface(SDL_Surface* surf) {
    constexpr int radar_size = 64;
    // Map units per radar pixel: with MAPW 128, an object centred at x 11.5 lands on pixel 11.5 /
    // 2 = 5.75, cut to 5.
    const double radar_scale = static_cast<double>(G.MAPW) / radar_size;
    constexpr int rx = (HUD_W - radar_size) / 2;          // 24
    constexpr int ry = GAME_H - radar_size - 10;          // 502
    constexpr Color VERDE{0, 255, 0};
    constexpr Color AMBAR{255, 200, 0};

    const SDL_Rect cuadro{rx, ry, radar_size, radar_size};
    rellenar_rect(surf, cuadro, Color{0, 0, 0});
    rectangulo(surf, cuadro, VERDE, 1);

    // Cells outside 0 .. 63, negative ones included, are dropped rather than clamped to the edge.
    auto en_radar = [](int64_t p) { return p >= 0 && p < radar_size; };
    for (const auto& puntero : G.ENTIDADES) {
        const Entidad& ent = *puntero;
        // Quantum bombs are left off the radar even though entidades_restantes() counts them.
        if (!ent.viva || ent.id == ID_BOMBA_CUANTICA) continue;
        const double cx = ent.x + ent.w / 2.0, cy = ent.y + ent.h / 2.0;
        const int64_t px = truncar(cx / radar_scale), py = truncar(cy / radar_scale);
        if (en_radar(px) && en_radar(py)) poner_pixel(surf, rx + int(px), ry + int(py), AMBAR);
    }
    // The hole by its tile, last, over any object at the same place.
    const int64_t hx_r = truncar(G.HX / radar_scale), hy_r = truncar(G.HY / radar_scale);
    if (en_radar(hx_r) && en_radar(hy_r)) poner_pixel(surf, rx + int(hx_r), ry + int(hy_r), VERDE);
}
