// Building blocks of the offline synthesiser used by the sound generators.
#include "tools/sintesis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace sintesis {

// Equal temperament with note 69 at 440 Hz: every 12 notes double the frequency, so note 57 gives
// 440 · 2^-1 = 220 Hz, and fractional notes give pitches in between.
double frecuencia_midi(double nota) { return 440.0 * std::pow(2.0, (nota - 69.0) / 12.0); }

// ---- Random source -----------------------------------------------------------

uint64_t Azar::siguiente() {
    // The state moves on by a fixed step on every call and the xor-shift and multiply rounds below
    // mix it, so the same seed always yields the same sequence, which is what makes a rendered
    // track repeatable.
    uint64_t z = (estado_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits and scales them by 2^-53, giving a double in [0, 1) with every value
// exactly representable; 1 itself is never returned.
double Azar::uniforme() { return static_cast<double>(siguiente() >> 11) * 0x1.0p-53; }
double Azar::bipolar() { return uniforme() * 2.0 - 1.0; }
// n must be at least 1; the result lies in [0, n).
int Azar::entero(int n) { return static_cast<int>(siguiente() % static_cast<uint64_t>(n)); }
// Since uniforme() is below 1, p ≤ 0 is never true and p ≥ 1 is always true.
bool Azar::probabilidad(double p) { return uniforme() < p; }

// ---- Tape --------------------------------------------------------------------

Cinta::Cinta(size_t muestras, bool circular)
    : izq(muestras, 0.0), der(muestras, 0.0), circular_(circular) {}

// Circular tapes wrap any index, negative ones too: C++ % keeps the sign of the dividend, so for i
// = -3 and n = 10, -3 % 10 = -3, plus 10 gives 7. Linear tapes return 0 with dentro false when out
// of range.
size_t Cinta::indice(int64_t i, bool& dentro) const {
    const auto n = static_cast<int64_t>(size());
    if (circular_) {
        dentro = n > 0;
        return static_cast<size_t>(((i % n) + n) % n);
    }
    dentro = i >= 0 && i < n;
    return dentro ? static_cast<size_t>(i) : 0;
}

// Constant-power pan: the angle runs from 0 at pan -1 to π/2 at pan +1; at pan 0 both gains are
// 0.707 · ganancia, and the squared gains always add up to ganancia².
void Cinta::sumar(const std::vector<double>& senal, int64_t inicio, double ganancia, double pan) {
    const double angulo = (std::clamp(pan, -1.0, 1.0) + 1.0) * PI / 4.0;
    const double gi = std::cos(angulo) * ganancia;
    const double gd = std::sin(angulo) * ganancia;
    bool dentro = false;
    // On a circular tape the start is wrapped once here and then advanced one sample at a time,
    // wrapping to 0 at the end, so a signal longer than the tape laps it more than once.
    size_t i = indice(inicio, dentro);
    for (size_t k = 0; k < senal.size(); ++k) {
        // Linear tapes skip samples before 0 and stop at the last sample.
        if (!circular_) {
            const int64_t j = inicio + static_cast<int64_t>(k);
            if (j < 0) continue;
            if (j >= static_cast<int64_t>(size())) break;
            i = static_cast<size_t>(j);
        }
        izq[i] += static_cast<float>(senal[k] * gi);
        der[i] += static_cast<float>(senal[k] * gd);
        if (circular_ && ++i == size()) i = 0;
    }
}

// Adds sample by sample over the shorter length with no offset or wrapping; any extra samples of
// the longer tape are left alone.
void Cinta::mezclar(const Cinta& otra, double ganancia) {
    const size_t n = std::min(size(), otra.size());
    for (size_t i = 0; i < n; ++i) {
        izq[i] += static_cast<float>(otra.izq[i] * ganancia);
        der[i] += static_cast<float>(otra.der[i] * ganancia);
    }
}

// Largest absolute sample over both channels; 0 for an empty or silent tape.
double Cinta::pico() const {
    double p = 0;
    for (size_t i = 0; i < size(); ++i) p = std::max({p, std::fabs(double{izq[i]}), std::fabs(double{der[i]})});
    return p;
}

// Treats both channels as one signal of 2·size() samples; an empty tape gives 0 instead of
// dividing by zero.
double Cinta::rms() const {
    if (size() == 0) return 0;
    double s = 0;
    for (size_t i = 0; i < size(); ++i) s += double{izq[i]} * izq[i] + double{der[i]} * der[i];
    return std::sqrt(s / (2.0 * static_cast<double>(size())));
}

void Cinta::escalar(double factor) {
    for (auto* canal : {&izq, &der})
        for (auto& x : *canal) x = static_cast<float>(x * factor);
}

// Each channel loses its own mean, worked out in double, so both average to zero; the early return
// keeps an empty tape from dividing by zero.
void Cinta::quitar_continua() {
    if (size() == 0) return;
    for (auto* canal : {&izq, &der}) {
        double media = 0;
        for (double x : *canal) media += x;
        media /= static_cast<double>(size());
        for (auto& x : *canal) x = static_cast<float>(x - media);
    }
}

// ---- Envelope and filter -----------------------------------------------------

double Envolvente::valor(double t, double sostenido) const {
    // A linear attack from 0 to 1, then an exponential fall toward sosten; the factor 4/caida
    // means that after caida seconds the part above sustain is down to e^-4, about 1.8%.
    auto sin_liberar = [this](double u) {
        if (u < ataque) return u / ataque;
        return sosten + (1.0 - sosten) * std::exp(-(u - ataque) * 4.0 / caida);
    };
    if (t < 0) return 0;
    if (t < sostenido) return sin_liberar(t);
    // Release starts from the level reached at sostenido, so there is no jump, and falls as (1 -
    // x)² to exactly 0 after liberacion seconds.
    const double x = (t - sostenido) / liberacion;
    if (x >= 1) return 0;
    return sin_liberar(sostenido) * (1.0 - x) * (1.0 - x);
}

// The cutoff is clamped to [20 Hz, 0.45 · TASA] so tan(π·fc/TASA) stays finite. k = 2 -
// 2·resonancia gives 2 (no peak) at 0 and 0.04 at the 0.98 clamp.
void Filtro::ajustar(double corte_hz, double resonancia) {
    const double fc = std::clamp(corte_hz, 20.0, 0.45 * TASA);
    g_ = std::tan(PI * fc / TASA);
    k_ = 2.0 - 2.0 * std::clamp(resonancia, 0.0, 0.98);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

// One sample of the state-variable filter: v1 is the band-pass and v2 the low-pass output, and the
// high-pass is what is left of the input; ic1_ and ic2_ carry the state to the next call, and
// bajo(), banda() and alto() read this sample's outputs.
void Filtro::procesar(double x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    bajo_ = v2;
    banda_ = v1;
    alto_ = x - k_ * v1 - v2;
}

// ---- Oscillators -------------------------------------------------------------

namespace {
double blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Wraps any phase into [0, 1); -0.25 becomes 0.75.
double envolver_fase(double f) { return f - std::floor(f); }
}  // namespace

// A rising ramp from -1 to 1, with the drop at the phase wrap smoothed by blep.
double sierra_blep(double fase, double paso) { return 2.0 * fase - 1.0 - blep(fase, paso); }

// High while fase < ancho. One blep smooths the rising edge at the wrap and a second, on the phase
// shifted so the falling edge sits at 0, smooths that edge. Subtracting 2·ancho - 1 (the pulse's
// mean) removes DC: ancho 0.25 has mean -0.5, so 0.5 is added.
double pulso_blep(double fase, double paso, double ancho) {
    double v = fase < ancho ? 1.0 : -1.0;
    v += blep(fase, paso);
    v -= blep(envolver_fase(fase + 1.0 - ancho), paso);
    return v - (2.0 * ancho - 1.0);
}

// -1 at phases 0 and 1, +1 at 0.5, with no band-limiting.
double triangulo(double fase) { return 1.0 - 4.0 * std::fabs(fase - 0.5); }

std::vector<double> tocar(const Instrumento& ins, double frecuencia, double sostenido,
                          double velocidad, Azar& azar) {
    // The buffer spans the whole envelope for this sustain time, release included.
    const auto n = static_cast<size_t>(ins.env.duracion(sostenido) * TASA);
    std::vector<double> salida(n, 0.0);
    const int voces = std::max(1, ins.voces);
    // Voices are scaled by 1/√voces; four voices get 0.5 each.
    const double norma = 1.0 / std::sqrt(static_cast<double>(voces));
    for (int v = 0; v < voces; ++v) {
        // Detune is spread evenly from -desafinacion/2 to +desafinacion/2 cents: five voices at 28
        // cents sit at -14, -7, 0, 7 and 14.
        const double cents = voces > 1 ? ins.desafinacion * (v / (voces - 1.0) - 0.5) : 0.0;
        const double base = frecuencia * std::pow(2.0, cents / 1200.0);
        // With several voices each starts at a random phase so they do not all begin in step; only
        // then is azar drawn from.
        double fase = voces > 1 ? azar.uniforme() : 0.0;
        double fase_mod = 0.0;
        double paso = base / TASA;
        for (size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / TASA;
            // The vibrato step is worked out every 16 samples, its depth rising linearly over
            // vibrato_retardo seconds.
            if (ins.vibrato_semitonos > 0 && i % 16 == 0) {
                const double entrada = std::min(1.0, t / ins.vibrato_retardo);
                const double desvio = ins.vibrato_semitonos * entrada * std::sin(2.0 * PI * ins.vibrato_hz * t);
                paso = base * std::exp2(desvio / 12.0) / TASA;
            }
            double x = 0;
            switch (ins.onda) {
                case Onda::SENO: x = std::sin(2.0 * PI * fase); break;
                case Onda::SIERRA: x = sierra_blep(fase, paso); break;
                case Onda::PULSO: x = pulso_blep(fase, paso, ins.ancho_pulso); break;
                case Onda::TRIANGULO: x = triangulo(fase); break;
                case Onda::FM: {
                    // The modulation index decays as exp(-fm_caida·t), so the tone starts bright
                    // and mellows; the modulator runs at fm_razon times the carrier on its own
                    // phase.
                    const double indice = ins.fm_indice * std::exp(-ins.fm_caida * t);
                    x = std::sin(2.0 * PI * fase + indice * std::sin(2.0 * PI * fase_mod));
                    fase_mod = envolver_fase(fase_mod + paso * ins.fm_razon);
                    break;
                }
            }
            salida[i] += x * norma;
            fase = envolver_fase(fase + paso);
        }
    }
    // sin(π·f·t) is a sine an octave below the note; it is added before the filter and envelope,
    // so both shape it too, and it is not scaled by norma.
    if (ins.sub > 0) {
        for (size_t i = 0; i < n; ++i)
            salida[i] += ins.sub * std::sin(PI * frecuencia * static_cast<double>(i) / TASA);
    }
    // Filter sweep and envelope move slowly: they are worked out every 16
    // samples (0.36 ms), the envelope interpolated in between.
    constexpr size_t BLOQUE = 16;
    // Filtering is skipped only when the cutoff is at least 19000 Hz and there is no sweep; the
    // cutoff is corte + corte_env · exp(-corte_caida · t), for example 300 + 700 = 1000 Hz at the
    // start and about 557 Hz after 1/9 s with corte_caida 9.
    const bool filtrar = ins.corte < 19000 || ins.corte_env > 0;
    Filtro filtro;
    for (size_t b = 0; b < n; b += BLOQUE) {
        const double t = static_cast<double>(b) / TASA;
        if (filtrar) filtro.ajustar(ins.corte + ins.corte_env * std::exp(-ins.corte_caida * t), ins.resonancia);
        const double e0 = ins.env.valor(t, sostenido);
        // The envelope is taken at both ends of the block and interpolated linearly in between;
        // velocidad scales the note after the filter.
        const double e1 = ins.env.valor(static_cast<double>(b + BLOQUE) / TASA, sostenido);
        for (size_t i = b; i < std::min(n, b + BLOQUE); ++i) {
            if (filtrar) {
                filtro.procesar(salida[i]);
                salida[i] = filtro.bajo();
            }
            salida[i] *= (e0 + (e1 - e0) * static_cast<double>(i - b) / BLOQUE) * velocidad;
        }
    }
    return salida;
}

// ---- Drums -------------------------------------------------------------------

namespace {
std::vector<double> muestras(double segundos) { return std::vector<double>(static_cast<size_t>(segundos * TASA), 0.0); }
double tiempo(size_t i) { return static_cast<double>(i) / TASA; }

// Fades the last 10 ms to zero, so a hit cut at the end of its buffer does not click.
std::vector<double> cerrar(std::vector<double> s) {
    // 10 ms is TASA/100 samples, or the whole buffer if that is shorter; the last sample is
    // multiplied by 0 and the one 10 ms before the end by nearly 1.
    const size_t cola = std::min(s.size(), static_cast<size_t>(TASA / 100));
    for (size_t k = 0; k < cola; ++k) s[s.size() - 1 - k] *= static_cast<double>(k) / static_cast<double>(cola);
    return s;
}
}  // namespace

std::vector<double> bombo(double velocidad, Azar& azar) {
    auto s = muestras(0.45);
    double fase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = tiempo(i);
        // The pitch glides from 162 Hz (47 + 115) down to 47 Hz; tanh shapes body plus click, and
        // dividing by tanh(1.6) makes an input of 1 come out at 1 before velocidad.
        const double f = 47.0 + 115.0 * std::exp(-t * 30.0);
        const double cuerpo = std::sin(2.0 * PI * fase) * std::exp(-t * 7.0) * std::min(1.0, t / 0.001);
        const double golpe = azar.bipolar() * std::exp(-t * 400.0) * 0.25;
        s[i] = std::tanh(1.6 * (cuerpo + golpe)) / std::tanh(1.6) * velocidad;
        fase = envolver_fase(fase + f / TASA);
    }
    return cerrar(std::move(s));
}

std::vector<double> caja(double velocidad, Azar& azar) {
    auto s = muestras(0.26);
    Filtro filtro;
    // The filter is set once and only its high-pass output of the noise is used, so the noise is
    // bright over a tone at 185 and 330 Hz.
    filtro.ajustar(1800, 0.2);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = tiempo(i);
        const double tono = (0.6 * std::sin(2.0 * PI * 185.0 * t) + 0.3 * std::sin(2.0 * PI * 330.0 * t)) * std::exp(-t * 28.0);
        filtro.procesar(azar.bipolar());
        const double ruido = filtro.alto() * std::exp(-t * 17.0);
        s[i] = (0.55 * tono + 0.75 * ruido) * std::min(1.0, t / 0.0008) * velocidad;
    }
    return cerrar(std::move(s));
}

std::vector<double> charles(double velocidad, bool abierto, Azar& azar) {
    // Open hats last 0.4 s and decay at rate 9, closed ones 0.07 s at rate 65.
    auto s = muestras(abierto ? 0.4 : 0.07);
    const double caida = abierto ? 9.0 : 65.0;
    Filtro filtro;
    filtro.ajustar(7500, 0.3);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = tiempo(i);
        filtro.procesar(azar.bipolar());
        s[i] = filtro.alto() * std::exp(-t * caida) * std::min(1.0, t / 0.0005) * velocidad;
    }
    return cerrar(std::move(s));
}

