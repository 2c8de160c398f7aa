// The rival hole, the bomber and the floating text.
#include "actors/mensaje_flotante.h"
#include "actors/monigote.h"
#include "actors/nemesis.h"
#include "audio/efectos.h"
#include "platform/dibujo.h"
#include "tests/entorno.h"
#include "tests/guion.h"
#include "tests/sonidos_prueba.h"
#include "world/mundo.h"

#include <cmath>
#include <vector>

namespace {

// Bomb contacts run the burst on the display.
class PruebaNemesis : public PruebaConPantalla {
protected:
    void SetUp() override {
        PruebaConPantalla::SetUp();
        mapa_vacio(40, 40);
    }
    // A 1 × 1 object off the grid whose pixel centre is (cx, cy).
    static Entidad& objeto_centrado_en(double cx, double cy) {
        return objeto_suelto_en_px(1, cx - TILE_SIZE / 2.0, cy - TILE_SIZE / 2.0);
    }
    RelojFalso reloj;
};

// ---------------------------------------------------------------- rival hole

// The nearest live object by the real distance between centres; on a tie the
// earlier one in the list. The rival sits at (100, 300); the objects are given by
// their centre's offset from it.
TEST_F(PruebaNemesis, BuscaElMasCercanoPorLaDistanciaRealYEnEmpateElPrimero) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<double, double>> objetos;
        size_t elegido;
    };
    const Caso casos[] = {
        {"40 px below beats 72 px above", {{0, 40}, {0, -72}}, 0},
        {"(30, 40) is 50 px: not the sum of the axes", {{0, 51}, {51, 0}, {30, 40}}, 2},
        {"(40, 40) is 56.6 px: not the longer axis", {{40, 40}, {0, 45}}, 1},
        {"96 px along x beats 120 px along y", {{0, -120}, {-96, 0}}, 1},
        {"a tie keeps the earlier, left first", {{-48, 0}, {48, 0}}, 0},
        {"a tie keeps the earlier, right first", {{48, 0}, {-48, 0}}, 0},
    };
    for (const Caso& c : casos) {
        G.ENTIDADES.clear();
        for (auto [dx, dy] : c.objetos) objeto_centrado_en(100 + dx, 300 + dy);
        Nemesis n(100, 300, 20);
        EXPECT_EQ(n.buscar_objetivo(G.ENTIDADES), G.ENTIDADES[c.elegido].get()) << c.nombre;
    }
}

TEST_F(PruebaNemesis, NoEligeBombasNiMuertos) {
    poner_objeto(ID_BOMBA_CUANTICA, 2, 2);
    Entidad& muerto = poner_objeto(3, 3, 3);
    muerto.viva = false;
    Nemesis n(60, 60, 60);
    EXPECT_EQ(n.buscar_objetivo(G.ENTIDADES), nullptr);
    Entidad& lejos = poner_objeto(3, 30, 30, 2, 2);  // any size and distance will do
    EXPECT_EQ(n.buscar_objetivo(G.ENTIDADES), &lejos);
}

TEST_F(PruebaNemesis, ConservaSuObjetivoVivoAunqueOtroQuedeMasCerca) {
    Entidad& lejos = poner_objeto(1, 20, 0);   // centre (492, 12)
    Nemesis n(12, 12, 5);
    n.actualizar(G.ENTIDADES);
    ASSERT_EQ(n.objetivo, &lejos);
    Entidad& cerca = poner_objeto(1, 1, 0);    // appears right beside the rival
    n.actualizar(G.ENTIDADES);
    EXPECT_EQ(n.objetivo, &lejos);
    EXPECT_TRUE(cerca.viva);
    // Once the target is gone (swallowed by the player), the next call retargets.
    lejos.viva = false;
    n.actualizar(G.ENTIDADES);
    EXPECT_EQ(n.objetivo, &cerca);
}

