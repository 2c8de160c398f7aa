// The blocking screens driven with queued events and fake time: pause menu, level
// summary, game-over banner, initials entry and the splash.
#include "core/estado_global.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "platform/rutas.h"
#include "platform/salida.h"
#include "render/texto.h"
#include "screens/pantallas.h"
#include "screens/splash.h"
#include "tests/entorno.h"
#include "tests/guion.h"
#include "tests/test_titulo_comun.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

namespace {

// ---- queued input -------------------------------------------------------------

void empujar(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

void tecla(SDL_Keycode k, Uint8 repeticion = 0) { empujar(evento_tecla(k, repeticion)); }

void soltar_tecla(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    e.key.keysym.sym = k;
    empujar(e);
}

void boton(Uint8 b, bool pulsado = true) {
    SDL_Event e{};
    e.type = pulsado ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    e.jbutton.button = b;
    e.jbutton.state = pulsado ? SDL_PRESSED : SDL_RELEASED;
    empujar(e);
}

void hat(Uint8 valor) {
    SDL_Event e{};
    e.type = SDL_JOYHATMOTION;
    e.jhat.hat = 0;
    e.jhat.value = valor;
    empujar(e);
}

// A stick position in [-1, 1] as the raw value the controller reports.
void eje(Uint8 numero, double valor) {
    SDL_Event e{};
    e.type = SDL_JOYAXISMOTION;
    e.jaxis.axis = numero;
    e.jaxis.value = static_cast<Sint16>(valor * 32768.0 > 32767.0 ? 32767 : valor * 32768.0);
    empujar(e);
}

void cerrar_ventana() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    empujar(e);
}

int eventos_pendientes() {
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// ---- fixture ------------------------------------------------------------------

// Each flip counts a frame, runs what the test scheduled for that frame (queuing
// input, moving the fake clock) and shows nothing.
class Pantallas : public PruebaConEstado {
protected:
    void SetUp() override {
        PruebaConEstado::SetUp();
        preparar_pantalla_de_prueba();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        costuras().voltear = [this] {
            ++frames;
            if (cada_frame) cada_frame(frames);
            if (auto it = guion.find(frames); it != guion.end()) it->second();
            if (frames > 5000) throw std::runtime_error("the screen never ended");
        };
    }
    void TearDown() override {
        costuras().voltear = nullptr;
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        PruebaConEstado::TearDown();
    }

    int frames = 0;
    std::map<int, std::function<void()>> guion;      // after frame N is presented
    std::function<void(int)> cada_frame;             // after every frame
};

Color pixel_pantalla(int x, int y) { return leer_pixel(G.screen, x, y); }

bool todo_negro() {
    for (int y = 0; y < G.screen->h; y += 7)
        for (int x = 0; x < G.screen->w; x += 7) {
            const Color c = pixel_pantalla(x, y);
            if (c.r != 0 || c.g != 0 || c.b != 0) return false;
        }
    return true;
}

// ---- pause menu ---------------------------------------------------------------

using Pausa = Pantallas;

struct CasoPausa {
    const char* nombre;
    std::function<void()> entrada;  // queued after the first frame
    ResultadoPantalla esperado;
};
void PrintTo(const CasoPausa& c, std::ostream* os) { *os << c.nombre; }

class PausaPorEntrada : public Pausa, public ::testing::WithParamInterface<CasoPausa> {};

TEST_P(PausaPorEntrada, DevuelveLaOpcionElegida) {
    guion[1] = GetParam().entrada;
    EXPECT_EQ(pausa(), GetParam().esperado);
    EXPECT_EQ(frames, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PausaPorEntrada,
    ::testing::Values(
        CasoPausa{"intro_continua", [] { tecla(SDLK_RETURN); }, RESULTADO_CONTINUAR},
        CasoPausa{"espacio_continua", [] { tecla(SDLK_SPACE); }, RESULTADO_CONTINUAR},
        CasoPausa{"arriba_da_la_vuelta_a_salir", [] { tecla(SDLK_UP); tecla(SDLK_RETURN); }, RESULTADO_MENU},
        CasoPausa{"abajo_elige_salir", [] { tecla(SDLK_DOWN); tecla(SDLK_RETURN); }, RESULTADO_MENU},
        CasoPausa{"w_y_s", [] { tecla(SDLK_w); tecla(SDLK_s); tecla(SDLK_s); tecla(SDLK_SPACE); }, RESULTADO_MENU},
        CasoPausa{"abajo_dos_veces_vuelve", [] { tecla(SDLK_DOWN); tecla(SDLK_DOWN); tecla(SDLK_RETURN); },
                  RESULTADO_CONTINUAR},
        CasoPausa{"otras_teclas_no_hacen_nada",
                  [] {
                      for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_LEFT, SDLK_RIGHT, SDLK_KP_ENTER, SDLK_m, SDLK_F11})
                          tecla(k);
                      tecla(SDLK_RETURN);
                  },
                  RESULTADO_CONTINUAR},
        CasoPausa{"la_repeticion_no_cuenta", [] { tecla(SDLK_DOWN, 1); tecla(SDLK_RETURN); }, RESULTADO_CONTINUAR},
        CasoPausa{"la_repeticion_no_confirma",
                  [] { tecla(SDLK_RETURN, 1); tecla(SDLK_DOWN); tecla(SDLK_RETURN); }, RESULTADO_MENU},
        CasoPausa{"cualquier_boton_confirma", [] { boton(7); }, RESULTADO_CONTINUAR},
        CasoPausa{"boton_tras_abajo", [] { tecla(SDLK_DOWN); boton(0); }, RESULTADO_MENU},
        CasoPausa{"soltar_boton_no_confirma", [] { boton(3, false); tecla(SDLK_DOWN); boton(3); }, RESULTADO_MENU},
        CasoPausa{"hat_arriba_en_diagonal", [] { hat(SDL_HAT_LEFTUP); boton(1); }, RESULTADO_MENU},
        CasoPausa{"hat_abajo", [] { hat(SDL_HAT_DOWN); boton(1); }, RESULTADO_MENU},
        CasoPausa{"hat_horizontal_y_centro_nada",
                  [] { hat(SDL_HAT_RIGHT); hat(SDL_HAT_LEFT); hat(SDL_HAT_CENTERED); boton(1); }, RESULTADO_CONTINUAR},
        CasoPausa{"eje_1_sin_cerrojo_dos_pasos", [] { eje(1, 0.6); eje(1, 0.8); boton(1); }, RESULTADO_CONTINUAR},
        CasoPausa{"eje_1_arriba", [] { eje(1, -0.6); boton(1); }, RESULTADO_MENU},
        CasoPausa{"eje_1_justo_en_el_umbral", [] { eje(1, 0.5); eje(1, -0.5); boton(1); }, RESULTADO_CONTINUAR},
        CasoPausa{"eje_0_no_mueve", [] { eje(0, 0.9); eje(0, -0.9); boton(1); }, RESULTADO_CONTINUAR}),
    [](const auto& p) { return std::string(p.param.nombre); });

TEST_F(Pausa, UnaConfirmacionYaEnColaTerminaSinDibujar) {
    tecla(SDLK_DOWN);
    tecla(SDLK_RETURN);
    EXPECT_EQ(pausa(), RESULTADO_MENU);
    EXPECT_EQ(frames, 0);
}

TEST_F(Pausa, LoQueVieneTrasLaConfirmacionSePierde) {
    tecla(SDLK_RETURN);
    tecla(SDLK_DOWN);
    boton(2);
    EXPECT_EQ(pausa(), RESULTADO_CONTINUAR);
    EXPECT_EQ(eventos_pendientes(), 0);
}

TEST_F(Pausa, CadaLlamadaEmpiezaEnContinuar) {
    tecla(SDLK_DOWN);
    tecla(SDLK_RETURN);
    ASSERT_EQ(pausa(), RESULTADO_MENU);
    tecla(SDLK_RETURN);
    EXPECT_EQ(pausa(), RESULTADO_CONTINUAR);
}

TEST_F(Pausa, CerrarLaVentanaTerminaElJuego) {
    guion[3] = [] { cerrar_ventana(); };
    EXPECT_THROW(pausa(), SalidaDelJuego);
    EXPECT_EQ(frames, 3);
}

// A close sent along with the confirming key still ends the game.
TEST_F(Pausa, UnCierreEnElMismoLoteQueLaConfirmacionTerminaElJuego) {
    guion[1] = [] { tecla(SDLK_RETURN); cerrar_ventana(); };
    EXPECT_THROW(pausa(), SalidaDelJuego);
    guion.clear();
    frames = 0;
    guion[1] = [] { boton(9); tecla(SDLK_UP); cerrar_ventana(); };
    EXPECT_THROW(pausa(), SalidaDelJuego);
}

// The menu picture is drawn at SCREEN_W × SCREEN_H and laid centred on a display
// that is wider: the strips beside it keep the last frame of play.
TEST_F(Pausa, EnUnaPantallaMasAnchaElMenuQuedaCentrado) {
    rellenar(G.screen, Color{200, 0, 0});
    G.SCREEN_W = 440;  // the display stays 880 wide
    guion[1] = [] { tecla(SDLK_RETURN); };
    ASSERT_EQ(pausa(), RESULTADO_CONTINUAR);
    EXPECT_EQ(pixel_pantalla(100, 288), (Color{200, 0, 0, 255}));   // left strip, untouched
    EXPECT_EQ(pixel_pantalla(800, 288), (Color{200, 0, 0, 255}));   // right strip
    const Color panel = pixel_pantalla(250, 200);                     // inside the panel: darkened
    EXPECT_LT(panel.r, 70);
    EXPECT_EQ(pixel_pantalla(500, 150), (Color{200, 0, 0, 255}));   // above the panel
}

// The controller path end to end: a virtual controller counted as device 0; the
// menu opens it and reads its hat and buttons from the events it sends.
class PausaConMando : public Pausa {
protected:
    void SetUp() override {
        Pausa::SetUp();
        indice_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 16, 1);
        ASSERT_GE(indice_, 0) << SDL_GetError();
        ASSERT_EQ(SDL_NumJoysticks(), 1);
        mando_ = SDL_JoystickOpen(indice_);
        ASSERT_NE(mando_, nullptr) << SDL_GetError();
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        if (mando_) SDL_JoystickClose(mando_);
        if (indice_ >= 0) SDL_JoystickDetachVirtual(indice_);
        Pausa::TearDown();
    }
    int indice_ = -1;
    SDL_Joystick* mando_ = nullptr;
};

