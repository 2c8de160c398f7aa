// Lives: the catastrophe as the player sees and hears it, the last life and the
// new game that follows it, the lost life and the rival it brings back, extra lives.
#include "audio/musica.h"
#include "core/operaciones.h"
#include "core/partida.h"
#include "core/vidas.h"
#include "tests/partida_comun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

std::vector<std::string> destellos_esperados() {
    std::vector<std::string> v;
    for (int i = 0; i < 6; ++i)
        for (const char* s : {"voltear (255, 255, 255, 255)", "espera 40", "voltear (0, 0, 0, 255)", "espera 40"})
            v.push_back(s);
    return v;
}

TEST_F(Partida, LaCatastrofeConVidasDestellaSuenaAvisaYEspera) {
    // The notice: the whole display darkened by a black veil of alpha 180, then
    // "PREPÁRATE..." in yellow FiraMono at int(40 × h / 576) px (39.93 truncates
    // to 39 at a height of 575), its picture's left edge at 880 // 2 − width // 2
    // and its top edge at h // 2. FiraMono's advance is 0.6 em: the 12 characters
    // make a picture 288 px wide at 40 px (12 × 24), 276 at 39 (12 × 23) and 360
    // at 50 (12 × 30); its solid pixels start 4 or 5 px in and 0 or 1 px down.
    struct Caso { int alto, tam_fuente, x, y, ancho, alto_texto; SDL_Rect tinta; };
    const Caso casos[] = {
        {576, 40, 440 - 144, 288, 288, 47, {300, 289, 274, 37}},
        {575, 39, 440 - 138, 287, 276, 46, {306, 288, 263, 36}},
        {720, 50, 440 - 180, 360, 360, 59, {265, 360, 343, 47}},
    };
    // The background (200, 100, 50) under the veil keeps 75 / 255 of itself:
    // 58.8, 29.4 and 14.7, cut to whole numbers.
    const Color velado{58, 29, 14};
    const Color amarillo{255, 255, 0};
    for (const Caso& c : casos) {
        SCOPED_TRACE("a display " + std::to_string(c.alto) + " px high");
        preparar_pantalla_de_prueba(VENTANA_W, c.alto);
        nivel_tranquilo(MODO_ARCADE);
        G.vidas = 3;
        reproducir_musica_para_nivel(1);
        ASSERT_EQ(Mix_PlayingMusic(), 1);

        // A looping effect, such as the drone's buzz, starts during the explosion.
        Sonido zumbido = Sonido::desde_muestras(std::vector<int16_t>(4000, 0));
        int canal_zumbido = -1;
        const Color fondo{200, 100, 50};
        Superficie aviso;
        int zumbido_al_avisar = -1;

        Grabadora g(reloj_);
        g.nombrar = nombres_de_sonidos();
        g.al_sonar = [&](const Sonido&) { canal_zumbido = Mix_PlayChannel(-1, zumbido.chunk(), -1); };
        g.al_voltear = [&](int vuelta) {
            // Whatever the display holds under the notice shows through its veil.
            if (vuelta == 12) rellenar(G.screen, fondo);
            if (vuelta == 13) {
                aviso = copia(G.screen);
                zumbido_al_avisar = Mix_Playing(canal_zumbido);
            }
        };
        efecto_bomba_cuantica();

        std::vector<std::string> esperado = destellos_esperados();
        for (const char* s : {"suena explosion", "espera 300", "voltear dibujo", "espera 1500"}) esperado.push_back(s);
        EXPECT_EQ(g.sucesos, esperado);
        ASSERT_GE(canal_zumbido, 0);
        EXPECT_EQ(zumbido_al_avisar, 0) << "every effect channel is stopped before the notice";
        ASSERT_TRUE(aviso);
        SDL_Surface* a = aviso.get();
        for (auto [x, y] : {std::pair{0, 0}, std::pair{879, 0}, std::pair{0, c.alto - 1}, std::pair{879, c.alto - 1}})
            EXPECT_EQ(leer_pixel(a, x, y), velado) << x << ", " << y;
        EXPECT_TRUE(texto_en(a, c.x, c.y, "FiraMono-regular.ttf", c.tam_fuente, "PREPÁRATE...", amarillo,
                             [&](int, int) { return velado; }));
        EXPECT_EQ(caja_de_color(a, SDL_Rect{0, 0, 880, c.alto}, amarillo), c.tinta) << "nothing else is yellow";
        EXPECT_GE(contar_color(a, SDL_Rect{0, 0, 880, c.alto}, velado), 880 * c.alto - c.ancho * c.alto_texto)
            << "every pixel outside the text's picture is veiled";
        EXPECT_EQ(Mix_PlayingMusic(), 1) << "the music is not touched";
        EXPECT_EQ(Mix_PausedMusic(), 0);
        EXPECT_EQ(G.vidas, 2);
    }
}