// One step of `vel` (2) px toward the target's centre, or with nothing to chase
// toward the player's hole, even when that passes over it. A rival of radius 0.1
// eats nothing here.
TEST_F(PruebaNemesis, PasoDeVelPxAunqueElDestinoEsteMasCerca) {
    struct Caso {
        const char* nombre;
        bool objeto, bomba;     // a stone centred at (252, 252); a bomb far away
        double rx, ry;          // the rival
        double ex, ey;          // after its step
    };
    G.hpx = 400;
    G.hpy = 400;
    const Caso casos[] = {
        {"chasing from 500 px along (3, 4)", true, false, -48, -148, -46.8, -146.4},
        {"chasing, 0.5 px right of it", true, false, 252.5, 252, 250.5, 252},
        {"chasing, 0.5 px above it", true, false, 252, 251.5, 252, 253.5},
        {"roaming along (3, 4) toward the hole", false, false, 100, 0, 101.2, 1.6},
        {"roaming: bombs are not chased", false, true, 100, 400, 102, 400},
        {"roaming, 0.5 px below the hole's centre", false, false, 400, 400.5, 400, 398.5},
        {"roaming, on the hole's centre: no step", false, false, 400, 400, 400, 400},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        mapa_vacio(40, 40);
        if (c.objeto) poner_objeto(1, 10, 10);
        if (c.bomba) poner_objeto(ID_BOMBA_CUANTICA, 39, 39);
        Nemesis n(c.rx, c.ry, 0.1);
        n.actualizar(G.ENTIDADES);
        EXPECT_NEAR(n.x, c.ex, 1e-12);
        EXPECT_NEAR(n.y, c.ey, 1e-12);
        EXPECT_EQ(n.radio, 0.1);
        EXPECT_EQ(n.objetivo != nullptr, c.objeto);
    }
}

TEST_F(PruebaNemesis, ComeConLaDistanciaPreviaAlPasoYEstrictamente) {
    Entidad& obj = poner_objeto(1, 10, 10);  // centre (252, 252)
    // Exactly at `radio` before the step: not eaten, though the step closes in.
    Nemesis n(252 - 30, 252, 30);
    n.actualizar(G.ENTIDADES);
    EXPECT_TRUE(obj.viva);
    EXPECT_DOUBLE_EQ(n.x, 252 - 28);
    // Now 28 < 30: eaten in this call, its cell freed, the rival grows.
    n.actualizar(G.ENTIDADES);
    EXPECT_FALSE(obj.viva);
    EXPECT_EQ(G.MAPA.en(10, 10), nullptr);
    EXPECT_DOUBLE_EQ(n.radio, 30.5);
    EXPECT_EQ(n.objetivo, &obj);  // kept until the next call retargets
}

TEST_F(PruebaNemesis, SobreElCentroNoSeMueveYCome) {
    Entidad& obj = poner_objeto(1, 10, 10);
    Nemesis n(252, 252, 5);
    n.actualizar(G.ENTIDADES);
    EXPECT_DOUBLE_EQ(n.x, 252);
    EXPECT_DOUBLE_EQ(n.y, 252);
    EXPECT_FALSE(obj.viva);
}

TEST_F(PruebaNemesis, CrecimientoPorNivel) {
    const struct { int nivel; double crece; } casos[] = {
        {5, 0.5}, {30, 0.5}, {31, 1.0}, {35, 1.0}, {60, 1.0}, {61, 2.0}, {65, 2.0}};
    for (const auto& c : casos) {
        EXPECT_EQ(crecimiento_nemesis_por_objeto(c.nivel), c.crece) << c.nivel;
        mapa_vacio(40, 40);
        poner_objeto(1, 10, 10);
        G.nivel = c.nivel;
        Nemesis n(252, 252, 50);
        n.actualizar(G.ENTIDADES);
        EXPECT_DOUBLE_EQ(n.radio, 50 + c.crece) << c.nivel;
    }
}

