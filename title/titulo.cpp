// Provisional title screen: a plain menu of the three entries on black, with the
// title track looping, until the animated title screen lands.
#include "title/titulo.h"

#include "audio/musica.h"
#include "core/estado_global.h"
#include "core/video.h"
#include "platform/dibujo.h"
#include "platform/salida.h"

#include <array>

ModoJuego pantalla_titulo() {
    static constexpr std::array<const char*, 3> ENTRADAS{"MODO SOLITARIO", "MODO ARCADE", "SALIR"};
    cargar_musica("musica_portada.mp3");
    reproducir_musica_en_bucle();
    Fuente fuente = abrir_fuente("Nunito-Black.ttf", static_cast<int>(36.0 * G.SCREEN_H / 576));
    int elegida = 0;
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) salir_del_juego();
            if (e.type != SDL_KEYDOWN || e.key.repeat != 0) continue;
            switch (e.key.keysym.sym) {
            case SDLK_UP: case SDLK_w: elegida = (elegida + 2) % 3; break;
            case SDLK_DOWN: case SDLK_s: elegida = (elegida + 1) % 3; break;
            case SDLK_RETURN: case SDLK_SPACE:
                if (elegida == 2) salir_del_juego();
                G.modo_juego = elegida == 0 ? MODO_SOLITARIO : MODO_ARCADE;
                detener_musica();
                return G.modo_juego;
            default: break;
            }
        }
        rellenar(G.screen, Color{0, 0, 0});
        for (int i = 0; i < 3; ++i) {
            const Color c = i == elegida ? Color{255, 255, 0} : Color{180, 180, 180};
            Superficie texto = render_texto(fuente.get(), ENTRADAS[i], c);
            blit(texto.get(), G.screen, (G.SCREEN_W - texto->w) / 2, G.SCREEN_H / 2 + (i - 1) * texto->h * 3 / 2);
        }
        voltear_pantalla();
        G.clock.tick(FPS_PANTALLAS);
    }
}
