#pragma once
// The one program-wide game-state record. Every subsystem reads and writes its
// fields directly; nothing is copied, queued or locked. `G` is the record.
#include "actors/cuadricoptero.h"
#include "actors/mensaje_flotante.h"
#include "actors/monigote.h"
#include "actors/nemesis.h"
#include "core/constantes.h"
#include "platform/sdl_recursos.h"
#include "platform/sonido.h"
#include "screens/highscores.h"
#include "world/entidad.h"

#include <cstdint>
#include <memory>
#include <vector>

// Paces a loop so that it runs at most a given number of frames per second.
class RelojFrames {
public:
    // Waits until the next frame is due (never sooner than 1/fps after the last one,
    // however late that one started) and returns the milliseconds since the
    // previous tick.
    int64_t tick(int fps);
private:
    int64_t ultimo_ms_ = -1;   // tick count of the previous frame
    int64_t objetivo_us_ = 0;  // when the previous frame was due, in µs of the tick count
};

struct EstadoGlobal {
    // --- marcador ---
    int64_t score = 0;
    int vidas = 3;
    int nivel = 1;
    int objetos_comidos = 0;
    int64_t next_extra_life = 1000000;
    ModoJuego modo_juego = MODO_SOLITARIO;

    // --- tiempos ---
    int64_t nivel_start_time = 0;   // ms
    int64_t tiempo_total_ms = 0;    // ms
    double t_primo = 0.0;
    RelojFrames clock;

    // --- hoyo ---
    int HX = MAPA_INICIAL / 2, HY = MAPA_INICIAL / 2;          // tile under the centre
    double hpx = HX * TILE_SIZE + TILE_SIZE / 2;              // centre, world px
    double hpy = HY * TILE_SIZE + TILE_SIZE / 2;
    double hole_growth = 0.0;
    double hole_phase = 0.0;

    // --- camara --- top-left tile of the view, real
    double MX = HX - VIEW_W / 2;
    double MY = HY - VIEW_H / 2;

    // --- zoom ---
    bool zoom_activo = true;
    double zoom_factor = 2.0;
    double zoom_target = 1.0;
    double zoom_speed = 0.01;

    // --- mundo ---
    int MAPW = MAPA_INICIAL, MAPH = MAPA_INICIAL;
    Mapa MAPA{MAPA_INICIAL, MAPA_INICIAL};
    Entidades ENTIDADES;
    Superficie TILE_SUELO_SURFACE;
    std::unique_ptr<Nemesis> nemesis;
    std::unique_ptr<Monigote> monigote;
    std::unique_ptr<Cuadricoptero> cuadricoptero;
    std::vector<std::unique_ptr<MensajeFlotante>> MENSAJES;

    // --- video ---
    Ventana ventana;                 // the one window; `screen` is its surface
    SDL_Surface* screen = nullptr;   // owned by the window
    int SCREEN_W = VENTANA_W, SCREEN_H = VENTANA_H;
    bool fullscreen = false;
    Superficie surface_game;
    Superficie surface_hud;

    // --- dispositivos ---
    Joystick joystick;

    // --- sonidos ---
    bool musica = true;
    bool m_pulsada = false;
    Sonido sonido_swosh, sonido_pulso, sonido_nemesis, sonido_comer_objeto, sonido_bonus,
        sonido_zumbido, sonido_ping, sonido_bonus_cuadri, sonido_vida_extra, sonido_chispa;
    Musica pista;                    // the track the music stream holds, if any

    // --- records ---
    std::vector<EntradaHighscore> HIGHSCORES;

    // Actors replaced while one of their own methods may still be running (a drone
    // whose explosion ended the game, and the new game's level build replaced it).
    // They stay alive here until the next frame starts.
    std::vector<std::shared_ptr<void>> actores_retirados;
};

extern EstadoGlobal G;

// Puts `nuevo` (or nothing) in an actor slot; the old actor is retired, not
// destroyed, so that a method of it still on the call stack can finish safely.
template <typename T>
void reemplazar_actor(std::unique_ptr<T>& ranura, std::unique_ptr<T> nuevo = nullptr) {
    if (ranura) G.actores_retirados.emplace_back(std::move(ranura));
    ranura = std::move(nuevo);
}

// Releases every SDL object the record holds (surfaces, fonts, sounds, music, the
// joystick and the window) so that the media layer can then shut down in order.
// The record keeps its plain values.
void soltar_recursos_de_medios();

// Puts the record back to the values it has before start-up, releasing its SDL
// objects first. For tests.
void reiniciar_estado();
