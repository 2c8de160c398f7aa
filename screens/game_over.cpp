#include "screens/pantallas.h"

#include "core/estado_global.h"
#include "core/video.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "platform/salida.h"
#include "screens/eventos.h"

namespace {
constexpr int64_t DURACION_MS = 2500;  // how long the banner stays without input
}

ResultadoPantalla pantalla_game_over() {
    const int sw = G.screen->w;
    const int sh = G.screen->h;
    const double scale = static_cast<double>(sh) / G.SCREEN_H;
    Fuente font_go = abrir_fuente("FiraMono-regular.ttf", escalado(72, scale));
    Superficie texto = render_texto(font_go.get(), "GAME OVER", Color{255, 0, 0});

    // Whatever the display holds darkens to 75/255 with every pass; the text stays.
    Superficie overlay = crear_superficie_alfa(sw, sh);
    rellenar(overlay.get(), Color{0, 0, 0, 180});

    const int64_t inicio = ticks_ms();
    for (;;) {
        if (ticks_ms() - inicio >= DURACION_MS) return RESULTADO_MENU;

        blit(overlay.get(), G.screen, 0, 0);
        blit(texto.get(), G.screen, sw / 2 - texto->w / 2, sh / 2 - texto->h / 2);
        voltear_pantalla();

        const std::vector<SDL_Event> lote = tomar_eventos();
        for (size_t k = 0; k < lote.size(); ++k) {
            const SDL_Event& e = lote[k];
            if (e.type == SDL_QUIT) salir_del_juego();
            // Any key, any button, any hat move, the return to centre included.
            if (es_pulsacion(e) || e.type == SDL_JOYBUTTONDOWN || e.type == SDL_JOYHATMOTION) {
                salir_si_hay_cierre(lote, k + 1);
                return RESULTADO_MENU;
            }
        }
    }
}
