#pragma once
// The signals the game answers itself, and the watch kept while the window system
// is asked to show the window.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

// Ignores SIGPIPE for the whole process. A write to a pipe or socket whose reader
// has gone then fails instead of killing the game: a standard output nobody reads
// loses its text, and a write to an X server that has just gone lets Xlib see the
// lost connection and report it.
void ignorar_tubo_roto();

// From now on SIGTERM and SIGINT only note that the game was asked to end. Done
// before the media layer starts, so SDL keeps its own handlers out (it installs
// them only over the default action).
void atender_peticiones_de_fin();

// True once SIGTERM or SIGINT has arrived; it stays true.
bool fin_pedido();

// Once SDL runs, a request to end waits in its event queue as an SDL_QUIT (where
// SDL's own handlers would have put it), so the game leaves by its one way out at
// its next reading of events; one thrown away with the rest of the queue comes
// back. An SDL timer looks every 50 ms until SDL_Quit. False when SDL could not
// start the timer.
bool pasar_el_fin_a_sdl();

// How long the window system may take to show the game's window.
constexpr int64_t PLAZO_VENTANA_MS = 10000;

// Keeps watch over a call into the window system that may never come back (SDL
// waits for the window to be mapped, and a window manager starting at that moment
// may never map it). While it lives, a SIGTERM or SIGINT ends the process at once
// with status 0; when `plazo_ms` pass first, it reports that the window was not
// shown and ends the process with status 1. Neither shuts the media layer down:
// the main thread is stuck inside it. Destroying it ends the watch.
class VigiaDeVentana {
public:
    explicit VigiaDeVentana(int64_t plazo_ms = PLAZO_VENTANA_MS);
    ~VigiaDeVentana();
    VigiaDeVentana(const VigiaDeVentana&) = delete;
    VigiaDeVentana& operator=(const VigiaDeVentana&) = delete;
private:
    void vigilar(uint64_t limite, int64_t plazo_ms);
    std::mutex cerrojo_;
    std::condition_variable aviso_;
    bool terminada_ = false;
    std::thread hilo_;   // last: it starts once the rest is ready
};
