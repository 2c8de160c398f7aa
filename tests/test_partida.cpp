// The play loop driven frame by frame through the seams: held keys, a virtual
// controller, a fake clock and scripted events for the screens it opens.
#include "audio/musica.h"
#include "core/estado_global.h"
#include "core/operaciones.h"
#include "core/partida.h"
#include "core/vidas.h"
#include "platform/salida.h"
#include "screens/pantallas.h"
#include "tests/partida_comun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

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
                   Caso{"stick past -0.5 moves", false, SDL_HAT_CENTERED, -16385, -16385, -1, -1},
                   Caso{"hat down moves down", false, SDL_HAT_DOWN, 0, 0, 0, 1},
                   Caso{"hat left-down", false, SDL_HAT_LEFTDOWN, 0, 0, -1, 1},
                   Caso{"stick at exactly +0.5 does not move", false, SDL_HAT_CENTERED, 16384, 16384, 0, 0},
                   Caso{"stick past +0.5 moves", false, SDL_HAT_CENTERED, 16385, 16385, 1, 1}}) {
        G.hpx = G.hpy = 1548.0;
        teclado_.soltar_todo();
        if (c.flecha_derecha) teclado_.pulsar(SDL_SCANCODE_RIGHT);
        mando_->fijar(c.hat, c.eje_x, c.eje_y);
        EXPECT_EQ(pasos_en_un_fotograma(), std::make_pair(c.pasos_x, c.pasos_y)) << c.nombre;
    }
}