TEST_F(PruebaNemesis, BombaAlAlcanceExactoSeTomaUnPeloMasLejosNo) {
    // Bomb centre (252, 252); the rival has nothing else to chase and drifts
    // toward the hole, straight away from the bomb along x.
    Entidad& bomba = poner_objeto(ID_BOMBA_CUANTICA, 10, 10);
    G.hpx = 5000;
    G.hpy = 252;
    Volteos volteos;
    {
        // After its 2-px step the rival lies 50 + 12 px from the bomb.
        Nemesis n(252 + 62 - 2, 252, 50);
        n.actualizar(G.ENTIDADES);
        EXPECT_FALSE(bomba.viva);
        EXPECT_EQ(G.MAPA.en(10, 10), nullptr);
        EXPECT_DOUBLE_EQ(n.radio, 40.0);
        EXPECT_FALSE(n.muriendo);  // 40 is not below 40
        EXPECT_EQ(volteos.n, 20);  // one burst
    }
    Entidad& otra = poner_objeto(ID_BOMBA_CUANTICA, 10, 10);
    Nemesis n(252 + 62 - 2 + 1e-9, 252, 50);
    n.actualizar(G.ENTIDADES);
    EXPECT_TRUE(otra.viva);
    EXPECT_DOUBLE_EQ(n.radio, 50.0);
    EXPECT_EQ(volteos.n, 20);
}

TEST_F(PruebaNemesis, DosBombasEnUnaLlamadaEncogenDosVecesYMarcan) {
    const int64_t antes = reloj.ahora();
    poner_objeto(ID_BOMBA_CUANTICA, 10, 10);
    poner_objeto(ID_BOMBA_CUANTICA, 11, 10);
    poner_objeto(1, 10, 30);  // something to chase, far enough not to be eaten
    Volteos volteos;
    Nemesis n(264, 252, 60);
    n.actualizar(G.ENTIDADES);
    EXPECT_FALSE(G.ENTIDADES[0]->viva);
    EXPECT_FALSE(G.ENTIDADES[1]->viva);
    EXPECT_DOUBLE_EQ(n.radio, 60 * 0.8 * 0.8);  // 38.4: marked by the second
    EXPECT_TRUE(n.muriendo);
    EXPECT_EQ(volteos.n, 40);  // two bursts of 20 steps
    EXPECT_EQ(reloj.ahora() - antes, 2 * 600);
}

TEST_F(PruebaNemesis, MarcadoDejaElJuegoSinTocarMasBombas) {
    // The first bomb marks a rival of 20 px at once (16 < 40): the second bomb, also
    // in reach, stays.
    Entidad& primera = poner_objeto(ID_BOMBA_CUANTICA, 10, 10);
    Entidad& segunda = poner_objeto(ID_BOMBA_CUANTICA, 11, 10);
    Entidad& presa = poner_objeto(1, 12, 10);  // centre (300, 252), 36 px away
    Volteos volteos;
    G.sonido_bonus_cuadri = generar_sonido_bonus_cuadricoptero();
    RegistroSonidos sonidos;
    Nemesis n(264, 252, 20);
    n.actualizar(G.ENTIDADES);
    EXPECT_FALSE(primera.viva);
    EXPECT_TRUE(n.muriendo);
    EXPECT_TRUE(segunda.viva) << "a marked rival takes no further bomb";
    EXPECT_DOUBLE_EQ(n.radio, 16.0);
    EXPECT_EQ(volteos.n, 20);
    EXPECT_EQ(sonidos.veces(G.sonido_bonus_cuadri), 1);

    // From then on it neither moves, eats nor touches bombs.
    const double x = n.x, y = n.y;
    n.radio = 100;  // even big enough to reach everything
    n.actualizar(G.ENTIDADES);
    EXPECT_EQ(n.x, x);
    EXPECT_EQ(n.y, y);
    EXPECT_TRUE(presa.viva);
    EXPECT_TRUE(segunda.viva);
    EXPECT_EQ(volteos.n, 20);
    EXPECT_EQ(sonidos.veces(G.sonido_bonus_cuadri), 1);
}

