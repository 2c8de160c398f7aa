// The rival hole, the bomber and the floating text.
#include "actors/mensaje_flotante.h"
#include "actors/monigote.h"
#include "actors/nemesis.h"
#include "core/partida.h"
#include "render/suelo.h"
#include "audio/efectos.h"
#include "platform/dibujo.h"
#include "tests/entorno.h"
#include "world/mundo.h"

#include <cmath>

namespace {

void mapa_vacio(int w, int h) {
    G.MAPW = w;
    G.MAPH = h;
    G.MAPA = Mapa(w, h);
    G.ENTIDADES.clear();
}

// An object on the grid, top-left tile (tx, ty).
Entidad& poner(int id, int tx, int ty, int w = 1, int h = 1) {
    G.ENTIDADES.push_back(std::make_unique<Entidad>(id, tx, ty, w, h));
    marcar_entidad(*G.ENTIDADES.back());
    return *G.ENTIDADES.back();
}

class PruebaNemesis : public PruebaConEstado {
protected:
    void SetUp() override {
        PruebaConEstado::SetUp();
        mapa_vacio(40, 40);
        preparar_pantalla_de_prueba();  // bomb contacts run the burst on the display
    }
    RelojFalso reloj;
};

// ---------------------------------------------------------------- rival hole

TEST_F(PruebaNemesis, BuscaElMasCercanoYEnEmpateElPrimero) {
    // Centres in px: (36, 36), (132, 36), (84, 36); the rival sits at (84, 100).
    Entidad& a = poner(1, 1, 1);
    Entidad& b = poner(1, 5, 1);
    Entidad& c = poner(1, 3, 1);
    Nemesis n(84, 100, 60);
    EXPECT_EQ(n.buscar_objetivo(G.ENTIDADES), &c);

    // a and b are at the same distance from (84, 36): the earlier one wins.
    c.viva = false;
    n.y = 36;
    EXPECT_EQ(n.buscar_objetivo(G.ENTIDADES), &a);
    // ...also when the list order is the other way round.
    std::swap(G.ENTIDADES[0], G.ENTIDADES[1]);
    EXPECT_EQ(n.buscar_objetivo(G.ENTIDADES), &b);
}

TEST_F(PruebaNemesis, NoEligeBombasNiMuertos) {
    poner(ID_BOMBA_CUANTICA, 2, 2);
    Entidad& muerto = poner(3, 3, 3);
    muerto.viva = false;
    Nemesis n(60, 60, 60);
    EXPECT_EQ(n.buscar_objetivo(G.ENTIDADES), nullptr);
    Entidad& lejos = poner(3, 30, 30, 2, 2);  // any size and distance will do
    EXPECT_EQ(n.buscar_objetivo(G.ENTIDADES), &lejos);
}

TEST_F(PruebaNemesis, ConservaSuObjetivoVivoAunqueOtroQuedeMasCerca) {
    Entidad& lejos = poner(1, 20, 0);   // centre (492, 12)
    Nemesis n(12, 12, 5);
    n.actualizar(G.ENTIDADES);
    ASSERT_EQ(n.objetivo, &lejos);
    Entidad& cerca = poner(1, 1, 0);    // appears right beside the rival
    n.actualizar(G.ENTIDADES);
    EXPECT_EQ(n.objetivo, &lejos);
    EXPECT_TRUE(cerca.viva);
    // Once the target is gone (swallowed by the player), the next call retargets.
    lejos.viva = false;
    n.actualizar(G.ENTIDADES);
    EXPECT_EQ(n.objetivo, &cerca);
}

TEST_F(PruebaNemesis, PasoDeVelPxHaciaElObjetivo) {
    poner(1, 10, 10);  // centre (252, 252)
    Nemesis n(252 - 300, 252 - 400, 10);  // 500 px away along (3, 4)
    n.vel = 2.0;
    n.actualizar(G.ENTIDADES);
    EXPECT_DOUBLE_EQ(n.x, -48 + 2.0 * 300 / 500);
    EXPECT_DOUBLE_EQ(n.y, -148 + 2.0 * 400 / 500);
    EXPECT_DOUBLE_EQ(n.radio, 10.0);
}

TEST_F(PruebaNemesis, ComeConLaDistanciaPreviaAlPasoYEstrictamente) {
    Entidad& obj = poner(1, 10, 10);  // centre (252, 252)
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
    Entidad& obj = poner(1, 10, 10);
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
        poner(1, 10, 10);
        G.nivel = c.nivel;
        Nemesis n(252, 252, 50);
        n.actualizar(G.ENTIDADES);
        EXPECT_DOUBLE_EQ(n.radio, 50 + c.crece) << c.nivel;
    }
}