TEST_F(PausaConMando, ElHatYUnBotonEligenSalir) {
    guion[1] = [this] { SDL_JoystickSetVirtualHat(mando_, 0, SDL_HAT_UP); };
    guion[2] = [this] {
        SDL_JoystickSetVirtualHat(mando_, 0, SDL_HAT_CENTERED);
        SDL_JoystickSetVirtualButton(mando_, 7, SDL_PRESSED);
    };
    EXPECT_EQ(pausa(), RESULTADO_MENU);
    EXPECT_EQ(frames, 2);
}

TEST_F(PausaConMando, ElBotonDePausaOtraVezContinua) {
    guion[1] = [this] { SDL_JoystickSetVirtualButton(mando_, 6, SDL_PRESSED); };
    EXPECT_EQ(pausa(), RESULTADO_CONTINUAR);
}

TEST_F(PausaConMando, ElEje1SinCerrojo) {
    guion[1] = [this] { SDL_JoystickSetVirtualAxis(mando_, 1, 20000); };  // 0.61: down
    guion[2] = [this] { SDL_JoystickSetVirtualAxis(mando_, 1, 26000); };  // 0.79: down again
    guion[3] = [this] { SDL_JoystickSetVirtualButton(mando_, 0, SDL_PRESSED); };
    EXPECT_EQ(pausa(), RESULTADO_CONTINUAR);
}

