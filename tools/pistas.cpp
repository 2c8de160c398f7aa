// The title track and the arcade level tracks.
//
// Each track is a loop of 16 or 24 bars in 4/4, built from sections of 8 bars:
// A (the theme), B (a second tune over a second progression) and, in the longer
// tracks, A again with a harmony voice. Under the tune: a pad on the chords, a
// bass line, an arpeggio and drums, all denser as the intensity rises (the
// title track is the calmest, the late levels the most driving). Every note is
// written into a circular tape, so notes and effect tails that run past the
// last bar sound at the start and the loop point cannot be heard.
#include "tools/pistas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace pistas {

using namespace sintesis;

namespace {

// Every track peaks 10 dB below full scale: the game's effects are played over the
// music at full volume, and the quieter the track the fewer of their samples clip.
constexpr double PICO_PISTA = 0.315;

using Escala = std::array<int, 7>;
constexpr Escala MAYOR{0, 2, 4, 5, 7, 9, 11};
constexpr Escala MENOR{0, 2, 3, 5, 7, 8, 10};
constexpr Escala DORICA{0, 2, 3, 5, 7, 9, 10};
constexpr Escala FRIGIA{0, 1, 3, 5, 7, 8, 10};
constexpr Escala MIXOLIDIA{0, 2, 4, 5, 7, 9, 10};

enum class Timbre { CAMPANA, PIANO, PULSO, FLAUTA, CUADRADA, SIERRA, SUPERSIERRA };

struct Pista {
    std::string_view nombre;
    double bpm;
    int tonica;                 // MIDI note of the tonic, around octave 3
    Escala escala;
    std::vector<int> acordes_a; // chord of each bar of section A, as a scale degree (0 = tonic)
    std::vector<int> acordes_b; // the same for section B
    int intensidad;             // 0 (calm) … 4 (driving)
    Timbre timbre;
    uint64_t semilla;
};

const std::vector<Pista>& catalogo() {
    static const std::vector<Pista> pistas{
        // Title: warm and inviting, F major, bells over a soft pad.
        {"musica_portada", 96, 53, MAYOR, {0, 4, 5, 3}, {3, 0, 1, 4}, 0, Timbre::CAMPANA, 0xC0FFEE01},
        // Level 1: light and cheerful, C major.
        {"tema1", 110, 48, MAYOR, {0, 5, 3, 4}, {3, 4, 2, 5}, 1, Timbre::PULSO, 0x7E3A0001},
        // Level 2: A minor, a little wistful.
        {"tema2", 114, 57, MENOR, {0, 5, 2, 6}, {3, 0, 5, 4}, 1, Timbre::FLAUTA, 0x7E3A0002},
        // Level 3: D dorian, groovy.
        {"tema3", 120, 50, DORICA, {0, 3, 0, 6}, {2, 3, 4, 3}, 2, Timbre::PIANO, 0x7E3A0003},
        // Level 4: E minor, with a running arpeggio.
        {"tema4", 126, 52, MENOR, {0, 5, 3, 4}, {5, 6, 0, 0}, 2, Timbre::CUADRADA, 0x7E3A0004},
        // Level 5: G mixolydian, bright and bold.
        {"tema5", 130, 55, MIXOLIDIA, {0, 6, 3, 0}, {3, 4, 6, 0}, 3, Timbre::SIERRA, 0x7E3A0005},
        // Level 7: B minor, driving.
        {"tema7", 136, 47, MENOR, {0, 6, 5, 6}, {3, 5, 0, 4}, 3, Timbre::SUPERSIERRA, 0x7E3A0007},
        // Level 11: C minor, urgent.
        {"tema11", 144, 48, MENOR, {0, 5, 6, 0}, {3, 4, 5, 6}, 4, Timbre::CUADRADA, 0x7E3A0011},
        // Level 13: F# phrygian, the most intense.
        {"tema13", 152, 54, FRIGIA, {0, 1, 0, 6}, {5, 6, 1, 0}, 4, Timbre::SUPERSIERRA, 0x7E3A0013},
    };
    return pistas;
}

int div_piso(int a, int b) { return (a >= 0) ? a / b : -((-a + b - 1) / b); }
int mod_piso(int a, int b) { return a - b * div_piso(a, b); }

Instrumento instrumento(Timbre t) {
    Instrumento i;
    switch (t) {
        case Timbre::CAMPANA:
            i.onda = Onda::FM; i.fm_razon = 3.0; i.fm_indice = 2.2; i.fm_caida = 3.5;
            i.env = {0.003, 1.6, 0.0, 0.35};
            break;
        case Timbre::PIANO:
            i.onda = Onda::FM; i.fm_razon = 1.0; i.fm_indice = 1.8; i.fm_caida = 3.0;
            i.env = {0.003, 1.2, 0.25, 0.2};
            break;
        case Timbre::PULSO:
            i.onda = Onda::PULSO; i.ancho_pulso = 0.25; i.corte = 3200;
            i.env = {0.008, 0.25, 0.6, 0.12};
            i.vibrato_hz = 5.5; i.vibrato_semitonos = 0.12; i.vibrato_retardo = 0.3;
            break;
        case Timbre::FLAUTA:
            i.onda = Onda::TRIANGULO; i.corte = 4000;
            i.env = {0.04, 0.3, 0.8, 0.15};
            i.vibrato_hz = 5.0; i.vibrato_semitonos = 0.15; i.vibrato_retardo = 0.25;
            break;
        case Timbre::CUADRADA:
            i.onda = Onda::PULSO; i.ancho_pulso = 0.5; i.voces = 2; i.desafinacion = 8;
            i.corte = 2200; i.corte_env = 1800; i.corte_caida = 6;
            i.env = {0.005, 0.2, 0.7, 0.1};
            i.vibrato_hz = 5.5; i.vibrato_semitonos = 0.1;
            break;
        case Timbre::SIERRA:
            i.onda = Onda::SIERRA; i.voces = 2; i.desafinacion = 10;
            i.corte = 2000; i.corte_env = 2500; i.corte_caida = 5; i.resonancia = 0.2;
            i.env = {0.005, 0.25, 0.7, 0.12};
            i.vibrato_hz = 5.5; i.vibrato_semitonos = 0.1;
            break;
        case Timbre::SUPERSIERRA:
            i.onda = Onda::SIERRA; i.voces = 5; i.desafinacion = 28;
            i.corte = 3000; i.corte_env = 2000; i.corte_caida = 4;
            i.env = {0.01, 0.3, 0.75, 0.18};
            break;
    }
    return i;
}

// One note of a tune: start and length in beats, pitch as a scale degree
// (0 = tonic an octave above the track's tonic).
struct Nota {
    double inicio;
    double duracion;
    int grado;
    double velocidad;
};

// Two-bar rhythms in eighths: 'x' starts a note, '-' holds it, '.' rests.
constexpr std::array<std::string_view, 5> RITMOS_TRANQUILOS{
    "x--x--x-x-------", "x-x-x---x--x----", "x---x-x-x-------", "x--x--x-x-x-x---", "..x-x-x-x---x---"};
constexpr std::array<std::string_view, 5> RITMOS_VIVOS{
    "x-xxx-x-x-xx----", "xx-x-xx-x-x-x---", "x--x--x-x-xxx---", "x-x-xx-xx--x----", "x--x--xxx-x-x---"};
constexpr std::string_view CADENCIA = "x-x-x---";  // the last bar of a section: lands on a long note

// Range of the tune in scale degrees: from the third to the sixth of the octave
// above, centred on that octave's tonic.
constexpr int GRADO_MIN = 2, GRADO_MAX = 12, GRADO_CENTRO = 7;

struct Pulso {  // one onset of a rhythm
    int corchea;   // step (an eighth) within the rhythm
    int largo;     // steps the note lasts
};

// Onsets of a rhythm written one character per step: '-' holds the note
// before it, '.' rests, any other character starts a note.
std::vector<Pulso> leer_ritmo(std::string_view r) {
    std::vector<Pulso> pulsos;
    for (int e = 0; e < static_cast<int>(r.size()); ++e) {
        const char c = r[static_cast<size_t>(e)];
        if (c == '-') {
            if (!pulsos.empty() && pulsos.back().corchea + pulsos.back().largo == e) ++pulsos.back().largo;
        } else if (c != '.') {
            pulsos.push_back({e, 1});
        }
    }
    return pulsos;
}

class Compositor {
public:
    explicit Compositor(const Pista& p)
        : p_(p), azar_(p.semilla),
          compases_(compases_para(p.bpm)),
          muestras_pulso_(60.0 / p.bpm * TASA),
          largo_(static_cast<size_t>(std::llround(compases_ * 4 * muestras_pulso_))),
          seco_(largo_, true), envio_rev_(largo_, true), envio_eco_(largo_, true), bombeo_(largo_, true) {}

