// The play loop driven frame by frame through the seams: held keys, a virtual
// controller, a fake clock and scripted events for the screens it opens.
#include "audio/musica.h"
#include "core/estado_global.h"
#include "core/operaciones.h"
#include "core/partida.h"
#include "core/vidas.h"
#include "platform/salida.h"
#include "render/suelo.h"
#include "tests/entorno.h"
#include "tests/guion.h"
#include "world/mundo.h"

#include <gtest/gtest.h>

namespace {

class Partida : public PruebaConEstado {
protected:
    void SetUp() override {
        PruebaConEstado::SetUp();
        preparar_pantalla_de_prueba();
        G.TILE_SUELO_SURFACE = generar_tile_suelo();
        nivel_tranquilo(MODO_SOLITARIO);
        vaciar_eventos();
    }
    void TearDown() override {
        if (mando_) {
            G.joystick.reset();
            SDL_JoystickDetachVirtual(indice_mando_);
        }
        vaciar_eventos();
        Mix_HaltMusic();
        PruebaConEstado::TearDown();
    }

    // A level on a 128 × 128 map with the hole at its centre and one stone far
    // away that keeps the level open; the zoom has already settled.
    void nivel_tranquilo(ModoJuego modo) {
        G.modo_juego = modo;
        G.MAPW = G.MAPH = 128;
        G.MAPA = Mapa(128, 128);
        G.ENTIDADES.clear();
        poner_objeto(1, 2, 2);
        G.zoom_activo = false;
        G.zoom_factor = 1.0;
        G.HX = G.HY = 64;
        G.hpx = G.hpy = 1548.0;
    }

    Entidad& poner_objeto(int id, int x, int y, int w = 1, int h = 1) {
        G.ENTIDADES.push_back(std::make_unique<Entidad>(id, x, y, w, h));
        marcar_entidad(*G.ENTIDADES.back());
        return *G.ENTIDADES.back();
    }

    SDL_Joystick* conectar_mando() {
        indice_mando_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 16, 1);
        EXPECT_GE(indice_mando_, 0) << SDL_GetError();
        mando_ = SDL_JoystickOpen(indice_mando_);
        G.joystick.reset(mando_);
        return mando_;
    }

