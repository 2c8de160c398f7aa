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
#include <stdexcept>
#include <string>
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
    GuionDeEventos() = default;
    GuionDeEventos(const GuionDeEventos&) = delete;
    GuionDeEventos& operator=(const GuionDeEventos&) = delete;

    GuionDeEventos& tecla(SDL_Keycode k) {
        cola_.tecla(k);
        return *this;
    }
    bool agotado() const { return cola_.agotada(); }
    int vueltas() const { return volteos_.n; }

private:
    ColaDeEventos cola_;
    Volteos volteos_{[this](int) { cola_.entregar(); }};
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

// A game controller as SDL reports one (2 axes, 16 buttons, 1 hat), attached and
// opened while it lives; `dar_al_juego` makes it the game's joystick as well.
class MandoVirtual {
public:
    MandoVirtual() {
        indice_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 16, 1);
        if (indice_ < 0) throw std::runtime_error(std::string("SDL_JoystickAttachVirtual: ") + SDL_GetError());
        mando_ = SDL_JoystickOpen(indice_);
        if (!mando_) {
            SDL_JoystickDetachVirtual(indice_);
            throw std::runtime_error(std::string("SDL_JoystickOpen: ") + SDL_GetError());
        }
        vaciar_eventos();  // its arrival
    }
    ~MandoVirtual() {
        if (G.joystick.get() == mando_) G.joystick.reset();
        SDL_JoystickClose(mando_);
        SDL_JoystickDetachVirtual(indice_);
    }
    MandoVirtual(const MandoVirtual&) = delete;
    MandoVirtual& operator=(const MandoVirtual&) = delete;

    SDL_Joystick* get() const { return mando_; }
    // The game reads it as device 0 (its own reference: the game closes it).
    void dar_al_juego() { G.joystick.reset(SDL_JoystickOpen(indice_)); }
    // Held as given, with the motion events that this raises dropped.
    void fijar(Uint8 hat, Sint16 eje_x, Sint16 eje_y) {
        SDL_JoystickSetVirtualHat(mando_, 0, hat);
        SDL_JoystickSetVirtualAxis(mando_, 0, eje_x);
        SDL_JoystickSetVirtualAxis(mando_, 1, eje_y);
        SDL_PumpEvents();
        vaciar_eventos();
    }
    // A button held down or let go; its event comes at the next pump of the queue.
    void boton(int b, bool pulsado) {
        SDL_JoystickSetVirtualButton(mando_, b, pulsado ? SDL_PRESSED : SDL_RELEASED);
    }

private:
    int indice_ = -1;
    SDL_Joystick* mando_ = nullptr;
};

// Puts one key press straight into the queue.
inline void pulsar_tecla(SDL_Keycode k, Uint8 repeticion = 0) { encolar({evento_tecla(k, repeticion)}); }
