#include "core/video.h"

#include "core/estado_global.h"
#include "platform/costuras.h"

namespace {

// Under X11 a mode switch completes asynchronously: the window surface can keep
// its old size for a few frames. Wait, 1.5 s at most, until the window's surface
// has the size asked for, then take it as the display. A surface that has it at
// once is taken without a look at the clock.
void tomar_superficie_de_tamano(int w, int h) {
    int64_t limite = -1;
    for (;;) {
        SDL_PumpEvents();
        G.screen = exigir(SDL_GetWindowSurface(G.ventana.get()), "SDL_GetWindowSurface");
        if (G.screen->w == w && G.screen->h == h) return;
        const int64_t ahora = ticks_ms();
        if (limite < 0) limite = ahora + 1500;
        else if (ahora >= limite) return;
        esperar_ms(10);
    }
}

}  // namespace

void toggle_fullscreen() {
    G.fullscreen = !G.fullscreen;
    SDL_Window* ventana = G.ventana.get();
    if (G.fullscreen) {
        SDL_DisplayMode escritorio;
        const int pantalla = SDL_GetWindowDisplayIndex(ventana);
        if (pantalla < 0 || SDL_GetDesktopDisplayMode(pantalla, &escritorio) != 0)
            fallo_sdl("SDL_GetDesktopDisplayMode");
        if (SDL_SetWindowFullscreen(ventana, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            fallo_sdl("SDL_SetWindowFullscreen");
        tomar_superficie_de_tamano(escritorio.w, escritorio.h);
        G.SCREEN_W = G.screen->w;
        G.SCREEN_H = G.screen->h;
        SDL_ShowCursor(SDL_DISABLE);
    } else {
        G.SCREEN_W = GAME_W + HUD_W;
        G.SCREEN_H = GAME_H;
        if (SDL_SetWindowFullscreen(ventana, 0) != 0) fallo_sdl("SDL_SetWindowFullscreen");
        SDL_SetWindowSize(ventana, G.SCREEN_W, G.SCREEN_H);
        tomar_superficie_de_tamano(G.SCREEN_W, G.SCREEN_H);
        SDL_ShowCursor(SDL_ENABLE);
    }
}

void voltear_pantalla() {
    if (auto& voltear = costuras().voltear) {
        voltear();
        return;
    }
    if (!G.ventana) return;
    if (SDL_UpdateWindowSurface(G.ventana.get()) != 0) {
        // The window system resized the window behind our back and the surface we
        // drew on is gone: take the new one; the next frame draws on it.
        G.screen = exigir(SDL_GetWindowSurface(G.ventana.get()), "SDL_GetWindowSurface");
    }
}
