#include "audio/bucle_sonido.h"

void BucleDeSonido::empezar(const Sonido& sonido) {
    detener();
    canal_ = sonido.play(-1);
    chunk_ = canal_ >= 0 ? sonido.chunk() : nullptr;
}

bool BucleDeSonido::sonando() const {
    // After the device is closed no channel exists to ask about.
    if (canal_ < 0 || Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) return false;
    return Mix_Playing(canal_) != 0 && Mix_GetChunk(canal_) == chunk_;
}

void BucleDeSonido::detener() {
    if (sonando()) Mix_HaltChannel(canal_);
    canal_ = -1;
    chunk_ = nullptr;
}