    Cinta componer() {
        const auto tema_a = melodia(p_.acordes_a, azar_.siguiente());
        const auto tema_b = melodia(p_.acordes_b, azar_.siguiente());
        for (int s = 0; s < compases_ / 8; ++s) {
            const bool b = s % 2 == 1;
            const bool armonia = s >= 2;
            const auto& acordes = b ? p_.acordes_b : p_.acordes_a;
            const double inicio = s * 32.0;
            for (int c = 0; c < 8; ++c) {
                const int acorde = acordes[static_cast<size_t>(c) % acordes.size()];
                const double pulso = inicio + c * 4.0;
                colchon(pulso, acorde);
                bajo(pulso, acorde, c == 7);
                if (p_.intensidad >= 3 || b || armonia || (p_.intensidad == 2 && c >= 4)) arpegio(pulso, acorde);
                bateria(pulso, c, c == 7);
            }
            cantar(b ? tema_b : tema_a, inicio, armonia);
        }
        // The pad and the arpeggio duck under the kick in the driving tracks.
        for (size_t i = 0; i < largo_; ++i) {
            const double g = bombeo(i);
            bombeo_.izq[i] = static_cast<float>(bombeo_.izq[i] * g);
            bombeo_.der[i] = static_cast<float>(bombeo_.der[i] * g);
        }
        Cinta mezcla = std::move(seco_);
        mezcla.mezclar(bombeo_, 1.0);
        reverberar(envio_rev_, mezcla, 0.82, 0.35);
        eco(envio_eco_, mezcla, 0.75 * 60.0 / p_.bpm, 0.4, 0.9);
        mezcla.quitar_continua();
        mezcla.escalar(PICO_PISTA / mezcla.pico());
        return mezcla;
    }

private:
    // The fewest whole sections of 8 bars lasting at least 32 s.
    static int compases_para(double bpm) {
        const double compas = 4 * 60.0 / bpm;
        return 8 * static_cast<int>(std::ceil(32.0 / (8 * compas)));
    }

