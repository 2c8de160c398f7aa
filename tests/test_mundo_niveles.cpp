// Level generation by mode and level number.
#include "core/aritmetica.h"
#include "tests/entorno.h"
#include "world/mundo.h"
#include "world/niveles.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

class Niveles : public PruebaConEstado {
protected:
    // Every object lies inside the map, below row 1, on whole tiles, overlaps no
    // other, and the grid holds exactly the footprints of the list.
    void comprobar_dispersion(int tipo_maximo) {
        std::vector<const Entidad*> esperado(static_cast<size_t>(G.MAPW) * G.MAPH, nullptr);
        for (const auto& e : G.ENTIDADES) {
            ASSERT_GE(e->id, 1);
            ASSERT_LE(e->id, tipo_maximo);
            ASSERT_EQ(e->x, static_cast<int>(e->x));
            ASSERT_EQ(e->y, static_cast<int>(e->y));
            ASSERT_GE(e->x, 0);
            ASSERT_GE(e->y, 2);
            ASSERT_LE(e->x + e->w, G.MAPW);
            ASSERT_LE(e->y + e->h, G.MAPH);
            ASSERT_TRUE(e->viva);
            for (int tx = static_cast<int>(e->x); tx < e->x + e->w; ++tx)
                for (int ty = static_cast<int>(e->y); ty < e->y + e->h; ++ty) {
                    auto& celda = esperado[static_cast<size_t>(tx) * G.MAPH + ty];
                    ASSERT_EQ(celda, nullptr) << "overlap at " << tx << "," << ty;
                    celda = e.get();
                }
        }
        ASSERT_EQ(G.MAPA.ancho(), G.MAPW);
        ASSERT_EQ(G.MAPA.alto(), G.MAPH);
        for (int tx = 0; tx < G.MAPW; ++tx)
            for (int ty = 0; ty < G.MAPH; ++ty)
                ASSERT_EQ(G.MAPA.en(tx, ty), esperado[static_cast<size_t>(tx) * G.MAPH + ty]) << tx << "," << ty;
    }

    void comprobar_hoyo_en_el_centro() {
        EXPECT_EQ(G.HX, G.MAPW / 2);
        EXPECT_EQ(G.HY, G.MAPH / 2);
        EXPECT_EQ(G.hpx, G.HX * 24 + 12);
        EXPECT_EQ(G.hpy, G.HY * 24 + 12);
        EXPECT_EQ(G.MX, G.HX - 16.0);
        EXPECT_EQ(G.MY, G.HY - 12.0);
        EXPECT_EQ(G.zoom_factor, 2.0);
        EXPECT_TRUE(G.zoom_activo);
    }
};

TEST(TablasDeNivel, TamanoDelMapaArcade) {
    const std::pair<int, int> casos[] = {{1, 48}, {2, 48}, {5, 48},  {6, 52},   {7, 56},   {8, 60},
                                         {9, 64}, {10, 48}, {14, 64}, {15, 48}, {210, 48}, {213, 60}};
    for (auto [nivel, lado] : casos) EXPECT_EQ(tamaño_mapa_por_nivel(nivel), std::make_pair(lado, lado)) << nivel;
}

TEST(TablasDeNivel, BombasDelMonigote) {
    const std::pair<int, int> casos[] = {{1, 0},  {2, 0},   {3, 1},   {4, 0},   {5, 0},    {15, 1},  {16, 0},
                                         {18, 2}, {30, 2},  {33, 3},  {45, 3},  {48, 4},   {198, 14}, {210, 14},
                                         {211, 0}, {213, 15}, {999, 15}};
    for (auto [nivel, bombas] : casos) EXPECT_EQ(bombas_por_nivel(nivel), bombas) << nivel;
}

