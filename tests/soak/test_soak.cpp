// Random-input soak: every level 1–60 of both modes that makes a game of its own
// (all of arcade, the solitario levels listed by soak_de_solitario) is built and
// played frame by frame through the seams (fake clock, held keys, a virtual
// controller, scripted answers for every screen that waits for input), and the
// whole game state is checked after every frame. Everything random comes from the
// pair's seed, so a failure replays exactly with the command it prints.
//
// Environment (read only here):
//   GLOTOVOR_SOAK_FOTOGRAMAS  frames per level and mode (default: the CI amount)
//   GLOTOVOR_SOAK_SEMILLA     base seed (default 1)
//   GLOTOVOR_SOAK_PAR         only this pair, e.g. "arcade:37" or "solitario:7"
#include "audio/musica.h"
#include "core/aritmetica.h"
#include "core/arranque.h"
#include "core/estado_global.h"
#include "core/operaciones.h"
#include "core/partida.h"
#include "platform/costuras.h"
#include "platform/salida.h"
#include "render/suelo.h"
#include "tests/entorno.h"
#include "tests/guion.h"
#include "world/niveles.h"

#include <gtest/gtest.h>

// The header is there in every build; the runtime only in a sanitizer build.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define GLOTOVOR_CON_SANITIZER 1
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The drone's buzz belongs to its drone (stopped on every way a drone ends): at
// most one buzz channel is ever busy. Before that mend every new drone left one
// more endless buzz behind; turning this off checks only that busy channels are
// explained by the sounds started.
constexpr bool ZUMBIDO_DEL_DRON_REPARADO = true;

constexpr int FOTOGRAMAS_CI = 500;
constexpr int NIVEL_MAXIMO = 60;
constexpr int VOLTEOS_MAXIMOS_POR_FOTOGRAMA = 20000;  // more means a screen waits for ever
constexpr int NIVELES_POR_BLOQUE = 5;                  // levels of one mode in one ctest entry

const char* nombre_modo(ModoJuego m) { return m == MODO_ARCADE ? "arcade" : "solitario"; }

int64_t entero_del_entorno(const char* nombre, int64_t por_defecto) {
    const char* v = std::getenv(nombre);
    return v && *v ? std::strtoll(v, nullptr, 10) : por_defecto;
}

