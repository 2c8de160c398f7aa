// The blocking screens driven with queued events and fake time: pause menu, level
// summary, game-over banner, initials entry and the splash; what each shows frame
// by frame, and the window close every one of them (and the title) obeys. Texts
// are compared with the same text rendered here from the same font file, so no
// particular face is pinned; places, colours and times are worked out by hand.
#include "core/estado_global.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "platform/rutas.h"
#include "platform/salida.h"
#include "render/suelo.h"
#include "render/texto.h"
#include "screens/eventos.h"
#include "screens/pantallas.h"
#include "screens/splash.h"
#include "tests/entorno.h"
#include "tests/guion.h"
#include "tests/pantallas_comun.h"
#include "title/titulo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr Color NEGRO{0, 0, 0};
constexpr Color AMARILLO{255, 255, 0};
constexpr Color BLANCO{255, 255, 255};
constexpr Color ROJO{255, 0, 0};

Color en(int x, int y) { return leer_pixel(G.screen, x, y); }

bool todo_negro() {
    return contar_color(G.screen, {0, 0, G.screen->w, G.screen->h}, NEGRO) == G.screen->w * G.screen->h;
}

SDL_Rect mover(SDL_Rect r, int dx, int dy) { return SDL_Rect{r.x + dx, r.y + dy, r.w, r.h}; }

// A text's picture: its size and where its solid pixels of colour `c` lie in it.
struct Rotulo {
    int w = 0, h = 0;
    SDL_Rect tinta{};
};
Rotulo rotulo(SDL_Surface* pic, Color c) {
    return {pic->w, pic->h, caja_de_color(pic, {0, 0, pic->w, pic->h}, c, 255)};
}
Rotulo rotulo_de(const char* fuente, int tam, const std::string& texto, Color c) {
    Fuente f = abrir_fuente(fuente, tam);
    Superficie pic = render_texto(f.get(), texto, c);
    return rotulo(pic.get(), c);
}

// ---- pause menu ---------------------------------------------------------------

using Pausa = PantallaPorFotogramas;

struct CasoPausa {
    const char* nombre;
    std::vector<SDL_Event> entrada;  // queued after the first frame
    ResultadoPantalla esperado;
};
void PrintTo(const CasoPausa& c, std::ostream* os) { *os << c.nombre; }

class PausaPorEntrada : public Pausa, public ::testing::WithParamInterface<CasoPausa> {};