    void fijar_mando(Uint8 hat, Sint16 eje_x, Sint16 eje_y) {
        SDL_JoystickSetVirtualHat(mando_, 0, hat);
        SDL_JoystickSetVirtualAxis(mando_, 0, eje_x);
        SDL_JoystickSetVirtualAxis(mando_, 1, eje_y);
        SDL_PumpEvents();
        vaciar_eventos();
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
    SDL_Joystick* mando_ = nullptr;
    int indice_mando_ = -1;
};

TEST_F(Partida, MovimientoDeTecladoMandoYPaloSeSuma) {
    struct Caso {
        const char* nombre;
        bool flecha_derecha;
        Uint8 hat;
        Sint16 eje_x, eje_y;
        int pasos_x, pasos_y;
    };
    conectar_mando();
    for (Caso c : {Caso{"nothing", false, SDL_HAT_CENTERED, 0, 0, 0, 0},
                   Caso{"arrow", true, SDL_HAT_CENTERED, 0, 0, 1, 0},
                   Caso{"hat right + stick right", false, SDL_HAT_RIGHT, 32767, 0, 2, 0},
                   Caso{"arrow + hat + stick", true, SDL_HAT_RIGHT, 32767, 0, 3, 0},
                   Caso{"hat up moves up", false, SDL_HAT_UP, 0, 0, 0, -1},
                   Caso{"stick at exactly -0.5 does not move", false, SDL_HAT_CENTERED, -16384, -16384, 0, 0},
                   Caso{"stick past -0.5 moves", false, SDL_HAT_CENTERED, -16385, -16385, -1, -1}}) {
        G.hpx = G.hpy = 1548.0;
        teclado_.soltar_todo();
        if (c.flecha_derecha) teclado_.pulsar(SDL_SCANCODE_RIGHT);
        fijar_mando(c.hat, c.eje_x, c.eje_y);
        EXPECT_EQ(pasos_en_un_fotograma(), std::make_pair(c.pasos_x, c.pasos_y)) << c.nombre;
    }
}

TEST_F(Partida, LaMSeCambiaUnaVezPorPulsacionYSoloEnArcade) {
    G.modo_juego = MODO_ARCADE;
    teclado_.pulsar(SDL_SCANCODE_M);
    for (int i = 0; i < 5; ++i) jugar_fotograma();
    EXPECT_FALSE(G.musica) << "held for five frames: one switch";
    teclado_.soltar(SDL_SCANCODE_M);
    jugar_fotograma();
    teclado_.pulsar(SDL_SCANCODE_M);
    jugar_fotograma();
    EXPECT_TRUE(G.musica);

    teclado_.soltar_todo();
    jugar_fotograma();
    G.modo_juego = MODO_SOLITARIO;
    teclado_.pulsar(SDL_SCANCODE_M);
    jugar_fotograma();
    EXPECT_TRUE(G.musica) << "M does nothing in solitario";
}

TEST_F(Partida, LaMusicaSigueALaTeclaRotuladaMEnCualquierDistribucion) {
    G.modo_juego = MODO_ARCADE;
    EXPECT_EQ(tecla_rotulada(SDLK_m), SDL_GetScancodeFromKey(SDLK_m)) << "the real layout by default";
    // AZERTY: M is the key beside L, where QWERTY has the semicolon; the key at
    // QWERTY's M carries a comma.
    teclado_.rotular(SDLK_m, SDL_SCANCODE_SEMICOLON);
    teclado_.pulsar(SDL_SCANCODE_M);
    jugar_fotograma();
    EXPECT_TRUE(G.musica) << "the key at QWERTY's M is not the M here";
    teclado_.soltar_todo();
    teclado_.pulsar(SDL_SCANCODE_SEMICOLON);
    jugar_fotograma();
    EXPECT_FALSE(G.musica) << "the key labelled M switches";
    jugar_fotograma();
    EXPECT_FALSE(G.musica) << "held: still one switch";

    // A layout with no M at all (Cyrillic, Greek) keeps the key at M's place.
    teclado_.soltar_todo();
    jugar_fotograma();
    teclado_.rotular(SDLK_m, SDL_SCANCODE_UNKNOWN);
    teclado_.pulsar(SDL_SCANCODE_M);
    jugar_fotograma();
    EXPECT_TRUE(G.musica);
}

TEST_F(Partida, LoQueSuenaSigueSiempreAlInterruptorDeMusica) {
    nivel_tranquilo(MODO_ARCADE);
    reproducir_musica_para_nivel(1);
    ASSERT_EQ(Mix_PlayingMusic(), 1) << "the level tracks are built beside the tests";
    teclado_.pulsar(SDL_SCANCODE_M);
    jugar_fotograma();
    teclado_.soltar_todo();
    EXPECT_FALSE(G.musica);
    EXPECT_EQ(Mix_PausedMusic(), 1);

    // The pause menu's "continuar" does not bring back music the player switched off.
    teclado_.pulsar(SDL_SCANCODE_ESCAPE);
    guion_.tecla(SDLK_RETURN);
    jugar_fotograma();
    teclado_.soltar_todo();
    EXPECT_EQ(Mix_PausedMusic(), 1);

    // Nor does the next level's track.
    G.ENTIDADES.clear();
    guion_.tecla(SDLK_SPACE);  // the level summary
    jugar_fotograma();
    EXPECT_EQ(G.nivel, 2);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_PausedMusic(), 1);

    // One press of M and it is heard.
    teclado_.pulsar(SDL_SCANCODE_M);
    jugar_fotograma();
    EXPECT_TRUE(G.musica);
    EXPECT_EQ(Mix_PausedMusic(), 0);
}

TEST_F(Partida, PausaDelMandoConContinuarSigueElFotograma) {
    conectar_mando();
    fijar_mando(SDL_HAT_CENTERED, 0, 0);
    SDL_JoystickSetVirtualButton(mando_, 9, SDL_PRESSED);
    SDL_PumpEvents();
    guion_.tecla(SDLK_RETURN);  // CONTINUAR
    teclado_.pulsar(SDL_SCANCODE_RIGHT);
    const double x0 = G.hpx;
    EXPECT_TRUE(jugar_fotograma());
    EXPECT_EQ(G.hpx, x0 + HOLE_SPEED) << "the rest of the frame runs";
    SDL_JoystickSetVirtualButton(mando_, 9, SDL_RELEASED);
}