// ---- level summary ------------------------------------------------------------

using Resumen = Pantallas;

TEST_F(Resumen, UnaTeclaYaEnColaLoTerminaTrasUnFrameNegro) {
    tecla(SDLK_a);
    pantalla_resumen(3, 61000, 125000, 42, 123456);
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(todo_negro());
}

TEST_F(Resumen, SoloUnaTeclaOUnBotonLoTerminan) {
    struct Caso {
        const char* nombre;
        std::function<void()> final;
    };
    for (const Caso& c : {Caso{"tecla", [] { tecla(SDLK_ESCAPE); }}, Caso{"boton", [] { boton(5); }},
                          Caso{"flecha", [] { tecla(SDLK_LEFT); }}}) {
        SCOPED_TRACE(c.nombre);
        frames = 0;
        guion.clear();
        guion[2] = [] {
            soltar_tecla(SDLK_LEFT);
            tecla(SDLK_RIGHT, 1);  // an arrow still held from play
            boton(1, false);
            hat(SDL_HAT_UP);
            eje(0, 0.9);
        };
        guion[5] = c.final;
        pantalla_resumen(1, 0, 0, 0, 0);
        EXPECT_EQ(frames, 5);
        EXPECT_EQ(eventos_pendientes(), 0);
    }
}

TEST_F(Resumen, ElFundidoTerminaYLaPantallaQuedaIluminada) {
    int negros = 0;
    cada_frame = [&](int) { negros += todo_negro() ? 1 : 0; };
    guion[40] = [] { tecla(SDLK_SPACE); };
    pantalla_resumen(7, 1000, 2000, 3, 1000000);
    EXPECT_EQ(frames, 40);
    EXPECT_GE(negros, 1);
    EXPECT_LT(negros, 40);
    // The title is yellow at full strength, above the panel at 880 × 576.
    bool amarillo = false;
    for (int y = 43; y < 100 && !amarillo; ++y)
        for (int x = 0; x < G.screen->w && !amarillo; ++x) amarillo = pixel_pantalla(x, y) == Color{255, 255, 0, 255};
    EXPECT_TRUE(amarillo);
    // The fourth separator (y 383) crosses the panel from x 172 to 708 in grey.
    const Color sep = pixel_pantalla(440, 383);
    EXPECT_EQ(sep, (Color{80, 80, 80, 255}));
}