// Arcade levels 1 to 30 from one seed: size, kinds, adversaries and floor.
TEST_F(Niveles, ArcadeDelUnoAlTreinta) {
    // The side grows by 4 tiles a level from 48 and starts again every fifth
    // level past the fifth; the highest kind is 4 plus half the level, up to 14.
    const int lados[] = {48, 48, 48, 48, 48, 52, 56, 60, 64, 48, 52, 56, 60, 64, 48,
                         52, 56, 60, 64, 48, 52, 56, 60, 64, 48, 52, 56, 60, 64, 48};
    const int tipos_maximos[] = {4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11,
                                 12, 12, 13, 13, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14};
    // The scatter's attempts, 150 more every level from 400: no more objects than that.
    const int intentos[] = {400,  550,  700,  850,  1000, 1150, 1300, 1450, 1600, 1750,
                            1900, 2050, 2200, 2350, 2500, 2650, 2800, 2950, 3100, 3250,
                            3400, 3550, 3700, 3850, 4000, 4150, 4300, 4450, 4600, 4750};
    G.modo_juego = MODO_ARCADE;
    for (int n = 1; n <= 30; ++n) {
        SCOPED_TRACE("arcade level " + std::to_string(n));
        generar_mapa_para_nivel(n);
        const int lado = lados[n - 1];
        EXPECT_EQ(G.MAPW, lado);
        EXPECT_EQ(G.MAPH, lado);
        const int tipo_maximo = tipos_maximos[n - 1];
        comprobar_dispersion(tipo_maximo);
        // Hundreds of objects: every kind from 1 to the level's highest turns up.
        std::set<int> tipos;
        for (const auto& e : G.ENTIDADES) tipos.insert(e->id);
        EXPECT_EQ(static_cast<int>(tipos.size()), tipo_maximo);
        EXPECT_LE(static_cast<int>(G.ENTIDADES.size()), intentos[n - 1]);
        EXPECT_GT(G.ENTIDADES.size(), 0u);
        comprobar_hoyo_en_el_centro();

        ASSERT_EQ(G.monigote != nullptr, n % 3 == 0);
        if (G.monigote) {
            EXPECT_EQ(G.monigote->x, -40.0);
            EXPECT_GE(G.monigote->y, 0.0);
            EXPECT_LE(G.monigote->y, lado * 24.0);
            EXPECT_EQ(G.monigote->dx, 1.5);
            EXPECT_EQ(G.monigote->dy, 0.0);
            EXPECT_EQ(G.monigote->bombas_a_colocar, n <= 15 ? 1 : 2);
            EXPECT_TRUE(G.monigote->vivo);
        }
        ASSERT_EQ(G.nemesis != nullptr, n % 5 == 0);
        if (G.nemesis) {
            EXPECT_TRUE(G.nemesis->x == 50.0 || G.nemesis->x == lado * 24.0 - 50) << G.nemesis->x;
            EXPECT_GE(G.nemesis->y, 50.0);
            EXPECT_LE(G.nemesis->y, lado * 24.0 - 50);
            EXPECT_EQ(G.nemesis->radio, 60.0);
        }
        EXPECT_EQ(G.cuadricoptero != nullptr, n % 2 == 0);

        ASSERT_TRUE(G.TILE_SUELO_SURFACE);
        const bool azul = std::set<int>{7, 11, 13, 17, 19, 23, 29}.count(n) > 0;  // primes above 6
        // The floor tile's top-left quadrant holds the dark colour, the top-right the light one.
        EXPECT_EQ(leer_pixel(G.TILE_SUELO_SURFACE.get(), 0, 0), azul ? (Color{40, 60, 140}) : (Color{60, 140, 60}));
        EXPECT_EQ(leer_pixel(G.TILE_SUELO_SURFACE.get(), 12, 0), azul ? (Color{70, 100, 200}) : (Color{90, 180, 90}));
    }
}