TEST_F(Partida, LaUltimaVidaLlevaAlFinDePartidaYAUnaPartidaNueva) {
    struct Caso {
        const char* nombre;
        bool entra_en_la_tabla;
        ModoJuego elegido;
    };
    for (Caso c : {Caso{"top ten, then solitario", true, MODO_SOLITARIO},
                   Caso{"not in the table, then arcade", false, MODO_ARCADE}}) {
        SCOPED_TRACE(c.nombre);
        nivel_tranquilo(MODO_ARCADE);
        G.HIGHSCORES.clear();
        if (!c.entra_en_la_tabla)
            for (int i = 0; i < MAX_HIGHSCORES; ++i) G.HIGHSCORES.push_back(EntradaHighscore{"ZZZ", 100000, 9, 1000});
        G.vidas = 1;
        G.nivel = 3;
        G.score = 4321;
        G.objetos_comidos = 7;
        G.tiempo_total_ms = 90000;
        G.nivel_start_time = 5;
        G.next_extra_life = 2000000;
        G.hole_growth = 12.0;
        G.hole_phase = 5.0;
        G.MENSAJES.clear();
        G.MENSAJES.push_back(std::make_unique<MensajeFlotante>("VIDA EXTRA", 384, 288));
        reproducir_musica_para_nivel(3);
        ASSERT_EQ(Mix_PlayingMusic(), 1);

        Sonido zumbido = Sonido::desde_muestras(std::vector<int16_t>(4000, 0));
        int canal_zumbido = -1;
        int musica_al_terminar = -1, vidas_al_terminar = -1;
        int rojo_arriba = -1;  // "GAME OVER" above the initials entry
        Grabadora g(reloj_);
        g.nombrar = nombres_de_sonidos();
        g.al_sonar = [&](const Sonido&) {
            if (canal_zumbido < 0) {
                canal_zumbido = Mix_PlayChannel(-1, zumbido.chunk(), -1);
            } else {
                musica_al_terminar = Mix_PlayingMusic();
                vidas_al_terminar = G.vidas;
                g.grabar_esperas = false;  // the screens' own frame pacing is theirs
            }
        };
        g.al_voltear = [&](int) {
            if (rojo_arriba < 0 && g.sucesos.size() >= 2 && g.sucesos[g.sucesos.size() - 2] == "voltear (0, 0, 0, 255)" &&
                g.sucesos.back() == "voltear dibujo") {
                rojo_arriba = contar_color(G.screen, SDL_Rect{0, 0, G.screen->w, G.screen->h / 5}, Color{255, 0, 0});
            }
        };
        g.tecla(SDLK_SPACE);  // leaves the GAME OVER banner
        if (c.entra_en_la_tabla) {
            // Dropped by the initials entry; then "B", "A", "A" and confirm.
            g.tecla(SDLK_x).tecla(SDLK_UP).tecla(SDLK_RETURN);
        }
        if (c.elegido == MODO_ARCADE) g.tecla(SDLK_DOWN);
        g.tecla(SDLK_RETURN);  // the title screen's choice
        efecto_bomba_cuantica();
        EXPECT_TRUE(g.agotado());

        // The banner and the screens after it draw pictures; only the black-out
        // before the initials fills the display with one colour.
        std::vector<std::string> vistos;
        for (const std::string& s : g.sucesos)
            if (vistos.empty() || s != "voltear dibujo" || vistos.back() != s) vistos.push_back(s);
        std::vector<std::string> esperado = destellos_esperados();
        for (const char* s : {"suena explosion", "espera 300", "suena game over", "voltear dibujo"}) esperado.push_back(s);
        if (c.entra_en_la_tabla) {
            esperado.push_back("voltear (0, 0, 0, 255)");
            esperado.push_back("voltear dibujo");
        }
        EXPECT_EQ(vistos, esperado);
        EXPECT_EQ(musica_al_terminar, 0) << "the music stops before the game-over sound";
        EXPECT_EQ(vidas_al_terminar, 0);
        EXPECT_EQ(Mix_Playing(canal_zumbido), 1) << "no effect channel is stopped at game over";

        if (c.entra_en_la_tabla) {
            EXPECT_GT(rojo_arriba, 0) << "the initials entry of a record shows GAME OVER";
            ASSERT_EQ(G.HIGHSCORES.size(), 1u);
            EXPECT_EQ(G.HIGHSCORES[0].iniciales, "BAA");
            EXPECT_EQ(G.HIGHSCORES[0].puntos, 4321);
            EXPECT_EQ(G.HIGHSCORES[0].nivel, 3);
            EXPECT_EQ(G.HIGHSCORES[0].tiempo_total, 90000);
        } else {
            EXPECT_EQ(G.HIGHSCORES.size(), 10u);
            EXPECT_EQ(G.HIGHSCORES.back().iniciales, "ZZZ");
        }

        // The new game: the chosen mode's level 1, with the new-game values (each
        // one is the new-game reset's to check) given after the screens, and what
        // the run keeps.
        EXPECT_EQ(G.modo_juego, c.elegido);
        EXPECT_EQ(G.nivel, 1);
        EXPECT_LT(tiempo_nivel_actual_ms(), 50) << "the level clock restarts after the screens";
        EXPECT_EQ(G.next_extra_life, 2000000) << "the threshold belongs to the run";
        EXPECT_EQ(G.hole_phase, 5.0) << "the breathing goes on";
        EXPECT_EQ(G.MENSAJES.size(), 1u) << "floating texts go on into the new game";
        EXPECT_EQ(G.zoom_factor, 2.0) << "level 1 was built";
        EXPECT_EQ(G.MAPW, c.elegido == MODO_ARCADE ? 48 : 128) << "for the chosen mode";
        EXPECT_TRUE(quedan_objetos());
        EXPECT_EQ(Mix_PlayingMusic(), c.elegido == MODO_ARCADE ? 1 : 0) << "the chosen mode's music";
        Mix_HaltChannel(-1);
    }
}

