/*
 * Shows the level summary: a three-piece title, four label and value rows on a translucent panel,
 * and a prompt below it, all sized by the display height against 576 px. Every picture that never
 * changes is rendered once before the loop. Each frame repaints the display black, redraws those
 * pictures, and lays a black layer over them whose alpha falls by PASO_FUNDIDO per frame, so the
 * screen fades in. A fresh key press or a controller button, read after the flip, ends the screen,
 * even in the middle of the fade.
 */
#include "screens/pantallas.h"

#include "core/estado_global.h"
#include "core/operaciones.h"
#include "core/video.h"
#include "platform/dibujo.h"
#include "platform/salida.h"
#include "screens/eventos.h"

#include <array>
#include <cstdio>
#include <string>
#include <utility>

namespace {

// Sizes here are scaled by the display height over this fixed value, not over G.SCREEN_H as the
// other screens do.
constexpr double ALTO_REFERENCIA = 576.0;
constexpr Color AMARILLO{255, 255, 0};
constexpr int PASO_FUNDIDO = 8;  // alpha gained per frame: the fade lasts 32 frames

std::string con_ceros(int64_t n, int cifras) {
    char texto[32];
    // The * takes the width from cifras, and the 0 flag pads with zeros: con_ceros(7, 6) gives
    // "000007". A number with more digits than cifras is kept whole.
    std::snprintf(texto, sizeof texto, "%0*lld", cifras, static_cast<long long>(n));
    return texto;
}

}  // namespace

void pantalla_resumen(int nivel, int64_t tiempo_nivel_ms, int64_t tiempo_total_ms, int objetos_comidos,
                      int64_t score) {
    const int sw = G.screen->w;
    const int sh = G.screen->h;
    // For example, a 1080 px display gives a scale of 1.875, so the 42 px title font becomes 78 px
    // after truncation.
    const double scale = sh / ALTO_REFERENCIA;

    Fuente font_titulo = abrir_fuente("FiraMono-regular.ttf", escalado(42, scale));
    Fuente font_digitos = abrir_fuente("ShareTechMono-regular.ttf", escalado(42, scale));
    Fuente font_label = abrir_fuente("FiraMono-regular.ttf", escalado(24, scale));
    Fuente font_valor = abrir_fuente("ShareTechMono-regular.ttf", escalado(28, scale));
    Fuente font_aviso = abrir_fuente("FiraMono-regular.ttf", escalado(20, scale));

    Superficie titulo_nivel = render_texto(font_titulo.get(), "NIVEL ", AMARILLO);
    // The digits use a separate font, so the title is built from three pictures placed side by
    // side and centred on their combined width.
    Superficie titulo_digitos = render_texto(font_digitos.get(), con_ceros(nivel, 6), AMARILLO);
    Superficie titulo_completado = render_texto(font_titulo.get(), " COMPLETADO", AMARILLO);
    const int ancho_titulo = titulo_nivel->w + titulo_digitos->w + titulo_completado->w;
    const int titulo_x = sw / 2 - ancho_titulo / 2;

    const std::array<std::pair<std::string, std::string>, 4> labels{{
        {"TIEMPO NIVEL", formato_mmss(tiempo_nivel_ms)},
        {"TIEMPO TOTAL", formato_mmss(tiempo_total_ms)},
        {"OBJETOS COMIDOS", std::to_string(objetos_comidos)},
        {"PUNTOS TOTALES", std::to_string(score)},
    }};
    std::array<std::pair<Superficie, Superficie>, 4> filas;
    for (size_t i = 0; i < labels.size(); ++i) {
        filas[i].first = render_texto(font_label.get(), labels[i].first, Color{200, 200, 200});
        filas[i].second = render_texto(font_valor.get(), labels[i].second, Color{255, 255, 255});
    }
    Superficie aviso = render_texto(font_aviso.get(), "PULSA PARA CONTINUAR", Color{180, 180, 180});

    int alpha = 0;
    Superficie fade_surface = crear_superficie_opaca(sw, sh);  // black
    SDL_SetSurfaceBlendMode(fade_surface.get(), SDL_BLENDMODE_BLEND);

    // The panel is 70 % of the width and 55 % of the height, centred across, with its top at 18 %
    // of the height.
    const int panel_w = static_cast<int>(truncar(sw * 0.7));
    const int panel_h = static_cast<int>(truncar(sh * 0.55));
    const int px = (sw - panel_w) / 2;
    const int py = static_cast<int>(truncar(sh * 0.18));
    const int label_x = px + escalado(40, scale);
    // num_x is the right edge of the value column: each value is placed at num_x minus its own
    // width, so the values line up on the right.
    const int num_x = px + panel_w - escalado(40, scale);

    bool mostrando = true;
    while (mostrando) {
        SDL_Surface* pantalla = G.screen;
        rellenar(pantalla, Color{0, 0, 0});

        Superficie panel = crear_superficie_alfa(panel_w, panel_h);
        rellenar(panel.get(), Color{20, 20, 20, 180});
        blit(panel.get(), pantalla, px, py);

        // The three pieces share their top edge, not their baseline.
        const int titulo_y = py - escalado(60, scale);
        blit(titulo_nivel.get(), pantalla, titulo_x, titulo_y);
        blit(titulo_digitos.get(), pantalla, titulo_x + titulo_nivel->w, titulo_y);
        blit(titulo_completado.get(), pantalla, titulo_x + titulo_nivel->w + titulo_digitos->w, titulo_y);

        // Each row takes 45 + 20 scaled px: the label and value at its top, a 2 px grey rule 45 px
        // below that, then 20 px more before the next row.
        int y = py + escalado(40, scale);
        for (const auto& [label, valor] : filas) {
            blit(label.get(), pantalla, label_x, y);
            blit(valor.get(), pantalla, num_x - valor->w, y);
            y += escalado(45, scale);
            linea(pantalla, Punto{static_cast<double>(label_x), static_cast<double>(y)},
                  Punto{static_cast<double>(num_x), static_cast<double>(y)}, Color{80, 80, 80}, 2);
            y += escalado(20, scale);
        }

        blit(aviso.get(), pantalla, sw / 2 - aviso->w / 2, py + panel_h + escalado(30, scale));

        if (alpha < 255) {
            // The layer's alpha mod is 255 − alpha, so the first frame is fully black and each
            // later one is 8 lighter; at alpha 248 the mod is 7, and once alpha reaches 256 the
            // layer is no longer drawn.
            SDL_SetSurfaceAlphaMod(fade_surface.get(), static_cast<Uint8>(255 - alpha));
            blit(fade_surface.get(), pantalla, 0, 0);
            alpha += PASO_FUNDIDO;
        }

        voltear_pantalla();

        // Input is read after the flip, so the frame shown last is the one the screen ends on; a
        // close anywhere in the batch still exits, even after mostrando has been cleared.
        for (const SDL_Event& e : tomar_eventos()) {
            if (e.type == SDL_QUIT) salir_del_juego();
            // Unlike the game-over screen, hat and stick motion do not end this one.
            if (es_pulsacion(e) || e.type == SDL_JOYBUTTONDOWN) mostrando = false;
        }
    }
}