    int64_t muestra(double pulso) const { return std::llround(pulso * muestras_pulso_); }
    double segundos(double pulsos) const { return pulsos * 60.0 / p_.bpm; }

    int midi(int grado, int base) const {
        return base + 12 * div_piso(grado, 7) + p_.escala[static_cast<size_t>(mod_piso(grado, 7))];
    }

    // Pitch of a chord tone placed inside [desde, desde + 12).
    int en_ventana(int grado, int desde) const {
        int m = midi(grado, p_.tonica);
        while (m < desde) m += 12;
        while (m >= desde + 12) m -= 12;
        return m;
    }

    double bombeo(size_t i) const {
        if (p_.intensidad < 3) return 1.0;
        const double en_pulso = std::fmod(static_cast<double>(i), muestras_pulso_) / TASA;
        const double caida = en_pulso < 0.006 ? en_pulso / 0.006 : std::exp(-(en_pulso - 0.006) / 0.11);
        return 1.0 - 0.5 * caida;
    }

    // ---- Accompaniment -------------------------------------------------------

    void colchon(double pulso, int acorde) {
        Instrumento i;
        i.onda = Onda::SIERRA; i.voces = 3; i.desafinacion = 16;
        i.corte = p_.intensidad == 0 ? 900 : 1300; i.resonancia = 0.1;
        i.env = {0.35, 1.0, 0.85, 0.7};
        const double nivel = 0.11 - 0.012 * p_.intensidad;
        std::vector<int> grados{acorde, acorde + 2, acorde + 4};
        if (p_.intensidad <= 1) grados.push_back(acorde + 6);  // a seventh for colour in the calm tracks
        double pan = -0.5;
        for (int g : grados) {
            const auto nota = tocar(i, frecuencia_midi(en_ventana(g, p_.tonica + 3)), segundos(3.8), 1.0, azar_);
            auto& destino = p_.intensidad >= 3 ? bombeo_ : seco_;
            destino.sumar(nota, muestra(pulso), nivel, pan);
            envio_rev_.sumar(nota, muestra(pulso), nivel * 0.6, pan);
            pan += 1.0 / static_cast<double>(grados.size() - 1);
        }
    }