uint64_t mezclar(uint64_t x) {  // splitmix64
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

uint64_t semilla_del_par(uint64_t base, ModoJuego modo, int nivel) {
    return mezclar(base * 1000003u + (modo == MODO_ARCADE ? 1000u : 0u) + static_cast<uint64_t>(nivel));
}

// Where the soak is, for the failure report and for a sanitizer's death report.
struct Contexto {
    uint64_t semilla_base = 1;
    ModoJuego modo = MODO_SOLITARIO;
    int nivel = 0;
    int fotograma = -1;
    std::string describir() const {
        std::ostringstream o;
        o << "seed " << semilla_base << ", level " << nivel << ", mode " << nombre_modo(modo) << ", frame "
          << fotograma << "; replay: GLOTOVOR_SOAK_SEMILLA=" << semilla_base << " GLOTOVOR_SOAK_PAR="
          << nombre_modo(modo) << ":" << nivel << " GLOTOVOR_SOAK_FOTOGRAMAS=" << fotograma + 1
          << " build/test/glotovor_soak";
        return o.str();
    }
};
Contexto contexto;

#ifdef GLOTOVOR_CON_SANITIZER
void al_morir() { std::fprintf(stderr, "\nsoak died at %s\n", contexto.describir().c_str()); }
#endif

struct Atasco {};  // a blocking screen flipped without end

// The mixer's own clock: the bytes of sound it has mixed, counted on its thread
// after each buffer, once every channel has moved on by that buffer. However far a
// loaded machine holds the mixer back, this clock is held back with it.
std::atomic<uint64_t> bytes_mezclados{0};
void contar_mezcla(void*, Uint8*, int bytes) {
    bytes_mezclados.fetch_add(static_cast<uint64_t>(bytes), std::memory_order_release);
}

// Every effect the game started, to tell which busy channels it can explain: a
// looped play for as long as the run lasts, a single play until the mixer has
// mixed, after the call, its length as many times as it was asked to play (the
// chunks are in the device's format, so the bytes compare as they are).
class LibroDeSonidos {
public:
    LibroDeSonidos() {
        Mix_SetPostMix(contar_mezcla, nullptr);
        costuras().al_sonar = [this](const Sonido& s, int bucles) {
            if (bucles < 0) bucles_[s.chunk()] += 1;
            else sueltos_[s.chunk()].push_back({bytes_mezclados.load(std::memory_order_acquire), bucles + 1});
        };
    }
    ~LibroDeSonidos() {
        costuras().al_sonar = nullptr;
        Mix_SetPostMix(nullptr, nullptr);
    }
    LibroDeSonidos(const LibroDeSonidos&) = delete;
    LibroDeSonidos& operator=(const LibroDeSonidos&) = delete;
    void olvidar() {
        bucles_.clear();
        sueltos_.clear();
    }

    // An empty text when every busy channel is explained.
    std::string comprobar() const {
        const std::vector<const Sonido*> conocidos{
            &G.sonido_swosh,  &G.sonido_pulso, &G.sonido_nemesis,     &G.sonido_comer_objeto, &G.sonido_bonus,
            &G.sonido_zumbido, &G.sonido_ping, &G.sonido_bonus_cuadri, &G.sonido_vida_extra,  &G.sonido_chispa};
        // Read before the channels: a play over by this count is seen over below.
        const uint64_t mezclado = bytes_mezclados.load(std::memory_order_acquire);
        std::map<const Mix_Chunk*, int> ocupados;
        const int canales = Mix_AllocateChannels(-1);
        for (int c = 0; c < canales; ++c) {
            if (!Mix_Playing(c)) continue;
            const Mix_Chunk* chunk = Mix_GetChunk(c);
            bool conocido = false;
            for (const Sonido* s : conocidos) conocido = conocido || s->chunk() == chunk;
            // The explosion and game-over sounds are stopped or freed before play goes on.
            if (!conocido) return "channel " + std::to_string(c) + " plays a sound the game no longer holds";
            ocupados[chunk] += 1;
        }
        for (const auto& [chunk, n] : ocupados) {
            int explicados = 0;
            if (auto b = bucles_.find(chunk); b != bucles_.end()) explicados += b->second;
            if (auto s = sueltos_.find(chunk); s != sueltos_.end()) {
                for (const auto& [inicio, veces] : s->second)
                    if (inicio + uint64_t{chunk->alen} * static_cast<uint64_t>(veces) > mezclado) ++explicados;
            }
            if (n > explicados)
                return std::to_string(n) + " busy channels play a sound started " + std::to_string(explicados) +
                       " times in a loop or too lately to be over";
        }
        if (ZUMBIDO_DEL_DRON_REPARADO) {
            auto z = ocupados.find(G.sonido_zumbido.chunk());
            if (z != ocupados.end() && z->second > 1)
                return std::to_string(z->second) + " channels play the drone's buzz";
        }
        return {};
    }

private:
    std::map<const Mix_Chunk*, int> bucles_;
    std::map<const Mix_Chunk*, std::vector<std::pair<uint64_t, int>>> sueltos_;
};

// Answers every screen that waits for input. It is called at every display flip
// and hands over one event when the queue is empty: first what the frame planned
// (the pause menu's answer), then what the moment asks for (the game-over banner,
// the initials, the title screen, the level summary). Flips of play and of the
// effects get nothing.
class Contestador {
public:
    explicit Contestador(std::mt19937_64& rng) : rng_(rng) {}
    Contestador(const Contestador&) = delete;
    Contestador& operator=(const Contestador&) = delete;

    // The pause menu's answer: a few moves and harmless noise, then a confirm that
    // leaves the game when `salir` is true.
    void planear_pausa(bool salir) {
        int seleccion = 0;
        const int movimientos = uno_de(4);
        for (int i = 0; i < movimientos; ++i) seleccion = (seleccion + mover_en_menu()) & 1;
        if ((seleccion == 1) != salir) seleccion = (seleccion + mover_en_menu(true)) & 1;
        confirmar();
    }

    void nuevo_fotograma() {
        volteos_.n = 0;
        guion_.clear();
        fin_de_partida_ = false;
    }
    void nuevo_par(ModoJuego modo) {
        nuevo_fotograma();
        modo_ = modo;
        en_titulo_ = false;
    }
    // True when a game over led to the title screen in this frame.
    bool hubo_fin_de_partida() const { return fin_de_partida_; }

private:
    int uno_de(int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(rng_)); }

    // One menu move (both two-entry menus wrap, so up and down alike switch) or, unless
    // `cambiar`, now and then an event that moves nothing. Returns the change: 0 or 1.
    int mover_en_menu(bool cambiar = false) {
        if (!cambiar && uno_de(4) == 0) {
            static const SDL_Event ruido[] = {evento_tecla(SDLK_x),        evento_tecla(SDLK_RETURN, 1),
                                              evento_tecla(SDLK_DOWN, 1),  evento_hat(SDL_HAT_CENTERED),
                                              evento_eje(0, 1.0),          evento_eje(1, 0.03)};
            guion_.push_back(ruido[uno_de(6)]);
            return 0;
        }
        static const SDL_Event mueve[] = {evento_tecla(SDLK_UP), evento_tecla(SDLK_DOWN), evento_tecla(SDLK_w),
                                          evento_tecla(SDLK_s),  evento_hat(SDL_HAT_UP),   evento_hat(SDL_HAT_DOWN),
                                          evento_eje(1, -1.0),   evento_eje(1, 1.0)};
        guion_.push_back(mueve[uno_de(8)]);
        return 1;
    }
    void confirmar() {
        // No pause button (6–9): an answer left over would open a pause nobody planned.
        static const SDL_Event si[] = {evento_tecla(SDLK_RETURN), evento_tecla(SDLK_SPACE), evento_boton(0),
                                       evento_boton(4)};
        guion_.push_back(si[uno_de(4)]);
    }

    // The title screen after a game over: three entries, never "SALIR" (the third).
    // Mostly the soak's mode, now and then the other one.
    void planear_titulo() {
        const int objetivo = (modo_ == MODO_ARCADE) != (uno_de(10) == 0) ? 1 : 0;
        int seleccion = 0;
        const int paseos = uno_de(4);
        for (int i = 0; i < paseos; ++i) {
            static const SDL_Event otra[] = {evento_tecla(SDLK_x), evento_eje(0, -1.0), evento_tecla(SDLK_s, 1)};
            if (uno_de(3) == 0) {
                guion_.push_back(otra[uno_de(3)]);
            } else if (seleccion == 0) {
                static const SDL_Event baja[] = {evento_tecla(SDLK_DOWN), evento_tecla(SDLK_s),
                                                 evento_hat(SDL_HAT_DOWN), evento_eje(1, 1.0)};
                guion_.push_back(baja[uno_de(4)]);
                seleccion = 1;
            } else {
                static const SDL_Event sube[] = {evento_tecla(SDLK_UP), evento_tecla(SDLK_w), evento_hat(SDL_HAT_UP),
                                                 evento_eje(1, -1.0)};
                guion_.push_back(sube[uno_de(4)]);
                seleccion = 0;
            }
        }
        if (seleccion != objetivo) guion_.push_back(objetivo == 1 ? evento_tecla(SDLK_DOWN) : evento_tecla(SDLK_UP));
        confirmar();
    }

    // The game-over banner ends on any key, button or hat move; the initials take
    // arrows (or buttons 11–14) and end on Return, Space or another button.
    SDL_Event para_iniciales() {
        static const SDL_Event opciones[] = {
            evento_tecla(SDLK_LEFT),   evento_tecla(SDLK_RIGHT), evento_tecla(SDLK_UP), evento_tecla(SDLK_DOWN),
            evento_tecla(SDLK_a),      evento_boton(11),         evento_boton(12),      evento_boton(13),
            evento_boton(14),          evento_hat(SDL_HAT_UP),   evento_tecla(SDLK_RETURN), evento_tecla(SDLK_SPACE),
            evento_boton(3)};
        return opciones[uno_de(13)];
    }

    void al_voltear(int antes) {
        if (antes + 1 > VOLTEOS_MAXIMOS_POR_FOTOGRAMA) throw Atasco{};
        SDL_PumpEvents();
        if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return;

        if (G.vidas <= 0) {  // the end of a game: banner, initials, title
            if (Mix_PlayingMusic()) {  // the title track: the title screen is up
                if (!en_titulo_) {
                    en_titulo_ = true;
                    fin_de_partida_ = true;
                    guion_.clear();
                    planear_titulo();
                }
            } else {
                SDL_Event e = para_iniciales();
                SDL_PushEvent(&e);
                return;
            }
        } else {
            en_titulo_ = false;
        }
        if (!guion_.empty()) {
            SDL_Event e = guion_.front();
            guion_.pop_front();
            SDL_PushEvent(&e);
            return;
        }
        if (G.modo_juego == MODO_ARCADE && !quedan_objetos()) {  // the level summary
            static const SDL_Event cualquiera[] = {evento_tecla(SDLK_SPACE), evento_tecla(SDLK_q), evento_boton(2),
                                                   evento_tecla(SDLK_LEFT)};
            SDL_Event e = cualquiera[uno_de(4)];
            SDL_PushEvent(&e);
        }
    }

    std::mt19937_64& rng_;
    std::deque<SDL_Event> guion_;
    ModoJuego modo_ = MODO_SOLITARIO;
    bool en_titulo_ = false;
    bool fin_de_partida_ = false;
    Volteos volteos_{[this](int antes) { al_voltear(antes); }};  // flips of this frame
};