TEST_F(Niveles, SolitarioSinAdversariosYSueloVerde) {
    G.modo_juego = MODO_ARCADE;
    generar_mapa_para_nivel(30);  // an arcade game with all three adversaries ...
    ASSERT_TRUE(G.monigote && G.nemesis && G.cuadricoptero);
    G.modo_juego = MODO_SOLITARIO;  // ... then solitario: none of them survives
    // The highest kind is 2 plus a third of the level, up to 14.
    const std::pair<int, int> casos[] = {{1, 2}, {2, 2}, {3, 3}, {7, 4}, {36, 14}, {100, 14}};
    for (auto [n, tipo_maximo] : casos) {
        SCOPED_TRACE("solitario level " + std::to_string(n));
        generar_mapa_para_nivel(n);
        EXPECT_EQ(G.MAPW, 128);
        EXPECT_EQ(G.MAPH, 128);
        comprobar_dispersion(tipo_maximo);
        EXPECT_LE(G.ENTIDADES.size(), 2000u);
        comprobar_hoyo_en_el_centro();
        EXPECT_EQ(G.HX, 64);
        EXPECT_EQ(G.hpx, 1548.0);
        EXPECT_EQ(G.MX, 48.0);
        EXPECT_EQ(G.MY, 52.0);
        EXPECT_FALSE(G.monigote);
        EXPECT_FALSE(G.nemesis);
        EXPECT_FALSE(G.cuadricoptero);
        EXPECT_EQ(leer_pixel(G.TILE_SUELO_SURFACE.get(), 0, 0), (Color{60, 140, 60}));
    }
}

// On levels 1 and 2 the scatter draws only kinds 1 and 2 (1 × 1): with 2000
// attempts on free ground both kinds turn up and the highest stays 2; level 36
// reaches the singularity.
TEST_F(Niveles, SolitarioTipoMaximoPorNivel) {
    generar_mapa_para_nivel(1);
    int maximo = 0;
    for (const auto& e : G.ENTIDADES) maximo = std::max(maximo, e->id);
    EXPECT_EQ(maximo, 2);
    generar_mapa_para_nivel(36);
    maximo = 0;
    for (const auto& e : G.ENTIDADES) maximo = std::max(maximo, e->id);
    EXPECT_EQ(maximo, 14);
}

// The build keeps the one list and replaces everything in it: no object of the
// previous level survives, and the build leaves score, lives and growth alone.
TEST_F(Niveles, LaListaSeVaciaYSeRellenaEnSuSitio) {
    G.modo_juego = MODO_ARCADE;
    generar_mapa_para_nivel(1);
    const Entidades* lista = &G.ENTIDADES;
    std::vector<const Entidad*> viejos;
    for (const auto& e : G.ENTIDADES) viejos.push_back(e.get());
    G.score = 1234;
    G.vidas = 2;
    G.hole_growth = 3.3;
    G.objetos_comidos = 11;
    generar_mapa_para_nivel(2);
    EXPECT_EQ(&G.ENTIDADES, lista);
    comprobar_dispersion(5);
    EXPECT_EQ(G.score, 1234);
    EXPECT_EQ(G.vidas, 2);
    EXPECT_EQ(G.hole_growth, 3.3);
    EXPECT_EQ(G.objetos_comidos, 11);
}

// The scatter makes 400 + (n − 1) × 150 attempts in arcade and 2000 in
// solitario, and on a roomy map every attempt lands: a 48 × 48 map keeps 2208
// cells below its first two rows and 1000 objects of kinds 1 to 6 take about
// 1500 of them, so an object meets a taken spot on each of its 200 tries with a
// chance far below one in a million. The level then holds one object per attempt.
TEST_F(Niveles, CadaIntentoDeLaDispersionDejaUnObjeto) {
    struct Caso { ModoJuego modo; int nivel; size_t objetos; };
    const Caso casos[] = {{MODO_ARCADE, 1, 400},     {MODO_ARCADE, 3, 700},     {MODO_ARCADE, 5, 1000},
                          {MODO_SOLITARIO, 1, 2000}, {MODO_SOLITARIO, 7, 2000}};
    for (const Caso& c : casos) {
        for (uint64_t semilla = 1; semilla <= 3; ++semilla) {
            azar().sembrar(semilla);
            G.modo_juego = c.modo;
            generar_mapa_para_nivel(c.nivel);
            EXPECT_EQ(G.ENTIDADES.size(), c.objetos) << "level " << c.nivel << " seed " << semilla;
        }
    }
}