    void bajo(double pulso, int acorde, bool ultimo) {
        // Eighths: 'r' root, 'o' octave above, 'f' fifth, '-' hold, '.' rest.
        static constexpr std::array<std::string_view, 5> figuras{
            "r-----r-", "r--r--r-", "r.r.o.r.", "r.rorof.", "rrorrorf"};
        std::string_view figura = figuras[static_cast<size_t>(p_.intensidad)];
        if (ultimo && p_.intensidad >= 1) figura = p_.intensidad >= 3 ? "rrorrfoo" : "r--r-fo.";
        Instrumento i;
        i.onda = Onda::SIERRA; i.sub = 0.6;
        i.corte = 300 + 60 * p_.intensidad; i.corte_env = 700 + 250 * p_.intensidad; i.corte_caida = 9; i.resonancia = 0.25;
        i.env = {0.004, 0.4, 0.65, 0.05};
        const int raiz = en_ventana(acorde, p_.tonica - 17);  // between a fifth and an octave and a half below the tonic
        for (const auto& pul : leer_ritmo(figura)) {
            int m = raiz;
            if (figura[static_cast<size_t>(pul.corchea)] == 'o') m += 12;
            if (figura[static_cast<size_t>(pul.corchea)] == 'f') m += 7;
            const double vel = pul.corchea % 4 == 0 ? 1.0 : 0.8;
            const auto nota = tocar(i, frecuencia_midi(m), segundos(pul.largo * 0.5) * 0.85, vel, azar_);
            seco_.sumar(nota, muestra(pulso + pul.corchea * 0.5), 0.42, 0.0);
        }
    }

    void arpegio(double pulso, int acorde) {
        static constexpr std::array<int, 8> orden{0, 1, 2, 3, 2, 1, 2, 3};
        const bool semicorcheas = p_.intensidad >= 2;
        const double paso = semicorcheas ? 0.25 : 0.5;
        Instrumento i;
        i.onda = Onda::PULSO; i.ancho_pulso = 0.3;
        i.corte = 1200; i.corte_env = 3000; i.corte_caida = 22;
        i.env = {0.002, 0.3, 0.0, 0.05};
        std::array<int, 4> alturas{};
        alturas[0] = en_ventana(acorde, p_.tonica + 12);
        alturas[1] = en_ventana(acorde + 2, alturas[0]);
        alturas[2] = en_ventana(acorde + 4, alturas[1]);
        alturas[3] = alturas[0] + 12;
        const int pasos = static_cast<int>(4.0 / paso);
        for (int k = 0; k < pasos; ++k) {
            const double vel = (k % 2 == 0 ? 0.75 : 0.55) + 0.1 * azar_.bipolar();
            const auto nota = tocar(i, frecuencia_midi(alturas[static_cast<size_t>(orden[static_cast<size_t>(k) % orden.size()])]),
                                    segundos(paso) * 0.6, vel, azar_);
            const double pan = k % 2 == 0 ? 0.35 : -0.35;
            auto& destino = p_.intensidad >= 3 ? bombeo_ : seco_;
            destino.sumar(nota, muestra(pulso + k * paso), 0.09, pan);
            envio_eco_.sumar(nota, muestra(pulso + k * paso), 0.05, pan);
            envio_rev_.sumar(nota, muestra(pulso + k * paso), 0.03, pan);
        }
    }

