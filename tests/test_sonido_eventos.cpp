// Which generator fills each of the ten effect fields at start-up, and which
// event of play plays each of them, seen through the sound seam.
#include "actors/cuadricoptero.h"
#include "actors/monigote.h"
#include "audio/efectos.h"
#include "core/arranque.h"
#include "core/vidas.h"
#include "tests/entorno.h"
#include "tests/sonidos_prueba.h"
#include "world/hoyo.h"
#include "world/mundo.h"

#include <SDL_ttf.h>

#include <string>
#include <vector>

namespace {

class EventosDeSonido : public PruebaConEstado {
protected:
    void SetUp() override {
        PruebaConEstado::SetUp();
        preparar_pantalla_de_prueba();  // the capture's plus sign draws on it
        dar_sonidos_de_prueba();
        G.MAPW = G.MAPH = 40;
        G.MAPA = Mapa(40, 40);
        G.ENTIDADES.clear();
        centrar_hoyo();
        centrar_camara();
    }
    RelojFalso reloj;
    OidoDePrueba oido;
};

TEST(SonidosDeArranque, CadaCampoLoLlenaSuGeneradorEnSuOrden) {
    // Start-up draws the noise of its four noise recipes from the sound source in a
    // fixed order: the same seed and the same calls give the same samples back.
    // Start-up goes on into the splash; its first flip stops it there.
    struct Alto {};
    reiniciar_estado();
    azar_sonido().sembrar(2024);
    costuras().voltear = [] { throw Alto{}; };
    EXPECT_THROW(arranque(), Alto);
    costuras().voltear = nullptr;
    // Start-up took the media layer once more; hand those references back.
    Mix_CloseAudio();
    TTF_Quit();

    azar_sonido().sembrar(2024);
    const struct {
        const char* campo;
        const Sonido& sonido;
        Sonido esperado;
    } casos[] = {
        {"sonido_swosh", G.sonido_swosh, generar_swosh()},
        {"sonido_pulso", G.sonido_pulso, generar_swosh()},
        {"sonido_nemesis", G.sonido_nemesis, generar_sonido_nemesis()},
        {"sonido_comer_objeto", G.sonido_comer_objeto, generar_sonido_comer_objeto()},
        {"sonido_bonus", G.sonido_bonus, generar_sonido_bonus()},
        {"sonido_zumbido", G.sonido_zumbido, generar_sonido_zumbido()},
        {"sonido_ping", G.sonido_ping, generar_sonido_ping()},
        {"sonido_bonus_cuadri", G.sonido_bonus_cuadri, generar_sonido_bonus_cuadricoptero()},
        {"sonido_vida_extra", G.sonido_vida_extra, generar_sonido_vida_extra()},
        {"sonido_chispa", G.sonido_chispa, generar_sonido_chispa()},
    };
    for (const auto& c : casos) {
        EXPECT_FALSE(c.sonido.vacio()) << c.campo;
        EXPECT_EQ(c.sonido.muestras().size(), c.esperado.muestras().size()) << c.campo;
        EXPECT_TRUE(c.sonido.muestras() == c.esperado.muestras()) << c.campo;
    }
    reiniciar_estado();
}

TEST_F(EventosDeSonido, CadaObjetoTragadoSuenaUnaVez) {
    G.ENTIDADES.push_back(std::make_unique<Entidad>(1, 3, 3, 1, 1));
    marcar_entidad(*G.ENTIDADES.back());
    G.ENTIDADES.push_back(std::make_unique<Entidad>(2, 5, 3, 1, 1));
    marcar_entidad(*G.ENTIDADES.back());
    destruir_entidad(*G.ENTIDADES[0]);
    destruir_entidad(*G.ENTIDADES[1]);
    EXPECT_EQ(oido.orden(), (std::vector<const Sonido*>{&G.sonido_comer_objeto, &G.sonido_comer_objeto}));
    EXPECT_EQ(oido.toques()[0].bucles, 0);
}

TEST_F(EventosDeSonido, CapturasDelMonigoteYDelDron) {
    G.modo_juego = MODO_ARCADE;
    // The bomber right on the hole's centre: the bomber's bonus.
    G.monigote = std::make_unique<Monigote>(G.hpx, G.hpy, 1.5, 0, 1);
    absorber_por_radio();
    EXPECT_FALSE(G.monigote->vivo);
    EXPECT_EQ(oido.orden(), (std::vector<const Sonido*>{&G.sonido_bonus}));

    // The drone: it starts its buzz when made, and its capture plays the drone bonus.
    oido.olvidar();
    G.cuadricoptero = std::make_unique<Cuadricoptero>(G.hpx, G.hpy);
    G.cuadricoptero->x = G.hpx + 1;
    G.cuadricoptero->y = G.hpy;
    absorber_por_radio();
    EXPECT_FALSE(G.cuadricoptero->vivo);
    EXPECT_EQ(oido.orden(), (std::vector<const Sonido*>{&G.sonido_zumbido, &G.sonido_bonus_cuadri}));
    EXPECT_EQ(oido.toques()[0].bucles, -1);
    EXPECT_EQ(oido.toques()[1].bucles, 0);
}

TEST_F(EventosDeSonido, VidaExtraSuenaPorCadaVidaYSoloEnArcade) {
    G.modo_juego = MODO_SOLITARIO;
    G.score = 5000000;
    detectar_si_vida_extra();
    EXPECT_TRUE(oido.toques().empty());

    G.modo_juego = MODO_ARCADE;
    G.next_extra_life = 1000000;
    G.score = 999999;
    detectar_si_vida_extra();
    EXPECT_TRUE(oido.toques().empty());
    G.score = 1000000;
    detectar_si_vida_extra();
    EXPECT_EQ(oido.orden(), (std::vector<const Sonido*>{&G.sonido_vida_extra}));
    detectar_si_vida_extra();  // the next one is 1,000,000 points further on
    EXPECT_EQ(oido.veces(G.sonido_vida_extra), 1);
}

}  // namespace
