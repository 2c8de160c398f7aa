// The two one-shot sounds: the drone's explosion (a noise burst over a low
// rumble, with crackle) and the game-over phrase (a slow, sad fall of four
// notes ending on a long wavering one over a minor chord).
#include "tools/efectos.h"

#include <algorithm>
#include <cmath>

namespace efectos {

using namespace sintesis;

// Play cuts the explosion 300 ms after it starts, so the whole blast lives in
// those 300 ms: loud at once, then dying away to silence before the cut.
Cinta explosion() {
    constexpr double DURACION = 0.27;
    Cinta cinta(static_cast<size_t>(DURACION * TASA), false);
    Azar azar(0xB00B5EED);
    Filtro fi, fd, grave;
    grave.ajustar(110, 0.1);
    double fase = 0, chispa = 0;
    // A few milliseconds of silence first: the encoder smears a sudden start
    // backwards, and the file must still begin silent.
    constexpr double SILENCIO = 0.01;
    for (size_t i = static_cast<size_t>(SILENCIO * TASA); i < cinta.size(); ++i) {
        const double t = static_cast<double>(i) / TASA - SILENCIO;
        const double ataque = std::min(1.0, t / 0.003);
        if (i % 16 == 0) {
            const double corte = 150.0 + 6000.0 * std::exp(-t * 14.0);
            fi.ajustar(corte, 0.1);
            fd.ajustar(corte * 0.93, 0.1);
        }
        // The blast: noise darkening as it dies, slightly different per ear.
        fi.procesar(azar.bipolar());
        fd.procesar(azar.bipolar());
        const double rafaga = 0.65 * std::exp(-t * 30.0) + 0.35 * std::exp(-t * 18.0);
        // The rumble: a falling low sine and filtered noise.
        const double f = 42.0 * (1.0 + 1.5 * std::exp(-t * 20.0));
        grave.procesar(azar.bipolar());
        const double retumbo = (0.8 * std::sin(2.0 * PI * fase) + 2.5 * grave.bajo()) * std::exp(-t * 16.0);
        fase += f / TASA;
        fase -= std::floor(fase);
        // Crackle: sparse clicks, rarer as the blast fades.
        if (azar.probabilidad(0.006 * std::exp(-t * 16.0))) chispa = 0.6 * azar.bipolar();
        chispa *= 0.985;
        const double comun = (retumbo + chispa) * ataque;
        cinta.izq[i] = static_cast<float>(fi.bajo() * 1.6 * rafaga * ataque + comun);
        cinta.der[i] = static_cast<float>(fd.bajo() * 1.6 * rafaga * ataque + comun);
    }
    cinta.quitar_continua();
    // The last 60 ms fade to exact silence, after the offset is gone.
    for (size_t i = 0; i < cinta.size(); ++i) {
        const double fin = std::min(1.0, (DURACION - static_cast<double>(i) / TASA) / 0.06);
        cinta.izq[i] = static_cast<float>(cinta.izq[i] * fin);
        cinta.der[i] = static_cast<float>(cinta.der[i] * fin);
    }
    cinta.izq.front() = cinta.der.front() = 0.0;
    cinta.escalar(0.89 / cinta.pico());
    return cinta;
}

Cinta game_over() {
    constexpr double DURACION = 2.2;
    Cinta seco(static_cast<size_t>(DURACION * TASA), false);
    Cinta envio(seco.size(), false);
    Azar azar(0x6A3E0FE2);
    auto en = [](double s) { return static_cast<int64_t>(std::llround(s * TASA)); };

    Instrumento voz;
    voz.onda = Onda::SIERRA; voz.voces = 2; voz.desafinacion = 9;
    voz.corte = 900; voz.corte_env = 1600; voz.corte_caida = 5; voz.resonancia = 0.25;
    voz.env = {0.02, 0.3, 0.8, 0.2};
    voz.vibrato_hz = 5.0; voz.vibrato_semitonos = 0.0;

    // B4, B♭4, A4, then A♭4 held and wavering.
    const double notas[] = {71, 70, 69};
    for (int k = 0; k < 3; ++k) {
        const auto n = tocar(voz, frecuencia_midi(notas[k]), 0.24, 0.9, azar);
        seco.sumar(n, en(0.3 * k), 0.5, 0.0);
        envio.sumar(n, en(0.3 * k), 0.3, 0.0);
    }
    Instrumento larga = voz;
    larga.vibrato_hz = 6.0; larga.vibrato_semitonos = 0.35; larga.vibrato_retardo = 0.35;
    larga.env = {0.02, 0.6, 0.75, 0.35};
    const auto ultima = tocar(larga, frecuencia_midi(68), 0.95, 1.0, azar);
    seco.sumar(ultima, en(0.9), 0.5, 0.0);
    envio.sumar(ultima, en(0.9), 0.3, 0.0);

    // A low A♭ minor chord under the last note.
    Instrumento colchon;
    colchon.onda = Onda::SIERRA; colchon.voces = 3; colchon.desafinacion = 14; colchon.corte = 700;
    colchon.env = {0.08, 0.8, 0.6, 0.35};
    double pan = -0.4;
    for (int m : {44, 56, 59, 63}) {
        const auto n = tocar(colchon, frecuencia_midi(m), 0.95, 1.0, azar);
        seco.sumar(n, en(0.9), m == 44 ? 0.35 : 0.14, pan);
        envio.sumar(n, en(0.9), 0.08, pan);
        pan += 0.27;
    }

    reverberar(envio, seco, 0.78, 0.4);
    // The reverb tail is faded out before the end so the sound ends in silence.
    for (size_t i = 0; i < seco.size(); ++i) {
        const double resta = DURACION - static_cast<double>(i) / TASA;
        const double g = std::min(1.0, resta / 0.25);
        seco.izq[i] = static_cast<float>(seco.izq[i] * g);
        seco.der[i] = static_cast<float>(seco.der[i] * g);
    }
    seco.escalar(0.85 / seco.pico());
    return seco;
}

}  // namespace efectos