TEST_F(Partida, EscapeAbreLaPausaYElMenuTerminaElBucle) {
    teclado_.pulsar(SDL_SCANCODE_ESCAPE);
    guion_.tecla(SDLK_RETURN);  // CONTINUAR
    EXPECT_TRUE(jugar_fotograma());
    guion_.tecla(SDLK_DOWN).tecla(SDLK_RETURN);  // SALIR AL MENÚ
    const double x0 = G.hpx;
    teclado_.pulsar(SDL_SCANCODE_RIGHT);
    EXPECT_FALSE(jugar_fotograma());
    EXPECT_EQ(G.hpx, x0) << "nothing more of the frame runs after the menu";
}

TEST_F(Partida, PausaDelMandoConMenuTerminaElFotogramaAlMomento) {
    conectar_mando();
    fijar_mando(SDL_HAT_CENTERED, 0, 0);
    SDL_JoystickSetVirtualButton(mando_, 7, SDL_PRESSED);
    SDL_PumpEvents();
    guion_.tecla(SDLK_DOWN).tecla(SDLK_RETURN);
    teclado_.pulsar(SDL_SCANCODE_RIGHT);
    const double x0 = G.hpx;
    const int nivel = G.nivel;
    G.ENTIDADES.clear();  // a level end would follow if the frame ran on
    EXPECT_FALSE(jugar_fotograma());
    EXPECT_EQ(G.hpx, x0);
    EXPECT_EQ(G.nivel, nivel);
    SDL_JoystickSetVirtualButton(mando_, 7, SDL_RELEASED);
}

TEST_F(Partida, CerrarLaVentanaEnElMismoLoteQueLaPausaSeAtiende) {
    conectar_mando();
    fijar_mando(SDL_HAT_CENTERED, 0, 0);
    SDL_Event boton{};
    boton.type = SDL_JOYBUTTONDOWN;
    boton.jbutton.button = 6;
    SDL_PushEvent(&boton);
    SDL_Event cierre{};
    cierre.type = SDL_QUIT;
    SDL_PushEvent(&cierre);
    guion_.tecla(SDLK_DOWN).tecla(SDLK_RETURN);
    EXPECT_THROW(jugar_fotograma(), SalidaDelJuego);
}

TEST_F(Partida, ReglaDeContactoConElRival) {
    struct Caso { double radio_rival, distancia; int64_t puntos; bool catastrofe; };
    // The hole's radius at growth 0 is 36 px; the rival takes its own 2-px step
    // toward the far stone before the rule is applied.
    for (Caso c : {Caso{36.0, 0.0, 0, false},          // equal radii never touch
                   Caso{20.0, 5.0, 20000, false},      // 36 / 20 = 1.8: the higher prize
                   Caso{20.1, 5.0, 10000, false},      // just below 1.8
                   Caso{20.0, 40.0, 0, false},         // apart: no contact
                   Caso{60.0, 10.0, 0, true}}) {       // the rival holds the hole
        nivel_tranquilo(MODO_ARCADE);
        G.score = 0;
        G.vidas = 3;
        G.hole_growth = 0.0;
        G.nemesis = std::make_unique<Nemesis>(G.hpx + c.distancia, G.hpy, c.radio_rival);
        EXPECT_TRUE(jugar_fotograma());
        EXPECT_EQ(G.score, c.puntos) << c.radio_rival << " at " << c.distancia;
        EXPECT_EQ(G.vidas, c.catastrofe ? 2 : 3) << c.radio_rival;
        if (c.puntos > 0) {
            EXPECT_EQ(G.nemesis, nullptr) << "the eaten rival is gone";
        }
    }
}

TEST_F(Partida, UmbralesDeVidaExtra) {
    struct Caso { int64_t umbral; int nivel; int64_t score; int vidas; int64_t siguiente; };
    for (Caso c : {Caso{1000000, 1, 999999, 3, 1000000}, Caso{1000000, 1, 1000000, 4, 2000000},
                   Caso{2000000, 20, 2000000, 4, 7000000}, Caso{2000000, 21, 2000000, 4, 4100000},
                   Caso{4100000, 21, 4100000, 4, 6200000}, Caso{5000000, 30, 5000000, 4, 10000000},
                   Caso{1000000, 1, 9000000, 4, 2000000}}) {
        G.modo_juego = MODO_ARCADE;
        G.MENSAJES.clear();
        G.next_extra_life = c.umbral;
        G.nivel = c.nivel;
        G.score = c.score;
        G.vidas = 3;
        detectar_si_vida_extra();
        EXPECT_EQ(G.vidas, c.vidas) << c.umbral << " " << c.score;
        EXPECT_EQ(G.next_extra_life, c.siguiente) << c.umbral << " " << c.nivel;
        EXPECT_EQ(G.MENSAJES.size(), c.vidas == 4 ? 1u : 0u);
    }
    G.modo_juego = MODO_SOLITARIO;
    G.vidas = 3;
    G.next_extra_life = 1000000;
    G.score = 5000000;
    detectar_si_vida_extra();
    EXPECT_EQ(G.vidas, 3) << "no extra lives in solitario";
    EXPECT_EQ(G.next_extra_life, 1000000);
}