std::vector<double> platillo(double velocidad, Azar& azar) {
    auto s = muestras(1.8);
    Filtro filtro;
    filtro.ajustar(5200, 0.15);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = tiempo(i);
        filtro.procesar(azar.bipolar());
        // Two decays add up: a slow one at rate 2.6 for the wash and a fast one at rate 18 for the
        // hit.
        s[i] = filtro.alto() * (0.75 * std::exp(-t * 2.6) + 0.25 * std::exp(-t * 18.0)) * std::min(1.0, t / 0.001) * velocidad;
    }
    return cerrar(std::move(s));
}

std::vector<double> tambor(double frecuencia, double velocidad, Azar& azar) {
    auto s = muestras(0.4);
    double fase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = tiempo(i);
        // The pitch starts at 1.6 times frecuencia and settles toward it.
        const double f = frecuencia * (1.0 + 0.6 * std::exp(-t * 25.0));
        s[i] = (std::sin(2.0 * PI * fase) * std::exp(-t * 9.0) + azar.bipolar() * 0.15 * std::exp(-t * 60.0)) * velocidad;
        fase = envolver_fase(fase + f / TASA);
    }
    return cerrar(std::move(s));
}

// ---- Effects -----------------------------------------------------------------

namespace {
class Peine {
public:
    explicit Peine(size_t largo) : buf_(largo, 0.0) {}
    // A feedback comb: the output is what was written buf_.size() calls ago, and the feedback
    // passes through a one-pole low-pass where a larger amort keeps more of the old value and
    // dulls the tail more.
    double procesar(double x, double realim, double amort) {
        const double y = buf_[i_];
        memoria_ = y * (1.0 - amort) + memoria_ * amort;
        buf_[i_] = x + memoria_ * realim;
        if (++i_ == buf_.size()) i_ = 0;
        return y;
    }
private:
    std::vector<double> buf_;
    size_t i_ = 0;
    double memoria_ = 0;
};

class PasaTodo {
public:
    explicit PasaTodo(size_t largo) : buf_(largo, 0.0) {}
    // A delay with a fixed 0.5 feedback; it returns the delayed value minus the input.
    double procesar(double x) {
        const double b = buf_[i_];
        buf_[i_] = x + b * 0.5;
        if (++i_ == buf_.size()) i_ = 0;
        return b - x;
    }
private:
    std::vector<double> buf_;
    size_t i_ = 0;
};

// Runs `paso(i)` over the tape; on a circular tape the loop is walked twice so
// that the effect's state at the start is the state it has at the end.
template <typename Paso>
void recorrer(const Cinta& cinta, Paso paso) {
    // On a circular tape the first pass only builds up the effect's state and the second writes,
    // so tails from the end of the loop already sound at its start.
    const int pasadas = cinta.circular() ? 2 : 1;
    for (int p = 0; p < pasadas; ++p)
        for (size_t i = 0; i < cinta.size(); ++i) paso(i, p == pasadas - 1);
}
}  // namespace