TEST_P(PausaPorEntrada, DevuelveLaOpcionElegida) {
    guion[1] = [this] { encolar(GetParam().entrada); };
    EXPECT_EQ(pausa(), GetParam().esperado);
    EXPECT_EQ(frames(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PausaPorEntrada,
    ::testing::Values(
        CasoPausa{"intro_continua", {evento_tecla(SDLK_RETURN)}, RESULTADO_CONTINUAR},
        CasoPausa{"espacio_continua", {evento_tecla(SDLK_SPACE)}, RESULTADO_CONTINUAR},
        CasoPausa{"arriba_da_la_vuelta_a_salir", {evento_tecla(SDLK_UP), evento_tecla(SDLK_RETURN)}, RESULTADO_MENU},
        CasoPausa{"abajo_elige_salir", {evento_tecla(SDLK_DOWN), evento_tecla(SDLK_RETURN)}, RESULTADO_MENU},
        CasoPausa{"w_y_s",
                  {evento_tecla(SDLK_w), evento_tecla(SDLK_s), evento_tecla(SDLK_s), evento_tecla(SDLK_SPACE)},
                  RESULTADO_MENU},
        CasoPausa{"abajo_dos_veces_vuelve",
                  {evento_tecla(SDLK_DOWN), evento_tecla(SDLK_DOWN), evento_tecla(SDLK_RETURN)},
                  RESULTADO_CONTINUAR},
        CasoPausa{
            "otras_teclas_no_hacen_nada",
            {evento_tecla(SDLK_ESCAPE), evento_tecla(SDLK_LEFT), evento_tecla(SDLK_RIGHT), evento_tecla(SDLK_KP_ENTER),
             evento_tecla(SDLK_m), evento_tecla(SDLK_F11), evento_tecla(SDLK_RETURN)},
            RESULTADO_CONTINUAR},
        CasoPausa{
            "la_repeticion_no_cuenta", {evento_tecla(SDLK_DOWN, 1), evento_tecla(SDLK_RETURN)}, RESULTADO_CONTINUAR},
        CasoPausa{"la_repeticion_no_confirma",
                  {evento_tecla(SDLK_RETURN, 1), evento_tecla(SDLK_DOWN), evento_tecla(SDLK_RETURN)},
                  RESULTADO_MENU},
        CasoPausa{"cualquier_boton_confirma", {evento_boton(7)}, RESULTADO_CONTINUAR},  // a pause button too
        CasoPausa{"boton_tras_abajo", {evento_tecla(SDLK_DOWN), evento_boton(0)}, RESULTADO_MENU},
        CasoPausa{"soltar_boton_no_confirma",
                  {evento_boton(3, false), evento_tecla(SDLK_DOWN), evento_boton(3)},
                  RESULTADO_MENU},
        CasoPausa{"hat_arriba_en_diagonal", {evento_hat(SDL_HAT_LEFTUP), evento_boton(1)}, RESULTADO_MENU},
        CasoPausa{"hat_abajo", {evento_hat(SDL_HAT_DOWN), evento_boton(1)}, RESULTADO_MENU},
        CasoPausa{"hat_horizontal_y_centro_nada",
                  {evento_hat(SDL_HAT_RIGHT), evento_hat(SDL_HAT_LEFT), evento_hat(SDL_HAT_CENTERED), evento_boton(1)},
                  RESULTADO_CONTINUAR},
        CasoPausa{"eje_1_sin_cerrojo_dos_pasos",
                  {evento_eje(1, 0.6), evento_eje(1, 0.8), evento_boton(1)},
                  RESULTADO_CONTINUAR},
        CasoPausa{"eje_1_arriba", {evento_eje(1, -0.6), evento_boton(1)}, RESULTADO_MENU},
        CasoPausa{"eje_1_justo_en_el_umbral",
                  {evento_eje(1, 0.5), evento_eje(1, -0.5), evento_boton(1)},
                  RESULTADO_CONTINUAR},
        CasoPausa{"eje_0_no_mueve", {evento_eje(0, 0.9), evento_eje(0, -0.9), evento_boton(1)}, RESULTADO_CONTINUAR}),
    [](const auto& p) { return std::string(p.param.nombre); });

TEST_F(Pausa, LoQueVieneTrasLaConfirmacionSePierde) {
    encolar({evento_tecla(SDLK_RETURN), evento_tecla(SDLK_DOWN), evento_boton(2)});
    EXPECT_EQ(pausa(), RESULTADO_CONTINUAR);
    EXPECT_EQ(eventos_pendientes(), 0);
}

TEST_F(Pausa, CadaLlamadaEmpiezaEnContinuar) {
    encolar({evento_tecla(SDLK_DOWN), evento_tecla(SDLK_RETURN)});
    ASSERT_EQ(pausa(), RESULTADO_MENU);
    encolar({evento_tecla(SDLK_RETURN)});
    EXPECT_EQ(pausa(), RESULTADO_CONTINUAR);
}

// Entries at y 278 and 318 on the 880 × 576 display, drawn over black: the
// brightest pixel of each is its text colour itself, yellow for the highlighted
// entry and (220, 220, 220) for the other, frame by frame as Down moves round.
TEST_F(Pausa, ResaltaLaEntradaElegidaEnAmarilloYLaOtraEnGris) {
    rellenar(G.screen, NEGRO);
    const Color gris{220, 220, 220};
    std::vector<std::vector<Color>> visto;
    cada_frame = [&](int n) {
        visto.push_back({mas_brillante(G.screen, {240, 278, 400, 34}), mas_brillante(G.screen, {240, 318, 400, 34})});
        encolar({evento_tecla(n < 3 ? SDLK_DOWN : SDLK_RETURN)});
    };
    EXPECT_EQ(pausa(), RESULTADO_CONTINUAR);
    EXPECT_EQ(visto, (std::vector<std::vector<Color>>{{AMARILLO, gris}, {gris, AMARILLO}, {AMARILLO, gris}}));
}

// The panel, 400 × 220, covers x 240 … 639 and y 178 … 397 of the 880 × 576
// display with black at alpha 180; beyond it the last frame of play shows
// unchanged. The menu picture is SCREEN_W × SCREEN_H: when the display is wider
// (SCREEN_W 440) the picture is centred on it, x 220 … 659, and the panel lands
// on the same pixels.
TEST_F(Pausa, PanelDe400Por220CentradoSobreLaUltimaImagen) {
    for (int screen_w : {880, 440}) {
        SCOPED_TRACE(::testing::Message() << "SCREEN_W " << screen_w);
        de_nuevo();
        G.SCREEN_W = screen_w;
        rellenar(G.screen, BLANCO);
        const Color panel = bajo_capa(BLANCO, Color{0, 0, 0, 180});
        struct Punto_ { int x, y; bool dentro; };
        const Punto_ puntos[] = {{240, 178, true},  {639, 178, true},  {240, 397, true},  {639, 397, true},
                                 {239, 300, false}, {640, 300, false}, {300, 177, false}, {300, 398, false},
                                 {100, 288, false}, {800, 288, false}};
        cada_frame = [&](int) {
            for (const Punto_& p : puntos) {
                const Color c = en(p.x, p.y);
                if (!p.dentro) {
                    EXPECT_EQ(c, BLANCO) << p.x << "," << p.y;
                    continue;
                }
                // Grey, within the rounding of the two blends (onto the menu
                // picture, then onto the display).
                EXPECT_NEAR(c.r, panel.r, 1) << p.x << "," << p.y;
                EXPECT_TRUE(c.r == c.g && c.g == c.b) << c << " at " << p.x << "," << p.y;
            }
            encolar({evento_tecla(SDLK_RETURN)});
        };
        EXPECT_EQ(pausa(), RESULTADO_CONTINUAR);
        EXPECT_EQ(frames(), 1);
    }
}

// "PAUSA" (60 px) with its top at 194 and the entries (26 px) at 278 and 318, each
// centred on x 440: the solid pixels of each on the display are those of its own
// picture moved there.
TEST_F(Pausa, TituloYEntradasCentradosEnSusFilas) {
    rellenar(G.screen, NEGRO);
    struct Texto { const char* fuente; int tam; const char* texto; Color color; int y; };
    const Texto textos[] = {{"Nunito-Black.ttf", 60, "PAUSA", AMARILLO, 194},
                            {"FiraMono-regular.ttf", 26, "CONTINUAR", AMARILLO, 278},
                            {"FiraMono-regular.ttf", 26, "SALIR AL MENÚ", Color{220, 220, 220}, 318}};
    cada_frame = [&](int) {
        for (const Texto& t : textos) {
            const Rotulo r = rotulo_de(t.fuente, t.tam, t.texto, t.color);
            ASSERT_GT(r.tinta.w, 0) << t.texto;
            EXPECT_EQ(caja_de_color(G.screen, {0, t.y - 4, 880, r.h + 8}, t.color), mover(r.tinta, 440 - r.w / 2, t.y))
                << t.texto;
        }
        encolar({evento_tecla(SDLK_RETURN)});
    };
    EXPECT_EQ(pausa(), RESULTADO_CONTINUAR);
}

// The controller path end to end: a controller counted as device 0 that nobody
// has opened for the game; the menu opens it and reads its hat and buttons from
// the events it sends. (What each event does is the table's above.)
TEST_F(Pausa, AbreElMandoYLeeSuHatYSusBotones) {
    MandoVirtual mando;
    ASSERT_EQ(SDL_NumJoysticks(), 1);
    guion[1] = [&] { SDL_JoystickSetVirtualHat(mando.get(), 0, SDL_HAT_UP); };
    guion[2] = [&] {
        SDL_JoystickSetVirtualHat(mando.get(), 0, SDL_HAT_CENTERED);
        mando.boton(7, true);
    };
    EXPECT_EQ(pausa(), RESULTADO_MENU);
    EXPECT_EQ(frames(), 2);
}

// ---- level summary ------------------------------------------------------------

using Resumen = PantallaPorFotogramas;

TEST_F(Resumen, SoloUnaTeclaOUnBotonLoTerminan) {
    struct Caso {
        const char* nombre;
        SDL_Event final;
    };
    for (const Caso& c : {Caso{"tecla", evento_tecla(SDLK_ESCAPE)}, Caso{"boton", evento_boton(5)},
                          Caso{"flecha", evento_tecla(SDLK_LEFT)}}) {
        SCOPED_TRACE(c.nombre);
        de_nuevo();
        // Releases, an arrow still held from play, a hat and a stick move nothing.
        guion[2] = [] {
            encolar({evento_soltar(SDLK_LEFT), evento_tecla(SDLK_RIGHT, 1), evento_boton(1, false),
                     evento_hat(SDL_HAT_UP), evento_eje(0, 0.9)});
        };
        guion[5] = [&] { encolar({c.final}); };
        pantalla_resumen(1, 0, 0, 0, 0);
        EXPECT_EQ(frames(), 5);
        EXPECT_EQ(eventos_pendientes(), 0);
    }
}

TEST_F(Resumen, FilasEnOrdenConSusValores) {
    // 880 × 576: panel 616 × 316 at (132, 103), title top 43, rows at 143, 208,
    // 273 and 338 between x 172 and 708, separators at 188, 253, 318 and 383,
    // prompt top 449.
    const Color panel = bajo_capa(NEGRO, Color{20, 20, 20, 180});
    const auto fondo = [&](int x, int y) {
        return x >= 132 && x < 132 + 616 && y >= 103 && y < 103 + 316 ? panel : Color{0, 0, 0, 255};
    };
    bool visto = false;
    cada_frame = [&](int f) {
        if (f < 33) return;  // the fade is over from the 33rd frame
        visto = true;
        const char* FIRA = "FiraMono-regular.ttf";
        const char* SHARE = "ShareTechMono-regular.ttf";
        const int nivel_w = ancho_de_texto(FIRA, 42, "NIVEL "), numero_w = ancho_de_texto(SHARE, 42, "000007");
        const int tx = 440 - (nivel_w + numero_w + ancho_de_texto(FIRA, 42, " COMPLETADO")) / 2;
        EXPECT_TRUE(texto_en(G.screen, tx, 43, FIRA, 42, "NIVEL ", AMARILLO, fondo));
        EXPECT_TRUE(texto_en(G.screen, tx + nivel_w, 43, SHARE, 42, "000007", AMARILLO, fondo));
        EXPECT_TRUE(texto_en(G.screen, tx + nivel_w + numero_w, 43, FIRA, 42, " COMPLETADO", AMARILLO, fondo));
        const struct { const char* label; std::string valor; int y; } filas[] = {
            {"TIEMPO NIVEL", "01:01", 143},
            {"TIEMPO TOTAL", "100:00", 208},
            {"OBJETOS COMIDOS", "42", 273},
            {"PUNTOS TOTALES", "1000000", 338},
        };
        for (const auto& fila : filas) {
            EXPECT_TRUE(texto_en(G.screen, 172, fila.y, FIRA, 24, fila.label, Color{200, 200, 200}, fondo));
            EXPECT_TRUE(texto_en(G.screen, 708 - ancho_de_texto(SHARE, 28, fila.valor), fila.y, SHARE, 28, fila.valor,
                                 Color{255, 255, 255}, fondo));
        }
        for (int y : {188, 253, 318, 383}) {
            for (int x : {174, 440, 706}) EXPECT_EQ(en(x, y), (Color{80, 80, 80, 255})) << x << "," << y;
            EXPECT_EQ(en(168, y), panel) << y;
            EXPECT_EQ(en(712, y), panel) << y;
        }
        const int ancho_aviso = ancho_de_texto(FIRA, 20, "PULSA PARA CONTINUAR");
        EXPECT_TRUE(texto_en(G.screen, 440 - ancho_aviso / 2, 449, FIRA, 20, "PULSA PARA CONTINUAR",
                             Color{180, 180, 180}, fondo));
        encolar({evento_tecla(SDLK_SPACE)});
    };
    pantalla_resumen(7, 61999, 6000000, 42, 1000000);
    EXPECT_TRUE(visto);
    EXPECT_EQ(frames(), 33);
}

// A black layer over the whole picture starts opaque and loses 8 of alpha a frame:
// 255 on the first frame, 247 on the second, 135 on the 16th, 7 on the 32nd, gone
// from the 33rd. Watched on the title's brightest pixel, solid yellow underneath.
TEST_F(Resumen, FundidoDe32Fotogramas) {
    std::map<int, Color> visto;
    cada_frame = [&](int f) {
        visto[f] = mas_brillante(G.screen, {0, 43, 880, 50});
        if (f == 36) encolar({evento_tecla(SDLK_a)});
    };
    pantalla_resumen(1, 0, 0, 0, 0);
    ASSERT_EQ(frames(), 36);
    struct Fila { int frame, alfa; };
    for (const Fila& f : {Fila{1, 255}, Fila{2, 247}, Fila{16, 135}, Fila{32, 7}, Fila{33, 0}, Fila{36, 0}})
        EXPECT_EQ(visto[f.frame], bajo_velo(AMARILLO, NEGRO, f.alfa)) << "frame " << f.frame;
    EXPECT_EQ(visto[1], (Color{0, 0, 0, 255}));
    EXPECT_EQ(visto[33], (Color{255, 255, 0, 255}));
}

// ---- game-over banner -----------------------------------------------------------

class GameOver : public PantallaPorFotogramas {
protected:
    RelojFalso reloj{5000};
};

TEST_F(GameOver, SinEntradaDuraDosSegundosYMedio) {
    cada_frame = [this](int) { reloj.avanzar(100); };
    EXPECT_EQ(pantalla_game_over(), RESULTADO_MENU);
    EXPECT_EQ(frames(), 25);  // passes at 0 … 2400 ms draw; the one at 2500 returns
    EXPECT_EQ(reloj.ahora(), 7500);
}

// Every pass lays black at alpha 180 over whatever the display holds, keeping
// 75/255 of it: (200, 120, 255) turns to about (58.8, 35.3, 75), then (17.3, 10.4,
// 22.1) (the blender cuts down, up to a step a pass), and is black within six
// passes. The red text stays centred on top.
TEST_F(GameOver, CadaPasadaOscureceLoQueHayYElTextoRojoQuedaEncima) {
    const Color inicial{200, 120, 255};
    rellenar(G.screen, inicial);
    std::vector<Color> visto;
    cada_frame = [&](int n) {
        visto.push_back(en(5, 5));
        // The veil covers the whole display, to its corners.
        for (auto [x, y] : {std::pair{0, 0}, {879, 0}, {0, 575}, {879, 575}})
            EXPECT_EQ(en(x, y), visto.back()) << "(" << x << ", " << y << ") at pass " << n;
        reloj.avanzar(100);
    };
    EXPECT_EQ(pantalla_game_over(), RESULTADO_MENU);
    ASSERT_EQ(visto.size(), 25u);
    const Color una = bajo_capa(inicial, Color{0, 0, 0, 180});
    EXPECT_EQ(visto[0], una);
    EXPECT_EQ(visto[1], bajo_capa(una, Color{0, 0, 0, 180}));
    EXPECT_NEAR(visto[0].r, 58.8, 1);
    EXPECT_NEAR(visto[0].g, 35.3, 1);
    EXPECT_NEAR(visto[0].b, 75, 1);
    EXPECT_NEAR(visto[1].r, 17.3, 2);
    EXPECT_NEAR(visto[1].b, 22.1, 2);
    for (size_t i = 6; i < visto.size(); ++i) EXPECT_EQ(visto[i], (Color{0, 0, 0, 255})) << "pass " << i + 1;
    // The red text centred on the display over the darkened rest.
    const Rotulo go = rotulo_de("FiraMono-regular.ttf", 72, "GAME OVER", ROJO);
    EXPECT_TRUE(texto_en(G.screen, 440 - go.w / 2, 288 - go.h / 2, "FiraMono-regular.ttf", 72, "GAME OVER", ROJO,
                         [&](int, int) { return visto.back(); }));
}

TEST_F(GameOver, TerminaAntesConTeclaBotonOHat) {
    struct Caso {
        const char* nombre;
        SDL_Event entrada;
    };
    for (const Caso& c : {Caso{"tecla", evento_tecla(SDLK_F11)}, Caso{"boton", evento_boton(12)},
                          Caso{"hat_al_centro", evento_hat(SDL_HAT_CENTERED)}}) {
        SCOPED_TRACE(c.nombre);
        de_nuevo();
        cada_frame = [this](int) { reloj.avanzar(10); };
        // A stick, a release, a button let go and a key repeat end nothing.
        guion[1] = [] {
            encolar({evento_eje(0, 1.0), evento_soltar(SDLK_a), evento_boton(2, false), evento_tecla(SDLK_UP, 1)});
        };
        guion[3] = [&] { encolar({c.entrada}); };
        EXPECT_EQ(pantalla_game_over(), RESULTADO_MENU);
        EXPECT_EQ(frames(), 3);
    }
}

// ---- initials entry -------------------------------------------------------------

using Iniciales = PantallaPorFotogramas;

struct CasoIniciales {
    const char* nombre;
    std::vector<SDL_Event> entrada;  // queued after the first frame
    const char* esperado;
};
void PrintTo(const CasoIniciales& c, std::ostream* os) { *os << c.nombre; }

class InicialesPorEntrada : public Iniciales, public ::testing::WithParamInterface<CasoIniciales> {};

TEST_P(InicialesPorEntrada, DevuelveLasLetras) {
    guion[1] = [this] { encolar(GetParam().entrada); };
    EXPECT_EQ(pedir_iniciales(true), GetParam().esperado);
}

std::vector<SDL_Event> veces(int n, SDL_Event e) { return std::vector<SDL_Event>(static_cast<size_t>(n), e); }

std::vector<SDL_Event> seguidos(std::initializer_list<std::vector<SDL_Event>> partes) {
    std::vector<SDL_Event> todo;
    for (const auto& p : partes) todo.insert(todo.end(), p.begin(), p.end());
    return todo;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, InicialesPorEntrada,
    ::testing::Values(
        CasoIniciales{"confirmar_en_seguida", {evento_tecla(SDLK_RETURN)}, "AAA"},
        CasoIniciales{"once_arriba_dan_L", seguidos({veces(11, evento_tecla(SDLK_UP)), {evento_tecla(SDLK_SPACE)}}),
                      "LAA"},
        CasoIniciales{"abajo_desde_A_da_Z", {evento_tecla(SDLK_DOWN), evento_tecla(SDLK_RETURN)}, "ZAA"},
        CasoIniciales{
            "arriba_desde_Z_da_A",
            {evento_tecla(SDLK_DOWN), evento_tecla(SDLK_UP), evento_tecla(SDLK_UP), evento_tecla(SDLK_RETURN)},
            "BAA"},
        CasoIniciales{"izquierda_en_la_primera_va_a_la_tercera",
                      {evento_tecla(SDLK_LEFT), evento_tecla(SDLK_UP), evento_tecla(SDLK_RETURN)},
                      "AAB"},
        CasoIniciales{
            "derecha_en_la_tercera_va_a_la_primera",
            seguidos({veces(3, evento_tecla(SDLK_RIGHT)), {evento_tecla(SDLK_UP), evento_tecla(SDLK_RETURN)}}), "BAA"},
        CasoIniciales{"tres_letras",
                      seguidos({veces(2, evento_tecla(SDLK_UP)),  // C
                                {evento_tecla(SDLK_RIGHT)},
                                veces(3, evento_tecla(SDLK_DOWN)),  // X
                                {evento_tecla(SDLK_RIGHT)},
                                veces(25, evento_tecla(SDLK_UP)),  // Z
                                {evento_tecla(SDLK_SPACE)}}),
                      "CXZ"},
        CasoIniciales{
            "otras_teclas_y_repeticiones_no_hacen_nada",
            {evento_tecla(SDLK_ESCAPE), evento_tecla(SDLK_KP_ENTER), evento_tecla(SDLK_F11), evento_tecla(SDLK_m),
             evento_tecla(SDLK_a), evento_tecla(SDLK_w), evento_tecla(SDLK_UP, 1), evento_tecla(SDLK_RIGHT, 1),
             evento_tecla(SDLK_RETURN, 1), evento_tecla(SDLK_UP), evento_tecla(SDLK_RETURN)},
            "BAA"},
        CasoIniciales{"botones_11_a_14",
                      {evento_boton(11),                    // B
                       evento_boton(14),                    // cursor 1
                       evento_boton(12),                    // Z
                       evento_boton(13), evento_boton(13),  // cursor 2
                       evento_boton(11), evento_boton(11),  // C
                       evento_boton(0)},
                      "BZC"},
        CasoIniciales{"boton_10_confirma", {evento_boton(11), evento_boton(10), evento_boton(11)}, "BAA"},
        CasoIniciales{"boton_15_confirma", {evento_boton(12), evento_boton(15)}, "ZAA"},
        CasoIniciales{
            "soltar_botones_nada", {evento_boton(0, false), evento_boton(11, false), evento_tecla(SDLK_RETURN)}, "AAA"},
        CasoIniciales{
            "hat_diagonal_mueve_y_luego_sube", {evento_hat(SDL_HAT_RIGHTUP), evento_tecla(SDLK_RETURN)}, "ABA"},
        CasoIniciales{"hat_abajo_izquierda", {evento_hat(SDL_HAT_LEFTDOWN), evento_tecla(SDLK_RETURN)}, "AAZ"},
        CasoIniciales{"hat_centro_nada", {evento_hat(SDL_HAT_CENTERED), evento_tecla(SDLK_RETURN)}, "AAA"},
        CasoIniciales{"ejes_mas_alla_del_umbral",
                      {evento_eje(1, -0.6), evento_eje(1, -0.9), evento_eje(0, 0.6), evento_eje(1, 0.7),
                       evento_tecla(SDLK_RETURN)},
                      "CZA"},
        // The cursor has not moved: Up changes the first letter.
        CasoIniciales{"ejes_justo_en_el_umbral_y_otros_ejes",
                      {evento_eje(0, 0.5), evento_eje(0, -0.5), evento_eje(1, 0.5), evento_eje(1, -0.5),
                       evento_eje(2, 1.0), evento_eje(3, -1.0), evento_tecla(SDLK_UP), evento_tecla(SDLK_RETURN)},
                      "BAA"},
        // What was shown when the player confirmed is what is stored.
        CasoIniciales{"tras_confirmar_el_resto_del_lote_no_cambia_nada",
                      {evento_tecla(SDLK_UP), evento_tecla(SDLK_RETURN), evento_tecla(SDLK_UP),
                       evento_tecla(SDLK_RIGHT), evento_boton(11), evento_hat(SDL_HAT_UP)},
                      "BAA"}),
    [](const auto& p) { return std::string(p.param.nombre); });

TEST_F(Iniciales, LoPendienteAlEntrarSeDescarta) {
    encolar({evento_tecla(SDLK_UP), evento_tecla(SDLK_RETURN)});
    guion[1] = [] { encolar({evento_tecla(SDLK_DOWN), evento_tecla(SDLK_RETURN)}); };
    EXPECT_EQ(pedir_iniciales(true), "ZAA");
    EXPECT_EQ(frames(), 1);
}

TEST_F(Iniciales, SigueHastaQueSeConfirma) {
    guion[1] = [] { encolar({evento_tecla(SDLK_UP)}); };
    guion[2] = [] { encolar({evento_tecla(SDLK_RIGHT)}); };
    guion[3] = [] { encolar({evento_tecla(SDLK_UP)}); };
    guion[6] = [] { encolar({evento_tecla(SDLK_RETURN)}); };
    EXPECT_EQ(pedir_iniciales(false), "BBA");
    EXPECT_EQ(frames(), 6);
}

// Letters at display x 350, 410 and 470, top 363, drawn over black: the brightest
// pixel of each is its colour, yellow under the cursor and (200, 200, 200) for the
// others, frame by frame as the arrows move the cursor round both ways.
TEST_F(Iniciales, ResaltaLaLetraDelCursor) {
    rellenar(G.screen, NEGRO);
    const Color gris{200, 200, 200};
    const SDL_Keycode teclas[] = {SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT, SDLK_LEFT, SDLK_RETURN};
    std::vector<std::vector<Color>> visto;
    cada_frame = [&](int n) {
        std::vector<Color> fila;
        for (int i = 0; i < 3; ++i) fila.push_back(mas_brillante(G.screen, {350 + 60 * i, 363, 50, 60}));
        visto.push_back(fila);
        encolar({evento_tecla(teclas[n - 1])});
    };
    EXPECT_EQ(pedir_iniciales(true), "AAA");
    const Color Y = AMARILLO, g = gris;
    EXPECT_EQ(visto, (std::vector<std::vector<Color>>{{Y, g, g}, {g, Y, g}, {g, g, Y}, {Y, g, g}, {g, g, Y}}));
}

// The header of a record: at 8 % of the display's height (cut toward zero), or,
// where it would reach into the panel, just high enough to end 10 px above it.
TEST(CabeceraDeIniciales, SubeSoloSiSeSolapa) {
    struct Caso { int sh, alto, vy, y; };
    // 8 % of 576 is 46.08: an 85-px header from 46 would end at 131, inside a
    // panel from 113, so it ends at 103 instead; 67 px end at 113, just clear.
    for (const Caso& c : {Caso{576, 85, 113, 18}, Caso{576, 67, 113, 46}, Caso{576, 68, 113, 35},
                          Caso{768, 85, 209, 61}, Caso{1080, 85, 365, 86}}) {
        EXPECT_EQ(y_cabecera_iniciales(c.sh, c.alto, c.vy), c.y) << c.sh << " " << c.alto;
    }
}

// The screen on each display size, one frame over black. The panel, 500 × 350
// with a 4-px yellow outline and corners of radius 20, centred: at (190, 113) on
// 880 × 576. On it, 20 px from its top, the outlined "GLOTOVOR" centred; the prompt
// centred at 170; the letters' left edges at 160, 220 and 280, top 250, the first
// (the cursor's) yellow. Above it the red "GAME OVER" of a record, centred: at
// 61 = 8 % of 768 and 86 = 8 % of 1080; on the 576-px display it would overlap
// the panel, so it ends 10 px above it.
struct CasoPanelIniciales {
    int w, h;
    bool es_record;
    int vx, vy;
    int y_cabecera;  // -1: ends 10 px above the panel
};
void PrintTo(const CasoPanelIniciales& c, std::ostream* os) {
    *os << c.w << "x" << c.h << (c.es_record ? " record" : "");
}

class PanelDeIniciales : public Iniciales, public ::testing::WithParamInterface<CasoPanelIniciales> {};

TEST_P(PanelDeIniciales, CadaParteEnSuSitio) {
    const CasoPanelIniciales& c = GetParam();
    preparar_pantalla_de_prueba(c.w, c.h);
    rellenar(G.screen, NEGRO);
    guion[1] = [] { encolar({evento_tecla(SDLK_RETURN)}); };
    ASSERT_EQ(pedir_iniciales(c.es_record), "AAA");
    ASSERT_EQ(frames(), 1);
    const int vx = c.vx, vy = c.vy;

    // The outline, the cut corners and the fill.
    const Color relleno = bajo_capa(NEGRO, Color{30, 30, 40, 230});
    struct Sonda { int x, y; Color c; };
    for (const Sonda& s :
         {Sonda{vx + 250, vy, AMARILLO}, Sonda{vx + 250, vy + 3, AMARILLO}, Sonda{vx + 250, vy + 4, relleno},
          Sonda{vx, vy + 175, AMARILLO}, Sonda{vx + 3, vy + 175, AMARILLO}, Sonda{vx + 4, vy + 175, relleno},
          Sonda{vx + 499, vy + 175, AMARILLO}, Sonda{vx + 496, vy + 175, AMARILLO}, Sonda{vx + 495, vy + 175, relleno},
          Sonda{vx + 250, vy + 349, AMARILLO}, Sonda{vx + 15, vy + 340, relleno}, Sonda{vx, vy, NEGRO},
          Sonda{vx + 499, vy + 349, NEGRO}, Sonda{vx - 1, vy + 175, NEGRO}, Sonda{vx + 500, vy + 175, NEGRO},
          Sonda{vx + 250, vy + 350, NEGRO}})
        EXPECT_EQ(en(s.x, s.y), s.c) << "(" << s.x - vx << ", " << s.y - vy << ") from the panel's corner";

    // "GLOTOVOR", outlined, 20 px from the panel's top.
    Fuente nunito = abrir_fuente("Nunito-Black.ttf", 60);
    Superficie titulo = texto_con_borde("GLOTOVOR", nunito.get(), AMARILLO, NEGRO);
    const Rotulo t = rotulo(titulo.get(), AMARILLO);
    EXPECT_EQ(caja_de_color(G.screen, {vx + 20, vy + 4, 460, 150}, AMARILLO),
              mover(t.tinta, vx + 250 - t.w / 2, vy + 20));
    // The prompt, its top 170 px down.
    const Rotulo aviso = rotulo_de("FiraMono-regular.ttf", 24, "INTRODUCE TUS INICIALES", AMARILLO);
    EXPECT_EQ(caja_de_color(G.screen, {vx + 20, vy + 160, 460, 80}, AMARILLO),
              mover(aviso.tinta, vx + 250 - aviso.w / 2, vy + 170));
    // The letters: the first yellow, the other two grey, 60 px apart.
    const Rotulo a = rotulo_de("FiraMono-regular.ttf", 50, "A", AMARILLO);
    EXPECT_EQ(caja_de_color(G.screen, {vx + 20, vy + 240, 460, 100}, AMARILLO), mover(a.tinta, vx + 160, vy + 250));
    const SDL_Rect grises = caja_de_color(G.screen, {vx + 20, vy + 240, 460, 100}, Color{200, 200, 200});
    EXPECT_EQ(grises, (SDL_Rect{vx + 220 + a.tinta.x, vy + 250 + a.tinta.y, 60 + a.tinta.w, a.tinta.h}));

    // The header, red, only for a record.
    const SDL_Rect rojo = caja_de_color(G.screen, {0, 0, c.w, c.h}, ROJO);
    if (!c.es_record) {
        EXPECT_EQ(rojo.w, 0);
        return;
    }
    const Rotulo go = rotulo_de("FiraMono-regular.ttf", 72, "GAME OVER", ROJO);
    const int y = c.y_cabecera >= 0 ? c.y_cabecera : vy - 10 - go.h;
    EXPECT_EQ(rojo, mover(go.tinta, c.w / 2 - go.w / 2, y));
    EXPECT_LE(y + go.h, vy - 10) << "clear of the panel";
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PanelDeIniciales,
                         ::testing::Values(CasoPanelIniciales{880, 576, true, 190, 113, -1},
                                           CasoPanelIniciales{880, 576, false, 190, 113, -1},
                                           CasoPanelIniciales{1024, 768, true, 262, 209, 61},
                                           CasoPanelIniciales{1366, 768, true, 433, 209, 61},
                                           CasoPanelIniciales{1920, 1080, true, 710, 365, 86}),
                         [](const ::testing::TestParamInfo<CasoPanelIniciales>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h) +
                                    (i.param.es_record ? "_record" : "");
                         });

// ---- the batch of events read after a frame ---------------------------------------

// A batch is everything waiting, however much (the queue is read 64 at a time): the
// events come back in the order they were queued, and none is left behind.
TEST(LoteDeEventos, TomaTodoLoQueEsperaEnOrden) {
    for (int cuantos : {1, 63, 64, 65, 128, 150}) {
        descartar_eventos();
        for (int i = 0; i < cuantos; ++i) {
            SDL_Event e{};
            e.type = SDL_USEREVENT;
            e.user.code = i;
            ASSERT_EQ(SDL_PushEvent(&e), 1);
        }
        const std::vector<SDL_Event> lote = tomar_eventos();
        ASSERT_EQ(lote.size(), static_cast<size_t>(cuantos));
        for (int i = 0; i < cuantos; ++i) EXPECT_EQ(lote[static_cast<size_t>(i)].user.code, i) << cuantos;
        EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 0) << cuantos;
    }
}

