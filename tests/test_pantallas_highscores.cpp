// The high-score table: order, ties, the ten-row cap, the top-ten test and the row text.
#include "screens/highscores.h"
#include "tests/entorno.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using TablaHighscores = PruebaConEstado;

// One registration: only the initials and the score vary per row; registrar_todos supplies the
// level and the time.
struct Registro {
    std::string ini;
    int64_t puntos;
};

// The table's initials from top to bottom, so one comparison checks both which rows remain and
// their order.
std::vector<std::string> iniciales_en_orden() {
    std::vector<std::string> v;
    for (const auto& fila : G.HIGHSCORES) v.push_back(fila.iniciales);
    return v;
}

// Levels rise from 1 and the total time is always 1000, so the order the cases expect can come
// only from the scores and the order of registration.
void registrar_todos(const std::vector<Registro>& registros) {
    int nivel = 1;
    for (const auto& r : registros) registrar_highscore(r.ini, r.puntos, nivel++, 1000);
}

// Each case names itself, lists the registrations in the order they happen and gives the initials
// expected from the top row down. The expected lists assume each test starts with an empty table.
struct CasoOrden {
    const char* nombre;
    std::vector<Registro> registros;
    std::vector<std::string> esperado;
};
// Lets gtest show a failing case by its name rather than by its raw bytes.
void PrintTo(const CasoOrden& c, std::ostream* os) { *os << c.nombre; }

class OrdenDeLaTabla : public TablaHighscores, public ::testing::WithParamInterface<CasoOrden> {};

TEST_P(OrdenDeLaTabla, QuedaOrdenadaPorPuntosYEstable) {
    registrar_todos(GetParam().registros);
    EXPECT_EQ(iniciales_en_orden(), GetParam().esperado);
}

// The ties keep the earlier registration above the later one. Example: in the last case eleven
// rows score 500, so NEW ranks below A10 as the eleventh row and is the one dropped. A score of
// zero still enters an empty table.
INSTANTIATE_TEST_SUITE_P(
    Casos, OrdenDeLaTabla,
    ::testing::Values(
        CasoOrden{"una_fila_con_cero", {{"AAA", 0}}, {"AAA"}},
        CasoOrden{"mejor_primero", {{"AAA", 10}, {"BBB", 30}, {"CCC", 20}}, {"BBB", "CCC", "AAA"}},
        CasoOrden{"empate_mantiene_al_anterior_arriba",
                  {{"AAA", 50}, {"BBB", 70}, {"CCC", 50}, {"DDD", 50}},
                  {"BBB", "AAA", "CCC", "DDD"}},
        CasoOrden{"nuevo_record_va_al_principio", {{"AAA", 5}, {"BBB", 4}, {"CCC", 999}}, {"CCC", "AAA", "BBB"}},
        CasoOrden{"once_registros_dejan_diez",
                  {{"A01", 100}, {"A02", 200}, {"A03", 300}, {"A04", 400}, {"A05", 500}, {"A06", 600},
                   {"A07", 700}, {"A08", 800}, {"A09", 900}, {"A10", 1000}, {"A11", 50}},
                  {"A10", "A09", "A08", "A07", "A06", "A05", "A04", "A03", "A02", "A01"}},
        CasoOrden{"el_que_supera_al_decimo_lo_saca",
                  {{"A01", 100}, {"A02", 200}, {"A03", 300}, {"A04", 400}, {"A05", 500}, {"A06", 600},
                   {"A07", 700}, {"A08", 800}, {"A09", 900}, {"A10", 1000}, {"NEW", 101}},
                  {"A10", "A09", "A08", "A07", "A06", "A05", "A04", "A03", "A02", "NEW"}},
        CasoOrden{"empate_con_el_decimo_es_el_que_cae",
                  {{"A01", 500}, {"A02", 500}, {"A03", 500}, {"A04", 500}, {"A05", 500}, {"A06", 500},
                   {"A07", 500}, {"A08", 500}, {"A09", 500}, {"A10", 500}, {"NEW", 500}},
                  {"A01", "A02", "A03", "A04", "A05", "A06", "A07", "A08", "A09", "A10"}}),
    [](const auto& p) { return std::string(p.param.nombre); });

// The row keeps the level and the total time in milliseconds exactly as passed. The same 83000 ms
// is printed as 01:23 in the row-format cases.
TEST_F(TablaHighscores, UnaFilaGuardaSusCuatroDatos) {
    registrar_highscore("XYZ", 1234, 7, 83000);
    ASSERT_EQ(G.HIGHSCORES.size(), 1u);
    const EntradaHighscore& fila = G.HIGHSCORES[0];
    EXPECT_EQ(fila.iniciales, "XYZ");
    EXPECT_EQ(fila.puntos, 1234);
    EXPECT_EQ(fila.nivel, 7);
    EXPECT_EQ(fila.tiempo_total, 83000);
}

// With nine rows scoring 1000 to 1008, a score of 0 still qualifies. Registering it then fills the
// tenth and last place.
TEST_F(TablaHighscores, ConMenosDeDiezFilasCualquierPuntuacionEntra) {
    EXPECT_TRUE(es_record_top10(0));
    for (int i = 0; i < 9; ++i) registrar_highscore("AAA", 1000 + i, 1, 0);
    EXPECT_TRUE(es_record_top10(0));  // below every row, still a place left
    registrar_highscore("AAA", 0, 1, 0);
    EXPECT_EQ(G.HIGHSCORES.size(), 10u);
}