TEST_F(Resumen, UnCierreEnElLoteTerminaElJuegoAntesODespuesDeLaTecla) {
    guion[1] = [] { tecla(SDLK_a); cerrar_ventana(); };
    EXPECT_THROW(pantalla_resumen(1, 0, 0, 0, 0), SalidaDelJuego);
    frames = 0;
    guion[1] = [] { cerrar_ventana(); tecla(SDLK_a); };
    EXPECT_THROW(pantalla_resumen(1, 0, 0, 0, 0), SalidaDelJuego);
}

// ---- game-over banner -----------------------------------------------------------

class GameOver : public Pantallas {
protected:
    RelojFalso reloj{5000};
};

TEST_F(GameOver, SinEntradaDuraDosSegundosYMedio) {
    cada_frame = [this](int) { reloj.avanzar(100); };
    EXPECT_EQ(pantalla_game_over(), RESULTADO_MENU);
    EXPECT_EQ(frames, 25);  // passes at 0 … 2400 ms draw; the one at 2500 returns
    EXPECT_EQ(reloj.ahora(), 7500);
}

TEST_F(GameOver, DibujaElTextoRojoCentradoSobreNegro) {
    rellenar(G.screen, Color{255, 255, 255});
    cada_frame = [this](int) { reloj.avanzar(100); };
    pantalla_game_over();
    EXPECT_EQ(pixel_pantalla(5, 5), (Color{0, 0, 0, 255}));  // white faded out
    bool rojo = false;
    for (int x = 300; x < 580 && !rojo; ++x) rojo = pixel_pantalla(x, 288) == Color{255, 0, 0, 255};
    EXPECT_TRUE(rojo);
}