bool finito(double v) { return std::isfinite(v); }

// What is checked before and after a frame.
struct Foto {
    int64_t score = 0;
    int nivel = 0;
    int vivos = 0;
    const Monigote* monigote = nullptr;
    int colocadas = 0;

    static Foto tomar() {
        Foto f;
        f.score = G.score;
        f.nivel = G.nivel;
        for (const auto& e : G.ENTIDADES) f.vivos += e->viva ? 1 : 0;
        f.monigote = G.monigote.get();
        f.colocadas = G.monigote ? G.monigote->colocadas : 0;
        return f;
    }
};

// The invariants that hold after every frame. An empty text when all hold.
std::string comprobar_estado(const Foto& antes, bool misma_partida, const LibroDeSonidos& libro) {
    const double ancho = static_cast<double>(G.MAPW) * TILE_SIZE;
    const double alto = static_cast<double>(G.MAPH) * TILE_SIZE;
    std::ostringstream o;
    if (!(G.hpx >= 0 && G.hpx <= ancho && G.hpy >= 0 && G.hpy <= alto) || G.HX < 0 || G.HX >= G.MAPW ||
        G.HY < 0 || G.HY >= G.MAPH) {
        o << "the hole left the map: (" << G.hpx << ", " << G.hpy << ") tile (" << G.HX << ", " << G.HY
          << ") on " << G.MAPW << " x " << G.MAPH;
        return o.str();
    }
    if (!finito(G.hole_growth) || !finito(G.MX) || !finito(G.MY) || !finito(G.zoom_factor))
        return "the hole's growth, the camera or the zoom is not finite";

    const Foto despues = Foto::tomar();
    if (misma_partida && despues.score < antes.score) {
        o << "the score fell within a game: " << antes.score << " -> " << despues.score;
        return o.str();
    }
    if (misma_partida && despues.nivel == antes.nivel) {
        const int bombas = despues.monigote == antes.monigote && antes.monigote
                               ? despues.colocadas - antes.colocadas : 0;
        if (despues.vivos > antes.vivos + bombas) {
            o << "live objects rose from " << antes.vivos << " to " << despues.vivos << " with " << bombas
              << " bombs dropped";
            return o.str();
        }
    }

    std::vector<const Entidad*> lista;  // sorted, for the lookups below
    lista.reserve(G.ENTIDADES.size());
    for (const auto& e : G.ENTIDADES) {
        lista.push_back(e.get());
        if (!finito(e->x) || !finito(e->y) || !finito(e->radius_px)) {
            o << "object of kind " << e->id << " at (" << e->x << ", " << e->y << ") radius " << e->radius_px;
            return o.str();
        }
    }
    std::sort(lista.begin(), lista.end());
    const auto en_lista = [&](const Entidad* e) { return std::binary_search(lista.begin(), lista.end(), e); };
    if (G.MAPA.ancho() != G.MAPW || G.MAPA.alto() != G.MAPH) return "the grid's size is not the map's";
    for (int tx = 0; tx < G.MAPW; ++tx)
        for (int ty = 0; ty < G.MAPH; ++ty)
            if (const Entidad* e = G.MAPA.en(tx, ty); e && !en_lista(e)) {
                o << "grid cell (" << tx << ", " << ty << ") points at an object not in the list";
                return o.str();
            }

    if (const Nemesis* n = G.nemesis.get()) {
        if (!finito(n->x) || !finito(n->y) || !finito(n->radio)) {
            o << "rival at (" << n->x << ", " << n->y << ") radius " << n->radio;
            return o.str();
        }
        if (n->objetivo && !en_lista(n->objetivo)) return "the rival's target is not in the list";
    }
    if (const Cuadricoptero* c = G.cuadricoptero.get()) {
        if (!finito(c->x) || !finito(c->y) || !finito(c->radio)) {
            o << "drone at (" << c->x << ", " << c->y << ") radius " << c->radio;
            return o.str();
        }
    }
    if (const Monigote* m = G.monigote.get(); m && (!finito(m->x) || !finito(m->y))) {
        o << "bomber at (" << m->x << ", " << m->y << ")";
        return o.str();
    }
    return libro.comprobar();
}