TEST_F(Partida, GestionarResultadoSinMenuNoCambiaNada) {
    G.score = 77;
    G.nivel = 4;
    G.vidas = 2;
    G.nivel_start_time = 10;
    const size_t objetos = G.ENTIDADES.size();
    Grabadora g(reloj_);
    EXPECT_FALSE(gestionar_resultado(RESULTADO_CONTINUAR));
    EXPECT_TRUE(g.sucesos.empty());
    EXPECT_EQ(G.score, 77);
    EXPECT_EQ(G.nivel, 4);
    EXPECT_EQ(G.vidas, 2);
    EXPECT_EQ(G.nivel_start_time, 10);
    EXPECT_EQ(G.ENTIDADES.size(), objetos);
}

// A lost life with lives left: the hole back at the map's centre at its base size,
// the level's objects kept, and on arcade levels divisible by 5 a new rival of
// radius 20 at the left or the right edge, on any row, drawn afresh each time.
TEST_F(Partida, UnaVidaPerdidaTraeUnRivalNuevoPorUnBordeEnLosNivelesMultiplosDeCinco) {
    struct Caso { ModoJuego modo; int nivel; bool rival; };
    const double ancho = 100.0 * TILE_SIZE, alto = 60.0 * TILE_SIZE;  // 2400 × 1440 px
    std::set<double> lados;
    double fila_menor = alto, fila_mayor = 0;
    for (Caso c : {Caso{MODO_ARCADE, 5, true}, Caso{MODO_ARCADE, 10, true}, Caso{MODO_ARCADE, 8, false},
                   Caso{MODO_ARCADE, 6, false}, Caso{MODO_SOLITARIO, 10, false}, Caso{MODO_SOLITARIO, 8, false}}) {
        for (uint64_t semilla = 1; semilla <= 100; ++semilla) {
            azar().sembrar(semilla);
            G.modo_juego = c.modo;
            G.nivel = c.nivel;
            mapa_vacio(100, 60);  // wider than tall: x comes from the width, y from the height
            poner_objeto(1, 7, 7);
            G.vidas = 3;
            G.hole_growth = 9.0;
            G.HX = G.HY = 3;
            G.hpx = G.hpy = 80.0;
            G.MX = 10.0;
            G.MY = 11.0;
            G.nemesis = std::make_unique<Nemesis>(500.0, 500.0, 50.0);
            G.nemesis->muriendo = true;

            ASSERT_EQ(perder_vida(), RESULTADO_CONTINUAR);
            EXPECT_EQ(G.vidas, 2);
            EXPECT_EQ(G.hole_growth, 0.0);
            EXPECT_EQ(G.HX, 50);
            EXPECT_EQ(G.HY, 30);
            EXPECT_EQ(G.hpx, 50.0 * TILE_SIZE + 12);
            EXPECT_EQ(G.hpy, 30.0 * TILE_SIZE + 12);
            EXPECT_EQ(G.MX, 10.0) << "the camera eases back by itself";
            EXPECT_EQ(G.MY, 11.0);
            EXPECT_EQ(G.ENTIDADES.size(), 1u) << "the level's objects stay";
            EXPECT_EQ(G.MAPA.en(7, 7), G.ENTIDADES[0].get());
            if (!c.rival) {
                EXPECT_EQ(G.nemesis, nullptr) << c.nivel;
                continue;
            }
            ASSERT_NE(G.nemesis, nullptr) << c.nivel;
            EXPECT_TRUE(G.nemesis->x == 0.0 || G.nemesis->x == ancho) << G.nemesis->x;
            EXPECT_GE(G.nemesis->y, 0.0);
            EXPECT_LE(G.nemesis->y, alto);
            EXPECT_EQ(G.nemesis->radio, 20.0);
            EXPECT_FALSE(G.nemesis->muriendo);
            lados.insert(G.nemesis->x);
            fila_menor = std::min(fila_menor, G.nemesis->y);
            fila_mayor = std::max(fila_mayor, G.nemesis->y);
        }
    }
    EXPECT_EQ(lados.size(), 2u) << "both edges come up";
    // 200 rows drawn: each end's tenth of the height is missed once in 10^9.
    EXPECT_LT(fila_menor, alto / 10);
    EXPECT_GT(fila_mayor, alto - alto / 10);
}