TEST_F(PruebaNemesis, SinObjetosVaHaciaElHoyo) {
    poner(ID_BOMBA_CUANTICA, 39, 39);
    G.hpx = 500;
    G.hpy = 100;
    Nemesis n(100, 100, 20);
    n.actualizar(G.ENTIDADES);
    EXPECT_EQ(n.objetivo, nullptr);
    EXPECT_DOUBLE_EQ(n.x, 102);
    EXPECT_DOUBLE_EQ(n.y, 100);
}

TEST_F(PruebaNemesis, BombaAlAlcanceExactoSeTomaUnPeloMasLejosNo) {
    // Bomb centre (252, 252); the rival has nothing else to chase and drifts
    // toward the hole, straight away from the bomb along x.
    Entidad& bomba = poner(ID_BOMBA_CUANTICA, 10, 10);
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
    Entidad& otra = poner(ID_BOMBA_CUANTICA, 10, 10);
    Nemesis n(252 + 62 - 2 + 1e-9, 252, 50);
    n.actualizar(G.ENTIDADES);
    EXPECT_TRUE(otra.viva);
    EXPECT_DOUBLE_EQ(n.radio, 50.0);
    EXPECT_EQ(volteos.n, 20);
}

TEST_F(PruebaNemesis, DosBombasEnUnaLlamadaEncogenDosVecesYMarcan) {
    const int64_t antes = reloj.ahora();
    poner(ID_BOMBA_CUANTICA, 10, 10);
    poner(ID_BOMBA_CUANTICA, 11, 10);
    poner(1, 10, 30);  // something to chase, far enough not to be eaten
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
    Entidad& primera = poner(ID_BOMBA_CUANTICA, 10, 10);
    Entidad& segunda = poner(ID_BOMBA_CUANTICA, 11, 10);
    Entidad& presa = poner(1, 12, 10);  // centre (300, 252), 36 px away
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

TEST_F(PruebaNemesis, SinRadioNoJuega) {
    // A rival worn to nothing by the drone: no step, no bite, no bomb.
    for (double radio : {0.0, -0.05}) {
        mapa_vacio(40, 40);
        Entidad& bomba = poner(ID_BOMBA_CUANTICA, 10, 10);
        Entidad& presa = poner(1, 11, 10);
        Nemesis n(250, 252, radio);  // one step would put it on the bomb's centre
        n.actualizar(G.ENTIDADES);
        EXPECT_EQ(n.x, 250.0) << radio;
        EXPECT_EQ(n.objetivo, nullptr) << radio;
        EXPECT_TRUE(bomba.viva) << radio;
        EXPECT_TRUE(presa.viva) << radio;
        EXPECT_EQ(n.radio, radio);
    }
}

TEST_F(PruebaNemesis, FueraDeJuegoSobreElHoyoNoCuestaVidaNiCome) {
    // A dying rival, and one worn to nothing, right on the player's hole: the frame
    // takes its slot away silently; no life is lost, nothing is eaten or scored.
    G.modo_juego = MODO_ARCADE;
    G.nivel = 5;
    G.TILE_SUELO_SURFACE = generar_tile_suelo();
    G.zoom_activo = false;
    G.zoom_factor = 1.0;
    G.HX = G.HY = 20;
    G.hpx = G.hpy = 492.0;
    TecladoFalso teclado;
    const struct { double radio; bool muriendo; } casos[] = {{100.0, true}, {0.0, false}, {-0.05, false}};
    for (const auto& c : casos) {
        mapa_vacio(40, 40);
        Entidad& presa = poner(1, 24, 20);  // centre (588, 492): out of the hole's pull
        G.vidas = 3;
        G.score = 0;
        G.nemesis = std::make_unique<Nemesis>(G.hpx + 1, G.hpy, c.radio);
        G.nemesis->muriendo = c.muriendo;
        RegistroSonidos sonidos;
        Volteos volteos;
        EXPECT_TRUE(jugar_fotograma());
        EXPECT_EQ(G.vidas, 3) << c.radio;
        EXPECT_EQ(G.score, 0) << c.radio;
        EXPECT_TRUE(presa.viva) << c.radio;
        EXPECT_EQ(G.nemesis, nullptr) << c.radio;
        EXPECT_TRUE(sonidos.sonados().empty()) << c.radio;
        EXPECT_EQ(volteos.n, 1) << "only the frame itself is shown";
    }
}

TEST_F(PruebaNemesis, LaDistanciaCuentaAmbosEjes) {
    // Centres (108, 252) and (12, 132) seen from (12, 252): 96 px along x, 120 px along y.
    poner(1, 0, 5);
    Entidad& cerca = poner(1, 4, 10);
    Nemesis n(12, 252, 5);
    EXPECT_EQ(n.buscar_objetivo(G.ENTIDADES), &cerca);
}

TEST_F(PruebaNemesis, PasoCompletoAunqueElDestinoEsteMasCerca) {
    // Half a pixel from the target's centre, or from the hole's, the rival still
    // steps `vel` px and passes over it.
    poner(1, 10, 10);  // centre (252, 252)
    Nemesis a(252, 251.5, 1);
    a.actualizar(G.ENTIDADES);
    EXPECT_DOUBLE_EQ(a.y, 253.5);
    mapa_vacio(40, 40);
    G.hpx = 100;
    G.hpy = 300;
    Nemesis b(100, 299.5, 1);
    b.actualizar(G.ENTIDADES);
    EXPECT_DOUBLE_EQ(b.y, 301.5);
    Nemesis c(100, 200, 1);  // roaming straight down toward the hole
    c.actualizar(G.ENTIDADES);
    EXPECT_DOUBLE_EQ(c.x, 100);
    EXPECT_DOUBLE_EQ(c.y, 202);
}

TEST_F(PruebaNemesis, BombaLejanaNoSeToca) {
    poner(ID_BOMBA_CUANTICA, 30, 30);
    poner(1, 2, 2);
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
    Entidad& roca = poner(2, 1, 4);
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

TEST_F(PruebaMonigote, MasDe64PxFueraMuereYAunAsiSeAcota) {
    const double borde = 48.0 * TILE_SIZE;
    Monigote m(borde, 0, 65, 0, 0);
    m.update();
    EXPECT_FALSE(m.vivo);
    EXPECT_EQ(m.x, borde);
    Monigote justo(borde, 0, 64, 0, 0);
    justo.update();
    EXPECT_TRUE(justo.vivo);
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

// The box of the solid pixels of the text: opaque in its own picture, in the
// text's full colour once drawn.
SDL_Rect caja_solida(SDL_Surface* s, Color color) {
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Color c = leer_pixel(s, x, y);
            const bool solido = s->format->Amask ? c.a == 255 : c == color;
            if (!solido) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    if (x1 < 0) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

TEST_F(PruebaMensaje, SeDibujaCentradoConLaMitadPorDefecto) {
    const Color amarillo{255, 255, 0};
    MensajeFlotante m("VIDA EXTRA", 384, 286.8);
    Superficie txt = render_texto(m.font.get(), m.texto, m.color);
    const SDL_Rect solido_txt = caja_solida(txt.get(), amarillo);
    ASSERT_GT(solido_txt.w, 0);
    Superficie lienzo = crear_superficie_opaca(GAME_W, GAME_H);
    m.vivo = false;  // drawn all the same
    m.dibujar(lienzo.get());
    const SDL_Rect solido = caja_solida(lienzo.get(), amarillo);
    EXPECT_EQ(solido.x, 384 - txt->w / 2 + solido_txt.x);
    EXPECT_EQ(solido.y, 286 + solido_txt.y);
    EXPECT_EQ(solido.w, solido_txt.w);
    EXPECT_EQ(solido.h, solido_txt.h);
}

TEST_F(PruebaMensaje, AnchoImparSeCorreMedioPixelALaDerecha) {
    // Pick a text whose picture has an odd width.
    MensajeFlotante m("VIDA EXTRA", 384, 100);
    for (const char* t : {"VIDA EXTRA", "VIDA EXTRA!", "I", "II", "III", "V", "VV"}) {
        Superficie txt = render_texto(m.font.get(), t, m.color);
        if (txt->w % 2 == 1) {
            m.texto = t;
            break;
        }
    }
    Superficie txt = render_texto(m.font.get(), m.texto, m.color);
    ASSERT_EQ(txt->w % 2, 1) << "no odd-width text among the candidates";
    const SDL_Rect solido_txt = caja_solida(txt.get(), m.color);
    Superficie lienzo = crear_superficie_opaca(GAME_W, GAME_H);
    m.dibujar(lienzo.get());
    EXPECT_EQ(caja_solida(lienzo.get(), m.color).x, 384 - (txt->w - 1) / 2 + solido_txt.x);
}

TEST_F(PruebaMensaje, LosDosMensajesSeVenElUltimoEncima) {
    MensajeFlotante primero("VIDA EXTRA", 384, 100, Color{255, 0, 0});
    MensajeFlotante segundo("VIDA EXTRA", 384, 100, Color{0, 0, 255});
    Superficie lienzo = crear_superficie_opaca(GAME_W, GAME_H);
    primero.dibujar(lienzo.get());
    segundo.dibujar(lienzo.get());
    EXPECT_GT(caja_solida(lienzo.get(), Color{0, 0, 255}).w, 0);
    EXPECT_EQ(caja_solida(lienzo.get(), Color{255, 0, 0}).w, 0);
}

}  // namespace