enum class Rumbo { azar, bomba, objeto, rival };

// Holds the arrows toward a point in world px.
void dirigir_a(TecladoFalso& teclado, double x, double y) {
    for (SDL_Scancode s : {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, SDL_SCANCODE_DOWN})
        teclado.soltar(s);
    const double dx = x - G.hpx;
    const double dy = y - G.hpy;
    if (dx > 4) teclado.pulsar(SDL_SCANCODE_RIGHT);
    if (dx < -4) teclado.pulsar(SDL_SCANCODE_LEFT);
    if (dy > 4) teclado.pulsar(SDL_SCANCODE_DOWN);
    if (dy < -4) teclado.pulsar(SDL_SCANCODE_UP);
}

// Holds the arrows toward the rival, else the nearest live bomb, else the nearest
// live object, as far as asked.
void dirigir(TecladoFalso& teclado, Rumbo rumbo) {
    if (rumbo == Rumbo::rival && G.nemesis) {
        dirigir_a(teclado, G.nemesis->x, G.nemesis->y);
        return;
    }
    const bool a_por_bomba = rumbo != Rumbo::objeto;
    const Entidad* mejor = nullptr;
    double mejor_d = 0.0;
    for (int pasada = 0; pasada < 2 && !mejor; ++pasada) {
        const bool bombas = a_por_bomba && pasada == 0;
        for (const auto& e : G.ENTIDADES) {
            if (!e->viva || (e->id == ID_BOMBA_CUANTICA) != bombas) continue;
            const double d = std::hypot(e->centro_x() - G.hpx, e->centro_y() - G.hpy);
            if (!mejor || d < mejor_d) {
                mejor = e.get();
                mejor_d = d;
            }
        }
    }
    if (mejor) dirigir_a(teclado, mejor->centro_x(), mejor->centro_y());
}

