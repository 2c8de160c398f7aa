// The title screen run whole: choosing a mode by keyboard and controller, leaving
// the game, the page timer, the pulse, what the first frame shows and how its
// parts lie one over another.
#include "core/estado_global.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "platform/salida.h"
#include "render/suelo.h"
#include "render/texto.h"
#include "tests/entorno.h"
#include "tests/guion.h"
#include "tests/pantallas_comun.h"
#include "tests/sonidos_prueba.h"
#include "title/titulo.h"
#include "title/titulo_partes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr Color AMARILLO{255, 255, 0};
constexpr Color NEGRO{0, 0, 0};
constexpr Color GRIS_30{30, 30, 30};
constexpr Color GRIS_10{10, 10, 10};

class Titulo : public PruebaConPantalla {
protected:
    void SetUp() override {
        PruebaConPantalla::SetUp();
        G.TILE_SUELO_SURFACE = generar_tile_suelo();
    }
    RelojFalso reloj_{5000};
};

// ---- choosing a mode -----------------------------------------------------------------

struct CasoTeclas {
    const char* nombre;
    std::vector<SDL_Keycode> teclas;
    ModoJuego modo;
};

TEST_F(Titulo, ElegirModoConTeclado) {
    for (const CasoTeclas& c :
         {CasoTeclas{"Return", {SDLK_RETURN}, MODO_SOLITARIO}, CasoTeclas{"Space", {SDLK_SPACE}, MODO_SOLITARIO},
          CasoTeclas{"Down, Return", {SDLK_DOWN, SDLK_RETURN}, MODO_ARCADE},
          CasoTeclas{"S, Space", {SDLK_s, SDLK_SPACE}, MODO_ARCADE},
          CasoTeclas{"Up wraps to SALIR, Up, Return", {SDLK_UP, SDLK_UP, SDLK_RETURN}, MODO_ARCADE},
          CasoTeclas{"W, Down, Down, Return", {SDLK_w, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}, MODO_ARCADE},
          CasoTeclas{
              "Down from SALIR wraps to the top", {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}, MODO_SOLITARIO},
          CasoTeclas{"other keys only bring the menu back",
                     {SDLK_ESCAPE, SDLK_F11, SDLK_LEFT, SDLK_RIGHT, SDLK_m, SDLK_KP_ENTER, SDLK_RETURN},
                     MODO_SOLITARIO}}) {
        SCOPED_TRACE(c.nombre);
        G.modo_juego = c.modo == MODO_ARCADE ? MODO_SOLITARIO : MODO_ARCADE;
        GuionDeEventos guion;
        for (SDL_Keycode k : c.teclas) guion.tecla(k);
        EXPECT_EQ(pantalla_titulo(), c.modo);
        EXPECT_EQ(G.modo_juego, c.modo);
        EXPECT_EQ(Mix_PlayingMusic(), 0) << "the title track stops";
        EXPECT_EQ(guion.vueltas(), static_cast<int>(c.teclas.size())) << "ends with the frame of the choice";
        vaciar_eventos();
    }
}

// (What each controller event does to the menu is PiezasTitulo.QueEntradasDevuelvenElMenu's;
// the whole screen reads a batch waiting before it starts in its first frame.)

TEST_F(Titulo, LaUltimaEleccionDelLoteGana) {
    struct Caso { const char* nombre; std::vector<SDL_Event> lote; ModoJuego modo; };
    for (const Caso& c :
         {Caso{"solitario, then arcade",
               {evento_tecla(SDLK_RETURN), evento_tecla(SDLK_DOWN), evento_tecla(SDLK_RETURN)},
               MODO_ARCADE},
          Caso{"arcade, then solitario",
               {evento_tecla(SDLK_DOWN), evento_boton(0), evento_tecla(SDLK_UP), evento_tecla(SDLK_SPACE)},
               MODO_SOLITARIO},
          Caso{"moves after the choice change nothing",
               {evento_tecla(SDLK_RETURN), evento_tecla(SDLK_DOWN)},
               MODO_SOLITARIO}}) {
        SCOPED_TRACE(c.nombre);
        encolar(c.lote);
        Volteos volteos;
        EXPECT_EQ(pantalla_titulo(), c.modo);
        EXPECT_EQ(G.modo_juego, c.modo);
        EXPECT_EQ(volteos.n, 1);
        vaciar_eventos();
    }
}

