// The drone's buzz belongs to its drone: it plays on the drone's own channel and
// stops on every way a drone ends, so at most one buzz plays at any time and the
// buzz loops never take the channels the other effects need.
#include "actors/cuadricoptero.h"
#include "actors/nemesis.h"
#include "audio/efectos.h"
#include "core/partida.h"
#include "core/vidas.h"
#include "tests/entorno.h"
#include "tests/guion.h"
#include "tests/partida_comun.h"
#include "world/hoyo.h"
#include "world/mundo.h"
#include "world/niveles.h"

#include <cmath>
#include <functional>
#include <string>

namespace {

int canales_con_zumbido() {
    int n = 0;
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        n += Mix_Playing(c) && Mix_GetChunk(c) == G.sonido_zumbido.chunk();
    return n;
}

// Counts, into `durante`, the buzz channels busy at the first display flip while
// it lives.
Volteos zumbido_al_primer_volteo(int& durante) {
    return Volteos([&durante](int antes) {
        if (antes == 0) durante = canales_con_zumbido();
    });
}

// Play on the quiet level, in arcade, with the drone's three sounds.
class Zumbido : public Partida {
protected:
    void SetUp() override {
        Partida::SetUp();
        G.sonido_zumbido = generar_sonido_zumbido();
        G.sonido_ping = generar_sonido_ping();
        G.sonido_bonus_cuadri = generar_sonido_bonus_cuadricoptero();
        nivel_arcade();
    }

    void nivel_arcade() {
        nivel_tranquilo(MODO_ARCADE);
        G.nivel = 1;  // odd: the drone never loses its stability by chance
    }

