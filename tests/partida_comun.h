#pragma once
// Shared ground for the play-loop tests: a quiet level, a virtual controller, and a
// recorder that writes down what the player would see and hear, in order.
#include "core/estado_global.h"
#include "core/partida.h"
#include "platform/dibujo.h"
#include "platform/rutas.h"
#include "render/suelo.h"
#include "tests/entorno.h"
#include "tests/guion.h"
#include "world/mundo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

class Partida : public PruebaConPantalla {
protected:
    void SetUp() override {
        PruebaConPantalla::SetUp();
        G.TILE_SUELO_SURFACE = generar_tile_suelo();
        nivel_tranquilo(MODO_SOLITARIO);
        vaciar_eventos();
    }
    void TearDown() override {
        mando_.reset();
        PruebaConPantalla::TearDown();
    }

    // A level on a 128 × 128 map with the hole at its centre and one stone far
    // away that keeps the level open; the zoom has already settled.
    void nivel_tranquilo(ModoJuego modo) {
        G.modo_juego = modo;
        mapa_vacio(128, 128);
        poner_objeto(1, 2, 2);
        G.zoom_activo = false;
        G.zoom_factor = 1.0;
        G.HX = G.HY = 64;
        G.hpx = G.hpy = 1548.0;
    }

    // A virtual controller, which the game reads as its joystick.
    MandoVirtual& conectar_mando() {
        mando_.emplace();
        mando_->dar_al_juego();
        return *mando_;
    }

    // Steps of 8 px the hole made along each axis in one frame.
    std::pair<int, int> pasos_en_un_fotograma() {
        const double x0 = G.hpx, y0 = G.hpy;
        EXPECT_TRUE(jugar_fotograma());
        return {static_cast<int>((G.hpx - x0) / HOLE_SPEED), static_cast<int>((G.hpy - y0) / HOLE_SPEED)};
    }

    RelojFalso reloj_{1000, 1};
    TecladoFalso teclado_;
    GuionDeEventos guion_;
    std::optional<MandoVirtual> mando_;
};

// What the display shows, in a word: one colour over the whole surface, or a picture.
inline std::string describir_pantalla() {
    SDL_Surface* s = G.screen;
    const Color c = leer_pixel(s, 0, 0);
    if (SDL_LockSurface(s) != 0) return "?";
    bool uniforme = s->format->BytesPerPixel == 4;
    const auto* p0 = static_cast<const Uint8*>(s->pixels);
    Uint32 primero;
    std::memcpy(&primero, p0, 4);
    for (int y = 0; uniforme && y < s->h; ++y) {
        const auto* fila = p0 + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint32 v;
            std::memcpy(&v, fila + 4 * x, 4);
            if (v != primero) {
                uniforme = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(s);
    if (!uniforme) return "voltear dibujo";
    std::ostringstream o;
    o << "voltear " << c;
    return o.str();
}

// Names the effects a recorder hears: the record's own sounds by their field, the
// two sounds loaded from files by their length.
inline std::function<std::string(const Sonido&)> nombres_de_sonidos() {
    const auto largo = [](const char* archivo) -> Uint32 {
        Chunk c(Mix_LoadWAV(resource_path(archivo).c_str()));
        return c ? c->alen : 0;
    };
    const Uint32 explosion = largo("explosion.mp3"), game_over = largo("game_over.mp3");
    return [explosion, game_over](const Sonido& s) -> std::string {
        const std::pair<const Sonido*, const char*> campos[] = {
            {&G.sonido_swosh, "swosh"}, {&G.sonido_pulso, "pulso"}, {&G.sonido_nemesis, "nemesis"},
            {&G.sonido_comer_objeto, "comer"}, {&G.sonido_bonus, "bonus"}, {&G.sonido_zumbido, "zumbido"},
            {&G.sonido_ping, "ping"}, {&G.sonido_bonus_cuadri, "bonus cuadri"},
            {&G.sonido_vida_extra, "vida extra"}, {&G.sonido_chispa, "chispa"}};
        for (const auto& [campo, nombre] : campos)
            if (&s == campo) return nombre;
        if (s.chunk() && s.chunk()->alen == explosion) return "explosion";
        if (s.chunk() && s.chunk()->alen == game_over) return "game over";
        return "?";
    };
}

// A screen kept waiting longer than any test allows (a scripted key went astray).
struct PantallaSinFin {};

// Writes down, in order, every display flip (with what the display shows), every
// wait (with its length) and every effect played (named by the caller), and hands
// scripted events to the screens one at a time as GuionDeEventos does. It hears the
// effects through its own sound record, `sonidos`, which tests can also ask by field.
class Grabadora {
public:
    explicit Grabadora(RelojFalso& reloj)
        : reloj_(reloj), volteos_([this](int antes) {
              if (antes + 1 > limite_) throw PantallaSinFin{};
              sucesos.push_back(describir ? describir_pantalla() : "voltear");
              if (al_voltear) al_voltear(antes + 1);
              cola_.entregar();
          }) {
        costuras().esperar = [this](int64_t ms) {
            if (grabar_esperas) sucesos.push_back("espera " + std::to_string(ms));
            reloj_.avanzar(ms);
        };
        sonidos.al_sonar = [this](const Sonido& s, int bucles) {
            std::string nombre = nombrar ? nombrar(s) : "?";
            if (bucles != 0) nombre += " bucles " + std::to_string(bucles);
            sucesos.push_back("suena " + nombre);
            if (al_sonar) al_sonar(s);
        };
    }
    ~Grabadora() {
        RelojFalso& r = reloj_;
        costuras().esperar = [&r](int64_t ms) { r.avanzar(ms); };
    }
    Grabadora(const Grabadora&) = delete;
    Grabadora& operator=(const Grabadora&) = delete;

    Grabadora& tecla(SDL_Keycode k) {
        cola_.tecla(k);
        return *this;
    }
    bool agotado() const { return cola_.agotada(); }
    int vueltas() const { return volteos_.n; }

    RegistroSonidos sonidos;  // the effects played, with their loops and times
    std::vector<std::string> sucesos;
    bool grabar_esperas = true;
    bool describir = true;  // what the display shows at each flip (a scan of the whole display)
    std::function<std::string(const Sonido&)> nombrar;
    std::function<void(int vuelta)> al_voltear;
    std::function<void(const Sonido&)> al_sonar;

private:
    RelojFalso& reloj_;
    ColaDeEventos cola_;
    int limite_ = 2000;
    Volteos volteos_;
};