TEST(DireccionDeTeclas, SoloLasFlechasCuentanYLasOpuestasSeAnulan) {
    struct Caso { std::vector<SDL_Scancode> teclas; int dx, dy; };
    for (const Caso& c : {Caso{{}, 0, 0}, Caso{{SDL_SCANCODE_RIGHT}, 1, 0}, Caso{{SDL_SCANCODE_LEFT}, -1, 0},
                          Caso{{SDL_SCANCODE_DOWN}, 0, 1}, Caso{{SDL_SCANCODE_UP}, 0, -1},
                          Caso{{SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP}, 0, -1},
                          Caso{{SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT}, -1, 0},
                          Caso{{SDL_SCANCODE_D, SDL_SCANCODE_S}, 0, 0}}) {
        Uint8 teclas[SDL_NUM_SCANCODES] = {};
        for (SDL_Scancode t : c.teclas) teclas[t] = 1;
        EXPECT_EQ(direccion_desde_teclas(teclas), std::make_pair(c.dx, c.dy)) << c.teclas.size();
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

// The pause menu opens on Escape held or on a controller's pause button. CONTINUAR
// lets the rest of the frame run (the held arrow moves the hole one step);
// SALIR AL MENÚ ends the frame there: no step, and no level end although the
// level has been emptied.
TEST_F(Partida, LaPausaSigueOTerminaElFotogramaSegunElMenu) {
    struct Caso { const char* nombre; int boton; bool salir; };  // boton -1: Escape
    conectar_mando();
    for (Caso c : {Caso{"Escape, CONTINUAR", -1, false}, Caso{"button 9, CONTINUAR", 9, false},
                   Caso{"Escape, SALIR", -1, true}, Caso{"button 7, SALIR", 7, true}}) {
        SCOPED_TRACE(c.nombre);
        nivel_tranquilo(MODO_SOLITARIO);
        teclado_.soltar_todo();
        mando_->fijar(SDL_HAT_CENTERED, 0, 0);
        if (c.boton < 0) {
            teclado_.pulsar(SDL_SCANCODE_ESCAPE);
        } else {
            mando_->boton(c.boton, true);
            SDL_PumpEvents();
        }
        if (c.salir) {
            guion_.tecla(SDLK_DOWN).tecla(SDLK_RETURN);
            G.ENTIDADES.clear();  // a level end would follow if the frame ran on
        } else {
            guion_.tecla(SDLK_RETURN);
        }
        teclado_.pulsar(SDL_SCANCODE_RIGHT);
        const double x0 = G.hpx;
        EXPECT_EQ(jugar_fotograma(), !c.salir);
        EXPECT_TRUE(guion_.agotado()) << "the menu took its keys";
        EXPECT_EQ(G.hpx, c.salir ? x0 : x0 + HOLE_SPEED);
        EXPECT_EQ(G.nivel, 1);
        if (c.boton >= 0) mando_->boton(c.boton, false);
        vaciar_eventos();
    }
}

TEST_F(Partida, CerrarLaVentanaEnElMismoLoteQueLaPausaSeAtiende) {
    conectar_mando();
    mando_->fijar(SDL_HAT_CENTERED, 0, 0);
    encolar({evento_boton(6), evento_cierre()});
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

// The summary's 33rd frame, fully faded in, as the player sees it; the summary
// closes on a key pressed then. Every flip of the summary takes a second.
void resumen_visto(Grabadora& g, RelojFalso& reloj, Superficie& captura) {
    g.al_voltear = [&](int vuelta) {
        if (vuelta <= 33) reloj.avanzar(1000);
        if (vuelta == 33) {
            captura = copia(G.screen);
            pulsar_tecla(SDLK_SPACE);
        }
    };
}

TEST_F(Partida, FinDeNivelSumaElTiempoAntesDelResumenYReiniciaDespues) {
    nivel_tranquilo(MODO_ARCADE);
    G.nivel = 1;
    G.score = 4321;
    G.objetos_comidos = 9;
    G.hole_growth = 6.0;
    G.tiempo_total_ms = 90000;
    G.nivel_start_time = ticks_ms();
    esperar_ms(5000);
    G.ENTIDADES.clear();
    poner_objeto(ID_BOMBA_CUANTICA, 3, 3);  // bombs do not keep a level open
    Mix_HaltMusic();

    Superficie visto;
    {
        Grabadora g(reloj_);
        resumen_visto(g, reloj_, visto);
        g.grabar_esperas = false;
        EXPECT_TRUE(jugar_fotograma());
        EXPECT_EQ(g.vueltas(), 34) << "33 frames of summary, then the frame is drawn";
    }
    EXPECT_EQ(G.nivel, 2);
    EXPECT_GE(G.tiempo_total_ms, 95000);
    EXPECT_LT(G.tiempo_total_ms, 95300) << "the 33 s of summary count in neither level";
    EXPECT_LT(tiempo_nivel_actual_ms(), 300);
    EXPECT_EQ(G.objetos_comidos, 0);
    EXPECT_EQ(G.hole_growth, 0.0);
    EXPECT_EQ(G.zoom_factor, 2.0) << "level 2 was built";
    EXPECT_TRUE(quedan_objetos());
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "level 2's track";

    // The summary was handed level 1, 5 s, the total with them, 9 objects, 4321 points.
    Superficie esperado;
    {
        Grabadora g(reloj_);
        resumen_visto(g, reloj_, esperado);
        pantalla_resumen(1, 5000, 95000, 9, 4321);
    }
    ASSERT_TRUE(visto && esperado);
    EXPECT_TRUE(mismos_pixeles(visto.get(), esperado.get()));
}

TEST_F(Partida, FinDeNivelEnSolitarioSinResumenNiMusica) {
    G.nivel = 4;
    G.tiempo_total_ms = 1000;
    G.nivel_start_time = ticks_ms();
    esperar_ms(2000);
    G.ENTIDADES.clear();
    Mix_HaltMusic();
    Grabadora g(reloj_);
    g.grabar_esperas = false;
    EXPECT_TRUE(jugar_fotograma());
    EXPECT_EQ(g.sucesos, std::vector<std::string>{"voltear dibujo"}) << "only the frame itself is shown";
    EXPECT_EQ(G.nivel, 5);
    EXPECT_GE(G.tiempo_total_ms, 3000);
    EXPECT_LT(G.tiempo_total_ms, 3100);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// Every level a level end builds starts its zoom again at 2.0, though the last
// level's zoom had ended, and the frames after it bring it down by 0.01 a frame
// to 1.0, where it ends in the 100th.
TEST_F(Partida, CadaNivelNuevoEmpiezaSuZoomOtraVez) {
    struct Caso { ModoJuego modo; int nivel; };
    for (Caso c : {Caso{MODO_SOLITARIO, 1}, Caso{MODO_SOLITARIO, 4}, Caso{MODO_ARCADE, 6}}) {
        SCOPED_TRACE(std::string(c.modo == MODO_ARCADE ? "arcade " : "solitario ") + std::to_string(c.nivel));
        nivel_tranquilo(c.modo);  // its zoom has ended at 1.0
        G.nivel = c.nivel;
        G.ENTIDADES.clear();
        if (c.modo == MODO_ARCADE) guion_.tecla(SDLK_SPACE);  // the level summary
        EXPECT_TRUE(jugar_fotograma());
        ASSERT_EQ(G.nivel, c.nivel + 1);
        EXPECT_EQ(G.zoom_factor, 2.0);
        EXPECT_TRUE(G.zoom_activo);
        EXPECT_TRUE(jugar_fotograma());
        EXPECT_DOUBLE_EQ(G.zoom_factor, 1.99);
        for (int i = 2; i <= 99; ++i) ASSERT_TRUE(jugar_fotograma());
        EXPECT_TRUE(G.zoom_activo);
        EXPECT_NEAR(G.zoom_factor, 1.01, 1e-12);
        EXPECT_TRUE(jugar_fotograma());
        EXPECT_EQ(G.zoom_factor, 1.0);
        EXPECT_FALSE(G.zoom_activo);
        Mix_HaltMusic();
    }
}

TEST_F(Partida, UnFotogramaConContactoDelRivalNoSeDibuja) {
    struct Caso { const char* nombre; double radio_rival, crecimiento; int64_t puntos; int vidas; };
    // The hole's radius is min(36 + 2.5 × growth, 144).
    for (Caso c : {Caso{"eaten: 61 / 33.9 is just below 1.8", 33.9, 10.0, 10000, 4}, Caso{"eaten: 144 / 100, capped", 100.0, 100.0, 10000, 4},
                   Caso{"the rival wins", 60.0, 0.0, 0, 2}}) {
        SCOPED_TRACE(c.nombre);
        nivel_tranquilo(MODO_ARCADE);
        dar_sonidos_de_prueba();
        G.score = 990000;  // eating the rival passes the first extra-life threshold
        G.next_extra_life = 1000000;
        G.vidas = 3;
        G.hole_growth = c.crecimiento;
        G.nemesis = std::make_unique<Nemesis>(G.hpx + 5.0, G.hpy, c.radio_rival);
        rellenar(G.surface_game.get(), Color{1, 2, 3});
        RegistroSonidos registro;
        const int vueltas = guion_.vueltas();
        EXPECT_TRUE(jugar_fotograma());
        EXPECT_GT(guion_.vueltas(), vueltas) << "the burst or the catastrophe is shown instead";
        EXPECT_EQ(G.score, c.puntos == 0 ? 990000 : 990000 + c.puntos);
        EXPECT_EQ(G.vidas, c.vidas);
        EXPECT_EQ(leer_pixel(G.surface_game.get(), 100, 100), (Color{1, 2, 3, 255})) << "nothing drawn";
        if (c.puntos > 0) {
            EXPECT_EQ(registro.veces(G.sonido_nemesis), 1);
            EXPECT_EQ(registro.veces(G.sonido_vida_extra), 1);
            EXPECT_EQ(G.nemesis, nullptr);
        }
    }
    // Without contact the frame is drawn.
    nivel_tranquilo(MODO_ARCADE);
    G.nemesis = std::make_unique<Nemesis>(G.hpx + 400.0, G.hpy, 20.0);
    rellenar(G.surface_game.get(), Color{1, 2, 3});
    EXPECT_TRUE(jugar_fotograma());
    EXPECT_NE(G.nemesis->x, G.hpx + 400.0) << "the rival takes its own step";
    EXPECT_NE(leer_pixel(G.surface_game.get(), 100, 100), (Color{1, 2, 3, 255}));
}

// A dying rival, and one worn to nothing, right on the player's hole: the frame
// takes its slot away silently; no life is lost, nothing is eaten or scored.
TEST_F(Partida, UnRivalFueraDeJuegoSobreElHoyoNoCuestaVidaNiCome) {
    const struct { double radio; bool muriendo; } casos[] = {{100.0, true}, {0.0, false}, {-0.05, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.radio);
        nivel_tranquilo(MODO_ARCADE);
        G.nivel = 5;  // a lost life would bring a new rival
        Entidad& presa = poner_objeto(1, 68, 64);  // centre (1644, 1548): out of the hole's pull
        G.vidas = 3;
        G.score = 0;
        G.nemesis = std::make_unique<Nemesis>(G.hpx + 1, G.hpy, c.radio);
        G.nemesis->muriendo = c.muriendo;
        RegistroSonidos sonidos;
        Volteos volteos;
        EXPECT_TRUE(jugar_fotograma());
        EXPECT_EQ(G.vidas, 3);
        EXPECT_EQ(G.score, 0);
        EXPECT_TRUE(presa.viva);
        EXPECT_EQ(G.nemesis, nullptr);
        EXPECT_TRUE(sonidos.sonados().empty());
        EXPECT_EQ(volteos.n, 1) << "only the frame itself is shown";
    }
}

// A rival that takes a bomb in its own frame and is marked by it leaves play; the
// frame goes on: the bomber and the drone take their steps and the frame is drawn.
// The rival (radius 20) sits beside a bomb, far from everything else: after its
// 2-px step toward the far stone it lies 7.7 px from the bomb's centre, within its
// reach of 32 px, and the bomb shrinks it to 16, below 40.
TEST_F(Partida, UnRivalQueSaleDeJuegoEnSuTurnoNoTerminaElFotograma) {
    nivel_tranquilo(MODO_ARCADE);
    dar_sonidos_de_prueba();
    poner_objeto(ID_BOMBA_CUANTICA, 33, 33);  // centre (804, 804)
    G.nemesis = std::make_unique<Nemesis>(800.0, 800.0, 20.0);
    G.monigote = std::make_unique<Monigote>(100.0, 100.0, 2.0, 0.0, 0);
    // The drone 141.6 px right of the hole, on its circle at angle 0, clockwise at
    // 0.03: the hole (radius 36) pulls it by 0.15 / 141.6, and the frame turns it
    // by 0.03 + half of that, to 0.0305296610.
    G.cuadricoptero = std::make_unique<Cuadricoptero>(G.hpx, G.hpy);
    Cuadricoptero& dron = *G.cuadricoptero;
    dron.x = G.hpx + 141.6;
    dron.y = G.hpy;
    dron.angulo = 0.0;
    dron.radio = dron.radio_objetivo = 141.6;
    dron.sentido = 1;
    dron.vel_angular = 0.03;
    rellenar(G.surface_game.get(), Color{1, 2, 3});
    RegistroSonidos sonidos;
    Volteos volteos;

    EXPECT_TRUE(jugar_fotograma());
    EXPECT_EQ(G.nemesis, nullptr) << "the marked rival left play";
    EXPECT_EQ(sonidos.veces(G.sonido_bonus_cuadri), 1);
    EXPECT_EQ(volteos.n, 21) << "the rival's burst, then the frame";
    EXPECT_EQ(G.monigote->x, 102.0);
    EXPECT_NEAR(G.cuadricoptero->angulo, 0.0305296610, 1e-9);
    EXPECT_NEAR(std::atan2(G.cuadricoptero->y - G.hpy, G.cuadricoptero->x - G.hpx), 0.0305296610, 1e-9);
    EXPECT_NE(leer_pixel(G.surface_game.get(), 100, 100), (Color{1, 2, 3, 255})) << "the frame is drawn";
    EXPECT_EQ(G.vidas, 3);
}

TEST_F(Partida, EnSolitarioElRivalNoJuega) {
    G.nemesis = std::make_unique<Nemesis>(G.hpx + 5.0, G.hpy, 60.0);
    EXPECT_TRUE(jugar_fotograma());
    EXPECT_EQ(G.vidas, 3);
    ASSERT_NE(G.nemesis, nullptr);
    EXPECT_EQ(G.nemesis->x, G.hpx + 5.0) << "the rival does not move either";
}

TEST_F(Partida, CadaFotogramaRespiraAcercaElZoomYLaCamaraDosVeces) {
    G.hole_phase = 0.0;
    G.zoom_activo = true;
    G.zoom_factor = 2.0;
    G.MX = 40.0;  // eight tiles left of its target, 48
    G.MY = 52.0;
    EXPECT_TRUE(jugar_fotograma());
    EXPECT_DOUBLE_EQ(G.hole_phase, 0.08);
    EXPECT_DOUBLE_EQ(G.zoom_factor, 1.99);
    // No input: the resting move and the loop's own step, 0.85 × 0.85 of the gap left.
    EXPECT_NEAR(G.MX, 48.0 - 8.0 * 0.85 * 0.85, 1e-9);
    const int64_t t0 = reloj_.ahora();
    EXPECT_TRUE(jugar_fotograma());
    EXPECT_TRUE(jugar_fotograma());
    EXPECT_NEAR(G.hole_phase, 0.24, 1e-12);
    EXPECT_GE(reloj_.ahora() - t0, 66) << "no more than 30 frames a second";
}

TEST_F(Partida, LosTextosFlotantesEnvejecenYSeVanEnOrden) {
    G.MENSAJES.push_back(std::make_unique<MensajeFlotante>("A", 100, 200));
    G.MENSAJES.push_back(std::make_unique<MensajeFlotante>("B", 100, 200));
    G.MENSAJES.push_back(std::make_unique<MensajeFlotante>("C", 100, 200));
    G.MENSAJES[1]->tiempo = 40;  // its last frame
    EXPECT_TRUE(jugar_fotograma());
    ASSERT_EQ(G.MENSAJES.size(), 2u);
    EXPECT_EQ(G.MENSAJES[0]->texto, "A");
    EXPECT_EQ(G.MENSAJES[1]->texto, "C");
    EXPECT_EQ(G.MENSAJES[0]->tiempo, 1);
    EXPECT_DOUBLE_EQ(G.MENSAJES[1]->y, 198.8);
}

TEST_F(Partida, ElBombarderoYElDronSeMuevenCadaFotogramaMientrasVivan) {
    G.actores_retirados.push_back(std::make_shared<int>(1));
    G.monigote = std::make_unique<Monigote>(100.0, 100.0, 2.0, 0.0, 0);
    G.cuadricoptero = std::make_unique<Cuadricoptero>(G.hpx, G.hpy);
    const double angulo = G.cuadricoptero->angulo;
    EXPECT_TRUE(jugar_fotograma());
    EXPECT_TRUE(G.actores_retirados.empty()) << "retired actors go when a frame starts";
    EXPECT_EQ(G.monigote->x, 102.0);
    EXPECT_NE(G.cuadricoptero->angulo, angulo);
}

TEST_F(Partida, SoloLosBotonesDeSeisANuevePausan) {
    conectar_mando();
    mando_->fijar(SDL_HAT_CENTERED, 0, 0);
    for (Uint8 boton : {5, 6, 7, 8, 9, 10}) {
        vaciar_eventos();
        encolar({evento_boton(boton)});
        guion_.tecla(SDLK_RETURN);  // CONTINUAR, if the pause menu opens
        const int antes = guion_.vueltas();
        EXPECT_TRUE(jugar_fotograma());
        const bool pausa = guion_.vueltas() - antes > 1;
        EXPECT_EQ(pausa, boton >= 6 && boton <= 9) << int(boton);
    }
}

TEST_F(Partida, SalirAlMenuDetieneLaMusicaYContinuarLaReanuda) {
    nivel_tranquilo(MODO_ARCADE);
    reproducir_musica_para_nivel(1);
    teclado_.pulsar(SDL_SCANCODE_ESCAPE);
    Grabadora g(reloj_);
    g.describir = false;
    std::vector<int> pausada;
    g.al_voltear = [&](int) { pausada.push_back(Mix_PausedMusic()); };
    g.tecla(SDLK_RETURN);  // CONTINUAR
    EXPECT_TRUE(jugar_fotograma());
    ASSERT_GE(pausada.size(), 2u);
    EXPECT_EQ(pausada.front(), 1) << "the music is paused while the menu is up";
    EXPECT_EQ(pausada.back(), 0) << "and back for the frame drawn after it";
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    g.tecla(SDLK_DOWN).tecla(SDLK_RETURN);  // SALIR AL MENÚ
    EXPECT_FALSE(jugar_fotograma());
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    teclado_.soltar_todo();

    // The same from the controller's pause button.
    reproducir_musica_para_nivel(1);
    conectar_mando();
    mando_->fijar(SDL_HAT_CENTERED, 0, 0);
    encolar({evento_boton(7)});
    g.tecla(SDLK_DOWN).tecla(SDLK_RETURN);
    EXPECT_FALSE(jugar_fotograma());
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(Partida, BuclePrincipalJuegaHastaElMenu) {
    teclado_.pulsar(SDL_SCANCODE_RIGHT);
    Grabadora g(reloj_);
    g.al_voltear = [&](int vuelta) {
        // After the third frame Escape is held; the pause menu then leaves the game.
        if (vuelta == 3) {
            teclado_.pulsar(SDL_SCANCODE_ESCAPE);
            g.tecla(SDLK_x).tecla(SDLK_DOWN).tecla(SDLK_RETURN);  // x: dropped by the frame
        }
    };
    const double x0 = G.hpx;
    bucle_principal();
    EXPECT_TRUE(g.agotado());
    EXPECT_EQ(G.hpx, x0 + 3 * HOLE_SPEED);
}

TEST_F(Partida, F11CambiaLaPantallaYSusRepeticionesNo) {
    pulsar_tecla(SDLK_F11, 1);
    EXPECT_TRUE(jugar_fotograma());
    EXPECT_FALSE(G.fullscreen) << "a key repeat counts as nothing";
    pulsar_tecla(SDLK_a);
    EXPECT_TRUE(jugar_fotograma());
    EXPECT_FALSE(G.fullscreen) << "nor does another key";
    pulsar_tecla(SDLK_F11);
    EXPECT_TRUE(jugar_fotograma());
    EXPECT_TRUE(G.fullscreen);
    EXPECT_EQ(G.screen->w, 1024);
    pulsar_tecla(SDLK_F11);
    EXPECT_TRUE(jugar_fotograma());
    EXPECT_FALSE(G.fullscreen);
    EXPECT_EQ(G.screen->w, VENTANA_W);
}

TEST_F(Partida, ElReinicioDePartidaNuevaDejaCadaCampoEnSuValor) {
    G.MAPW = 20;  // the last level's size
    G.MAPH = 16;
    G.nivel = 7;
    G.score = 5555;
    G.vidas = 1;
    G.objetos_comidos = 12;
    G.tiempo_total_ms = 80000;
    G.nivel_start_time = 3;
    G.hole_growth = 4.0;
    G.hole_phase = 2.5;
    G.zoom_factor = 1.0;
    G.zoom_activo = false;
    G.next_extra_life = 7000000;
    G.musica = false;
    G.modo_juego = MODO_ARCADE;
    G.monigote = std::make_unique<Monigote>(1.0, 1.0, 1.0, 0.0, 1);
    G.nemesis = std::make_unique<Nemesis>(1.0, 1.0, 20.0);
    G.cuadricoptero = std::make_unique<Cuadricoptero>(1.0, 1.0);
    G.MENSAJES.push_back(std::make_unique<MensajeFlotante>("VIDA EXTRA", 1, 1));
    reset_estado_global();

    EXPECT_TRUE(G.ENTIDADES.empty());
    EXPECT_EQ(G.MAPA.ancho(), 20);
    EXPECT_EQ(G.MAPA.alto(), 16);
    EXPECT_EQ(G.nivel, 1);
    EXPECT_EQ(G.score, 0);
    EXPECT_EQ(G.vidas, 3);
    EXPECT_EQ(G.objetos_comidos, 0);
    EXPECT_EQ(G.tiempo_total_ms, 0);
    EXPECT_LT(tiempo_nivel_actual_ms(), 5);
    EXPECT_EQ(G.hole_growth, 0.0);
    EXPECT_EQ(G.hole_phase, 0.0);
    EXPECT_EQ(G.zoom_factor, 2.0);
    EXPECT_TRUE(G.zoom_activo);
    EXPECT_EQ(G.monigote, nullptr);
    EXPECT_EQ(G.nemesis, nullptr);
    EXPECT_EQ(G.cuadricoptero, nullptr);
    EXPECT_EQ(G.HX, 10);
    EXPECT_EQ(G.HY, 8);
    EXPECT_EQ(G.hpx, 252.0);
    EXPECT_EQ(G.hpy, 204.0);
    EXPECT_EQ(G.MX, -6.0) << "centred on the hole, not clamped";
    EXPECT_EQ(G.MY, -4.0);
    // Kept for the run.
    EXPECT_EQ(G.next_extra_life, 7000000);
    EXPECT_FALSE(G.musica);
    EXPECT_EQ(G.modo_juego, MODO_ARCADE);
    EXPECT_EQ(G.MENSAJES.size(), 1u);
}

}  // namespace
