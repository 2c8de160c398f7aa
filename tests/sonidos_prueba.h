#pragma once
// Sounds for tests that ask which event played which effect: the ten effect
// fields get short silent sounds of their own, and a record keeps every play
// with its loop count and the clock at that moment. And an ear on the mixer's
// own output, for tests that listen to what reaches the device.
#include "core/estado_global.h"
#include "platform/costuras.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

// The record's ten effect fields, in start-up order.
inline std::array<Sonido*, 10> sonidos_del_registro() {
    return {&G.sonido_swosh, &G.sonido_pulso, &G.sonido_nemesis, &G.sonido_comer_objeto, &G.sonido_bonus,
            &G.sonido_zumbido, &G.sonido_ping, &G.sonido_bonus_cuadri, &G.sonido_vida_extra, &G.sonido_chispa};
}

// Fills the ten effect fields with silent sounds of different lengths; an empty
// field would play nothing and tell the record nothing.
inline void dar_sonidos_de_prueba() {
    size_t frames = 1;
    for (Sonido* s : sonidos_del_registro()) *s = Sonido::desde_muestras(std::vector<int16_t>(2 * frames++, 0));
}

// Every effect started while it lives, in order: which one, how it loops, and
// when. Tests compare the addresses with the fields of G (`&G.sonido_ping`) to see
// which event played which sound. `al_sonar`, when set, hears each play as it is
// written down. Every effect channel stops with it, so loops started under it end
// there.
class RegistroSonidos {
public:
    struct Toque {
        const Sonido* sonido;  // may be gone by the time it is read: a screen's own effect
        size_t frames;         // its length, taken when it played
        int bucles;
        int64_t ms;
    };
    RegistroSonidos() {
        costuras().al_sonar = [this](const Sonido& s, int bucles) {
            toques_.push_back({&s, s.muestras().size() / 2, bucles, ticks_ms()});
            if (al_sonar) al_sonar(s, bucles);
        };
    }
    ~RegistroSonidos() {
        costuras().al_sonar = nullptr;
        Mix_HaltChannel(-1);
    }
    RegistroSonidos(const RegistroSonidos&) = delete;
    RegistroSonidos& operator=(const RegistroSonidos&) = delete;

    const std::vector<Toque>& toques() const { return toques_; }
    // The effects played, in order, as field addresses.
    std::vector<const Sonido*> sonados() const {
        std::vector<const Sonido*> v;
        for (const Toque& t : toques_) v.push_back(t.sonido);
        return v;
    }
    int veces(const Sonido& s) const {
        return static_cast<int>(std::count_if(toques_.begin(), toques_.end(),
                                              [&](const Toque& t) { return t.sonido == &s; }));
    }
    void olvidar() { toques_.clear(); }

    std::function<void(const Sonido&, int bucles)> al_sonar;

private:
    std::vector<Toque> toques_;
};

// Records what the mixer sends to the device, from the next block it mixes, until
// it holds `frames` stereo frames. Every block passes through the mixer's post-mix
// hook in the device format (stereo, signed 16-bit, 44,100 Hz), whatever plays:
// effects and music alike. It holds that hook while it lives.
class OidoDeMezcla {
public:
    explicit OidoDeMezcla(size_t frames) : muestras_(2 * frames) { Mix_SetPostMix(&OidoDeMezcla::oir, this); }
    ~OidoDeMezcla() { Mix_SetPostMix(nullptr, nullptr); }
    OidoDeMezcla(const OidoDeMezcla&) = delete;
    OidoDeMezcla& operator=(const OidoDeMezcla&) = delete;

    // Waits until it is full; false if the mixer takes longer than a minute (it
    // mixes in real time, so only a stalled one takes that long).
    bool esperar_lleno() const {
        const uint64_t limite = SDL_GetTicks64() + 60000;
        while (llenas_.load(std::memory_order_acquire) < muestras_.size() && SDL_GetTicks64() < limite) SDL_Delay(5);
        return llenas_.load(std::memory_order_acquire) == muestras_.size();
    }
    // Interleaved left and right samples; read them once it is full, when the
    // mixer's thread writes no more.
    const std::vector<int16_t>& muestras() const { return muestras_; }

private:
    static void oir(void* yo, Uint8* flujo, int bytes) {
        auto* o = static_cast<OidoDeMezcla*>(yo);
        const size_t hay = o->llenas_.load(std::memory_order_relaxed);
        const size_t caben = std::min(o->muestras_.size() - hay, static_cast<size_t>(bytes) / 2);
        std::memcpy(o->muestras_.data() + hay, flujo, caben * 2);
        o->llenas_.store(hay + caben, std::memory_order_release);
    }
    std::vector<int16_t> muestras_;
    std::atomic<size_t> llenas_{0};
};