void reverberar(const Cinta& envio, Cinta& destino, double sala, double amortiguacion) {
    // Eight combs in parallel feed four all-pass stages in series on each side; the right side's
    // delays are 23 samples longer, which is the only thing that makes the two channels differ.
    static constexpr std::array<size_t, 8> peines{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr std::array<size_t, 4> pasatodos{556, 441, 341, 225};
    constexpr size_t separacion = 23;
    std::vector<Peine> pi, pd;
    std::vector<PasaTodo> ai, ad;
    for (size_t l : peines) { pi.emplace_back(l); pd.emplace_back(l + separacion); }
    for (size_t l : pasatodos) { ai.emplace_back(l); ad.emplace_back(l + separacion); }
    recorrer(envio, [&](size_t i, bool escribir) {
        // Both input channels are summed to mono and scaled by 0.015 before the combs.
        const double x = (double{envio.izq[i]} + envio.der[i]) * 0.015;
        double l = 0, r = 0;
        for (size_t c = 0; c < pi.size(); ++c) {
            l += pi[c].procesar(x, sala, amortiguacion);
            r += pd[c].procesar(x, sala, amortiguacion);
        }
        for (size_t a = 0; a < ai.size(); ++a) {
            l = ai[a].procesar(l);
            r = ad[a].procesar(r);
        }
        if (escribir) {
            destino.izq[i] += static_cast<float>(l);
            destino.der[i] += static_cast<float>(r);
        }
    });
}

// Input enters only the left line, and each line is fed back from the other's darkened output, so
// repeats alternate sides: the first after largo samples on the left, the next after 2·largo on
// the right, each about realimentacion times the last. The delay must come to at least one sample.
void eco(const Cinta& envio, Cinta& destino, double segundos, double realimentacion, double ganancia) {
    const auto largo = static_cast<size_t>(segundos * TASA);
    std::vector<double> li(largo, 0.0), ld(largo, 0.0);
    size_t j = 0;
    double oscuro_i = 0, oscuro_d = 0;
    recorrer(envio, [&](size_t i, bool escribir) {
        const double yi = li[j], yd = ld[j];
        // One-pole low-passes with coefficient 0.35 dull each repeat a little more.
        oscuro_i += (yi - oscuro_i) * 0.35;
        oscuro_d += (yd - oscuro_d) * 0.35;
        li[j] = (double{envio.izq[i]} + envio.der[i]) * 0.5 + oscuro_d * realimentacion;
        ld[j] = oscuro_i * realimentacion;
        if (++j == largo) j = 0;
        if (escribir) {
            destino.izq[i] += static_cast<float>(yi * ganancia);
            destino.der[i] += static_cast<float>(yd * ganancia);
        }
    });
}

// ---- WAV ---------------------------------------------------------------------

void escribir_wav(const std::string& ruta, const Cinta& cinta) {
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + ruta);
    auto u32 = [f](uint32_t v) { for (int b = 0; b < 4; ++b) std::fputc(static_cast<int>((v >> (8 * b)) & 0xFF), f); };
    auto u16 = [f](uint16_t v) { std::fputc(v & 0xFF, f); std::fputc(v >> 8, f); };
    // 16-bit stereo takes 4 bytes per sample frame; the RIFF size is the 36 header bytes after it
    // plus the data.
    const auto datos = static_cast<uint32_t>(cinta.size() * 4);
    std::fputs("RIFF", f); u32(36 + datos); std::fputs("WAVE", f);
    // PCM format 1, 2 channels, TASA Hz, TASA·4 bytes per second, 4 bytes per frame, 16 bits, all
    // written little-endian.
    std::fputs("fmt ", f); u32(16); u16(1); u16(2); u32(TASA); u32(TASA * 4); u16(4); u16(16);
    std::fputs("data", f); u32(datos);
    // Samples are clamped to [-1, 1] and scaled by 32767; the cast through int16_t keeps the
    // two's-complement bits of negative values.
    auto muestra = [](double x) {
        return static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(x, -1.0, 1.0) * 32767.0)));
    };
    for (size_t i = 0; i < cinta.size(); ++i) {
        u16(muestra(cinta.izq[i]));
        u16(muestra(cinta.der[i]));
    }
    // Any stream error or a failed close throws, so a short or truncated file is reported.
    const bool ok = !std::ferror(f);
    if (std::fclose(f) != 0 || !ok) throw std::runtime_error("error writing " + ruta);
}

}  // namespace sintesis
