#pragma once
// Input for tests: the events as SDL reports them, put in the queue at once, or
// scripted for the game's loops: every display flip hands the next scripted event
// to the queue, one at a time, and only once the queue is empty, so each screen in
// a chain of screens gets its own input.
#include "platform/costuras.h"
#include "tests/entorno.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <deque>
#include <vector>

// ---- events as SDL reports them ----------------------------------------------------

// A key press; `repeticion` != 0 is a key-repeat event.
inline SDL_Event evento_tecla(SDL_Keycode k, Uint8 repeticion = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeticion;
    e.key.keysym.sym = k;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(k);
    return e;
}

inline SDL_Event evento_soltar(SDL_Keycode k) {
    SDL_Event e = evento_tecla(k);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    return e;
}

inline SDL_Event evento_boton(Uint8 b, bool pulsado = true) {
    SDL_Event e{};
    e.type = pulsado ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    e.jbutton.button = b;
    e.jbutton.state = pulsado ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

inline SDL_Event evento_hat(Uint8 valor) {
    SDL_Event e{};
    e.type = SDL_JOYHATMOTION;
    e.jhat.value = valor;
    return e;
}

// A stick position in [-1, 1] as the raw value a controller reports.
inline SDL_Event evento_eje(Uint8 numero, double valor) {
    SDL_Event e{};
    e.type = SDL_JOYAXISMOTION;
    e.jaxis.axis = numero;
    const double crudo = valor * 32768.0;
    e.jaxis.value = static_cast<Sint16>(crudo > 32767.0 ? 32767.0 : crudo);
    return e;
}

// The window's close button.
inline SDL_Event evento_cierre() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

// Puts the events straight into the queue, in order.
inline void encolar(const std::vector<SDL_Event>& lote) {
    for (SDL_Event e : lote) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// Events waiting in the queue.
inline int eventos_pendientes() {
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// Scripted events waiting for a screen: one is handed over at a display flip, and
// only once the screen has read everything already queued.
class ColaDeEventos {
public:
    void tecla(SDL_Keycode k) { pendientes_.push_back(evento_tecla(k)); }
    bool agotada() const { return pendientes_.empty(); }
    void entregar() {
        SDL_PumpEvents();
        if (pendientes_.empty() || SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
            return;
        SDL_Event e = pendientes_.front();
        pendientes_.pop_front();
        SDL_PushEvent(&e);
    }
private:
    std::deque<SDL_Event> pendientes_;
};

class GuionDeEventos {
public:
    GuionDeEventos() {
        costuras().voltear = [this] {
            ++vueltas_;
            cola_.entregar();
        };
    }
    ~GuionDeEventos() { costuras().voltear = nullptr; }
    GuionDeEventos(const GuionDeEventos&) = delete;
    GuionDeEventos& operator=(const GuionDeEventos&) = delete;

    GuionDeEventos& tecla(SDL_Keycode k) {
        cola_.tecla(k);
        return *this;
    }
    bool agotado() const { return cola_.agotada(); }
    int vueltas() const { return vueltas_; }

private:
    ColaDeEventos cola_;
    int vueltas_ = 0;
};

// Drops whatever waits in the event queue.
inline void vaciar_eventos() {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// A fresh record with the test display and an empty event queue; afterwards no
// effect or music is left playing and no event waits for the next test.
class PruebaConPantalla : public PruebaConEstado {
protected:
    void SetUp() override {
        PruebaConEstado::SetUp();
        preparar_pantalla_de_prueba();
        vaciar_eventos();
    }
    void TearDown() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        vaciar_eventos();
        PruebaConEstado::TearDown();
    }
};

// Puts one key press straight into the queue.
inline void pulsar_tecla(SDL_Keycode k, Uint8 repeticion = 0) { encolar({evento_tecla(k, repeticion)}); }