    void bateria(double pulso, int compas, bool relleno) {
        // Sixteenths per bar for kick, snare and hats ('x' closed, 'o' open).
        static constexpr std::array<std::string_view, 5> bombos{
            "x.......x.......", "x.......x.x.....", "x...x...x...x...", "x...x...x...x...", "x...x...x...x.x."};
        static constexpr std::array<std::string_view, 5> cajas{
            "............x...", "....x.......x...", "....x.......x...", "....x.......x...", "....x.......x..x"};
        static constexpr std::array<std::string_view, 5> charlestones{
            "..x...x...x...x.", "x.x.x.x.x.x.x.x.", "x.x.x.x.x.x.x.o.", "xxoxxxoxxxoxxxox", "xxoxxxoxxxoxxxox"};
        const auto n = static_cast<size_t>(p_.intensidad);
        const double nivel_caja = p_.intensidad == 0 ? 0.18 : 0.42;
        for (int paso = 0; paso < 16; ++paso) {
            const auto s = static_cast<size_t>(paso);
            const int64_t en = muestra(pulso + paso * 0.25);
            const bool en_relleno = relleno && p_.intensidad >= 1 && paso >= 12;
            if (bombos[n][s] == 'x') seco_.sumar(bombo(1.0, azar_), en, p_.intensidad == 0 ? 0.6 : 0.8, 0.0);
            if (en_relleno) {
                const auto golpe = caja(0.45 + 0.15 * (paso - 12), azar_);
                seco_.sumar(golpe, en, nivel_caja, 0.1);
                envio_rev_.sumar(golpe, en, 0.12, 0.1);
            } else if (cajas[n][s] == 'x') {
                const auto golpe = caja(0.95 + 0.05 * azar_.bipolar(), azar_);
                seco_.sumar(golpe, en, nivel_caja, 0.1);
                envio_rev_.sumar(golpe, en, 0.15, 0.1);
            }
            if (relleno && p_.intensidad >= 3 && (paso == 8 || paso == 10))
                seco_.sumar(tambor(paso == 8 ? 150.0 : 110.0, 0.8, azar_), en, 0.35, paso == 8 ? 0.3 : -0.3);
            const char h = charlestones[n][s];
            if (h != '.') {
                const double vel = (paso % 2 == 0 ? 1.0 : 0.6) * (0.9 + 0.1 * azar_.bipolar());
                seco_.sumar(charles(vel, h == 'o', azar_), en, p_.intensidad == 0 ? 0.09 : 0.13, 0.3);
            }
        }
        if (compas == 0 && p_.intensidad >= 2) seco_.sumar(platillo(0.8, azar_), muestra(pulso), 0.16, -0.3);
    }

    // ---- The tune ------------------------------------------------------------

    std::vector<int> tonos_del_acorde(int acorde) const {
        std::vector<int> g;
        for (int o = -2; o <= 2; ++o)
            for (int d : {0, 2, 4}) {
                const int x = acorde + d + 7 * o;
                if (x >= GRADO_MIN && x <= GRADO_MAX) g.push_back(x);
            }
        return g;
    }

