// Objects, the occupancy grid and placement.
#include "tests/entorno.h"
#include "world/entidad.h"
#include "world/mundo.h"

#include <random>
#include <set>

namespace {

class Rejilla : public PruebaConEstado {
protected:
    // Every cell of the grid, column first.
    std::vector<Entidad*> celdas() const {
        std::vector<Entidad*> todas;
        for (int tx = 0; tx < G.MAPA.ancho(); ++tx)
            for (int ty = 0; ty < G.MAPA.alto(); ++ty) todas.push_back(G.MAPA.en(tx, ty));
        return todas;
    }
};

TEST(Objetos, TablaDeTiposConSusPuntos) {
    const std::vector<std::pair<int, int64_t>> puntos{
        {1, 5},      {2, 10},     {3, 20},     {4, 40},    {5, 60},  {6, 80},  {7, 120}, {8, 200},
        {9, 400},    {10, 1000},  {11, 1500},  {12, 3000}, {13, 10000}, {14, 0}, {15, 0}, {16, 5000},
    };
    EXPECT_EQ(OBJECTS().size(), 16u);
    for (auto [id, p] : puntos) EXPECT_EQ(puntos_de_tipo(id), p) << "kind " << id;
    EXPECT_EQ(OBJECTS().at(13).name, "rascacielos");
    EXPECT_EQ(puntos_de_tipo(0), 0);
    EXPECT_EQ(puntos_de_tipo(99), 0);
}

TEST_F(Rejilla, ElConstructorHaceLaImagenSegunElTipo) {
    struct Caso { int id, w, h; double radio; int lado_imagen; };
    for (const Caso& c : {Caso{ID_BOMBA_CUANTICA, 1, 1, 19.2, 57}, Caso{13, 3, 3, 25.2, 75},
                          Caso{10, 3, 2, 16.8, 50}, Caso{1, 1, 1, 8.4, 25}, Caso{7, 2, 2, 16.8, 50}}) {
        Entidad e(c.id, 3, 4, c.w, c.h);
        EXPECT_DOUBLE_EQ(e.radius_px, c.radio) << "kind " << c.id;
        ASSERT_TRUE(e.surface);
        EXPECT_EQ(e.surface->w, c.lado_imagen);
        EXPECT_EQ(e.surface->h, c.lado_imagen);
        EXPECT_EQ(e.x, 3.0);
        EXPECT_EQ(e.y, 4.0);
        EXPECT_TRUE(e.viva);
        EXPECT_FALSE(e.rotando);
        EXPECT_EQ(e.vel_rot, 0.0);
        EXPECT_GE(e.forma, FORMA_CIRCULO);
        EXPECT_LE(e.forma, FORMA_LOCOMOTORA);
    }
    Entidad bomba(ID_BOMBA_CUANTICA, 0, 0, 1, 1);
    EXPECT_EQ(bomba.forma, FORMA_CIRCULO);
    EXPECT_EQ(bomba.color, (Color{180, 180, 200}));
    EXPECT_TRUE(G.ENTIDADES.empty());
}

TEST_F(Rejilla, MarcarTruncaLaPosicionReal) {
    mapa_vacio(48, 48);
    Entidad e(4, 0, 0, 2, 1);
    e.x = 4.9;
    e.y = 7.2;
    marcar_entidad(e);
    int marcadas = 0;
    for (Entidad* c : celdas()) marcadas += (c == &e);
    EXPECT_EQ(marcadas, 2);
    EXPECT_EQ(G.MAPA.en(4, 7), &e);
    EXPECT_EQ(G.MAPA.en(5, 7), &e);
}

TEST_F(Rejilla, LimpiarSoloVaciaLasCeldasDelPropioObjeto) {
    mapa_vacio(48, 48);
    Entidad* a = &poner_objeto(7, 10, 10, 2, 2);
    Entidad* b = &poner_objeto(4, 11, 11, 2, 1);  // overwrites (11, 11) of a
    limpiar_entidad(*a);
    EXPECT_EQ(G.MAPA.en(10, 10), nullptr);
    EXPECT_EQ(G.MAPA.en(11, 10), nullptr);
    EXPECT_EQ(G.MAPA.en(10, 11), nullptr);
    EXPECT_EQ(G.MAPA.en(11, 11), b);
    EXPECT_EQ(G.MAPA.en(12, 11), b);
}

// Clearing walks the object's current footprint only: an object marked at
// (10, 5) and since moved a whole tile up or left without being marked again
// leaves its old cells naming it; moved right or down, the shared cells go.
TEST_F(Rejilla, LimpiarRecorreSoloLaHuellaActual) {
    struct Caso { double x, y; std::vector<std::pair<int, int>> quedan; };
    const Caso casos[] = {
        {10, 4, {{10, 6}, {11, 6}}},  // footprint rows 4, 5: row 6 keeps it
        {9, 5, {{11, 5}, {11, 6}}},   // columns 9, 10: column 11 keeps it
        {10, 5, {}},
    };
    for (const Caso& c : casos) {
        mapa_vacio(48, 48);
        G.ENTIDADES.clear();
        Entidad* e = &poner_objeto(7, 10, 5, 2, 2);
        e->x = c.x;
        e->y = c.y;
        limpiar_entidad(*e);
        int quedan = 0;
        for (int tx = 0; tx < 48; ++tx)
            for (int ty = 0; ty < 48; ++ty) quedan += G.MAPA.en(tx, ty) == e;
        EXPECT_EQ(quedan, static_cast<int>(c.quedan.size())) << "moved to " << c.x << ", " << c.y;
        for (auto [tx, ty] : c.quedan) EXPECT_EQ(G.MAPA.en(tx, ty), e) << tx << ", " << ty;
    }
}

// The free test looks at the candidate's own cells only: on a tiny map whose one
// free cell has occupied neighbours on every side, a 1 × 1 object still lands there.
TEST_F(Rejilla, ColocarSoloMiraLasCeldasDeLaHuella) {
    mapa_vacio(3, 5);
    Entidad tapon(1, 0, 0, 1, 1);
    for (int tx = 0; tx < 3; ++tx)
        for (int ty = 0; ty < 5; ++ty)
            if (!(tx == 1 && ty == 3)) G.MAPA.poner(tx, ty, &tapon);
    ASSERT_TRUE(colocar_entidad(2));
    ASSERT_EQ(G.ENTIDADES.size(), 1u);
    EXPECT_EQ(G.ENTIDADES[0]->x, 1.0);
    EXPECT_EQ(G.ENTIDADES[0]->y, 3.0);
    EXPECT_EQ(G.MAPA.en(1, 3), G.ENTIDADES[0].get());
    EXPECT_EQ(G.MAPA.en(1, 4), &tapon);
    EXPECT_EQ(G.MAPA.en(2, 3), &tapon);
}

// A swirl can carry a 3-wide object up to half its size past a map edge. Its
// footprint then starts at int(x), which may be -1 or reach one past the last
// column or row; only the inside cells may be written or cleared. In a column-first
// grid a row past either end would land in the neighbouring column's end cell.
TEST_F(Rejilla, HuellaFueraDelMapaSoloTocaCeldasDentro) {
    mapa_vacio(48, 48);
    Entidad* guardia_arriba = &poner_objeto(1, 4, 47, 1, 1);   // bottom cell of column 4
    Entidad* guardia_abajo = &poner_objeto(1, 23, 0, 1, 1);     // top cell of column 23
    struct Caso { double x, y; int col0, col1, fila0, fila1; };
    const Caso casos[] = {
        {5.0, -1.4, 5, 7, 0, 1},     // past the top edge: rows -1..1
        {-1.4, 10.0, 0, 1, 10, 12},  // past the left edge: columns -1..1
        {46.4, 20.0, 46, 47, 20, 22},// past the right edge: columns 46..48
        {20.0, 46.4, 20, 22, 46, 47},// past the bottom edge
        {-1.3, -1.3, 0, 1, 0, 1},    // past a corner
    };
    for (const Caso& c : casos) {
        Entidad e(13, 0, 0, 3, 3);
        e.x = c.x;
        e.y = c.y;
        marcar_entidad(e);
        int marcadas = 0;
        for (int tx = 0; tx < 48; ++tx)
            for (int ty = 0; ty < 48; ++ty) {
                const bool dentro = tx >= c.col0 && tx <= c.col1 && ty >= c.fila0 && ty <= c.fila1;
                if (G.MAPA.en(tx, ty) == &e) {
                    ++marcadas;
                    EXPECT_TRUE(dentro) << tx << "," << ty;
                }
            }
        EXPECT_EQ(marcadas, (c.col1 - c.col0 + 1) * (c.fila1 - c.fila0 + 1)) << c.x << "," << c.y;
        limpiar_entidad(e);
        for (Entidad* celda : celdas()) EXPECT_NE(celda, &e);
        EXPECT_EQ(G.MAPA.en(4, 47), guardia_arriba);
        EXPECT_EQ(G.MAPA.en(23, 0), guardia_abajo);
    }
    EXPECT_EQ(G.MAPA.ancho(), 48);
    EXPECT_EQ(G.MAPA.alto(), 48);
}

TEST_F(Rejilla, BombaRechazadaFueraDelMapaOEnCeldaOcupada) {
    mapa_vacio(48, 48);
    Entidad* comido = &poner_objeto(2, 20, 20, 1, 1);
    comido->viva = false;  // swallowed without being cleared: its entry still blocks
    Entidad* movido = &poner_objeto(2, 30, 30, 1, 1);
    movido->x = 31.5;      // moved without being cleared
    poner_objeto(8, 10, 10, 2, 2);
    const std::pair<int, int> rechazadas[] = {{48, 5}, {5, -1}, {-1, 5}, {5, 48}, {20, 20}, {30, 30}, {11, 11}};
    for (auto [x, y] : rechazadas) {
        EXPECT_FALSE(colocar_bomba_directa(x, y)) << x << "," << y;
    }
    EXPECT_EQ(G.ENTIDADES.size(), 3u);

    ASSERT_TRUE(colocar_bomba_directa(0, 0));  // rows 0 and 1 take bombs
    ASSERT_EQ(G.ENTIDADES.size(), 4u);
    const Entidad& bomba = *G.ENTIDADES.back();
    EXPECT_EQ(bomba.id, ID_BOMBA_CUANTICA);
    EXPECT_EQ(bomba.x, 0.0);
    EXPECT_EQ(bomba.y, 0.0);
    EXPECT_EQ(bomba.w, 1);
    EXPECT_EQ(G.MAPA.en(0, 0), &bomba);
    ASSERT_TRUE(colocar_bomba_directa(47, 47));
    EXPECT_FALSE(colocar_bomba_directa(47, 47));
}

TEST_F(Rejilla, ColocarRespetaLaHuellaDelTipoYLosBordes) {
    mapa_vacio(48, 48);
    struct Caso { int id, w, h; };
    for (const Caso& c : {Caso{1, 1, 1}, Caso{3, 1, 1}, Caso{4, 2, 1}, Caso{6, 2, 1}, Caso{7, 2, 2},
                          Caso{9, 2, 2}, Caso{10, 3, 2}, Caso{12, 3, 2}, Caso{13, 3, 3}, Caso{14, 3, 3}}) {
        for (int i = 0; i < 40; ++i) {
            G.MAPA = Mapa(48, 48);
            G.ENTIDADES.clear();
            ASSERT_TRUE(colocar_entidad(c.id));
            const Entidad& e = *G.ENTIDADES.back();
            EXPECT_EQ(e.id, c.id);
            EXPECT_EQ(e.w, c.w);
            EXPECT_EQ(e.h, c.h);
            EXPECT_EQ(e.x, static_cast<int>(e.x));
            EXPECT_GE(e.x, 0);
            EXPECT_LE(e.x, 48 - c.w);
            EXPECT_GE(e.y, 2);
            EXPECT_LE(e.y, 48 - c.h);
        }
    }
}

// Both ends of the draw ranges are reachable: a 3 × 3 object lands in columns
// 0..45 and rows 2..45, and over many placements touches every extreme.
TEST_F(Rejilla, ColocarAlcanzaLosExtremosDelRango) {
    mapa_vacio(48, 48);
    std::set<int> xs, ys;
    for (int i = 0; i < 500; ++i) {
        G.MAPA = Mapa(48, 48);
        G.ENTIDADES.clear();
        ASSERT_TRUE(colocar_entidad(13));
        xs.insert(static_cast<int>(G.ENTIDADES.back()->x));
        ys.insert(static_cast<int>(G.ENTIDADES.back()->y));
    }
    EXPECT_EQ(*xs.begin(), 0);
    EXPECT_EQ(*xs.rbegin(), 45);
    EXPECT_EQ(*ys.begin(), 2);
    EXPECT_EQ(*ys.rbegin(), 45);
}

TEST_F(Rejilla, MapaLlenoFallaSinCambiarNada) {
    mapa_vacio(48, 48);
    Entidad tapon(1, 0, 0, 1, 1);
    for (int tx = 0; tx < 48; ++tx)
        for (int ty = 2; ty < 48; ++ty) G.MAPA.poner(tx, ty, &tapon);
    const std::vector<Entidad*> antes = celdas();
    EXPECT_FALSE(colocar_entidad(1));
    EXPECT_TRUE(G.ENTIDADES.empty());
    EXPECT_EQ(celdas(), antes);
}

// A placement gives up after 200 random tries. On a 20 × 22 map a 1 × 1 object
// has 400 places (columns 0..19, rows 2..21); with one of them free, 200 tries
// find it with a chance of 1 − (399 / 400)^200 = 0.394. Over 400 such maps that
// is 158 finds, with a spread of 9.8: 100 tries would give 88, 400 tries 253.
TEST_F(Rejilla, ColocarSeRindeTrasDoscientosIntentos) {
    Entidad tapon(1, 0, 0, 1, 1);
    int hallados = 0;
    for (int k = 0; k < 400; ++k) {
        mapa_vacio(20, 22);
        const int libre_x = k % 20, libre_y = 2 + (k / 20) % 20;
        for (int tx = 0; tx < 20; ++tx)
            for (int ty = 0; ty < 22; ++ty)
                if (tx != libre_x || ty != libre_y) G.MAPA.poner(tx, ty, &tapon);
        if (colocar_entidad(1)) {
            ++hallados;
            ASSERT_EQ(G.ENTIDADES.size(), 1u);
            EXPECT_EQ(G.ENTIDADES[0]->x, libre_x);
            EXPECT_EQ(G.ENTIDADES[0]->y, libre_y);
        } else {
            EXPECT_TRUE(G.ENTIDADES.empty());
        }
    }
    EXPECT_GT(hallados, 158 - 40);
    EXPECT_LT(hallados, 158 + 40);
}

// The give-up point exactly: on a 1 × 3 map a 1 × 1 object has one place, column 0
// of row 2, so both draws of a try have a single outcome and each takes exactly one
// value from the source's engine. With that place taken, a placement that gives up
// has used 400 values, two for each of its 200 tries, whatever the seed.
TEST_F(Rejilla, ColocarSeRindeJustoTrasDoscientosIntentos) {
    Entidad tapon(1, 0, 0, 1, 1);
    for (uint64_t semilla : {1u, 2u, 77u, 4242u}) {
        mapa_vacio(1, 3);
        G.MAPA.poner(0, 2, &tapon);
        azar().sembrar(semilla);
        EXPECT_FALSE(colocar_entidad(1));
        EXPECT_TRUE(G.ENTIDADES.empty());

        std::mt19937_64 espejo(semilla);
        int valores = 0;
        while (valores < 1000 && !(espejo == azar().motor())) {
            espejo();
            ++valores;
        }
        EXPECT_EQ(valores, 400) << "seed " << semilla;
    }
}

}  // namespace
