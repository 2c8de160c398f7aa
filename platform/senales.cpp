/*
 * Turns SIGTERM and SIGINT into a flag that the handler only sets and everything else polls: an
 * SDL timer turns the flag into a queued SDL_QUIT, and VigiaDeVentana's thread checks it every 10
 * ms, ending the process when it is set or when the deadline passes.
 */
#include "platform/senales.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<bool> fin{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

void anotar_fin(int) { fin.store(true); }

Uint32 poner_el_fin_en_la_cola(Uint32 intervalo, void*) {
    // Pushes only when no SDL_QUIT is already queued, so repeated ticks do not pile them up; if
    // the queue is flushed, the next tick pushes another.
    if (fin.load() && SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) == 0) {
        SDL_Event cierre = {};
        cierre.type = SDL_QUIT;
        SDL_PushEvent(&cierre);
    }
    // Returning the same interval reschedules the timer, so it keeps checking.
    return intervalo;
}

}  // namespace

void ignorar_tubo_roto() { std::signal(SIGPIPE, SIG_IGN); }

void atender_peticiones_de_fin() {
    struct sigaction accion = {};
    accion.sa_handler = anotar_fin;
    sigemptyset(&accion.sa_mask);
    accion.sa_flags = SA_RESTART;   // what was interrupted goes on, as under SDL's own
    sigaction(SIGTERM, &accion, nullptr);
    sigaction(SIGINT, &accion, nullptr);
}

bool fin_pedido() { return fin.load(); }

bool pasar_el_fin_a_sdl() { return SDL_AddTimer(50, poner_el_fin_en_la_cola, nullptr) != 0; }

// The deadline is fixed when the watch is built, before its thread starts.
VigiaDeVentana::VigiaDeVentana(int64_t plazo_ms)
    : hilo_([this, limite = SDL_GetTicks64() + uint64_t(plazo_ms), plazo_ms] { vigilar(limite, plazo_ms); }) {}

VigiaDeVentana::~VigiaDeVentana() {
    {
        std::lock_guard<std::mutex> bloqueo(cerrojo_);
        terminada_ = true;
    }
    aviso_.notify_one();
    hilo_.join();
}

void VigiaDeVentana::vigilar(uint64_t limite, int64_t plazo_ms) {
    // A signal handler cannot wake this thread: it looks at the request every 10 ms.
    std::unique_lock<std::mutex> bloqueo(cerrojo_);
    while (!terminada_) {
        if (fin_pedido()) std::_Exit(0);
        if (SDL_GetTicks64() >= limite) {
            std::fprintf(stderr, "glotovor: error: el sistema de ventanas no mostró la ventana en %g s\n",
                         double(plazo_ms) / 1000.0);
            std::_Exit(1);
        }
        aviso_.wait_for(bloqueo, std::chrono::milliseconds(10));
    }
}