// The bomber of a third level enters at x −40 on a row anywhere from the top edge
// to the bottom one, drawn afresh for every build.
TEST_F(Niveles, ElBombarderoEntraPorCualquierFila) {
    G.modo_juego = MODO_ARCADE;
    const double borde = 48 * 24.0;  // 1152
    double menor = borde, mayor = 0;
    for (uint64_t semilla = 1; semilla <= 30; ++semilla) {
        azar().sembrar(semilla);
        generar_mapa_para_nivel(3);
        ASSERT_TRUE(G.monigote);
        EXPECT_EQ(G.monigote->x, -40.0);
        EXPECT_GE(G.monigote->y, 0.0);
        EXPECT_LE(G.monigote->y, borde);
        menor = std::min(menor, G.monigote->y);
        mayor = std::max(mayor, G.monigote->y);
    }
    // 30 rows: each end's quarter of the map is missed once in 5000.
    EXPECT_LT(menor, borde / 4);
    EXPECT_GT(mayor, borde * 3 / 4);
}

// The rival of a fifth level starts 50 px in from the left or the right edge, on
// a row 50 px or more from the top and the bottom, drawn afresh for every build:
// over many builds both sides come up and the rows reach the last 50 px of their
// range at each end (one chance in 21 a build: 200 builds miss it once in 10^4).
TEST_F(Niveles, ElRivalEmpiezaEnCualquierLadoYFila) {
    G.modo_juego = MODO_ARCADE;
    const double borde = 48 * 24.0;  // 1152
    std::set<double> lados;
    double menor = borde, mayor = 0;
    for (uint64_t semilla = 1; semilla <= 200; ++semilla) {
        azar().sembrar(semilla);
        generar_mapa_para_nivel(5);
        ASSERT_TRUE(G.nemesis);
        EXPECT_TRUE(G.nemesis->x == 50.0 || G.nemesis->x == borde - 50) << G.nemesis->x;
        lados.insert(G.nemesis->x);
        EXPECT_GE(G.nemesis->y, 50.0);
        EXPECT_LE(G.nemesis->y, borde - 50);
        menor = std::min(menor, G.nemesis->y);
        mayor = std::max(mayor, G.nemesis->y);
    }
    EXPECT_EQ(lados.size(), 2u) << "both sides hold the rival";
    EXPECT_LT(menor, 100.0);
    EXPECT_GT(mayor, borde - 100);
}

// High levels: the crowded 48 × 48 map of level 210 ends after its 31,750
// attempts with a clean scatter; level 213 carries 15 bombs on a 60 × 60 map.
TEST_F(Niveles, ArcadeNivelesAltos) {
    G.modo_juego = MODO_ARCADE;
    generar_mapa_para_nivel(210);
    EXPECT_EQ(G.MAPW, 48);
    comprobar_dispersion(14);
    ASSERT_TRUE(G.monigote);
    EXPECT_EQ(G.monigote->bombas_a_colocar, 14);
    EXPECT_TRUE(G.nemesis);
    EXPECT_TRUE(G.cuadricoptero);

    generar_mapa_para_nivel(213);
    EXPECT_EQ(G.MAPW, 60);
    comprobar_dispersion(14);
    ASSERT_TRUE(G.monigote);
    EXPECT_EQ(G.monigote->bombas_a_colocar, 15);
    EXPECT_FALSE(G.nemesis);
    EXPECT_FALSE(G.cuadricoptero);
    EXPECT_EQ(leer_pixel(G.TILE_SUELO_SURFACE.get(), 0, 0), (Color{60, 140, 60}));  // 213 = 3 × 71
}

}  // namespace