TEST_F(GameOver, TerminaAntesConTeclaBotonOHat) {
    struct Caso {
        const char* nombre;
        std::function<void()> entrada;
    };
    for (const Caso& c : {Caso{"tecla", [] { tecla(SDLK_F11); }}, Caso{"boton", [] { boton(12); }},
                          Caso{"hat_al_centro", [] { hat(SDL_HAT_CENTERED); }}}) {
        SCOPED_TRACE(c.nombre);
        frames = 0;
        cada_frame = [this](int) { reloj.avanzar(10); };
        guion[1] = [] {
            eje(0, 1.0);
            soltar_tecla(SDLK_a);
            boton(2, false);
            tecla(SDLK_UP, 1);
        };
        guion[3] = c.entrada;
        EXPECT_EQ(pantalla_game_over(), RESULTADO_MENU);
        EXPECT_EQ(frames, 3);
    }
}

TEST_F(GameOver, UnaTeclaYaEnColaLoTerminaTrasElPrimerFrame) {
    tecla(SDLK_RETURN);
    EXPECT_EQ(pantalla_game_over(), RESULTADO_MENU);
    EXPECT_EQ(frames, 1);
}

TEST_F(GameOver, UnCierreEnElMismoLoteQueLaTeclaTerminaElJuego) {
    guion[2] = [] { tecla(SDLK_a); cerrar_ventana(); };
    EXPECT_THROW(pantalla_game_over(), SalidaDelJuego);
    frames = 0;
    guion[2] = [] { hat(SDL_HAT_UP); tecla(SDLK_a); cerrar_ventana(); };
    EXPECT_THROW(pantalla_game_over(), SalidaDelJuego);
}

// ---- initials entry -------------------------------------------------------------

using Iniciales = Pantallas;

struct CasoIniciales {
    const char* nombre;
    std::function<void()> entrada;  // queued after the first frame
    const char* esperado;
};
void PrintTo(const CasoIniciales& c, std::ostream* os) { *os << c.nombre; }

class InicialesPorEntrada : public Iniciales, public ::testing::WithParamInterface<CasoIniciales> {};

TEST_P(InicialesPorEntrada, DevuelveLasLetras) {
    guion[1] = GetParam().entrada;
    EXPECT_EQ(pedir_iniciales(true), GetParam().esperado);
}