    // The chord tone nearest to `objetivo`, the lower one on a tie; never
    // `evitar` when another one is as near or nearer than two steps.
    int tono_cercano(int acorde, int objetivo, int evitar = 1000) {
        int mejor = objetivo, distancia = 1000;
        for (int g : tonos_del_acorde(acorde)) {
            const int d = std::abs(g - objetivo) * 2 + (g > objetivo ? 1 : 0) + (g == evitar ? 6 : 0);
            if (d < distancia) { distancia = d; mejor = g; }
        }
        return mejor;
    }

    // A note that falls on a strong beat or lasts, moved to the nearest tone of
    // the chord under it; passing notes stay.
    Nota sobre_acorde(Nota n, int acorde) {
        const bool fuerte = std::fmod(n.inicio, 2.0) == 0.0 || n.duracion >= 1.5;
        if (fuerte) n.grado = tono_cercano(acorde, n.grado);
        return n;
    }

    // The nearest degree to `desde` that is `grado` modulo 7.
    static int cercano_modulo(int desde, int grado) {
        int mejor = grado, distancia = 100;
        for (int o = -2; o <= 2; ++o) {
            const int x = grado + 7 * o;
            if (x >= GRADO_MIN && x <= GRADO_MAX && std::abs(x - desde) < distancia) { distancia = std::abs(x - desde); mejor = x; }
        }
        return mejor;
    }

    // Pitches for a rhythm of two bars over two chords, walking from `previo`.
    // `final` (if ≥ 0) is the degree, modulo 7, the phrase must end on.
    std::vector<Nota> frase(const std::vector<Pulso>& ritmo, double inicio, const int acordes[2], int& previo,
                            int final, Azar& a) {
        std::vector<Nota> notas;
        bool repetida = false;
        int rumbo = 1, medio = -1;
        for (size_t k = 0; k < ritmo.size(); ++k) {
            const auto& r = ritmo[k];
            const int acorde = acordes[r.corchea / 8];
            // Each half bar heads up or down, drawn back toward the centre of the range.
            if (r.corchea / 4 != medio) {
                medio = r.corchea / 4;
                rumbo = a.probabilidad(0.5) ? 1 : -1;
                if (previo > GRADO_CENTRO + 2) rumbo = -1;
                if (previo < GRADO_CENTRO - 2) rumbo = 1;
            }
            int g;
            if (r.corchea % 4 == 0 || r.largo >= 3) {
                // Strong beats and long notes: a chord tone, a step or a skip away.
                g = tono_cercano(acorde, previo + rumbo * (a.probabilidad(0.6) ? 1 : 2), previo);
            } else {
                // Passing notes: mostly steps, sometimes a skip, rarely a repeat.
                const double u = a.uniforme();
                const int salto = u < 0.65 ? 1 : (u < 0.92 || repetida) ? 2 : 0;
                g = previo + rumbo * salto;
            }
            if (g > GRADO_MAX) g = 2 * GRADO_MAX - g;
            if (g < GRADO_MIN) g = 2 * GRADO_MIN - g;
            if (k + 1 == ritmo.size() && final >= 0) g = cercano_modulo(g, final);
            repetida = g == previo;
            const double vel = (r.corchea % 4 == 0 ? 0.95 : 0.8) + 0.05 * a.bipolar();
            notas.push_back({inicio + r.corchea * 0.5, r.largo * 0.5, g, vel});
            previo = g;
        }
        return notas;
    }

