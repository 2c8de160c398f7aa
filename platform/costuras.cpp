/*
 * Each clock, wait, key and layout function checks its hook in the single static Costuras and
 * falls back to SDL when the hook is empty. RelojFalso and TecladoFalso install lambdas that
 * capture this, so each must outlive every call made through its hooks. Their destructors empty
 * the hooks again, which brings back the real ones. Azar wraps a 64-bit Mersenne Twister.
 */
#include "platform/costuras.h"

#include <algorithm>

Costuras& costuras() {
    static Costuras c;
    return c;
}

int64_t ticks_ms() {
    auto& c = costuras();
    return c.ticks ? c.ticks() : static_cast<int64_t>(SDL_GetTicks64());
}

void esperar_ms(int64_t ms) {
    // Zero or negative waits return before any hook is reached, so a fake clock does not move on
    // them.
    if (ms <= 0) return;
    auto& c = costuras();
    if (c.esperar) c.esperar(ms);
    else SDL_Delay(static_cast<Uint32>(ms));
}

const Uint8* teclas_pulsadas() {
    auto& c = costuras();
    return c.teclas ? c.teclas() : SDL_GetKeyboardState(nullptr);
}

SDL_Scancode tecla_rotulada(SDL_Keycode tecla) {
    auto& c = costuras();
    return c.distribucion ? c.distribucion(tecla) : SDL_GetScancodeFromKey(tecla);
}

RelojFalso::RelojFalso(int64_t inicio, int64_t paso_por_lectura) : ahora_(inicio), paso_(paso_por_lectura) {
    // Each reading returns the current time and then moves it by paso_. With inicio 1000 and paso
    // 5, reads give 1000, then 1005.
    costuras().ticks = [this] {
        const int64_t t = ahora_;
        ahora_ += paso_;
        return t;
    };
    costuras().esperar = [this](int64_t ms) { ahora_ += ms; };
}

RelojFalso::~RelojFalso() {
    costuras().ticks = nullptr;
    costuras().esperar = nullptr;
}

TecladoFalso::TecladoFalso() {
    costuras().teclas = [this]() -> const Uint8* { return estado_; };
    // Keys never given to rotular keep the real layout's scancode.
    costuras().distribucion = [this](SDL_Keycode tecla) {
        const auto it = rotulos_.find(tecla);
        return it != rotulos_.end() ? it->second : SDL_GetScancodeFromKey(tecla);
    };
}

TecladoFalso::~TecladoFalso() {
    costuras().teclas = nullptr;
    costuras().distribucion = nullptr;
}

void TecladoFalso::soltar_todo() { std::fill(std::begin(estado_), std::end(estado_), Uint8{0}); }

Azar::Azar() : motor_(std::random_device{}()) {}

int64_t Azar::entero(int64_t a, int64_t b) {
    return std::uniform_int_distribution<int64_t>(a, b)(motor_);
}

double Azar::real(double a, double b) {
    // Python's uniform(a, b): a + (b - a) * random()
    return a + (b - a) * aleatorio();
}

double Azar::aleatorio() {
    return std::generate_canonical<double, 53>(motor_);
}

Azar& azar() {
    static Azar a;
    return a;
}

// A separate engine, so draws made for sound noise never shift the sequence that play draws from
// azar().
Azar& azar_sonido() {
    static Azar a;
    return a;
}