void veces(int n, const std::function<void()>& f) {
    for (int i = 0; i < n; ++i) f();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, InicialesPorEntrada,
    ::testing::Values(
        CasoIniciales{"confirmar_en_seguida", [] { tecla(SDLK_RETURN); }, "AAA"},
        CasoIniciales{"once_arriba_dan_L", [] { veces(11, [] { tecla(SDLK_UP); }); tecla(SDLK_SPACE); }, "LAA"},
        CasoIniciales{"abajo_desde_A_da_Z", [] { tecla(SDLK_DOWN); tecla(SDLK_RETURN); }, "ZAA"},
        CasoIniciales{"arriba_desde_Z_da_A", [] { tecla(SDLK_DOWN); tecla(SDLK_UP); tecla(SDLK_UP); tecla(SDLK_RETURN); },
                      "BAA"},
        CasoIniciales{"izquierda_en_la_primera_va_a_la_tercera",
                      [] { tecla(SDLK_LEFT); tecla(SDLK_UP); tecla(SDLK_RETURN); }, "AAB"},
        CasoIniciales{"derecha_en_la_tercera_va_a_la_primera",
                      [] { veces(3, [] { tecla(SDLK_RIGHT); }); tecla(SDLK_UP); tecla(SDLK_RETURN); }, "BAA"},
        CasoIniciales{"tres_letras",
                      [] {
                          veces(2, [] { tecla(SDLK_UP); });  // C
                          tecla(SDLK_RIGHT);
                          veces(3, [] { tecla(SDLK_DOWN); });  // X
                          tecla(SDLK_RIGHT);
                          veces(25, [] { tecla(SDLK_UP); });  // Z
                          tecla(SDLK_SPACE);
                      },
                      "CXZ"},
        CasoIniciales{"otras_teclas_y_repeticiones_no_hacen_nada",
                      [] {
                          for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_KP_ENTER, SDLK_F11, SDLK_m, SDLK_a, SDLK_w})
                              tecla(k);
                          tecla(SDLK_UP, 1);
                          tecla(SDLK_RIGHT, 1);
                          tecla(SDLK_RETURN, 1);
                          tecla(SDLK_UP);
                          tecla(SDLK_RETURN);
                      },
                      "BAA"},
        CasoIniciales{"botones_11_a_14",
                      [] {
                          boton(11);            // B
                          boton(14);            // cursor 1
                          boton(12);            // Z
                          boton(13); boton(13); // cursor 2
                          boton(11); boton(11); // C
                          boton(0);
                      },
                      "BZC"},
        CasoIniciales{"boton_10_confirma", [] { boton(11); boton(10); boton(11); }, "BAA"},
        CasoIniciales{"boton_15_confirma", [] { boton(12); boton(15); }, "ZAA"},
        CasoIniciales{"soltar_botones_nada", [] { boton(0, false); boton(11, false); tecla(SDLK_RETURN); }, "AAA"},
        CasoIniciales{"hat_diagonal_mueve_y_luego_sube", [] { hat(SDL_HAT_RIGHTUP); tecla(SDLK_RETURN); }, "ABA"},
        CasoIniciales{"hat_abajo_izquierda", [] { hat(SDL_HAT_LEFTDOWN); tecla(SDLK_RETURN); }, "AAZ"},
        CasoIniciales{"hat_centro_nada", [] { hat(SDL_HAT_CENTERED); tecla(SDLK_RETURN); }, "AAA"},
        CasoIniciales{"ejes_mas_alla_del_umbral",
                      [] { eje(1, -0.6); eje(1, -0.9); eje(0, 0.6); eje(1, 0.7); tecla(SDLK_RETURN); }, "CZA"},
        CasoIniciales{"ejes_justo_en_el_umbral_y_otros_ejes",
                      [] { eje(0, 0.5); eje(0, -0.5); eje(1, 0.5); eje(1, -0.5); eje(2, 1.0); eje(3, -1.0);
                           tecla(SDLK_RETURN); },
                      "AAA"},
        // What was shown when the player confirmed is what is stored.
        CasoIniciales{"tras_confirmar_el_resto_del_lote_no_cambia_nada",
                      [] { tecla(SDLK_UP); tecla(SDLK_RETURN); tecla(SDLK_UP); tecla(SDLK_RIGHT); boton(11); hat(SDL_HAT_UP); },
                      "BAA"}),
    [](const auto& p) { return std::string(p.param.nombre); });

TEST_F(Iniciales, LoPendienteAlEntrarSeDescarta) {
    tecla(SDLK_UP);
    tecla(SDLK_RETURN);
    guion[1] = [] { tecla(SDLK_DOWN); tecla(SDLK_RETURN); };
    EXPECT_EQ(pedir_iniciales(true), "ZAA");
    EXPECT_EQ(frames, 1);
}

TEST_F(Iniciales, SigueHastaQueSeConfirma) {
    guion[1] = [] { tecla(SDLK_UP); };
    guion[2] = [] { tecla(SDLK_RIGHT); };
    guion[3] = [] { tecla(SDLK_UP); };
    guion[6] = [] { tecla(SDLK_RETURN); };
    EXPECT_EQ(pedir_iniciales(false), "BBA");
    EXPECT_EQ(frames, 6);
}

TEST_F(Iniciales, CerrarLaVentanaTerminaElJuego) {
    guion[2] = [] { cerrar_ventana(); };
    EXPECT_THROW(pedir_iniciales(true), SalidaDelJuego);
}

TEST_F(Iniciales, UnCierreTrasLaConfirmacionEnElMismoLoteTerminaElJuego) {
    guion[1] = [] { tecla(SDLK_RETURN); tecla(SDLK_UP); cerrar_ventana(); };
    EXPECT_THROW(pedir_iniciales(true), SalidaDelJuego);
}

