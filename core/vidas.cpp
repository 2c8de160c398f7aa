/*
 * Handles losing lives and gaining extra ones. detectar_si_vida_extra adds a life in arcade mode
 * once the score reaches G.next_extra_life, then raises that threshold. efecto_bomba_cuantica
 * blocks while it flashes the screen, plays the explosion and calls perder_vida. On the last life,
 * gestionar_resultado then runs the end of the game. Otherwise every channel is stopped and
 * "PREPÁRATE..." shows for 1.5 s. perder_vida takes the life and, unless it was the last, resets
 * the hole and decides whether a Nemesis comes back.
 */
#include "core/vidas.h"

#include "actors/mensaje_flotante.h"
#include "actors/nemesis.h"
#include "audio/musica.h"
#include "core/aritmetica.h"
#include "core/estado_global.h"
#include "core/partida.h"
#include "core/video.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "platform/rutas.h"
#include "screens/pantallas.h"
#include "world/hoyo.h"

namespace {

// A short sound read from the assets; absent or broken files give an empty sound,
// which plays nothing.
Sonido cargar_efecto_opcional(const char* nombre) {
    return Sonido::desde_chunk(Chunk(Mix_LoadWAV(resource_path(nombre).c_str())));
}

// Six white-then-black flashes of 40 ms per colour, so about 480 ms of blocking before the
// explosion.
void destellos() {
    for (int i = 0; i < 6; ++i) {
        rellenar(G.screen, Color{255, 255, 255});
        voltear_pantalla();
        esperar_ms(40);
        rellenar(G.screen, Color{0, 0, 0});
        voltear_pantalla();
        esperar_ms(40);
    }
}

// Plays at most 300 ms of the sound and then cuts it. With no sound or no free channel (canal < 0)
// it returns at once without waiting.
void explosion() {
    const Sonido sonido = cargar_efecto_opcional("explosion.mp3");
    if (sonido.vacio()) return;
    const int canal = sonido.play();
    if (canal < 0) return;
    esperar_ms(300);
    Mix_HaltChannel(canal);
}

void aviso_preparate() {
    const int w = G.screen->w;
    const int h = G.screen->h;
    // The font size scales with the display height, 40 at 576 rows; at h = 1080 it becomes 75.
    Fuente fuente = abrir_fuente("FiraMono-regular.ttf", static_cast<int>(40.0 * h / 576));
    Superficie texto = render_texto(fuente.get(), "PREPÁRATE...", Color{255, 255, 0});
    Superficie velo = crear_superficie_alfa(w, h);
    rellenar(velo.get(), Color{0, 0, 0, 180});
    blit(velo.get(), G.screen, 0, 0);
    blit(texto.get(), G.screen, static_cast<int>(div_piso(w, 2) - div_piso(texto->w, 2)),
         static_cast<int>(div_piso(h, 2)));
    voltear_pantalla();
}

}  // namespace

void detectar_si_vida_extra() {
    if (G.score < G.next_extra_life || G.modo_juego != MODO_ARCADE) return;
    G.vidas += 1;
    G.sonido_vida_extra.play();
    G.MENSAJES.push_back(std::make_unique<MensajeFlotante>(
        "VIDA EXTRA", div_piso(G.surface_game->w, 2), div_piso(G.surface_game->h, 2), Color{255, 255, 0}));
    // Worked thresholds: 1,000,000 becomes 2,000,000. Above that, at level 25 and below 5,000,000,
    // the threshold grows by 25 × 100,000 = 2,500,000. In every other case it grows by 5,000,000.
    if (G.next_extra_life <= 1000000) G.next_extra_life += 1000000;
    else if (G.nivel > 20 && G.next_extra_life < 5000000) G.next_extra_life += int64_t{G.nivel} * 100000;
    else G.next_extra_life += 5000000;
}

void efecto_bomba_cuantica() {
    destellos();
    explosion();
    if (gestionar_resultado(perder_vida())) return;  // game over: a new game is set up
    // Stops every mixer channel, which also cuts whatever the explosion left playing.
    Mix_HaltChannel(-1);
    aviso_preparate();
    esperar_ms(1500);
}

ResultadoPantalla perder_vida() {
    G.vidas -= 1;
    if (G.vidas <= 0) {
        detener_musica();
        const Sonido sonido = cargar_efecto_opcional("game_over.mp3");
        sonido.play();  // an empty sound stays silent
        pantalla_game_over();
        return RESULTADO_MENU;
    }
    G.hole_growth = 0.0;
    centrar_hoyo();  // the camera eases back by itself
    if (G.modo_juego == MODO_ARCADE && G.nivel % 5 == 0) {
        // The Nemesis starts on the left or the right edge of the map, picked at random, at any
        // height from 0 to the map's full height in pixels.
        const double x = azar().entero(0, 1) == 0 ? 0.0 : static_cast<double>(G.MAPW * TILE_SIZE);
        const double y = static_cast<double>(azar().entero(0, int64_t{G.MAPH} * TILE_SIZE));
        reemplazar_actor(G.nemesis, std::make_unique<Nemesis>(x, y, 20.0));
    } else {
        reemplazar_actor(G.nemesis);
    }
    return RESULTADO_CONTINUAR;
}
