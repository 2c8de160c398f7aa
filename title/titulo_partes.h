#pragma once
// The pieces of the title screen: its size sets and fonts, the attract background
// (drifting floor, breathing hole, halo of rays, objects falling in) and its two
// pages. pantalla_titulo runs them once per frame, in order; they live here so
// that tests and benchmarks can run each one alone.
//
// Every length is in display px. Visit values (scale, the visit's fullscreen flag,
// the hole of the frame) come in as arguments; the game-wide ones (SCREEN_W,
// SCREEN_H, MAPW, MAPH, TILE_SUELO_SURFACE, HIGHSCORES, sonido_swosh) are read from G.
#include "core/constantes.h"
#include "platform/sdl_recursos.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// ---- sizes and fonts ------------------------------------------------------------

// One of the two size sets, the fullscreen one or the window one, with the
// lengths already multiplied by scale and cut toward zero.
struct MedidasTitulo {
    int font_titulo_size = 0;  // before scaling
    int font_menu_size = 0;    // before scaling; both menu fonts
    int panel_w = 0, panel_h = 0;
    int line_height = 0;
    int flecha_offset = 0;
};
MedidasTitulo medidas_titulo(bool fullscreen, double scale);

// ---- floor, hole and halo -------------------------------------------------------

// The title hole of one frame: a fixed centre and a radius breathing with t.
struct HoyoTitulo {
    int hx = 0, hy = 0;
    int base_radius = 0;
    double radius = 0.0;
};
HoyoTitulo hoyo_titulo(double t, double scale, bool fullscreen);

// Black, then TILE_SUELO_SURFACE repeated over the whole surface, drifting 20 px/s
// left and 12 px/s up.
void dibujar_suelo_titulo(SDL_Surface* destino, double t);

// How far left of and above the display's corner the floor's tile grid starts at
// time t (s): the drift, wrapped at the map's size in px and then within one tile,
// so each lies in [0, TILE_SIZE).
struct DesfaseSuelo {
    double x = 0.0, y = 0.0;
};
DesfaseSuelo desfase_suelo_titulo(double t);

// The hole itself: three filled discs, the outer two a faint rim.
void dibujar_discos_hoyo(SDL_Surface* destino, const HoyoTitulo& hoyo, double scale);

// The ring of 180 flickering rays around the hole. The rays are written into a
// transparent layer and the layer is blended over the frame in one blit. The layer
// only needs to cover the ring, so it is kept from frame to frame and only the
// ring's square is cleared and blended: what the frame shows is the same as a
// display-sized layer would give.
class HaloTitulo {
public:
    void dibujar(SDL_Surface* destino, double t, const HoyoTitulo& hoyo);

private:
    Superficie capa_;
    int origen_x_ = 0, origen_y_ = 0;  // where the layer's (0, 0) lies on the frame
};

// ---- attract objects ------------------------------------------------------------

struct ObjetoDemo {
    double x = 0.0, y = 0.0;  // px of the frame; whole when made
    Superficie surf;          // unrotated picture, 3 × radius a side
    int radius = 0;
};

// A random object entering 100 px beyond a random edge of the display.
ObjetoDemo crear_objeto_demo(double scale);

// The objects in flight and the spawn clock of one visit.
struct ObjetosDemo {
    std::vector<ObjetoDemo> objetos;  // oldest first
    int64_t tiempo_ultimo_obj = 0;    // ms
};

// One frame: maybe a new object, then every object moves toward the hole and is
// drawn, or falls in with a swoosh and a grey ring at the hole's centre.
void paso_objetos_demo(ObjetosDemo& demo, SDL_Surface* destino, double t, double scale, const HoyoTitulo& hoyo);

// ---- header and pages -----------------------------------------------------------

// The fonts and pictures of one visit. The title picture is made at once; the menu
// and high-score pictures the first time their page is drawn, then kept: nothing
// they show changes during a visit.
class PaginasTitulo {
public:
    PaginasTitulo(bool fullscreen, double scale);

    const MedidasTitulo& medidas() const { return medidas_; }

    // "GLOTOVOR", outlined, bobbing near the top; on both pages.
    void dibujar_cabecera(SDL_Surface* destino, double t) const;

    // The three entries on a dark panel just below the hole, `seleccion` in yellow
    // with a ">" beside it.
    void dibujar_menu(SDL_Surface* destino, const HoyoTitulo& hoyo, int seleccion);

    // The table of the best games, or a notice that there are none yet.
    void dibujar_highscores(SDL_Surface* destino);

private:
    bool fullscreen_;
    double scale_;
    MedidasTitulo medidas_;
    Fuente font_titulo_, font_menu_, font_menu_num_;
    Superficie titulo_surf_;

    struct PaginaMenu {
        Superficie panel;
        std::array<std::array<Superficie, 2>, 3> entradas;  // [entry][highlighted]
        Superficie flecha;
    };
    std::optional<PaginaMenu> menu_;

    struct PaginaRecords {
        Superficie panel;
        Superficie titulo;
        std::vector<Superficie> lineas;  // one per row, or the notice alone
    };
    std::optional<PaginaRecords> records_;
};

// ---- input ----------------------------------------------------------------------

enum class PaginaTitulo { titulo, highscores };

// What the player's input moves during a visit.
struct MenuTitulo {
    int seleccion = 0;  // 0 "MODO SOLITARIO", 1 "MODO ARCADE", 2 "SALIR"
    bool mostrando = true;
    ModoJuego modo_seleccionado = MODO_SOLITARIO;
    PaginaTitulo modo_attract = PaginaTitulo::titulo;
    int64_t tiempo_inicio = 0;  // ms: when the page began
};

inline constexpr std::array<const char*, 3> OPCIONES_TITULO{"MODO SOLITARIO", "MODO ARCADE", "SALIR"};

// One event other than the window close: moves, page reset, activation. "SALIR"
// ends the game (salir_del_juego).
void atender_evento_titulo(MenuTitulo& menu, const SDL_Event& e);
