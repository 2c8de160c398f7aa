#pragma once
// Seams between the game and the clock, the display flip, the held-key state,
// the sounds played, the asset paths and randomness. The game always runs on the
// real ones; tests replace them to drive the loops with fake time, held keys and
// seeded draws.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

class Sonido;

// Milliseconds since the media layer started (SDL_GetTicks64 in the game).
int64_t ticks_ms();

// Blocks for `ms` milliseconds (SDL_Delay in the game).
void esperar_ms(int64_t ms);

// Shows what was drawn on the display surface (SDL_UpdateWindowSurface in the game).
void voltear_pantalla();

// The held-key state indexed by SDL_Scancode (SDL_GetKeyboardState in the game).
const Uint8* teclas_pulsadas();

// The scancode of the key that carries `tecla` in the current keyboard layout, or
// SDL_SCANCODE_UNKNOWN when none does (SDL_GetScancodeFromKey in the game).
SDL_Scancode tecla_rotulada(SDL_Keycode tecla);

// Replacement hooks for tests. An empty function means "use the real one".
struct Costuras {
    std::function<int64_t()> ticks;
    std::function<void(int64_t)> esperar;
    std::function<void()> voltear;
    std::function<const Uint8*()> teclas;
    std::function<SDL_Scancode(SDL_Keycode)> distribucion;
    // Told of every effect that starts playing (after the mixer took it or not).
    std::function<void(const Sonido&, int bucles)> al_sonar;
    // The full path of an asset from its bare name (resource_path in the game).
    std::function<std::string(const std::string&)> ruta_recurso;
};
Costuras& costuras();

// A fake clock for tests: time moves only when waited on or advanced by hand.
// Installing it replaces ticks and esperar; the destructor puts the real ones back.
// With `paso_por_lectura` > 0 every reading of the clock also moves it on, so
// screens that poll the time without waiting still see it pass.
class RelojFalso {
public:
    explicit RelojFalso(int64_t inicio = 1000, int64_t paso_por_lectura = 0);
    ~RelojFalso();
    RelojFalso(const RelojFalso&) = delete;
    RelojFalso& operator=(const RelojFalso&) = delete;
    void avanzar(int64_t ms) { ahora_ += ms; }
    int64_t ahora() const { return ahora_; }
private:
    int64_t ahora_;
    int64_t paso_;
};

// Held keys for tests: pulsar/soltar change what teclas_pulsadas() reports, and
// `rotular` moves a key code to another key, as a different layout would.
class TecladoFalso {
public:
    TecladoFalso();
    ~TecladoFalso();
    TecladoFalso(const TecladoFalso&) = delete;
    TecladoFalso& operator=(const TecladoFalso&) = delete;
    void pulsar(SDL_Scancode t) { estado_[t] = 1; }
    void soltar(SDL_Scancode t) { estado_[t] = 0; }
    void soltar_todo();
    void rotular(SDL_Keycode tecla, SDL_Scancode sitio) { rotulos_[tecla] = sitio; }
private:
    Uint8 estado_[SDL_NUM_SCANCODES] = {};
    std::map<SDL_Keycode, SDL_Scancode> rotulos_;
};

// A source of random numbers. The game's two sources (play and looks, and the
// noise of the sound recipes) start unseeded; tests seed them.
class Azar {
public:
    Azar();                               // seeded from the system's entropy
    void sembrar(uint64_t semilla) { motor_.seed(semilla); }
    int64_t entero(int64_t a, int64_t b); // uniform whole number, both ends included
    double real(double a, double b);      // uniform real in [a, b]
    double aleatorio();                   // uniform real in [0, 1)
    std::mt19937_64& motor() { return motor_; }
private:
    std::mt19937_64 motor_;
};

Azar& azar();          // the general source: play and looks
Azar& azar_sonido();   // the noise of the sound recipes