    // A tune of 8 bars in four phrases: a, a varied, b (ending open on the
    // third of its chord), then the first bar of a and a cadence on the root of
    // the last chord (the tonic, or the fifth leading back into the loop).
    std::vector<Nota> melodia(const std::vector<int>& acordes, uint64_t semilla) {
        Azar a(semilla);
        const auto& ritmos = p_.intensidad >= 2 ? RITMOS_VIVOS : RITMOS_TRANQUILOS;
        const auto ritmo_a = leer_ritmo(ritmos[static_cast<size_t>(a.entero(static_cast<int>(ritmos.size())))]);
        auto ritmo_b = leer_ritmo(ritmos[static_cast<size_t>(a.entero(static_cast<int>(ritmos.size())))]);
        auto acorde = [&](int compas) { return acordes[static_cast<size_t>(compas) % acordes.size()]; };
        std::vector<Nota> notas;
        int previo = GRADO_CENTRO;
        const int ac01[2] = {acorde(0), acorde(1)}, ac23[2] = {acorde(2), acorde(3)};
        const int ac45[2] = {acorde(4), acorde(5)}, ac67[2] = {acorde(6), acorde(7)};

        const auto frase_a = frase(ritmo_a, 0.0, ac01, previo, -1, a);
        notas.insert(notas.end(), frase_a.begin(), frase_a.end());

        // a': the first bar repeated (moved to the new chords), the second bar new.
        for (const auto& n : frase_a)
            if (n.inicio < 4.0) notas.push_back(sobre_acorde({n.inicio + 8.0, n.duracion, n.grado, n.velocidad}, ac23[0]));
        std::vector<Pulso> segunda;
        for (auto p : ritmo_a)
            if (p.corchea >= 8) segunda.push_back({p.corchea - 8, p.largo});
        const int solo_segundo[2] = {ac23[1], ac23[1]};
        previo = notas.back().grado;
        const auto cola = frase(segunda, 12.0, solo_segundo, previo, -1, a);
        notas.insert(notas.end(), cola.begin(), cola.end());

        const auto frase_b = frase(ritmo_b, 16.0, ac45, previo, mod_piso(ac45[1] + 2, 7), a);
        notas.insert(notas.end(), frase_b.begin(), frase_b.end());

        for (const auto& n : frase_a)
            if (n.inicio < 4.0) notas.push_back(sobre_acorde({n.inicio + 24.0, n.duracion, n.grado, n.velocidad}, ac67[0]));
        previo = notas.back().grado;
        const int cierre[2] = {ac67[1], ac67[1]};
        const auto fin = frase(leer_ritmo(CADENCIA), 28.0, cierre, previo, mod_piso(cierre[0], 7), a);
        notas.insert(notas.end(), fin.begin(), fin.end());
        return notas;
    }

    void cantar(const std::vector<Nota>& notas, double inicio, bool armonia) {
        const Instrumento voz = instrumento(p_.timbre);
        const int base = p_.tonica + 12;
        for (const auto& n : notas) {
            const double pulso = inicio + n.inicio;
            const double sostenido = segundos(n.duracion) * 0.92;
            const auto nota = tocar(voz, frecuencia_midi(midi(n.grado, base)), sostenido, n.velocidad, azar_);
            seco_.sumar(nota, muestra(pulso), 0.3, 0.05);
            envio_rev_.sumar(nota, muestra(pulso), 0.16, 0.05);
            envio_eco_.sumar(nota, muestra(pulso), 0.1, 0.0);
            if (armonia) {
                const auto tercera = tocar(voz, frecuencia_midi(midi(n.grado - 2, base)), sostenido, n.velocidad * 0.7, azar_);
                seco_.sumar(tercera, muestra(pulso), 0.2, -0.3);
                envio_rev_.sumar(tercera, muestra(pulso), 0.1, -0.3);
            }
        }
    }

    const Pista& p_;
    Azar azar_;
    int compases_;
    double muestras_pulso_;
    size_t largo_;
    Cinta seco_, envio_rev_, envio_eco_, bombeo_;
};

}  // namespace

std::vector<std::string> nombres() {
    std::vector<std::string> n;
    for (const auto& p : catalogo()) n.emplace_back(p.nombre);
    return n;
}

std::optional<Cinta> componer(const std::string& nombre) {
    for (const auto& p : catalogo())
        if (p.nombre == nombre) return Compositor(p).componer();
    return std::nullopt;
}

}  // namespace pistas