    static Cuadricoptero& dron_nuevo() {
        reemplazar_actor(G.cuadricoptero, std::make_unique<Cuadricoptero>(G.hpx, G.hpy));
        return *G.cuadricoptero;
    }
};

TEST_F(Zumbido, CadaDronSuenaEnSuCanalAVolumen03) {
    RegistroSonidos registro;
    Cuadricoptero& d = dron_nuevo();
    EXPECT_EQ(d.zumbido, &G.sonido_zumbido);
    ASSERT_EQ(registro.toques().size(), 1u);
    EXPECT_EQ(registro.toques()[0].sonido, &G.sonido_zumbido);
    EXPECT_EQ(registro.toques()[0].bucles, -1) << "it loops for as long as the drone lives";
    EXPECT_TRUE(d.zumbido_bucle.sonando());
    EXPECT_EQ(canales_con_zumbido(), 1);
    EXPECT_EQ(Mix_VolumeChunk(G.sonido_zumbido.chunk(), -1), 38);
    // A copy of the record holds no loop: dropping it leaves the drone's buzz on.
    { Cuadricoptero copia = d; }
    EXPECT_EQ(canales_con_zumbido(), 1);
    // A second drone in the slot replaces the first, and its buzz with it.
    dron_nuevo();
    EXPECT_EQ(canales_con_zumbido(), 1);
}

// Every way a drone ends leaves no buzz channel busy. "Heard during" cases check
// the buzz at the first display flip of the blocking effect that follows the end.
TEST_F(Zumbido, CadaFinDelDronLoCalla) {
    struct Caso {
        std::string como;
        std::function<void()> terminar;
    };
    const Caso casos[] = {
        {"caught by the hole",
         [] {
             G.cuadricoptero->x = G.hpx;
             G.cuadricoptero->y = G.hpy;
             absorber_por_radio();
             EXPECT_FALSE(G.cuadricoptero->vivo);
         }},
        {"exploded",
         [] {
             // The third bomb on the drone's next position; the catastrophe that
             // follows leaves a life, and during its flashes the buzz is already off.
             Cuadricoptero& d = *G.cuadricoptero;
             d.bombas_comidas = 2;
             d.vel_angular = 0;
             objeto_suelto_en_px(ID_BOMBA_CUANTICA, G.hpx + std::cos(d.angulo) * d.radio,
                                 G.hpy + std::sin(d.angulo) * d.radio);
             int durante = -1;
             Volteos escucha = zumbido_al_primer_volteo(durante);
             d.update(G.hpx, G.hpy);
             EXPECT_FALSE(d.vivo);
             EXPECT_EQ(G.vidas, 2);
             EXPECT_EQ(durante, 0) << "the buzz stops with the blast";
         }},
        {"fallen into the hole",
         [] {
             Cuadricoptero& d = *G.cuadricoptero;
             d.x = G.hpx;
             d.y = G.hpy;
             d.fallo_estabilidad = 10;
             int durante = -1;
             Volteos escucha = zumbido_al_primer_volteo(durante);
             d.update(G.hpx, G.hpy);
             EXPECT_FALSE(d.vivo);
             EXPECT_EQ(durante, 0) << "the burst is heard without the buzz";
         }},
        {"replaced at a level build", [] { generar_mapa_para_nivel(3); }},
        {"new game", [] { reset_estado_global(); }},
        {"slot emptied", [] { reemplazar_actor(G.cuadricoptero); }},
        {"record dropped", [] { G.cuadricoptero.reset(); }},
        {"play left for the menu",
         [this] {
             teclado_.pulsar(SDL_SCANCODE_ESCAPE);
             guion_.tecla(SDLK_DOWN).tecla(SDLK_RETURN);  // SALIR AL MENÚ
             EXPECT_FALSE(jugar_fotograma());
             teclado_.soltar_todo();
         }},
        {"game over",
         [this] {
             G.vidas = 1;
             guion_.tecla(SDLK_SPACE);  // leaves the game-over banner
             EXPECT_EQ(perder_vida(), RESULTADO_MENU);
         }},
    };
    for (const Caso& c : casos) {
        nivel_arcade();
        G.vidas = 3;
        dron_nuevo();
        ASSERT_EQ(canales_con_zumbido(), 1) << c.como;
        c.terminar();
        EXPECT_EQ(canales_con_zumbido(), 0) << c.como;
        Mix_HaltChannel(-1);
        vaciar_eventos();
    }
}

TEST_F(Zumbido, ElBucleSoloCallaSuPropioCanal) {
    // Started twice, the loop holds one channel; after the stop of every channel
    // another effect may take that channel, and stopping the loop leaves it alone.
    BucleDeSonido bucle;
    bucle.empezar(G.sonido_zumbido);
    bucle.empezar(G.sonido_zumbido);
    EXPECT_EQ(canales_con_zumbido(), 1);
    Mix_HaltChannel(-1);
    EXPECT_FALSE(bucle.sonando());
    const int canal = G.sonido_ping.play();
    ASSERT_GE(canal, 0);
    bucle.detener();
    EXPECT_TRUE(Mix_Playing(canal)) << "the ping on the reused channel plays on";
}

TEST_F(Zumbido, TrasDiezNivelesConDronYSalidasElPingSuena) {
    for (int k = 1; k <= 10; ++k) {
        G.nivel = 2 * k;
        generar_mapa_para_nivel(G.nivel);  // an even arcade level: a new drone
        ASSERT_TRUE(G.cuadricoptero) << G.nivel;
        EXPECT_LE(canales_con_zumbido(), 1) << G.nivel;
        G.zoom_activo = false;
        G.zoom_factor = 1.0;
        teclado_.pulsar(SDL_SCANCODE_ESCAPE);
        guion_.tecla(SDLK_DOWN).tecla(SDLK_RETURN);  // SALIR AL MENÚ
        EXPECT_FALSE(jugar_fotograma());
        teclado_.soltar_todo();
        EXPECT_EQ(canales_con_zumbido(), 0) << G.nivel;
        reset_estado_global();
        G.modo_juego = MODO_ARCADE;
    }
    // A level built after another one without a quit between them.
    generar_mapa_para_nivel(2);
    generar_mapa_para_nivel(4);
    EXPECT_EQ(canales_con_zumbido(), 1);
    EXPECT_GE(G.sonido_ping.play(), 0) << "a free channel is left for the ping";
}

}  // namespace
