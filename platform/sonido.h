#pragma once
// A sound effect made from computed samples, kept for the whole run.
#include "platform/sdl_recursos.h"

#include <cstdint>
#include <vector>

class Sonido {
public:
    Sonido() = default;
    Sonido(Sonido&&) noexcept = default;
    // The old chunk goes before its samples, so the mixer never reads freed memory.
    Sonido& operator=(Sonido&& otro) noexcept {
        chunk_.reset();
        muestras_ = std::move(otro.muestras_);
        chunk_ = std::move(otro.chunk_);
        return *this;
    }

    // Wraps interleaved stereo S16 samples in the device format (44,100 Hz).
    // The sound owns the samples; the mixer plays them without a copy.
    static Sonido desde_muestras(std::vector<int16_t> estereo);

    // Wraps a chunk loaded from a file.
    static Sonido desde_chunk(Chunk chunk);

    // Starts the sound on a free channel (`bucles` -1 loops for ever) and returns the
    // channel, or -1 when there is none free or no sound: then nothing plays.
    int play(int bucles = 0) const;

    // Volume 0.0 .. 1.0 for every later play.
    void set_volume(double volumen);

    // Stops every channel playing this sound.
    void stop() const;

    bool vacio() const { return !chunk_; }
    Mix_Chunk* chunk() const { return chunk_.get(); }
    const std::vector<int16_t>& muestras() const { return muestras_; }

private:
    std::vector<int16_t> muestras_;  // declared first: it must outlive the chunk
    Chunk chunk_;
};