// A solitario level's number reaches play in two places only. Its build draws
// kinds 1 to min(14, 2 + level / 3), on the same 128 × 128 map with the same 2,000
// attempts, no rival, bomber or drone and the green floor (world/niveles.cpp:
// dispersion_para_nivel, generar_mapa_para_nivel; test_mundo_niveles pins them);
// and on radiant levels (nivel_radiante) the hole wobbles and the floor pulses. All
// else in play that reads the level (the rival, the drone, the bomber, the music,
// extra lives, the level summary) is arcade's alone; the HUD and the high-score
// table only show it. Two solitario levels that agree on both
// play the same game but for the seed, so only the first of each is soaked: 1, 3,
// 6, 7, 9, 11, 12, 13 … 33, 36, 37 (22 of 60; from 36 on the kinds stop at 14).
// CadaNivelOmitidoSeConstruyeComoElSuyo checks that each level left out builds
// exactly as the one soaked for it. Every arcade level makes 150 more attempts than
// the one before: all 60 are soaked.
struct JuegoDeSolitario {
    int64_t tipo_maximo;
    bool radiante;
    bool operator==(const JuegoDeSolitario&) const = default;
};

JuegoDeSolitario juego_de_solitario(int nivel) {
    return {std::min<int64_t>(14, 2 + div_piso(nivel, 3)), nivel_radiante(nivel)};
}

// The solitario level soaked for `nivel`: the first one that plays the same game.
int soak_de_solitario(int nivel) {
    int n = 1;
    while (!(juego_de_solitario(n) == juego_de_solitario(nivel))) ++n;
    return n;
}

struct Bloque {
    ModoJuego modo;
    std::vector<int> niveles;
};

void PrintTo(const Bloque& b, std::ostream* o) {
    *o << nombre_modo(b.modo) << " levels";
    for (int n : b.niveles) *o << ' ' << n;
}

std::string nombre_bloque(const ::testing::TestParamInfo<Bloque>& info) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s_%02d_%02d", nombre_modo(info.param.modo), info.param.niveles.front(),
                  info.param.niveles.back());
    return buf;
}