TEST_F(Titulo, RepeticionesDeTeclaNoCuentan) {
    encolar({evento_tecla(SDLK_DOWN, 1), evento_tecla(SDLK_RETURN, 1)});
    Volteos volteos([](int antes) {
        if (antes == 2) encolar({evento_tecla(SDLK_RETURN)});
    });
    EXPECT_EQ(pantalla_titulo(), MODO_SOLITARIO);
    EXPECT_EQ(volteos.n, 3);
}

// (A window close is a row of the screens' table in test_pantallas.cpp.)
TEST_F(Titulo, SalirTerminaElJuego) {
    struct Caso { const char* nombre; std::vector<SDL_Event> lote; };
    for (const Caso& c :
         {Caso{"Up, Return", {evento_tecla(SDLK_UP), evento_tecla(SDLK_RETURN)}},
          Caso{"Down, Down, Space", {evento_tecla(SDLK_DOWN), evento_tecla(SDLK_DOWN), evento_tecla(SDLK_SPACE)}},
          Caso{"hat up, button", {evento_hat(SDL_HAT_UP), evento_boton(11)}}}) {
        SCOPED_TRACE(c.nombre);
        G.modo_juego = MODO_ARCADE;
        encolar(c.lote);
        Volteos volteos;
        EXPECT_THROW(pantalla_titulo(), SalidaDelJuego);
        EXPECT_EQ(volteos.n, 1) << "no frame after it";
        vaciar_eventos();
    }
}

TEST_F(Titulo, SalirPorTecladoTrasVariosFotogramas) {
    GuionDeEventos guion;
    guion.tecla(SDLK_UP).tecla(SDLK_RETURN);
    EXPECT_THROW(pantalla_titulo(), SalidaDelJuego);
    EXPECT_EQ(guion.vueltas(), 2);
}

// ---- the track -----------------------------------------------------------------------------

