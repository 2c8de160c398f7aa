/*
 * Wraps a mixer chunk, built either from stereo samples kept inside the object or from an already
 * loaded chunk, and plays it, stops it or sets its volume; an empty one plays nothing.
 */
#include "platform/sonido.h"

#include "platform/costuras.h"

#include <cmath>

Sonido Sonido::desde_muestras(std::vector<int16_t> estereo) {
    Sonido s;
    // The samples are moved in first because Mix_QuickLoad_RAW points into their buffer rather
    // than copying it.
    s.muestras_ = std::move(estereo);
    auto bytes = static_cast<Uint32>(s.muestras_.size() * sizeof(int16_t));
    s.chunk_.reset(exigir(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.muestras_.data()), bytes),
                          "Mix_QuickLoad_RAW"));
    return s;
}

Sonido Sonido::desde_chunk(Chunk chunk) {
    Sonido s;
    s.chunk_ = std::move(chunk);
    return s;
}

int Sonido::play(int bucles) const {
    if (!chunk_) return -1;
    const int canal = Mix_PlayChannel(-1, chunk_.get(), bucles);  // -1 with all channels busy: silent
    if (auto& aviso = costuras().al_sonar) aviso(*this, bucles);
    return canal;
}

void Sonido::set_volume(double volumen) {
    if (chunk_) Mix_VolumeChunk(chunk_.get(), static_cast<int>(std::lround(volumen * MIX_MAX_VOLUME)));
}

void Sonido::stop() const {
    if (!chunk_) return;
    // Mix_AllocateChannels(-1) asks the channel count without changing it.
    int canales = Mix_AllocateChannels(-1);
    for (int c = 0; c < canales; ++c)
        if (Mix_Playing(c) && Mix_GetChunk(c) == chunk_.get()) Mix_HaltChannel(c);
}
