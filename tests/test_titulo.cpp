// The title screen run whole: choosing a mode by keyboard and controller, leaving
// the game, the page timer, the pulse and what the first frame shows.
#include "core/estado_global.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "platform/salida.h"
#include "render/suelo.h"
#include "render/texto.h"
#include "tests/entorno.h"
#include "tests/guion.h"
#include "tests/test_titulo_comun.h"
#include "title/titulo.h"
#include "title/titulo_partes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace titulo_pruebas;

namespace {

// Calls `en_volteo(n)` at every display flip (n from 1), while the frame is shown.
class Volteos {
public:
    explicit Volteos(std::function<void(int)> en_volteo) : en_volteo_(std::move(en_volteo)) {
        costuras().voltear = [this] { en_volteo_(++n_); };
    }
    ~Volteos() { costuras().voltear = nullptr; }
    Volteos(const Volteos&) = delete;
    Volteos& operator=(const Volteos&) = delete;
    int n() const { return n_; }

private:
    std::function<void(int)> en_volteo_;
    int n_ = 0;
};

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
    for (const CasoTeclas& c : {CasoTeclas{"Return", {SDLK_RETURN}, MODO_SOLITARIO},
                                CasoTeclas{"Space", {SDLK_SPACE}, MODO_SOLITARIO},
                                CasoTeclas{"Down, Return", {SDLK_DOWN, SDLK_RETURN}, MODO_ARCADE},
                                CasoTeclas{"S, Space", {SDLK_s, SDLK_SPACE}, MODO_ARCADE},
                                CasoTeclas{"Up wraps to SALIR, Up, Return", {SDLK_UP, SDLK_UP, SDLK_RETURN}, MODO_ARCADE},
                                CasoTeclas{"W, Down, Down, Return", {SDLK_w, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}, MODO_ARCADE},
                                CasoTeclas{"Down from SALIR wraps to the top",
                                           {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}, MODO_SOLITARIO},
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

struct CasoMando {
    const char* nombre;
    std::vector<SDL_Event> lote;
    ModoJuego modo;
};

TEST_F(Titulo, ElegirModoConElMando) {
    // The whole batch waits in the queue before the title starts: its first frame
    // handles it, in order.
    for (const CasoMando& c :
         {CasoMando{"any button confirms", {boton(3)}, MODO_SOLITARIO},
          CasoMando{"hat down, button", {hat(SDL_HAT_DOWN), boton(0)}, MODO_ARCADE},
          CasoMando{"hat down-right counts as down", {hat(SDL_HAT_RIGHTDOWN), boton(9)}, MODO_ARCADE},
          CasoMando{"hat up twice", {hat(SDL_HAT_UP), hat(SDL_HAT_CENTERED), hat(SDL_HAT_LEFTUP), boton(1)}, MODO_ARCADE},
          CasoMando{"hat left, right, centre do not move", {hat(SDL_HAT_LEFT), hat(SDL_HAT_RIGHT), hat(SDL_HAT_CENTERED), boton(1)},
                    MODO_SOLITARIO},
          CasoMando{"stick down", {eje(1, 0.6), boton(2)}, MODO_ARCADE},
          CasoMando{"stick held up: every motion moves", {eje(1, -0.6), eje(1, -0.9), boton(2)}, MODO_ARCADE},
          CasoMando{"stick at exactly 0.5 does not move", {eje(1, 0.5), eje(1, -0.5), boton(2)}, MODO_SOLITARIO},
          CasoMando{"axis 0 is not the menu's", {eje(0, 0.9), eje(0, -0.9), boton(2)}, MODO_SOLITARIO},
          CasoMando{"releases do nothing", {boton(4, false), soltar(SDLK_DOWN), hat(SDL_HAT_DOWN), boton(5)}, MODO_ARCADE}}) {
        SCOPED_TRACE(c.nombre);
        G.modo_juego = c.modo == MODO_ARCADE ? MODO_SOLITARIO : MODO_ARCADE;
        encolar(c.lote);
        Volteos volteos([](int) {});
        EXPECT_EQ(pantalla_titulo(), c.modo);
        EXPECT_EQ(G.modo_juego, c.modo);
        EXPECT_EQ(Mix_PlayingMusic(), 0);
        EXPECT_EQ(volteos.n(), 1);
        vaciar_eventos();
    }
}

TEST_F(Titulo, LaUltimaEleccionDelLoteGana) {
    struct Caso { const char* nombre; std::vector<SDL_Event> lote; ModoJuego modo; };
    for (const Caso& c : {Caso{"solitario, then arcade", {tecla(SDLK_RETURN), tecla(SDLK_DOWN), tecla(SDLK_RETURN)}, MODO_ARCADE},
                          Caso{"arcade, then solitario",
                               {tecla(SDLK_DOWN), boton(0), tecla(SDLK_UP), tecla(SDLK_SPACE)}, MODO_SOLITARIO},
                          Caso{"moves after the choice change nothing", {tecla(SDLK_RETURN), tecla(SDLK_DOWN)}, MODO_SOLITARIO}}) {
        SCOPED_TRACE(c.nombre);
        encolar(c.lote);
        Volteos volteos([](int) {});
        EXPECT_EQ(pantalla_titulo(), c.modo);
        EXPECT_EQ(G.modo_juego, c.modo);
        EXPECT_EQ(volteos.n(), 1);
        vaciar_eventos();
    }
}

TEST_F(Titulo, RepeticionesDeTeclaNoCuentan) {
    encolar({tecla(SDLK_DOWN, 1), tecla(SDLK_RETURN, 1)});
    Volteos volteos([](int n) {
        if (n == 3) encolar({tecla(SDLK_RETURN)});
    });
    EXPECT_EQ(pantalla_titulo(), MODO_SOLITARIO);
    EXPECT_EQ(volteos.n(), 3);
}

TEST_F(Titulo, SalirYCerrarLaVentanaTerminanElJuego) {
    struct Caso { const char* nombre; std::vector<SDL_Event> lote; };
    for (const Caso& c : {Caso{"Up, Return", {tecla(SDLK_UP), tecla(SDLK_RETURN)}},
                          Caso{"Down, Down, Space", {tecla(SDLK_DOWN), tecla(SDLK_DOWN), tecla(SDLK_SPACE)}},
                          Caso{"hat up, button", {hat(SDL_HAT_UP), boton(11)}},
                          Caso{"window close", {cierre()}},
                          Caso{"window close after a choice in the same batch", {tecla(SDLK_RETURN), cierre()}},
                          Caso{"window close before a choice", {cierre(), tecla(SDLK_RETURN)}}}) {
        SCOPED_TRACE(c.nombre);
        G.modo_juego = MODO_ARCADE;
        encolar(c.lote);
        Volteos volteos([](int) {});
        EXPECT_THROW(pantalla_titulo(), SalidaDelJuego);
        EXPECT_EQ(volteos.n(), 1) << "no frame after it";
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
    Volteos volteos([&](int n) {
        if (n == 2) {
            sonando = Mix_PlayingMusic();
            volumen = Mix_VolumeMusic(-1);
            encolar({tecla(SDLK_RETURN)});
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
    G.sonido_swosh = sonido_mudo();
    RegistroSonidos sonidos;
    std::vector<int64_t> tiempos;
    Volteos volteos([&](int n) {
        tiempos.push_back(ticks_ms());
        if (n == 241) encolar({tecla(SDLK_RETURN)});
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
        if (ticks_ms() == 38000) encolar({tecla(SDLK_LEFT)});   // any key brings the menu back
        if (ticks_ms() == 50000) encolar({tecla(SDLK_RETURN)});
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
    Volteos volteos([&](int n) {
        if (n == 1) reloj_.avanzar(10001);
        if (n == 2) {
            records = muestra_records();
            encolar({tecla(SDLK_RETURN)});
        }
    });
    pantalla_titulo();
    EXPECT_TRUE(records);
}

TEST_F(Titulo, ConfirmarEnLaPaginaDeRecordsEligeSinVolverAlMenu) {
    Volteos volteos([&](int) {
        if (muestra_records()) encolar({tecla(SDLK_DOWN), tecla(SDLK_RETURN)});
        reloj_.avanzar(2000);
    });
    EXPECT_EQ(pantalla_titulo(), MODO_ARCADE);
    EXPECT_EQ(volteos.n(), 7) << "the records show at 17000 ms";
}

// ---- the pulse ----------------------------------------------------------------------------

TEST_F(Titulo, ElPulsoSuenaUnaVezCadaTresSegundos) {
    G.sonido_pulso = sonido_mudo();
    reloj_.avanzar(4200 - 5000);
    // Frame times, each at least two frames apart so that the clock does not pace them.
    const std::vector<int64_t> tiempos = {4200, 4700, 5999, 6000, 6040, 6999, 7000, 8999, 9000, 9040, 9500};
    std::vector<int> pulsos;
    Volteos volteos([&](int n) {
        pulsos.push_back(veces_sonando(G.sonido_pulso));
        if (n < static_cast<int>(tiempos.size())) reloj_.avanzar(tiempos[static_cast<size_t>(n)] - ticks_ms());
        else encolar({tecla(SDLK_RETURN)});
    });
    pantalla_titulo();
    EXPECT_EQ(pulsos, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2}));

    // A new visit in the same second starts with the latch clear.
    GuionDeEventos guion;
    guion.tecla(SDLK_RETURN);
    pantalla_titulo();
    EXPECT_EQ(veces_sonando(G.sonido_pulso), 3);
}

// The pulse second is the tick count over 1000 ms: a frame at exactly 6000 ms,
// unpaced (50 ms after the one before), plays it.
TEST_F(Titulo, ElPulsoEmpiezaEnElMilisegundoExacto) {
    G.sonido_pulso = sonido_mudo();
    reloj_.avanzar(4200 - 5000);
    const std::vector<int64_t> tiempos = {4200, 5950, 6000, 6100};
    std::vector<int64_t> vistos;
    std::vector<int> pulsos;
    Volteos volteos([&](int n) {
        vistos.push_back(ticks_ms());
        pulsos.push_back(veces_sonando(G.sonido_pulso));
        if (n < static_cast<int>(tiempos.size())) reloj_.avanzar(tiempos[static_cast<size_t>(n)] - ticks_ms());
        else encolar({tecla(SDLK_RETURN)});
    });
    pantalla_titulo();
    EXPECT_EQ(vistos, tiempos);
    EXPECT_EQ(pulsos, (std::vector<int>{0, 0, 1, 1}));
}

// ---- what the first frame shows ----------------------------------------------------------------

struct CasoPantalla {
    int w, h;           // the dummy desktop is 1024 × 768: that size is the fullscreen layout
    int hx, hy, base, amplitud, font_titulo;
};

TEST_F(Titulo, PrimerFotogramaHoyoYCabecera) {
    for (const CasoPantalla& c : {CasoPantalla{880, 576, 440, 308, 96, 6, 60},
                                  CasoPantalla{1024, 768, 512, 436, 144, 10, 110}}) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        preparar_pantalla_de_prueba(c.w, c.h);
        Superficie frame;
        double t = 0;
        Volteos volteos([&](int) {
            t = static_cast<double>(ticks_ms()) / 1000.0;
            frame = copia(G.screen);
            encolar({tecla(SDLK_RETURN)});
        });
        pantalla_titulo();
        ASSERT_TRUE(frame);

        // The hole: black inside its radius, then rims of (30, 30, 30) and (10, 10, 10).
        const double radius = c.base + std::sin(2 * t) * c.amplitud;
        const int r0 = static_cast<int>(radius), r1 = static_cast<int>(radius + 3), r2 = static_cast<int>(radius + 6);
        struct Sonda { int dx; Color c; };
        for (const Sonda& s : {Sonda{0, Color{0, 0, 0}}, Sonda{r0 - 1, Color{0, 0, 0}}, Sonda{r0, Color{30, 30, 30}},
                               Sonda{r1 - 1, Color{30, 30, 30}}, Sonda{r1, Color{10, 10, 10}}, Sonda{r2 - 1, Color{10, 10, 10}},
                               Sonda{-r0, Color{0, 0, 0}}, Sonda{-r0 - 1, Color{30, 30, 30}}}) {
            const Color p = leer_pixel(frame.get(), c.hx + s.dx, c.hy);
            EXPECT_TRUE(p.r == s.c.r && p.g == s.c.g && p.b == s.c.b) << "dx " << s.dx;
        }
        // Just outside the rim the floor or the halo's pale rays, never the rim's grey.
        const Color fuera = leer_pixel(frame.get(), c.hx + r2, c.hy);
        EXPECT_GT(fuera.g, 100);

        // The header: the yellow of "GLOTOVOR" where the outlined picture puts it.
        Fuente nunito = abrir_fuente("Nunito-Black.ttf", c.font_titulo);
        Superficie titulo = texto_con_borde("GLOTOVOR", nunito.get(), AMARILLO, Color{0, 0, 0});
        const SDL_Rect en_titulo = caja_de_color(titulo.get(), SDL_Rect{0, 0, titulo->w, titulo->h}, AMARILLO);
        const int x = c.w / 2 - titulo->w / 2;
        const int y = static_cast<int>(60 + std::sin(2.0 * t) * 4);
        // Searched down to just above the hole's outer rim at its largest.
        const int encima_del_hoyo = c.hy - c.base - c.amplitud - 7;
        const SDL_Rect en_pantalla = caja_de_color(frame.get(), SDL_Rect{0, 0, c.w, encima_del_hoyo}, AMARILLO);
        EXPECT_EQ(en_pantalla.x, x + en_titulo.x);
        EXPECT_EQ(en_pantalla.y, y + en_titulo.y);
        EXPECT_EQ(en_pantalla.w, en_titulo.w);
        EXPECT_EQ(en_pantalla.h, en_titulo.h);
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
            encolar({tecla(SDLK_RETURN)});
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

// The ring of rays shows in the title frame, from 20 to 66 px beyond the hole's
// radius: pale pixels (every channel above the floor's) in the upper half of
// that ring, none nearer or farther.
TEST_F(Titulo, ElHaloRodeaAlHoyoEnElFotograma) {
    Superficie frame;
    double t = 0;
    Volteos volteos([&](int) {
        t = static_cast<double>(ticks_ms()) / 1000.0;
        frame = copia(G.screen);
        encolar({tecla(SDLK_RETURN)});
    });
    pantalla_titulo();
    ASSERT_TRUE(frame);
    const double radius = 96 + std::sin(2 * t) * 6;
    int en_anillo = 0, fuera = 0;
    for (int y = 308 - 180; y < 308; ++y)
        for (int x = 440 - 180; x <= 440 + 180; ++x) {
            const Color p = leer_pixel(frame.get(), x, y);
            if (p.r < 150 || p.g < 150 || p.b < 150) continue;
            const double d = std::hypot(x - 440.0, y - 308.0);
            if (d >= radius + 18 && d <= radius + 68) ++en_anillo;
            else ++fuera;
        }
    EXPECT_GT(en_anillo, 50);
    EXPECT_EQ(fuera, 0);
}

TEST_F(Titulo, CadaFotogramaVaALaPantallaActual) {
    // The display surface may be replaced between frames: each frame lands on the
    // current one.
    Volteos volteos([&](int n) {
        if (n == 1) preparar_pantalla_de_prueba();
        if (n == 2) {
            EXPECT_GT(contar_color(G.screen, SDL_Rect{0, 440, 880, 136}, AMARILLO), 20);
            encolar({tecla(SDLK_RETURN)});
        }
    });
    pantalla_titulo();
}

}  // namespace