// The scores run from 500 to 1400, so 500 is the tenth row. Equalling it does not qualify, which
// matches the tie rule above. 501 takes that place and becomes the new last row.
TEST_F(TablaHighscores, LlenaSoloEntraQuienSuperaAlDecimo) {
    for (int i = 0; i < 10; ++i) registrar_highscore("AAA", 500 + 100 * i, 1, 0);
    ASSERT_EQ(G.HIGHSCORES.back().puntos, 500);
    EXPECT_FALSE(es_record_top10(499));
    EXPECT_FALSE(es_record_top10(500));
    EXPECT_TRUE(es_record_top10(501));

    registrar_highscore("NEW", 501, 1, 0);
    ASSERT_EQ(G.HIGHSCORES.size(), 10u);
    EXPECT_EQ(G.HIGHSCORES.back().iniciales, "NEW");
    EXPECT_EQ(G.HIGHSCORES.back().puntos, 501);
}

// The top-ten test agrees with what a registration would keep.
TEST_F(TablaHighscores, LaPruebaCoincideConLoQueSeGuarda) {
    // Ten scores from 100 to 1000 in shuffled order. The candidates straddle the tenth score: 0,
    // 99 and 100 should stay out, while 101, 550 and 2000 should get in.
    for (int64_t p : {900, 100, 400, 700, 300, 800, 200, 600, 500, 1000}) registrar_highscore("AAA", p, 1, 0);
    for (int64_t candidato : {0, 99, 100, 101, 550, 2000}) {
        const auto antes = G.HIGHSCORES.size();
        const bool entra = es_record_top10(candidato);
        // The copy is put back after each try, so every candidate meets the same full table. The
        // table's size stays ten whether or not the candidate entered.
        auto copia = G.HIGHSCORES;
        registrar_highscore("CAN", candidato, 1, 0);
        bool guardado = false;
        for (const auto& fila : G.HIGHSCORES) guardado = guardado || fila.iniciales == "CAN";
        EXPECT_EQ(entra, guardado) << candidato;
        EXPECT_EQ(G.HIGHSCORES.size(), antes);
        G.HIGHSCORES = copia;
    }
}

// The arguments passed to formatear_highscore and the exact row text it must produce.
struct CasoLinea {
    const char* nombre;
    int pos;
    const char* ini;
    int64_t puntos;
    int nivel;
    int64_t tiempo;
    const char* esperado;
};
void PrintTo(const CasoLinea& c, std::ostream* os) { *os << c.nombre; }

class LineaDeHighscore : public TablaHighscores, public ::testing::WithParamInterface<CasoLinea> {};

TEST_P(LineaDeHighscore, TieneElFormatoDeColumnas) {
    const CasoLinea& c = GetParam();
    EXPECT_EQ(formatear_highscore(c.pos, c.ini, c.puntos, c.nivel, c.tiempo), c.esperado);
}

// The fields have fixed widths and grow instead of cutting. Position 100 pushes the whole row one
// place right, and a seven-digit level runs into the score. The level is zero-padded to five
// digits, and 100 minutes prints as 100:00. The time turns milliseconds into mm:ss with the
// seconds truncated: 59999 gives 00:59 and 83000 gives 01:23.
INSTANTIATE_TEST_SUITE_P(
    Casos, LineaDeHighscore,
    ::testing::Values(
        //                                                        0         1         2         3         4
        //                                                        01234567890123456789012345678901234567890123456
        CasoLinea{"ejemplo", 1, "ABC", 12345, 3, 83000, "01. ABC                 12345  00003   01:23"},
        CasoLinea{"posicion_10", 10, "ABC", 0, 1, 0, "10. ABC                     0  00001   00:00"},
        CasoLinea{"posicion_100", 100, "ABC", 0, 1, 0, "100. ABC                     0  00001   00:00"},
        CasoLinea{"nivel_de_seis_cifras", 1, "ABC", 7, 123456, 0, "01. ABC                     7 123456   00:00"},
        CasoLinea{"nivel_de_siete_cifras", 1, "ABC", 7, 1234567, 0, "01. ABC                     71234567   00:00"},
        CasoLinea{"cien_minutos", 1, "ABC", 7, 1, 6000000, "01. ABC                     7  00001  100:00"},
        CasoLinea{"segundos_cortados", 1, "ABC", 7, 1, 59999, "01. ABC                     7  00001   00:59"},
        CasoLinea{"puntos_de_16_cifras", 1, "ABC", 1234567890123456, 1, 0,
                  "01. ABC       1234567890123456  00001   00:00"},
        CasoLinea{"iniciales_de_12", 1, "ABCDEFGHIJKL", 5, 1, 0, "01. ABCDEFGHIJKL              5  00001   00:00"},
        CasoLinea{"puntos_de_15_cifras_llenan_la_columna", 9, "ZZZ", 999999999999999, 99999, 5999000,
                  "09. ZZZ       999999999999999  99999   99:59"}),
    [](const auto& p) { return std::string(p.param.nombre); });

}  // namespace