TEST_F(Titulo, ElTemaDelTituloSuenaEnBucleHastaElegir) {
    Mix_VolumeMusic(10);
    int sonando = -1, volumen = -1;
    Volteos volteos([&](int antes) {
        if (antes == 1) {
            sonando = Mix_PlayingMusic();
            volumen = Mix_VolumeMusic(-1);
            encolar({evento_tecla(SDLK_RETURN)});
        }
    });
    pantalla_titulo();
    EXPECT_EQ(sonando, 1);
    EXPECT_EQ(volumen, MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// ---- pacing --------------------------------------------------------------------------------

// The frame clock caps the title at 60 frames a second: with nothing else moving
// the fake clock, 60 frames after the first take one second (16 or 17 ms each).
// The attract objects keep coming and falling in meanwhile: within four seconds
// some reach the hole and are swallowed with a swoosh.
TEST_F(Titulo, SesentaFotogramasPorSegundoYObjetosQueCaen) {
    dar_sonidos_de_prueba();
    RegistroSonidos sonidos;
    std::vector<int64_t> tiempos;
    Volteos volteos([&](int antes) {
        tiempos.push_back(ticks_ms());
        if (antes == 240) encolar({evento_tecla(SDLK_RETURN)});
    });
    pantalla_titulo();
    ASSERT_EQ(tiempos.size(), 241u);
    for (size_t i = 1; i < tiempos.size(); ++i) {
        const int64_t d = tiempos[i] - tiempos[i - 1];
        ASSERT_TRUE(d == 16 || d == 17) << "frame " << i << " took " << d << " ms";
    }
    EXPECT_NEAR(static_cast<double>(tiempos[60] - tiempos[0]), 1000.0, 1.0);
    EXPECT_NEAR(static_cast<double>(tiempos[240] - tiempos[0]), 4000.0, 1.0);
    EXPECT_GE(sonidos.veces(G.sonido_swosh), 1) << "an object fell into the hole";
}

// ---- the pages ------------------------------------------------------------------------------

// The high-score heading stands where only it is pure yellow (the title is above,
// the menu entries far below).
bool muestra_records() { return contar_color(G.screen, SDL_Rect{190, 165, 500, 40}, AMARILLO) > 50; }
bool muestra_menu() { return contar_color(G.screen, SDL_Rect{0, 440, 880, 136}, AMARILLO) > 20; }

TEST_F(Titulo, LasPaginasSeTurnanCadaDiezSegundos) {
    // One frame a second of the fake clock; the set-up reads 5000. The clock moves
    // on at each flip, so input handled after the frame shown at 38000 ms restarts
    // the page at 39000.
    struct Fotograma { int64_t ms; bool records; bool menu; };
    std::vector<Fotograma> vistos;
    Volteos volteos([&](int) {
        vistos.push_back({ticks_ms(), muestra_records(), muestra_menu()});
        if (ticks_ms() == 38000) encolar({evento_tecla(SDLK_LEFT)});   // any key brings the menu back
        if (ticks_ms() == 50000) encolar({evento_tecla(SDLK_RETURN)});
        reloj_.avanzar(1000);
    });
    pantalla_titulo();

    auto records_esperado = [](int64_t ms) {
        // Exactly 10000 ms does not flip; the next page counts from the flip's frame.
        return (ms >= 16000 && ms <= 26000) || ms == 38000 || ms >= 50000;
    };
    ASSERT_EQ(vistos.size(), 46u);
    for (const Fotograma& f : vistos) {
        EXPECT_EQ(f.records, records_esperado(f.ms)) << "at " << f.ms << " ms";
        EXPECT_EQ(f.menu, !records_esperado(f.ms)) << "at " << f.ms << " ms";
    }
}

// One millisecond past the ten seconds is enough: a frame 10001 ms after the
// set-up already shows the high-score page.
TEST_F(Titulo, LaPaginaCambiaUnMilisegundoPasadosLosDiezSegundos) {
    bool records = false;
    Volteos volteos([&](int antes) {
        if (antes == 0) reloj_.avanzar(10001);
        if (antes == 1) {
            records = muestra_records();
            encolar({evento_tecla(SDLK_RETURN)});
        }
    });
    pantalla_titulo();
    EXPECT_TRUE(records);
}

TEST_F(Titulo, ConfirmarEnLaPaginaDeRecordsEligeSinVolverAlMenu) {
    Volteos volteos([&](int antes) {
        if (muestra_records()) encolar({evento_tecla(SDLK_DOWN), evento_tecla(SDLK_RETURN)});
        else if (antes == 12) encolar({evento_tecla(SDLK_RETURN)});  // never seen: end the screen anyway
        reloj_.avanzar(2000);
    });
    EXPECT_EQ(pantalla_titulo(), MODO_ARCADE);
    EXPECT_EQ(volteos.n, 7) << "the records show at 17000 ms";
}

// ---- the pulse ----------------------------------------------------------------------------

// A soft pulse in the first frame of every third second: the second is the tick
// count over 1000 ms, so a frame at exactly 6000 ms plays it and one at 5983 does
// not; the frames after it in the same second, and those of the seconds between,
// play nothing, and 9000 plays the next. The frames are 17 ms apart or more, so the
// frame clock never holds one back: each comes at the time set for it.
TEST_F(Titulo, ElPulsoSuenaUnaVezCadaTresSegundos) {
    dar_sonidos_de_prueba();
    RegistroSonidos sonidos;
    reloj_.avanzar(4200 - 5000);
    const std::vector<int64_t> tiempos = {4200, 5983, 6000, 6040, 6999, 7017, 8983, 9000, 9040, 9500};
    std::vector<int64_t> vistos;
    std::vector<int> pulsos;
    Volteos volteos([&](int antes) {
        vistos.push_back(ticks_ms());
        pulsos.push_back(sonidos.veces(G.sonido_pulso));
        const size_t siguiente = static_cast<size_t>(antes) + 1;
        if (siguiente < tiempos.size()) reloj_.avanzar(tiempos[siguiente] - ticks_ms());
        else encolar({evento_tecla(SDLK_RETURN)});
    });
    pantalla_titulo();
    EXPECT_EQ(vistos, tiempos);
    EXPECT_EQ(pulsos, (std::vector<int>{0, 0, 1, 1, 1, 1, 1, 2, 2, 2}));

    // A new visit in the same second starts with the latch clear.
    GuionDeEventos guion;
    guion.tecla(SDLK_RETURN);
    pantalla_titulo();
    EXPECT_EQ(sonidos.veces(G.sonido_pulso), 3);
}

// ---- what the first frame shows ----------------------------------------------------------------

struct CasoPantalla {
    int w, h;  // the dummy desktop is 1024 × 768: that size is the fullscreen layout
    int hx, hy;
    int negro, gris30, gris10;  // where each disc of the hole ends, px right of its centre
    int font_titulo;
};

// The first frame comes at 5000 ms: t = 5 s, sin 2t = sin 10 = −0.544. The hole
// breathes by 6 px in the window (96 − 3.26 = 92.74) and by 10 in the large layout
// (144 − 5.44 = 138.56); its discs end at that radius, 3 and 6 px beyond, each cut
// toward zero. The header bobs by 4 px: 60 − 2.18, cut to 57.
TEST_F(Titulo, PrimerFotogramaHoyoHaloYCabecera) {
    for (const CasoPantalla& c : {CasoPantalla{880, 576, 440, 308, 92, 95, 98, 60},
                                  CasoPantalla{1024, 768, 512, 436, 138, 141, 144, 110}}) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        preparar_pantalla_de_prueba(c.w, c.h);
        G.clock = RelojFrames{};
        Superficie frame;
        Volteos volteos([&](int) {
            EXPECT_EQ(ticks_ms(), 5000);
            frame = copia(G.screen);
            encolar({evento_tecla(SDLK_RETURN)});
        });
        pantalla_titulo();
        ASSERT_TRUE(frame);

        // The hole: black inside, then rims of (30, 30, 30) and (10, 10, 10).
        struct Sonda { int dx; Color c; };
        for (const Sonda& s : {Sonda{0, NEGRO}, Sonda{c.negro - 1, NEGRO}, Sonda{c.negro, GRIS_30},
                               Sonda{c.gris30 - 1, GRIS_30}, Sonda{c.gris30, GRIS_10}, Sonda{c.gris10 - 1, GRIS_10},
                               Sonda{-c.negro, NEGRO}, Sonda{-c.negro - 1, GRIS_30}})
            EXPECT_EQ(leer_pixel(frame.get(), c.hx + s.dx, c.hy), s.c) << "dx " << s.dx;
        // Just outside the rim the floor or the halo's pale rays, never the rim's grey.
        EXPECT_GT(leer_pixel(frame.get(), c.hx + c.gris10, c.hy).g, 100);

        // The rays: pale pixels (every channel above the floor's) in the upper half
        // of the ring from 20 to 66 px beyond the radius, none nearer or farther.
        const double radio = c.negro + (c.w == 880 ? 0.74 : 0.56);
        int en_anillo = 0, fuera = 0;
        for (int y = c.hy - 220; y < c.hy; ++y)
            for (int x = c.hx - 220; x <= c.hx + 220; ++x) {
                const Color p = leer_pixel(frame.get(), x, y);
                if (p.r < 150 || p.g < 150 || p.b < 150) continue;
                const double d = std::hypot(x - c.hx, y - c.hy);
                (d >= radio + 18 && d <= radio + 68 ? en_anillo : fuera) += 1;
            }
        EXPECT_GT(en_anillo, 50);
        EXPECT_EQ(fuera, 0);

        // The header: the solid yellow of the outlined "GLOTOVOR", centred, top at 57.
        Fuente nunito = abrir_fuente("Nunito-Black.ttf", c.font_titulo);
        Superficie titulo = texto_con_borde("GLOTOVOR", nunito.get(), AMARILLO, NEGRO);
        const SDL_Rect tinta = caja_de_color(titulo.get(), SDL_Rect{0, 0, titulo->w, titulo->h}, AMARILLO, 255);
        const SDL_Rect en_pantalla = caja_de_color(frame.get(), SDL_Rect{0, 0, c.w, 57 + titulo->h}, AMARILLO);
        EXPECT_EQ(en_pantalla, (SDL_Rect{c.w / 2 - titulo->w / 2 + tinta.x, 57 + tinta.y, tinta.w, tinta.h}));
    }
}

// The large layout needs the window to match the desktop (1024 × 768 on the dummy
// driver) in both width and height: a window as wide but lower, or as high but
// narrower, keeps the window layout (hole at y 308, radius 96 ± 6). In the large
// layout of a 1024 × 768 display the hole stands at (512, 436) with radius 144 ± 10.
TEST_F(Titulo, LaDisposicionGrandePideElTamanoDelEscritorio) {
    struct Caso { int w, h; bool grande; };
    for (const Caso& c : {Caso{1024, 768, true}, Caso{1024, 700, false}, Caso{960, 768, false}}) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        preparar_pantalla_de_prueba(c.w, c.h);
        Superficie frame;
        Volteos volteos([&](int) {
            frame = copia(G.screen);
            encolar({evento_tecla(SDLK_RETURN)});
        });
        pantalla_titulo();
        ASSERT_TRUE(frame);
        const int hx = c.w / 2;
        // 125 px below the large hole's centre: inside it, and 253 px below the
        // window hole's centre, far outside that one.
        const bool negro = leer_pixel(frame.get(), hx, 436 + 125) == Color{0, 0, 0, 255};
        const Color centro_pequeno = leer_pixel(frame.get(), hx, 308);
        EXPECT_EQ(negro, c.grande);
        EXPECT_EQ(centro_pequeno.r, 0);
    }
}