TEST_F(Partida, CatastrofeConVidasDevuelveElHoyoAlCentro) {
    for (int nivel : {10, 8}) {
        nivel_tranquilo(MODO_ARCADE);
        G.nivel = nivel;
        G.vidas = 3;
        G.hole_growth = 12.0;
        G.hpx = G.hpy = 300.0;
        G.nemesis.reset();
        const int64_t antes = ticks_ms();
        efecto_bomba_cuantica();
        EXPECT_GE(ticks_ms() - antes, 2280);
        EXPECT_EQ(G.vidas, 2);
        EXPECT_EQ(G.hole_growth, 0.0);
        EXPECT_EQ(G.hpx, 1548.0);
        EXPECT_EQ(G.hpy, 1548.0);
        if (nivel % 5 == 0) {
            ASSERT_NE(G.nemesis, nullptr) << "a fresh rival on levels divisible by 5";
            EXPECT_EQ(G.nemesis->radio, 20.0);
            EXPECT_TRUE(G.nemesis->x == 0.0 || G.nemesis->x == 128.0 * TILE_SIZE);
        } else {
            EXPECT_EQ(G.nemesis, nullptr);
        }
        EXPECT_EQ(G.ENTIDADES.size(), 1u) << "the level's objects stay";
    }
}

TEST_F(Partida, UltimaVidaLlevaAIniciales_TituloYPartidaNueva) {
    G.modo_juego = MODO_ARCADE;
    G.vidas = 1;
    G.nivel = 3;
    G.score = 4321;
    G.tiempo_total_ms = 90000;
    G.next_extra_life = 2000000;
    // Game over banner: any key; initials: confirm AAA... with one letter up; title: solitario.
    guion_.tecla(SDLK_SPACE).tecla(SDLK_DOWN).tecla(SDLK_RETURN).tecla(SDLK_RETURN);
    efecto_bomba_cuantica();
    ASSERT_EQ(G.HIGHSCORES.size(), 1u);
    EXPECT_EQ(G.HIGHSCORES[0].puntos, 4321);
    EXPECT_EQ(G.HIGHSCORES[0].nivel, 3);
    EXPECT_EQ(G.HIGHSCORES[0].tiempo_total, 90000);
    EXPECT_EQ(G.modo_juego, MODO_SOLITARIO);
    EXPECT_EQ(G.nivel, 1);
    EXPECT_EQ(G.vidas, 3);
    EXPECT_EQ(G.score, 0);
    EXPECT_EQ(G.MAPW, 128);
    EXPECT_EQ(G.next_extra_life, 2000000) << "the threshold belongs to the run";
    EXPECT_EQ(tiempo_nivel_actual_ms() < 100, true) << "the level clock restarted after the screens";
}

TEST_F(Partida, FinDeNivelSumaElTiempoAntesDelResumenYReiniciaDespues) {
    nivel_tranquilo(MODO_ARCADE);
    G.nivel_start_time = ticks_ms();
    esperar_ms(5000);
    G.ENTIDADES.clear();
    poner_objeto(ID_BOMBA_CUANTICA, 3, 3);  // bombs do not keep a level open
    guion_.tecla(SDLK_SPACE);                // leaves the summary
    G.nivel = 1;
    EXPECT_TRUE(jugar_fotograma());
    EXPECT_EQ(G.nivel, 2);
    EXPECT_GE(G.tiempo_total_ms, 5000);
    EXPECT_LT(G.tiempo_total_ms, 5300);
    EXPECT_LT(tiempo_nivel_actual_ms(), 300) << "the summary's time counts in neither level";
    EXPECT_EQ(G.objetos_comidos, 0);
    EXPECT_EQ(G.hole_growth, 0.0);
}

}  // namespace
