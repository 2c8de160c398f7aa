/*
 * Drains the SDL queue into one ordered batch per call, can drop everything pending, ends the game
 * on a close found in a batch's tail, and turns a hat's bit mask into signed steps.
 */
#include "screens/eventos.h"

#include "platform/salida.h"

std::vector<SDL_Event> tomar_eventos() {
    SDL_PumpEvents();
    std::vector<SDL_Event> lote;
    SDL_Event bloque[64];
    for (;;) {
        const int n = SDL_PeepEvents(bloque, 64, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
        if (n <= 0) break;
        lote.insert(lote.end(), bloque, bloque + n);
        // A full block of 64 may mean more events are waiting, so the loop reads again; a shorter
        // block means the queue is empty.
        if (n < 64) break;
    }
    return lote;
}

void descartar_eventos() {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void salir_si_hay_cierre(const std::vector<SDL_Event>& lote, size_t desde) {
    for (size_t i = desde; i < lote.size(); ++i)
        if (lote[i].type == SDL_QUIT) salir_del_juego();
}

DireccionHat direccion_hat(Uint8 valor) {
    DireccionHat d;
    if (valor & SDL_HAT_LEFT) d.x = -1;
    else if (valor & SDL_HAT_RIGHT) d.x = 1;
    if (valor & SDL_HAT_UP) d.y = 1;
    else if (valor & SDL_HAT_DOWN) d.y = -1;
    return d;
}
