// glotovor_generar_sonido: writes one of the game's music tracks or sound files
// as a 44.1 kHz stereo WAV (the build then encodes it to MP3 with lame).
//
//   glotovor_generar_sonido <name> <out.wav> [--informe]
//
// <name> is a track ("musica_portada", "tema1" … "tema13") or "explosion" or
// "game_over". Before writing, the sound is checked: its length, its peak
// below full scale, a moderate loudness for the music, a loop seam no rougher
// than the music around it, and a clean start and end for the one-shot sounds.
// Any failed check prints the reason and exits with status 1, failing the build.
#include "tools/efectos.h"
#include "tools/pistas.h"
#include "tools/sintesis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

using sintesis::Cinta;
using sintesis::TASA;

namespace {

struct Fallos {
    std::vector<std::string> lista;
    void exigir(bool condicion, const std::string& que) {
        if (!condicion) lista.push_back(que);
    }
};

double db(double x) { return 20.0 * std::log10(std::max(x, 1e-12)); }
double segundos(const Cinta& c) { return static_cast<double>(c.size()) / TASA; }

bool finita(const Cinta& c) {
    for (size_t i = 0; i < c.size(); ++i)
        if (!std::isfinite(c.izq[i]) || !std::isfinite(c.der[i])) return false;
    return true;
}

// Largest sample-to-sample step of one channel over [desde, hasta), wrapping.
double mayor_salto(const std::vector<float>& x, int64_t desde, int64_t hasta) {
    const auto n = static_cast<int64_t>(x.size());
    double m = 0;
    for (int64_t i = desde; i < hasta; ++i) {
        const auto a = static_cast<size_t>(((i - 1) % n + n) % n), b = static_cast<size_t>((i % n + n) % n);
        m = std::max(m, std::fabs(double{x[b]} - x[a]));
    }
    return m;
}

double rms_tramo(const Cinta& c, size_t desde, size_t hasta) {
    double s = 0;
    for (size_t i = desde; i < hasta; ++i) s += double{c.izq[i]} * c.izq[i] + double{c.der[i]} * c.der[i];
    return std::sqrt(s / (2.0 * static_cast<double>(hasta - desde)));
}

void comprobar_musica(const Cinta& c, Fallos& f) {
    f.exigir(segundos(c) >= 30.0, "the track is shorter than 30 s");
    f.exigir(c.pico() <= 0.32, "the peak leaves less than 10 dB of headroom for the effects over it");
    const double r = db(c.rms());
    f.exigir(r > -26.0 && r < -12.0, "the loudness is not moderate (RMS outside −26 … −12 dBFS)");
    // The step from the last sample to the first must be an ordinary one: no
    // larger than 2 × the largest step in the 20 ms on either side of the seam.
    const int64_t entorno = TASA / 50;
    const auto n = static_cast<int64_t>(c.size());
    for (const auto* canal : {&c.izq, &c.der}) {
        const double costura = std::fabs(double{canal->front()} - canal->back());
        const double alrededor = std::max(mayor_salto(*canal, n - entorno, n), mayor_salto(*canal, 1, entorno));
        f.exigir(costura <= 2.0 * alrededor + 1e-4, "the loop seam jumps more than the music around it");
    }
}

void comprobar_efecto(const Cinta& c, double min_s, double max_s, bool golpe, Fallos& f) {
    f.exigir(segundos(c) >= min_s && segundos(c) <= max_s, "the length is out of range");
    f.exigir(c.pico() < 0.99, "the peak is not below 0.99 of full scale");
    const size_t ms50 = TASA / 20;
    f.exigir(c.size() > 2 * ms50, "the sound is too short to check");
    if (c.size() <= 2 * ms50) return;
    f.exigir(std::fabs(c.izq.front()) < 0.01 && std::fabs(c.der.front()) < 0.01, "the sound does not start from silence");
    f.exigir(rms_tramo(c, c.size() - ms50, c.size()) < 0.01, "the sound does not end in silence");
    if (golpe) {
        double pico_inicial = 0;
        for (size_t i = 0; i < ms50; ++i) pico_inicial = std::max({pico_inicial, std::fabs(double{c.izq[i]}), std::fabs(double{c.der[i]})});
        f.exigir(pico_inicial >= 0.5 * c.pico(), "the burst does not reach its strength within 50 ms");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <name> <out.wav> [--informe]\n", argv[0]);
        return 2;
    }
    const std::string nombre = argv[1], salida = argv[2];
    const bool informe = argc > 3 && std::string(argv[3]) == "--informe";
    try {
        Fallos fallos;
        Cinta cinta(0, false);
        if (auto pista = pistas::componer(nombre)) {
            cinta = std::move(*pista);
            fallos.exigir(finita(cinta), "the track holds a value that is not a number");
            comprobar_musica(cinta, fallos);
        } else if (nombre == "explosion") {
            cinta = efectos::explosion();
            fallos.exigir(finita(cinta), "the sound holds a value that is not a number");
            comprobar_efecto(cinta, 0.2, 0.3, true, fallos);
        } else if (nombre == "game_over") {
            cinta = efectos::game_over();
            fallos.exigir(finita(cinta), "the sound holds a value that is not a number");
            comprobar_efecto(cinta, 1.5, 2.5, false, fallos);
        } else {
            std::fprintf(stderr, "%s: unknown sound '%s'\n", argv[0], nombre.c_str());
            return 1;
        }
        if (informe)
            std::printf("%-15s %6.2f s  peak %6.2f dBFS  RMS %6.2f dBFS\n", nombre.c_str(), segundos(cinta),
                        db(cinta.pico()), db(cinta.rms()));
        if (!fallos.lista.empty()) {
            for (const auto& m : fallos.lista) std::fprintf(stderr, "%s: %s\n", nombre.c_str(), m.c_str());
            return 1;
        }
        sintesis::escribir_wav(salida, cinta);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", nombre.c_str(), e.what());
        return 1;
    }
    return 0;
}