class Soak : public ::testing::TestWithParam<Bloque> {
protected:
    static void SetUpTestSuite() {
#ifdef GLOTOVOR_CON_SANITIZER
        __sanitizer_set_death_callback(al_morir);
#endif
        reiniciar_estado();
        preparar_pantalla_de_prueba();
        azar_sonido().sembrar(678);
        generar_sonidos();
        G.TILE_SUELO_SURFACE = generar_tile_suelo();
        mando_.emplace();
        mando_->dar_al_juego();
    }
    static void TearDownTestSuite() {
        mando_.reset();
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        reiniciar_estado();
    }

    static void soltar_botones() {
        for (int b = 0; b < 16; ++b) mando_->boton(b, false);
    }

    // A new game on the pair's level, as the outer loop starts one.
    static void partida_en(ModoJuego modo, int nivel) {
        G.modo_juego = modo;
        reset_estado_global();
        G.nivel = nivel;
        generar_mapa_para_nivel(nivel);
        if (modo == MODO_ARCADE) reproducir_musica_para_nivel(nivel);
        else detener_musica();
    }

public:
    // Plays one pair; returns the state digest of every frame (for the determinism
    // check) and reports the first broken invariant as a test failure.
    static std::vector<std::string> jugar_par(ModoJuego modo, int nivel, uint64_t semilla_base, int fotogramas,
                                              bool con_huellas = false) {
        contexto = Contexto{semilla_base, modo, nivel, -1};
        const uint64_t semilla = semilla_del_par(semilla_base, modo, nivel);
        std::mt19937_64 rng(semilla);
        const auto prob = [&](double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng) < p; };
        const auto uno_de = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };

        RelojFalso reloj{1000, 1};
        TecladoFalso teclado;
        LibroDeSonidos libro;
        Contestador contestador(rng);
        std::vector<std::string> huellas;

        azar().sembrar(mezclar(semilla));
        azar_sonido().sembrar(mezclar(semilla + 1));
        Mix_HaltChannel(-1);  // nothing of the previous pair sounds on
        mando_->fijar(SDL_HAT_CENTERED, 0, 0);
        soltar_botones();
        vaciar_eventos();
        G.MENSAJES.clear();
        G.musica = true;
        G.m_pulsada = false;
        G.next_extra_life = 1000000;
        G.HIGHSCORES.clear();
        if (prob(0.3))  // a full table of better games: a game over asks for no initials
            for (int i = 0; i < MAX_HIGHSCORES; ++i) G.HIGHSCORES.push_back({"ZZZ", 900000000 - i, 60, 1});
        contestador.nuevo_par(modo);
        // A new game on the pair's level; in arcade often on its last life (as play
        // can leave it), so that game overs come within a short soak.
        const auto empezar = [&] {
            partida_en(modo, nivel);
            if (modo == MODO_ARCADE && prob(0.4)) G.vidas = 1;
        };
        empezar();

        struct {
            int pausas = 0, menus = 0, vidas_perdidas = 0, fines = 0, niveles = 0;
        } cuenta;
        int reconstruir_en = -1;
        Rumbo rumbo = Rumbo::azar;
        int cambio_de_rumbo = 0;  // after a game over the new game plays a little first
        bool escape_sostenido = false;
        bool boton_pulsado = false;
        int jugados = 0;
        for (int f = 0; f < fotogramas; ++f, jugados = f) {
            contexto.fotograma = f;
            if (f == reconstruir_en) empezar();

            // Held keys: the arrows wander at random, or head for the rival, the nearest
            // bomb or object for a while (random walks alone seldom meet them); M and
            // Escape are short presses.
            if (f >= cambio_de_rumbo) {
                rumbo = G.nemesis && prob(0.3) ? Rumbo::rival : static_cast<Rumbo>(uno_de(4));
                cambio_de_rumbo = f + 30 + uno_de(90);
            }
            if (rumbo == Rumbo::azar) {
                if (prob(0.1))
                    for (SDL_Scancode s : {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, SDL_SCANCODE_DOWN})
                        prob(0.3) ? teclado.pulsar(s) : teclado.soltar(s);
            } else {
                dirigir(teclado, rumbo);
            }
            prob(0.02) ? teclado.pulsar(SDL_SCANCODE_M) : teclado.soltar(SDL_SCANCODE_M);
            contestador.nuevo_fotograma();
            soltar_botones();
            const bool escape = escape_sostenido ? prob(0.5) : prob(1.0 / 150);
            escape_sostenido = escape;
            escape ? teclado.pulsar(SDL_SCANCODE_ESCAPE) : teclado.soltar(SDL_SCANCODE_ESCAPE);

            // The controller: hat and stick now and then, a button rarely.
            if (prob(0.1)) {
                static const Uint8 hats[] = {SDL_HAT_CENTERED, SDL_HAT_CENTERED, SDL_HAT_CENTERED, SDL_HAT_UP,
                                             SDL_HAT_RIGHT,    SDL_HAT_DOWN,     SDL_HAT_LEFT,     SDL_HAT_RIGHTUP,
                                             SDL_HAT_LEFTDOWN};
                static const Sint16 ejes[] = {0, 0, 0, -32768, 32767, -16384, 16384, -16385, 16385, 3000};
                mando_->fijar(hats[uno_de(9)], ejes[uno_de(10)], ejes[uno_de(10)]);
            }
            // A button pressed in the frame before has not been seen released yet: a
            // press now would send nothing, and the planned answer would go unused.
            bool pausa_del_mando = false;
            const bool boton_libre = !boton_pulsado;
            boton_pulsado = false;
            if (boton_libre && prob(1.0 / 200)) {
                mando_->boton(6 + uno_de(4), true);
                pausa_del_mando = boton_pulsado = true;
            } else if (boton_libre && prob(1.0 / 100)) {
                static const int otros[] = {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15};
                mando_->boton(otros[uno_de(12)], true);
                boton_pulsado = true;
            }
            // Stray key events that play drops; F11 switches the display now and then.
            if (prob(0.03)) {
                static const SDL_Keycode sueltas[] = {SDLK_a, SDLK_RETURN, SDLK_SPACE, SDLK_LEFT, SDLK_m};
                SDL_Event e = evento_tecla(sueltas[uno_de(5)], static_cast<Uint8>(uno_de(2)));
                SDL_PushEvent(&e);
            }
            if (prob(0.002)) {
                SDL_Event e = evento_tecla(SDLK_F11);
                SDL_PushEvent(&e);
            }
            // The answers of this frame's pause menus, in the order they open.
            if (pausa_del_mando) contestador.planear_pausa(prob(0.03));
            if (escape) contestador.planear_pausa(prob(0.03));

            const Foto antes = Foto::tomar();
            const int vidas_antes = G.vidas;
            std::string fallo;
            bool sigue = true;
            try {
                sigue = jugar_fotograma();
            } catch (const Atasco&) {
                fallo = "a screen kept waiting for input";
            } catch (const SalidaDelJuego&) {
                fallo = "the game ended the process";
            } catch (const std::exception& e) {
                fallo = std::string("error: ") + e.what();
            }
            const bool fin = contestador.hubo_fin_de_partida();
            if (fallo.empty()) fallo = comprobar_estado(antes, sigue && !fin, libro);
            if (!fallo.empty()) {
                ADD_FAILURE() << fallo << "\n  at " << contexto.describir();
                break;
            }
            cuenta.pausas += int{escape} + int{pausa_del_mando};
            cuenta.menus += int{!sigue};
            cuenta.fines += int{fin};
            cuenta.vidas_perdidas += int{!fin && G.vidas < vidas_antes};
            cuenta.niveles += int{!fin && sigue && G.nivel > antes.nivel};
            if (!sigue) {
                empezar();  // left to the menu: the next game starts on the same level
            } else if (fin) {
                reconstruir_en = f + 1 + uno_de(30);
            }
            if (!con_huellas) continue;
            std::ostringstream h;
            h << G.nivel << ' ' << G.vidas << ' ' << G.score << ' ' << G.hpx << ' ' << G.hpy << ' '
              << Foto::tomar().vivos;
            huellas.push_back(h.str());
        }
        soltar_botones();
        mando_->fijar(SDL_HAT_CENTERED, 0, 0);
        std::printf("%s %d: %d frames, %d pauses, %d left to the menu, %d lives lost, %d game overs, %d levels "
                    "cleared\n",
                    nombre_modo(modo), nivel, jugados, cuenta.pausas, cuenta.menus, cuenta.vidas_perdidas,
                    cuenta.fines, cuenta.niveles);
        std::fflush(stdout);  // seen even if the entry is stopped for its time
        return huellas;
    }

    static std::optional<MandoVirtual> mando_;  // the game's controller for the whole suite
};
std::optional<MandoVirtual> Soak::mando_;