// On a map one tile tall the rival's row is one of the 25 px from 0 to 24, both
// edges included: 500 lost lives miss one of them less than once in 10^7
// (25 × (24 / 25)^500 = 3.4 × 10^-8).
TEST_F(Partida, ElRivalNuevoPuedeSalirEnCadaFilaDeBordeABorde) {
    G.modo_juego = MODO_ARCADE;
    G.nivel = 5;
    mapa_vacio(100, 1);
    std::set<double> filas;
    for (int i = 0; i < 500; ++i) {
        G.vidas = 3;
        ASSERT_EQ(perder_vida(), RESULTADO_CONTINUAR);
        ASSERT_NE(G.nemesis, nullptr);
        filas.insert(G.nemesis->y);
    }
    std::set<double> todas;
    for (int y = 0; y <= 24; ++y) todas.insert(y);
    EXPECT_EQ(filas, todas);
}

// An extra life at each threshold of the run, in arcade only: one life more, the
// extra-life sound once and "VIDA EXTRA" in yellow at the play field's centre
// (384, 288). The next threshold is a million further on up to a million, then
// the level's hundred thousands on levels above 20 while below five million,
// else five million further on.
TEST_F(Partida, LaVidaExtraEnCadaUmbral) {
    struct Caso { ModoJuego modo; int64_t umbral; int nivel; int64_t score; bool gana; int64_t siguiente; };
    const Caso casos[] = {
        {MODO_ARCADE, 1000000, 1, 999999, false, 1000000},
        {MODO_ARCADE, 1000000, 1, 1000000, true, 2000000},
        {MODO_ARCADE, 1000000, 1, 9000000, true, 2000000},   // one life at a time, however far past
        {MODO_ARCADE, 2000000, 20, 2000000, true, 7000000},
        {MODO_ARCADE, 2000000, 21, 2000000, true, 4100000},  // 2,000,000 + 21 × 100,000
        {MODO_ARCADE, 4100000, 21, 4100000, true, 6200000},
        {MODO_ARCADE, 5000000, 30, 5000000, true, 10000000},
        {MODO_SOLITARIO, 1000000, 1, 9000000, false, 1000000},
    };
    dar_sonidos_de_prueba();
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.modo == MODO_ARCADE ? "arcade " : "solitario ") + std::to_string(c.umbral) + " at " +
                     std::to_string(c.score) + ", level " + std::to_string(c.nivel));
        G.modo_juego = c.modo;
        G.MENSAJES.clear();
        G.next_extra_life = c.umbral;
        G.nivel = c.nivel;
        G.score = c.score;
        G.vidas = 3;
        RegistroSonidos registro;
        detectar_si_vida_extra();
        EXPECT_EQ(G.vidas, c.gana ? 4 : 3);
        EXPECT_EQ(G.next_extra_life, c.siguiente);
        EXPECT_EQ(registro.sonados(), c.gana ? std::vector<const Sonido*>{&G.sonido_vida_extra}
                                             : std::vector<const Sonido*>{});
        ASSERT_EQ(G.MENSAJES.size(), c.gana ? 1u : 0u);
        if (c.gana) {
            const MensajeFlotante& m = *G.MENSAJES[0];
            EXPECT_EQ(m.texto, "VIDA EXTRA");
            EXPECT_EQ(m.x, 384.0);
            EXPECT_EQ(m.y, 288.0);
            EXPECT_EQ(m.color, (Color{255, 255, 0}));
        }
    }
}

}  // namespace