// The panel at (190, 113), 500 × 350, with its 4 px yellow outline; the header's
// red text only when es_record.
TEST_F(Iniciales, PanelYCabecera) {
    for (bool es_record : {true, false}) {
        SCOPED_TRACE(es_record);
        rellenar(G.screen, Color{0, 0, 0});
        frames = 0;
        guion[1] = [] { tecla(SDLK_RETURN); };
        pedir_iniciales(es_record);
        EXPECT_EQ(pixel_pantalla(440, 114), (Color{255, 255, 0, 255}));  // top outline
        EXPECT_EQ(pixel_pantalla(190, 113), (Color{0, 0, 0, 255}));      // cut-off corner
        const Color dentro = pixel_pantalla(205, 300);                   // panel fill over black
        EXPECT_NEAR(dentro.r, 27, 1);
        EXPECT_NEAR(dentro.b, 36, 1);
        bool rojo = false;
        for (int y = 46; y < 113 && !rojo; ++y)
            for (int x = 250; x < 630 && !rojo; ++x) rojo = pixel_pantalla(x, y).r == 255 && pixel_pantalla(x, y).g == 0;
        EXPECT_EQ(rojo, es_record);
    }
}

TEST_F(Iniciales, PanelPixelAPixel) {
    // The panel, 500 × 350 and centred: on it the outlined title at (250 − w / 2, 20),
    // the prompt centred at 170 and the letters' left edges at 160, 220 and 280 on
    // 250, the one under the cursor (the first, at entry) yellow, the others grey.
    struct Caso { int w, h, vx, vy; };
    for (const Caso& c : {Caso{880, 576, 190, 113}, Caso{1920, 1080, 710, 365}}) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        preparar_pantalla_de_prueba(c.w, c.h);
        rellenar(G.screen, Color{0, 0, 0});
        frames = 0;
        guion[1] = [] { tecla(SDLK_RETURN); };
        EXPECT_EQ(pedir_iniciales(false), "AAA");

        constexpr Color AMARILLO{255, 255, 0};
        Superficie panel = crear_superficie_alfa(500, 350);
        rectangulo(panel.get(), SDL_Rect{0, 0, 500, 350}, Color{30, 30, 40, 230}, 0, 20);
        rectangulo(panel.get(), SDL_Rect{0, 0, 500, 350}, AMARILLO, 4, 20);
        Fuente font_titulo = abrir_fuente("Nunito-Black.ttf", 60);
        Superficie titulo = texto_con_borde("GLOTOVOR", font_titulo.get(), AMARILLO, Color{0, 0, 0});
        blit(titulo.get(), panel.get(), 250 - titulo->w / 2, 20);
        Fuente font_msg = abrir_fuente("FiraMono-regular.ttf", 24);
        Superficie msg = render_texto(font_msg.get(), "INTRODUCE TUS INICIALES", AMARILLO);
        blit(msg.get(), panel.get(), 250 - msg->w / 2, 170);
        Fuente font_letras = abrir_fuente("FiraMono-regular.ttf", 50);
        for (int i = 0; i < 3; ++i) {
            Superficie letra = render_texto(font_letras.get(), "A", i == 0 ? AMARILLO : Color{200, 200, 200});
            blit(letra.get(), panel.get(), 160 + 60 * i, 250);
        }
        Superficie esperado = crear_superficie_opaca(c.w, c.h);
        rellenar(esperado.get(), Color{0, 0, 0});
        blit(panel.get(), esperado.get(), c.vx, c.vy);
        EXPECT_EQ(titulo_pruebas::diferencia(G.screen, esperado.get()), "");
    }
}

// ---- splash ---------------------------------------------------------------------