bool par_elegido(ModoJuego modo, int nivel) {
    const char* v = std::getenv("GLOTOVOR_SOAK_PAR");
    if (!v || !*v) return true;
    return std::string(v) == std::string(nombre_modo(modo)) + ":" + std::to_string(nivel);
}

TEST_P(Soak, CadaNivelAguantaJuegoAlAzar) {
    const Bloque b = GetParam();
    const int fotogramas = static_cast<int>(entero_del_entorno("GLOTOVOR_SOAK_FOTOGRAMAS", FOTOGRAMAS_CI));
    const auto semilla = static_cast<uint64_t>(entero_del_entorno("GLOTOVOR_SOAK_SEMILLA", 1));
    for (int nivel : b.niveles) {
        if (!par_elegido(b.modo, nivel)) continue;
        jugar_par(b.modo, nivel, semilla, fotogramas);
    }
}

std::vector<Bloque> bloques() {
    std::vector<Bloque> v;
    for (ModoJuego m : {MODO_SOLITARIO, MODO_ARCADE}) {
        std::vector<int> niveles;
        for (int n = 1; n <= NIVEL_MAXIMO; ++n)
            if (m == MODO_ARCADE || soak_de_solitario(n) == n) niveles.push_back(n);
        for (size_t i = 0; i < niveles.size(); i += NIVELES_POR_BLOQUE) {
            const size_t fin = std::min(niveles.size(), i + NIVELES_POR_BLOQUE);
            v.push_back({m, std::vector<int>(niveles.begin() + static_cast<std::ptrdiff_t>(i),
                                             niveles.begin() + static_cast<std::ptrdiff_t>(fin))});
        }
    }
    return v;
}
INSTANTIATE_TEST_SUITE_P(Niveles, Soak, ::testing::ValuesIn(bloques()), nombre_bloque);