TEST_F(PruebaNemesis, SuenaUnaVezPorBombaYCallaAlComer) {
    // A stone and a bomb both within reach: the stone is eaten in silence, the
    // bomb plays the drone bonus once and shows one burst. A second contact, once
    // more.
    dar_sonidos_de_prueba();
    Entidad& piedra = poner_objeto(1, 10, 10);
    Entidad& bomba = poner_objeto(ID_BOMBA_CUANTICA, 12, 10);
    Nemesis n(260, 252, 60);
    RegistroSonidos sonidos;
    Volteos volteos;
    n.actualizar(G.ENTIDADES);
    EXPECT_FALSE(piedra.viva);
    EXPECT_FALSE(bomba.viva);
    EXPECT_EQ(sonidos.sonados(), (std::vector<const Sonido*>{&G.sonido_bonus_cuadri}));
    EXPECT_EQ(sonidos.toques()[0].bucles, 0);
    EXPECT_EQ(volteos.n, 20);

    poner_objeto(ID_BOMBA_CUANTICA, 11, 11);
    n.actualizar(G.ENTIDADES);
    EXPECT_EQ(sonidos.veces(G.sonido_bonus_cuadri), 2);
    EXPECT_EQ(sonidos.toques().size(), 2u);
}

TEST_F(PruebaNemesis, SinRadioNoJuega) {
    // A rival worn to nothing by the drone: no step, no bite, no bomb.
    for (double radio : {0.0, -0.05}) {
        mapa_vacio(40, 40);
        Entidad& bomba = poner_objeto(ID_BOMBA_CUANTICA, 10, 10);
        Entidad& presa = poner_objeto(1, 11, 10);
        Nemesis n(250, 252, radio);  // one step would put it on the bomb's centre
        n.actualizar(G.ENTIDADES);
        EXPECT_EQ(n.x, 250.0) << radio;
        EXPECT_EQ(n.objetivo, nullptr) << radio;
        EXPECT_TRUE(bomba.viva) << radio;
        EXPECT_TRUE(presa.viva) << radio;
        EXPECT_EQ(n.radio, radio);
    }
}

TEST_F(PruebaNemesis, BombaLejanaNoSeToca) {
    poner_objeto(ID_BOMBA_CUANTICA, 30, 30);
    poner_objeto(1, 2, 2);
    Nemesis n(60, 60, 60);
    Volteos volteos;
    n.actualizar(G.ENTIDADES);
    EXPECT_TRUE(G.ENTIDADES[0]->viva);
    EXPECT_EQ(volteos.n, 0);
}

// ---------------------------------------------------------------- bomber

class PruebaMonigote : public PruebaConEstado {
protected:
    void SetUp() override {
        PruebaConEstado::SetUp();
        mapa_vacio(48, 48);
    }
    static int bombas_en_el_mapa() {
        int n = 0;
        for (const auto& e : G.ENTIDADES) n += e->id == ID_BOMBA_CUANTICA;
        return n;
    }
};

// The ride counts along both axes: 1.5 px a step across, or 1.2 and 1.6 px a
// step across and down (2.8 px). 38.5 px already ridden: one step makes exactly
// 40, no drop; the next one passes it and drops a bomb under the new place.
TEST_F(PruebaMonigote, SueltaAlPasarDe40NoAlLlegar) {
    struct Caso { double dx, dy, antes, llega; int tx, ty; };
    const Caso casos[] = {
        {1.5, 0, 38.5, 40.0, 4, 4},  // to (103, 100): tile (4, 4)
        {1.2, 1.6, 37.2, 40.0, 4, 4},  // to (102.4, 103.2): tile (4, 4)
    };
    for (const Caso& c : casos) {
        mapa_vacio(48, 48);
        Monigote m(100, 100, c.dx, c.dy, 2);
        m.paso_acumulado = c.antes;
        m.update();
        EXPECT_DOUBLE_EQ(m.paso_acumulado, c.llega) << c.dy;
        EXPECT_EQ(m.colocadas, 0) << c.dy;
        EXPECT_TRUE(G.ENTIDADES.empty()) << c.dy;
        m.update();
        EXPECT_EQ(m.colocadas, 1) << c.dy;
        ASSERT_EQ(G.ENTIDADES.size(), 1u) << c.dy;
        EXPECT_EQ(G.MAPA.en(c.tx, c.ty), G.ENTIDADES[0].get()) << c.dy;
        EXPECT_EQ(m.paso_acumulado, 0.0) << c.dy;
    }
}