TEST_F(Titulo, CadaFotogramaVaALaPantallaActual) {
    // The display surface may be replaced between frames: each frame lands on the
    // current one.
    Volteos volteos([&](int antes) {
        if (antes == 0) preparar_pantalla_de_prueba();
        if (antes == 1) {
            EXPECT_GT(contar_color(G.screen, SDL_Rect{0, 440, 880, 136}, AMARILLO), 20);
            encolar({evento_tecla(SDLK_RETURN)});
        }
    });
    pantalla_titulo();
}


// ---- one part over another -----------------------------------------------------------------

// A frame lays, in order, the floor, the ring of rays, the hole, the objects, the
// header and the page. Run at 130 ms a frame from 5000 ms, an object enters every
// ten frames (1300 ms > 1200), and the high-score page shows from the frame at
// 15010 ms (the 78th, the first more than 10 s after the start) to the one at
// 24990 (the 154th). Where the parts overlap the frames show their order:
//  - the header's solid yellow is whole in every frame, whatever flies under it;
//  - objects pass over the hole: some frame shows one inside its black disc, where
//    nothing else lies (they fall in at 0.7 of the radius, 63 px at least; their
//    pictures reach 1.5 of their own radius around them);
//  - the high-score panel, (190, 153) to (689, 502), lets 95/255 of what is under
//    it show: below its notice no pixel of the rays, the objects or the floor is
//    brighter than 96, and the hole's rim (30, 30, 30) only shows darkened.
TEST_F(Titulo, LasPartesUnasSobreOtras) {
    Fuente nunito = abrir_fuente("Nunito-Black.ttf", 60);
    Superficie titulo = texto_con_borde("GLOTOVOR", nunito.get(), AMARILLO, NEGRO);
    std::vector<SDL_Point> tinta;  // the header's solid yellow, from its top-left corner
    for (int y = 0; y < titulo->h; ++y)
        for (int x = 0; x < titulo->w; ++x)
            if (leer_pixel(titulo.get(), x, y) == Color{255, 255, 0, 255}) tinta.push_back({x, y});
    ASSERT_GT(tinta.size(), 1000u);
    const int x_cabecera = 440 - titulo->w / 2;
    const auto cabecera_entera = [&](int y_cabecera) {
        for (const SDL_Point& p : tinta)
            if (leer_pixel(G.screen, x_cabecera + p.x, y_cabecera + p.y) != Color{255, 255, 0, 255}) return false;
        return true;
    };
    const Color rim_bajo_panel = bajo_capa(GRIS_30, Color{0, 0, 0, 160});

    int con_objeto_en_el_hoyo = 0, con_rim_oscurecido = 0;
    Volteos volteos([&](int k) {
        ASSERT_EQ(ticks_ms(), 5000 + 130 * k);
        bool entera = false;
        for (int y = 56; y <= 64 && !entera; ++y) entera = cabecera_entera(y);  // it bobs 4 px about 60
        EXPECT_TRUE(entera) << "frame " << k + 1;

        const bool records = k >= 77 && k <= 153;
        if (!records) {
            bool objeto = false;
            for (int y = 308 - 85; y <= 308 + 85 && !objeto; ++y)
                for (int x = 440 - 85; x <= 440 + 85 && !objeto; ++x) {
                    const double d = std::hypot(x - 440, y - 308);
                    objeto = d >= 30 && d <= 85 && leer_pixel(G.screen, x, y) != Color{0, 0, 0, 255};
                }
            con_objeto_en_el_hoyo += objeto;
        } else {
            int brillantes = 0, rim_desnudo = 0, rim_oscuro = 0;
            for (int y = 255; y < 502; ++y)
                for (int x = 190; x < 690; ++x) {
                    const Color p = leer_pixel(G.screen, x, y);
                    brillantes += p.r > 96 || p.g > 96 || p.b > 96;
                    rim_desnudo += p == Color{30, 30, 30, 255};
                    rim_oscuro += p == rim_bajo_panel;
                }
            EXPECT_EQ(brillantes, 0) << "frame " << k + 1;
            EXPECT_EQ(rim_desnudo, 0) << "frame " << k + 1;
            con_rim_oscurecido += rim_oscuro > 100;
        }
        if (k == 230) encolar({evento_tecla(SDLK_RETURN)});
        reloj_.avanzar(130);
    });
    pantalla_titulo();
    EXPECT_EQ(volteos.n, 231);
    EXPECT_GT(con_objeto_en_el_hoyo, 10);
    EXPECT_EQ(con_rim_oscurecido, 77);
}

}  // namespace