// A pair asked for that no block plays would run nothing and pass: the run fails
// instead, before any test, and says what to ask for.
class ParPedido : public ::testing::Environment {
public:
    void SetUp() override {
        const char* v = std::getenv("GLOTOVOR_SOAK_PAR");
        if (!v || !*v) return;
        for (const Bloque& b : bloques())
            for (int nivel : b.niveles)
                if (par_elegido(b.modo, nivel)) return;
        std::string pista = "give mode:level, e.g. arcade:37 or solitario:7";
        for (int n = 1; n <= NIVEL_MAXIMO; ++n)
            if (par_elegido(MODO_SOLITARIO, n))
                pista = "solitario level " + std::to_string(n) + " plays the game of solitario:" +
                        std::to_string(soak_de_solitario(n)) + ", which is soaked instead";
        FAIL() << "GLOTOVOR_SOAK_PAR=" << v << " names no pair the soak plays: " << pista;
    }
};
[[maybe_unused]] const ::testing::Environment* const par_pedido =
    ::testing::AddGlobalTestEnvironment(new ParPedido);

// Each solitario level left out builds as the level soaked for it: from the same
// seed, the same objects of the same kinds at the same places.
TEST_F(Soak, CadaNivelOmitidoSeConstruyeComoElSuyo) {
    if (std::getenv("GLOTOVOR_SOAK_PAR")) GTEST_SKIP() << "a single pair was asked for";
    G.modo_juego = MODO_SOLITARIO;
    const auto construir = [](int nivel) {
        azar().sembrar(11);
        generar_mapa_para_nivel(nivel);
        std::ostringstream o;
        o << G.MAPW << 'x' << G.MAPH;
        for (const auto& e : G.ENTIDADES) o << ' ' << e->id << '@' << e->x << ',' << e->y;
        return o.str();
    };
    std::map<int, std::string> construidos;
    int omitidos = 0;
    for (int n = 1; n <= NIVEL_MAXIMO; ++n) {
        const int suyo = soak_de_solitario(n);
        if (suyo == n) {
            construidos[n] = construir(n);
            continue;
        }
        ++omitidos;
        EXPECT_EQ(construir(n), construidos.at(suyo)) << "solitario level " << n << " is soaked as level " << suyo;
    }
    EXPECT_EQ(omitidos, 38);
}

// The same seed plays the same game: a level with a rival, a bomber and a drone.
TEST_F(Soak, LaMismaSemillaJuegaLoMismo) {
    if (std::getenv("GLOTOVOR_SOAK_PAR")) GTEST_SKIP() << "a single pair was asked for";
    const auto a = jugar_par(MODO_ARCADE, 30, 7, 150, true);
    const auto b = jugar_par(MODO_ARCADE, 30, 7, 150, true);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, jugar_par(MODO_ARCADE, 30, 8, 150, true)) << "another seed plays another game";
}

}  // namespace