TEST_F(PruebaMonigote, EntraPorElBordeIzquierdoYSuelta40PxDespues) {
    Monigote m(-40, 100, 1.5, 0, 3);
    m.update();
    EXPECT_EQ(m.x, 0.0);  // -38.5 clamped onto the edge
    EXPECT_EQ(m.paso_acumulado, 1.5);
    for (int i = 2; i <= 26; ++i) m.update();
    EXPECT_EQ(m.paso_acumulado, 39.0);
    EXPECT_EQ(bombas_en_el_mapa(), 0);
    m.update();  // the 27th: 40.5 > 40, at x 39 -> tile (1, 4)
    EXPECT_EQ(m.x, 39.0);
    ASSERT_EQ(bombas_en_el_mapa(), 1);
    EXPECT_EQ(G.MAPA.en(1, 4), G.ENTIDADES.back().get());
    EXPECT_EQ(m.colocadas, 1);
    EXPECT_EQ(m.paso_acumulado, 0.0);
}

TEST_F(PruebaMonigote, CasillaOcupadaSeReintentaEnLaSiguienteLibre) {
    Entidad& roca = poner_objeto(2, 1, 4);
    Monigote m(-40, 100, 1.5, 0, 3);
    for (int i = 1; i <= 27; ++i) m.update();
    EXPECT_EQ(m.colocadas, 0);
    EXPECT_EQ(m.paso_acumulado, 40.5);
    m.update();
    EXPECT_EQ(m.paso_acumulado, 42.0);  // refused again, still counting
    EXPECT_EQ(m.colocadas, 0);
    // Column 2 starts at x 48, reached on the 33rd update.
    for (int i = 29; i <= 33; ++i) m.update();
    EXPECT_EQ(m.x, 48.0);
    EXPECT_EQ(m.colocadas, 1);
    EXPECT_EQ(G.MAPA.en(1, 4), &roca);
    EXPECT_EQ(G.MAPA.en(2, 4), G.ENTIDADES.back().get());
}

TEST_F(PruebaMonigote, NoSueltaMasDeLasQueLleva) {
    Monigote m(0, 0, 10, 0, 2);
    for (int i = 0; i < 40; ++i) m.update();
    EXPECT_EQ(m.colocadas, 2);
    EXPECT_EQ(bombas_en_el_mapa(), 2);
}

TEST_F(PruebaMonigote, SeQuedaEnElBordeDerechoYSusBombasSeRechazan) {
    const double borde = 48.0 * TILE_SIZE;
    Monigote m(borde, 100, 1.5, 0, 1);
    m.paso_acumulado = 50;
    for (int i = 0; i < 5; ++i) {
        m.update();
        EXPECT_EQ(m.x, borde);  // column 48 lies outside the map
    }
    EXPECT_EQ(m.colocadas, 0);
    EXPECT_TRUE(m.vivo);
    EXPECT_EQ(bombas_en_el_mapa(), 0);
}

TEST_F(PruebaMonigote, FilaDelBordeInferiorNoSueltaNada) {
    Monigote m(0, 48.0 * TILE_SIZE, 1.5, 0, 2);
    for (int i = 0; i < 100; ++i) m.update();
    EXPECT_EQ(m.colocadas, 0);
    EXPECT_EQ(m.y, 48.0 * TILE_SIZE);
}

TEST_F(PruebaMonigote, EmpujadoFueraPorLaIzquierdaVuelveAlBorde) {
    Monigote m(-8, 100, 1.5, 0, 1);
    m.paso_acumulado = 40;
    m.update();  // at -6.5 it tries column -1, refused, then is clamped
    EXPECT_EQ(m.colocadas, 0);
    EXPECT_EQ(m.x, 0.0);
    EXPECT_EQ(m.paso_acumulado, 41.5);
}

