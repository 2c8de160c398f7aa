#pragma once
// A small offline synthesiser shared by the sound generators: a deterministic
// random source, oscillators, envelopes, a filter, drum voices, a stereo tape
// whose writes can wrap around its end (for seamless loops), a reverb and an
// echo that can run over such a loop, and the WAV writer.
#include <cstdint>
#include <string>
#include <vector>

namespace sintesis {

constexpr int TASA = 44100;
constexpr double PI = 3.14159265358979323846;

// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz); fractions allowed.
double frecuencia_midi(double nota);

// Deterministic random source (splitmix64): a fixed seed gives the same sound
// on every machine and every build.
class Azar {
public:
    explicit Azar(uint64_t semilla) : estado_(semilla) {}
    uint64_t siguiente();
    double uniforme();            // [0, 1)
    double bipolar();             // [-1, 1)
    int entero(int n);            // 0 … n − 1
    bool probabilidad(double p);  // true with probability p
private:
    uint64_t estado_;
};

// Stereo sample tape (float samples, full scale ±1). A circular tape wraps
// every write past its end to its start, so a note still sounding at the loop
// point is heard at the start; a plain tape drops what falls outside it.
class Cinta {
public:
    Cinta(size_t muestras, bool circular);
    size_t size() const { return izq.size(); }
    bool circular() const { return circular_; }
    // Adds a mono signal at `inicio`, panned (−1 left … +1 right, equal power).
    void sumar(const std::vector<double>& senal, int64_t inicio, double ganancia, double pan);
    // Adds another tape of the same length, sample by sample.
    void mezclar(const Cinta& otra, double ganancia);
    double pico() const;
    double rms() const;
    void escalar(double factor);
    void quitar_continua();

    std::vector<float> izq, der;

private:
    bool circular_;
    size_t indice(int64_t i, bool& dentro) const;
};

// Attack-decay-sustain-release envelope, all times in seconds. `sostenido` is how
// long the note is held before its release starts.
struct Envolvente {
    double ataque = 0.005, caida = 0.1, sosten = 0.7, liberacion = 0.1;
    double valor(double t, double sostenido) const;
    double duracion(double sostenido) const { return sostenido + liberacion; }
};

// Topology-preserving state-variable filter (low, band and high pass at once).
class Filtro {
public:
    void ajustar(double corte_hz, double resonancia);  // resonancia 0 … ~0.95
    void procesar(double x);
    double bajo() const { return bajo_; }
    double banda() const { return banda_; }
    double alto() const { return alto_; }
private:
    double g_ = 0, k_ = 2, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0, bajo_ = 0, banda_ = 0, alto_ = 0;
};

// Band-limited (PolyBLEP) oscillators; `fase` in cycles, `paso` = f / TASA.
double sierra_blep(double fase, double paso);
double pulso_blep(double fase, double paso, double ancho);
double triangulo(double fase);

// A tone voice: its wave, envelope, filter and vibrato.
enum class Onda { SENO, SIERRA, PULSO, TRIANGULO, FM };

struct Instrumento {
    Onda onda = Onda::SENO;
    int voces = 1;                  // detuned copies (unison)
    double desafinacion = 0;        // cents between the outermost copies
    double ancho_pulso = 0.5;
    double fm_razon = 1, fm_indice = 0, fm_caida = 1;  // FM: modulator ratio, index, index decay (1/s)
    double sub = 0;                 // sine one octave below, relative level
    Envolvente env;
    double corte = 20000, corte_env = 0, corte_caida = 8, resonancia = 0;  // filter base, envelope sweep (Hz), its decay (1/s)
    double vibrato_hz = 0, vibrato_semitonos = 0, vibrato_retardo = 0.25;
};

// Renders one note (`sostenido` seconds held, then the release) as a mono signal.
std::vector<double> tocar(const Instrumento& ins, double frecuencia, double sostenido,
                          double velocidad, Azar& azar);

// Drum voices, mono, peak around 1 × velocidad.
std::vector<double> bombo(double velocidad, Azar& azar);
std::vector<double> caja(double velocidad, Azar& azar);
std::vector<double> charles(double velocidad, bool abierto, Azar& azar);
std::vector<double> platillo(double velocidad, Azar& azar);
std::vector<double> tambor(double frecuencia, double velocidad, Azar& azar);

// Stereo reverb (parallel combs, then allpasses) of `envio`, added into
// `destino` (same length). On a circular tape the loop runs twice and only the
// second pass is kept, so the tail wraps into the start.
void reverberar(const Cinta& envio, Cinta& destino, double sala, double amortiguacion);
// Ping-pong echo with a darkened feedback path, added the same way.
void eco(const Cinta& envio, Cinta& destino, double segundos, double realimentacion, double ganancia);

// Writes 16-bit stereo PCM WAV at TASA; values are clamped to full scale.
void escribir_wav(const std::string& ruta, const Cinta& cinta);

}  // namespace sintesis
