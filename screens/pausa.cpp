/*
 * Shows the pause menu, two options on a dark panel, and returns the one the player confirmed.
 * Each pass of pausa first applies the whole batch of events, moving the selection or confirming,
 * and only then redraws. dibujar_menu builds a fresh picture at the reference size on every call
 * and hands it to presentar_menu, which scales it to fit the display, blits it and flips. The
 * selection wraps at both ends.
 */
#include "screens/pantallas.h"

#include "core/aritmetica.h"
#include "core/estado_global.h"
#include "core/video.h"
#include "platform/dibujo.h"
#include "platform/salida.h"
#include "platform/transformar.h"
#include "screens/eventos.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<const char*, 2> OPCIONES{"CONTINUAR", "SALIR AL MENÚ"};
constexpr int N_OPCIONES = static_cast<int>(OPCIONES.size());
constexpr Color AMARILLO{255, 255, 0};
constexpr Color GRIS{220, 220, 220};

// Lays the menu picture, drawn at SCREEN_W × SCREEN_H, over the display: scaled to
// fit it whole and centred, the strips beside it keeping the last frame of play.
void presentar_menu(SDL_Surface* menu) {
    const int real_w = G.screen->w;
    const int real_h = G.screen->h;
    // The smaller ratio keeps the whole picture on screen: on a display twice as wide and 1.5
    // times as high as the reference, the scale is 1.5, the picture is 1.5 × SCREEN_W wide, and a
    // strip of a quarter SCREEN_W stays on each side.
    const double final_scale = std::min(static_cast<double>(real_w) / G.SCREEN_W,
                                        static_cast<double>(real_h) / G.SCREEN_H);
    const int scaled_w = static_cast<int>(truncar(G.SCREEN_W * final_scale));
    const int scaled_h = static_cast<int>(truncar(G.SCREEN_H * final_scale));
    Superficie escalado = escalar_suave(menu, scaled_w, scaled_h);
    // With blending, the picture's own alpha decides how much of the frame underneath stays
    // visible.
    SDL_SetSurfaceBlendMode(escalado.get(), SDL_BLENDMODE_BLEND);
    blit(escalado.get(), G.screen, (real_w - scaled_w) / 2, (real_h - scaled_h) / 2);
    voltear_pantalla();
}

void dibujar_menu(int seleccion, double scale, TTF_Font* font_titulo, TTF_Font* font_menu) {
    const int sw = G.SCREEN_W;
    const int sh = G.SCREEN_H;
    Superficie surface_pausa = crear_superficie_alfa(sw, sh);

    const int panel_w = escalado(400, scale);
    const int panel_h = escalado(220, scale);
    const int panel_x = sw / 2 - panel_w / 2;
    const int panel_y = sh / 2 - panel_h / 2;
    Superficie panel = crear_superficie_alfa(panel_w, panel_h);
    // Alpha 180 darkens what lies under the panel without hiding it.
    rellenar(panel.get(), Color{0, 0, 0, 180});
    blit(panel.get(), surface_pausa.get(), panel_x, panel_y);

    Superficie titulo = render_texto(font_titulo, "PAUSA", AMARILLO);
    blit(titulo.get(), surface_pausa.get(), sw / 2 - titulo->w / 2, panel_y + escalado(16, scale));

    for (int i = 0; i < N_OPCIONES; ++i) {
        Superficie texto = render_texto(font_menu, OPCIONES[static_cast<size_t>(i)], i == seleccion ? AMARILLO : GRIS);
        blit(texto.get(), surface_pausa.get(), sw / 2 - texto->w / 2,
             panel_y + escalado(100, scale) + i * escalado(40, scale));
    }
    presentar_menu(surface_pausa.get());
}

}  // namespace

ResultadoPantalla pausa() {
    const double scale = static_cast<double>(G.screen->h) / G.SCREEN_H;
    int seleccion = 0;
    Fuente font_titulo = abrir_fuente("Nunito-Black.ttf", escalado(60, scale));
    Fuente font_menu = abrir_fuente("FiraMono-regular.ttf", escalado(26, scale));

    // Device 0 is opened for the menu's own use; a controller that is counted but
    // will not open is simply not there: pausing must never end the game.
    Joystick mando;
    if (SDL_NumJoysticks() > 0) mando.reset(SDL_JoystickOpen(0));

    // mod_piso keeps the index in 0 … N_OPCIONES − 1: from 0, one step up gives mod_piso(−1, 2) =
    // 1, and from 1, one step down gives 0.
    const auto anterior = [&] { seleccion = static_cast<int>(mod_piso(seleccion - 1, N_OPCIONES)); };
    const auto siguiente = [&] { seleccion = static_cast<int>(mod_piso(seleccion + 1, N_OPCIONES)); };

    for (;;) {
        // The whole batch is applied in arrival order, so several moves within one frame add up
        // before the next draw.
        const std::vector<SDL_Event> lote = tomar_eventos();
        for (size_t k = 0; k < lote.size(); ++k) {
            const SDL_Event& e = lote[k];
            bool confirmar = false;
            if (e.type == SDL_QUIT) {
                salir_del_juego();
            } else if (es_pulsacion(e)) {
                const SDL_Keycode tecla = e.key.keysym.sym;
                if (tecla == SDLK_UP || tecla == SDLK_w) anterior();
                else if (tecla == SDLK_DOWN || tecla == SDLK_s) siguiente();
                else if (tecla == SDLK_RETURN || tecla == SDLK_SPACE) confirmar = true;
            } else if (e.type == SDL_JOYBUTTONDOWN) {
                // Any controller button confirms, whichever option is selected.
                confirmar = true;
            } else if (e.type == SDL_JOYHATMOTION) {
                const DireccionHat d = direccion_hat(e.jhat.value);
                // Only the vertical part of the hat counts: up-left moves up, and a plain left
                // does nothing.
                if (d.y == 1) anterior();
                else if (d.y == -1) siguiente();
            } else if (e.type == SDL_JOYAXISMOTION && e.jaxis.axis == 1) {
                const double v = valor_eje(e);
                // The threshold is half deflection: a raw −20000 reads about −0.61 and moves up,
                // while −10000 (about −0.31) is ignored. Every motion event past the threshold
                // steps again, so a stick still moving further out can step more than once.
                if (v < -0.5) anterior();
                else if (v > 0.5) siguiente();
            }
            if (confirmar) {
                // A confirm ends the batch: the later events are not applied, but a close among
                // them still exits.
                salir_si_hay_cierre(lote, k + 1);  // the rest of the batch is dropped
                return seleccion == 0 ? RESULTADO_CONTINUAR : RESULTADO_MENU;
            }
        }
        // The draw comes after the batch, so the frame shows every move the batch made.
        dibujar_menu(seleccion, scale, font_titulo.get(), font_menu.get());
    }
}