TEST_F(PruebaMonigote, SoloMasDe64PxFueraDeCualquierLadoLoSaca) {
    // One step from an edge: exactly 64 px out keeps the figure, half a pixel
    // more ends it; either way it is clamped back onto the map.
    const double borde = 48.0 * TILE_SIZE;  // 1152
    struct Caso { const char* lado; double x, y, dx, dy; bool vivo; double cx, cy; };
    const Caso casos[] = {
        {"left", 0, 100, -64, 0, true, 0, 100},        {"left", 0, 100, -64.5, 0, false, 0, 100},
        {"right", borde, 100, 64, 0, true, borde, 100}, {"right", borde, 100, 64.5, 0, false, borde, 100},
        {"top", 100, 0, 0, -64, true, 100, 0},         {"top", 100, 0, 0, -64.5, false, 100, 0},
        {"bottom", 100, borde, 0, 64, true, 100, borde}, {"bottom", 100, borde, 0, 64.5, false, 100, borde},
    };
    for (const Caso& c : casos) {
        Monigote m(c.x, c.y, c.dx, c.dy, 0);
        m.update();
        EXPECT_EQ(m.vivo, c.vivo) << c.lado << " step " << c.dx << "," << c.dy;
        EXPECT_EQ(m.x, c.cx) << c.lado;
        EXPECT_EQ(m.y, c.cy) << c.lado;
    }
}

TEST_F(PruebaMonigote, MuertoNoCambia) {
    Monigote m(5, 5, 1.5, 0, 1);
    m.vivo = false;
    m.paso_acumulado = 100;
    m.update();
    EXPECT_EQ(m.x, 5.0);
    EXPECT_EQ(m.paso_acumulado, 100.0);
    EXPECT_EQ(bombas_en_el_mapa(), 0);
}

// ---------------------------------------------------------------- floating text

using PruebaMensaje = PruebaConEstado;

TEST_F(PruebaMensaje, SubeCuarentaFotogramasYCaduca) {
    MensajeFlotante m("VIDA EXTRA", 384, 288);
    EXPECT_EQ(m.color, (Color{255, 255, 0}));
    for (int i = 0; i < 40; ++i) m.actualizar();
    EXPECT_TRUE(m.vivo);
    EXPECT_EQ(m.tiempo, 40);
    EXPECT_NEAR(m.y, 288 - 48.0, 1e-9);
    m.actualizar();
    EXPECT_FALSE(m.vivo);
    EXPECT_NEAR(m.y, 288 - 49.2, 1e-9);
}

// Drawn in the 28-px Nunito Black, centred on x with any half pixel dropped, its
// top edge at y cut to a whole pixel. "VIDA EXTRA" makes a picture 142 px wide:
// centred on 384 its left edge is 313; "VIDA EXTRA!" is 147 px wide: 73 px left
// of 384, the half pixel going to the right.
TEST_F(PruebaMensaje, SeDibujaCentradoConLaMitadPorDefecto) {
    struct Caso { const char* texto; int ancho, x; };
    for (Caso c : {Caso{"VIDA EXTRA", 142, 313}, Caso{"VIDA EXTRA!", 147, 311}}) {
        ASSERT_EQ(ancho_de_texto("Nunito-Black.ttf", 28, c.texto), c.ancho);
        MensajeFlotante m(c.texto, 384, 286.8);
        Superficie lienzo = crear_superficie_opaca(GAME_W, GAME_H);
        m.vivo = false;  // drawn all the same
        m.dibujar(lienzo.get());
        EXPECT_TRUE(texto_en(lienzo.get(), c.x, 286, "Nunito-Black.ttf", 28, c.texto, Color{255, 255, 0},
                             [](int, int) { return Color{0, 0, 0}; }));
    }
}

}  // namespace
