#pragma once
// Fixed geometry and game constants, and the small enumerations of the game.
#include <cstdint>

inline constexpr int TILE_SIZE = 24;                      // world px per tile
inline constexpr int VIEW_W = 32;                         // tiles across the view
inline constexpr int VIEW_H = 24;                         // tiles down the view
inline constexpr int GAME_W = VIEW_W * TILE_SIZE;         // 768: play-field width
inline constexpr int GAME_H = VIEW_H * TILE_SIZE;         // 576: play-field and HUD height
inline constexpr int HUD_W = 112;                         // HUD width
inline constexpr int VENTANA_W = GAME_W + HUD_W;          // 880: window width
inline constexpr int VENTANA_H = GAME_H;                  // 576: window height
inline constexpr int MAPA_INICIAL = 128;                  // map side at start-up, tiles
inline constexpr int MAX_HOLE_RADIUS = (GAME_W / 4 < GAME_H / 4) ? GAME_W / 4 : GAME_H / 4;  // 144
inline constexpr int HOLE_SPEED = 8;                      // world px per movement step
inline constexpr int MAX_HIGHSCORES = 10;
inline constexpr int ID_BOMBA_CUANTICA = 15;
inline constexpr int FPS_JUEGO = 30;
inline constexpr int FPS_PANTALLAS = 60;

static_assert(MAX_HOLE_RADIUS == 144);

inline constexpr const char* TITULO_VENTANA = "Glotovor | Pexlora";

// The game mode chosen on the title screen.
enum class ModoJuego { solitario, arcade };
inline constexpr ModoJuego MODO_SOLITARIO = ModoJuego::solitario;
inline constexpr ModoJuego MODO_ARCADE = ModoJuego::arcade;

// What the pause menu, a lost life and the game-over banner answer.
enum class ResultadoPantalla { continuar, menu };
inline constexpr ResultadoPantalla RESULTADO_CONTINUAR = ResultadoPantalla::continuar;
inline constexpr ResultadoPantalla RESULTADO_MENU = ResultadoPantalla::menu;

// Shape code of an edible object's picture.
enum Forma : int {
    FORMA_CIRCULO = 0,
    FORMA_CUADRADO = 1,
    FORMA_ROMBO = 2,
    FORMA_ESTRELLA = 3,
    FORMA_HEXAGONO = 4,
    FORMA_COCHE = 5,
    FORMA_LOCOMOTORA = 6,
};