// ---- input already waiting when a screen opens -------------------------------------

// Whatever waits in the queue when the pause menu, the level summary or the
// game-over banner opens is read as that screen's own input: the menu acts on it
// before drawing anything; the summary and the banner show their first frame (the
// summary's is black, under its fade) and end on it. (The initials drop it: their
// own rule, with their tests above.)
struct CasoYaEnCola {
    const char* nombre;
    std::vector<SDL_Event> lote;  // queued before the screen opens
    void (*abrir)();              // runs the screen and checks what it returns
    int frames;
    bool negro;  // the last frame shown is black all over
};
void PrintTo(const CasoYaEnCola& c, std::ostream* os) { *os << c.nombre; }

class EntradaYaEnCola : public PantallaPorFotogramas, public ::testing::WithParamInterface<CasoYaEnCola> {
protected:
    RelojFalso reloj{5000};
};

TEST_P(EntradaYaEnCola, LaPantallaLaLeeComoSuya) {
    const CasoYaEnCola& c = GetParam();
    encolar(c.lote);
    c.abrir();
    EXPECT_EQ(frames(), c.frames);
    if (c.negro) {
        EXPECT_TRUE(todo_negro());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pantallas, EntradaYaEnCola,
    ::testing::Values(
        CasoYaEnCola{"pausa_elige_salir_sin_dibujar",
                     {evento_tecla(SDLK_DOWN), evento_tecla(SDLK_RETURN)},
                     [] { EXPECT_EQ(pausa(), RESULTADO_MENU); },
                     0, false},
        CasoYaEnCola{"resumen_tras_un_frame_negro",
                     {evento_tecla(SDLK_a)},
                     [] { pantalla_resumen(3, 61000, 125000, 42, 123456); },
                     1, true},
        CasoYaEnCola{"game_over_tras_el_primer_frame",
                     {evento_tecla(SDLK_RETURN)},
                     [] { EXPECT_EQ(pantalla_game_over(), RESULTADO_MENU); },
                     1, false}),
    [](const ::testing::TestParamInfo<CasoYaEnCola>& i) { return std::string(i.param.nombre); });

// ---- a window close ends the game -------------------------------------------------

// On every interactive screen a window close ends the game, wherever it stands in
// the batch of events read after a frame: alone, after the input that closes the
// screen (and whatever followed it), or before it. No frame is shown after it.
struct CasoCierre {
    const char* nombre;
    void (*pantalla)();
    std::vector<SDL_Event> lote;  // queued while the first frame is shown
};
void PrintTo(const CasoCierre& c, std::ostream* os) { *os << c.nombre; }

class CierreDeLaVentana : public PantallaPorFotogramas, public ::testing::WithParamInterface<CasoCierre> {
protected:
    void SetUp() override {
        PantallaPorFotogramas::SetUp();
        G.TILE_SUELO_SURFACE = generar_tile_suelo();  // for the title screen
    }
    RelojFalso reloj{5000};
};

TEST_P(CierreDeLaVentana, TerminaElJuegoSinOtroFotograma) {
    guion[1] = [this] { encolar(GetParam().lote); };
    EXPECT_THROW(GetParam().pantalla(), SalidaDelJuego);
    EXPECT_EQ(frames(), 1);
}

void con_pausa() { pausa(); }
void con_resumen() { pantalla_resumen(1, 0, 0, 0, 0); }
void con_game_over() { pantalla_game_over(); }
void con_iniciales() { pedir_iniciales(true); }
void con_titulo() { pantalla_titulo(); }

INSTANTIATE_TEST_SUITE_P(
    Pantallas, CierreDeLaVentana,
    ::testing::Values(
        CasoCierre{"pausa_solo", con_pausa, {evento_cierre()}},
        CasoCierre{"pausa_tras_confirmar", con_pausa, {evento_tecla(SDLK_RETURN), evento_cierre()}},
        CasoCierre{"pausa_tras_boton_y_mas", con_pausa, {evento_boton(9), evento_tecla(SDLK_UP), evento_cierre()}},
        CasoCierre{"pausa_antes_de_confirmar", con_pausa, {evento_cierre(), evento_tecla(SDLK_RETURN)}},
        CasoCierre{"resumen_solo", con_resumen, {evento_cierre()}},
        CasoCierre{"resumen_tras_la_tecla", con_resumen, {evento_tecla(SDLK_a), evento_cierre()}},
        CasoCierre{"resumen_antes_de_la_tecla", con_resumen, {evento_cierre(), evento_tecla(SDLK_a)}},
        CasoCierre{"game_over_solo", con_game_over, {evento_cierre()}},
        CasoCierre{"game_over_tras_la_tecla", con_game_over, {evento_tecla(SDLK_a), evento_cierre()}},
        CasoCierre{
            "game_over_tras_hat_y_mas", con_game_over, {evento_hat(SDL_HAT_UP), evento_tecla(SDLK_a), evento_cierre()}},
        CasoCierre{"game_over_antes_de_la_tecla", con_game_over, {evento_cierre(), evento_tecla(SDLK_a)}},
        CasoCierre{"iniciales_solo", con_iniciales, {evento_cierre()}},
        CasoCierre{"iniciales_tras_confirmar_y_mas",
                   con_iniciales,
                   {evento_tecla(SDLK_RETURN), evento_tecla(SDLK_UP), evento_cierre()}},
        CasoCierre{"iniciales_antes_de_confirmar", con_iniciales, {evento_cierre(), evento_tecla(SDLK_RETURN)}},
        CasoCierre{"titulo_solo", con_titulo, {evento_cierre()}},
        CasoCierre{"titulo_tras_elegir", con_titulo, {evento_tecla(SDLK_RETURN), evento_cierre()}},
        CasoCierre{"titulo_antes_de_elegir", con_titulo, {evento_cierre(), evento_tecla(SDLK_RETURN)}}),
    [](const ::testing::TestParamInfo<CasoCierre>& i) { return std::string(i.param.nombre); });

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

class Splash : public PantallaPorFotogramas {
protected:
    RelojFalso reloj{20000};
};

// Left to the frame clock, the splash shows 60 frames a second from its start to
// 1900 ms, reads no input and leaves the display black for the title.
TEST_F(Splash, DuraHastaLos1900msAlRitmoDelReloj) {
    encolar({evento_tecla(SDLK_RETURN)});
    std::vector<int64_t> momentos;
    cada_frame = [&](int) { momentos.push_back(reloj.ahora() - 20000); };
    splash_screen();
    ASSERT_FALSE(momentos.empty());
    EXPECT_EQ(momentos.front(), 0);
    for (size_t i = 2; i < momentos.size(); ++i) {
        const int64_t d = momentos[i] - momentos[i - 1];
        EXPECT_TRUE(d == 16 || d == 17) << "frame " << i + 1 << " came " << d << " ms after the one before";
    }
    EXPECT_LT(momentos.back(), 1900);         // the last frame shown is below alpha 255
    EXPECT_GE(reloj.ahora() - 20000, 1900);  // it ran its whole length
    EXPECT_LT(reloj.ahora() - 20000, 1900 + 17);
    EXPECT_TRUE(todo_negro());
    EXPECT_EQ(eventos_pendientes(), 1);  // the key waits for the title screen
}

// The splash at chosen moments: the fake clock is moved on between frames by hand,
// 17 ms or more each time, so the frame clock never waits. On the 880 × 576
// display the 300-px logo stands at (290, 98), 40 px above the centre, and
// "PRESENTA" from y 428, 10 px over the logo's bottom edge, both centred.
TEST_F(Splash, CadaParteEnSuMomento) {
    const std::vector<int64_t> momentos{0, 160, 177, 200, 1000, 1500, 1517, 1600, 1700, 1899};
    const Color azul{0, 80, 200};
    RegistroSonidos sonidos;
    std::vector<size_t> oidos;  // effects played by each frame
    std::map<int64_t, Superficie> fotos;
    cada_frame = [&](int n) {
        const int64_t ahora = reloj.ahora() - 20000;
        ASSERT_EQ(ahora, momentos[static_cast<size_t>(n - 1)]);
        oidos.push_back(sonidos.sonados().size());
        if (!sonidos.sonados().empty()) {
            EXPECT_EQ(sonidos.sonados()[0]->muestras().size(), 2u * 6615u) << "the blink";
        }
        fotos[ahora] = copia(G.screen);
        if (static_cast<size_t>(n) < momentos.size()) reloj.avanzar(momentos[static_cast<size_t>(n)] - ahora);
        else reloj.avanzar(1900 - ahora);
    };
    splash_screen();
    ASSERT_EQ(frames(), static_cast<int>(momentos.size())) << "at 1900 ms it ends without showing the black frame";
    EXPECT_TRUE(todo_negro());

    // The blink sounds once, at the first frame past a fifth of the sweep's 800 ms.
    EXPECT_EQ(oidos, (std::vector<size_t>{0, 0, 1, 1, 1, 1, 1, 1, 1, 1}));
    ASSERT_EQ(sonidos.toques().size(), 1u);
    EXPECT_EQ(sonidos.toques()[0].bucles, 0) << "the blink plays once and does not loop";

    const auto pixel = [&](int64_t ms, int x, int y) { return leer_pixel(fotos[ms].get(), x, y); };
    const auto primero_no_azul = [&](int64_t ms, int y) {
        for (int x = 0; x < 880; ++x)
            if (pixel(ms, x, y) != azul) return x;
        return -1;
    };
    // The band's first line runs from (offset − 200, 776) to (offset + 1080, −200):
    // 1280 px across for 976 down, 8 px thick, which is 13.2 px along a row. Row 50
    // lies 726 px above its lower end, so 952.1 px right of it. At 0 ms the offset
    // is −576 and the line's centre crosses row 50 at x 176.1; at 200 ms the offset
    // is −212 and it crosses at 540.1.
    EXPECT_NEAR(primero_no_azul(0, 50), 176.1 - 6.6, 1.5);
    EXPECT_NEAR(primero_no_azul(200, 50), 540.1 - 6.6, 1.5);
    // Its brightest pixel is white at alpha 180; each line 4 px to the right is 4
    // alpha fainter and covers the one before, so the red channel h px right of the
    // first line's centre reads the alpha of the last line over it, about
    // 180 − 4 × ⌊(h + 6.6) / 4⌋; the lines from the 46th on are clear.
    EXPECT_EQ(mas_brillante(fotos[200].get(), {0, 50, 880, 1}), bajo_capa(azul, Color{255, 255, 255, 180}));
    struct Franja { int h, alfa; };
    for (const Franja& f : {Franja{20, 156}, Franja{60, 116}, Franja{100, 76}, Franja{140, 36}})
        EXPECT_NEAR(pixel(200, 540 + f.h, 50).r, f.alfa, 4) << "h " << f.h;
    EXPECT_EQ(pixel(200, 540 + 200, 50), azul);

    // The still picture, band gone: the background, the logo, the text.
    for (int64_t ms : {1000, 1500}) {
        SCOPED_TRACE(::testing::Message() << ms << " ms");
        EXPECT_EQ(primero_no_azul(ms, 50), -1);
        EXPECT_EQ(pixel(ms, 5, 5), azul);
        SDL_Surface* foto = fotos[ms].get();
        // The logo: its picture is transparent round a ringed planet and the word
        // under it. Their extent in the build's logotipo.png, x 51 … 554 and y 53 …
        // 569 of its 600 px, halved, shows from (316, 124) to (566, 382).
        int x0 = 880, y0 = 420, x1 = -1, y1 = -1;
        for (int y = 0; y < 420; ++y)
            for (int x = 0; x < 880; ++x)
                if (leer_pixel(foto, x, y) != azul)
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        EXPECT_EQ((SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1}), (SDL_Rect{316, 124, 251, 259}));
        EXPECT_NE(pixel(ms, 440, 98 + 120), azul) << "the emblem's middle";
        const Rotulo presenta = rotulo_de("ShareTechMono-regular.ttf", 28, "PRESENTA", BLANCO);
        EXPECT_EQ(caja_de_color(foto, {0, 400, 880, 176}, BLANCO), mover(presenta.tinta, 440 - presenta.w / 2, 428));
    }

    // The fade: black over everything at alpha (ms − 1500) / 400 × 255, cut toward
    // zero: 10 at 1517, 63 at 1600, 127 at 1700, 254 at 1899.
    struct Fundido { int64_t ms; int alfa; };
    for (const Fundido& f : {Fundido{1517, 10}, Fundido{1600, 63}, Fundido{1700, 127}, Fundido{1899, 254}})
        EXPECT_EQ(pixel(f.ms, 5, 5), bajo_velo(azul, NEGRO, f.alfa)) << f.ms << " ms";
}

}  // namespace