TEST(Blink, MuestrasCalculadasAMano) {
    const Sonido blink = crear_sonido_blink();
    const std::vector<int16_t>& m = blink.muestras();
    ASSERT_EQ(m.size(), 2u * 6615u);
    const std::map<size_t, int16_t> esperadas{{0, 0},     {1, 3245},   {2, 6360},  {8, 16342},
                                              {24, -16231}, {100, 14187}, {3000, 7222}, {6614, -536}};
    for (const auto& [k, v] : esperadas) {
        EXPECT_EQ(m[2 * k], v) << "sample " << k;
        EXPECT_EQ(m[2 * k + 1], v) << "sample " << k;
    }
    int16_t mayor = 0, menor = 0;
    for (int16_t s : m) {
        mayor = std::max(mayor, s);
        menor = std::min(menor, s);
    }
    EXPECT_EQ(mayor, 16342);
    EXPECT_EQ(menor, -16231);
}

TEST(SplashLinea, DesplazamientoDelDestello) {
    EXPECT_EQ(desplazamiento_destello(400, 880, 576), 152);
    EXPECT_EQ(desplazamiento_destello(1, 880, 576), -574);  // −574.18 cut toward zero
    EXPECT_EQ(desplazamiento_destello(0, 1920, 1080), -1080);
    EXPECT_EQ(desplazamiento_destello(400, 1920, 1080), 420);
    EXPECT_EQ(desplazamiento_destello(799, 1920, 1080), 1916);
}

TEST(SplashLinea, AlfaDelFundido) {
    const std::map<int64_t, int> casos{{1501, 0}, {1502, 1}, {1600, 63}, {1700, 127},
                                       {1800, 191}, {1899, 254}, {1900, 255}, {5000, 255}};
    for (const auto& [ahora, alfa] : casos) EXPECT_EQ(alfa_fundido(ahora), alfa) << ahora;
}

using Splash = Pantallas;

TEST_F(Splash, DuraHastaLos1900msSinLeerEventos) {
    RelojFalso reloj(10000);
    tecla(SDLK_RETURN);
    std::vector<int64_t> momentos;
    bool banda_vista = false;
    cada_frame = [&](int) {
        momentos.push_back(reloj.ahora() - 10000);
        // At 0 ms the band's bright left edge crosses y 100 near x 110, left of the logo.
        if (momentos.size() == 1)
            for (int x = 0; x < 280 && !banda_vista; x += 2) {
                const Color c = pixel_pantalla(x, 100);
                banda_vista = c.r > 100 && c.b > 200;
            }
    };
    splash_screen();
    ASSERT_FALSE(momentos.empty());
    EXPECT_EQ(momentos.front(), 0);
    EXPECT_LT(momentos.back(), 1900);          // the last frame shown is below alpha 255
    EXPECT_GE(reloj.ahora() - 10000, 1900);   // it ran its whole length
    EXPECT_LT(reloj.ahora() - 10000, 1900 + 17);
    EXPECT_GT(momentos.size(), 100u);         // paced at 60 frames a second
    EXPECT_LT(momentos.size(), 120u);
    EXPECT_TRUE(banda_vista);
    EXPECT_TRUE(todo_negro());                 // left black for the title screen
    EXPECT_EQ(eventos_pendientes(), 1);       // the key waits for the title screen
}

TEST_F(Splash, LogoYTextoEnSuSitio) {
    RelojFalso reloj(10000);
    bool visto = false;
    cada_frame = [&](int) {
        const int64_t ahora = reloj.ahora() - 10000;
        if (visto || ahora < 900 || ahora > 1400) return;  // the still picture
        visto = true;
        EXPECT_EQ(pixel_pantalla(5, 5), (Color{0, 80, 200, 255}));
        EXPECT_EQ(pixel_pantalla(289, 200), (Color{0, 80, 200, 255}));  // just left of the logo
        // "PRESENTA" in white from y 428 down.
        bool blanco = false;
        for (int y = 428; y < 470 && !blanco; ++y)
            for (int x = 340; x < 540 && !blanco; ++x) blanco = pixel_pantalla(x, y) == Color{255, 255, 255, 255};
        EXPECT_TRUE(blanco);
    };
    splash_screen();
    EXPECT_TRUE(visto);
}

}  // namespace
