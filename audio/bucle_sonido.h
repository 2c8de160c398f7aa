#pragma once
// A looped effect held on one mixer channel by its owner: stopping it, or dropping
// the owner, silences that channel and nothing else. A copy holds no loop, so a
// copied owner never stops the original's sound.
#include "platform/sonido.h"

class BucleDeSonido {
public:
    BucleDeSonido() = default;
    BucleDeSonido(const BucleDeSonido&) {}
    BucleDeSonido& operator=(const BucleDeSonido& otro) {
        if (this != &otro) detener();
        return *this;
    }
    ~BucleDeSonido() { detener(); }

    // Starts `sonido` looping for ever on a free channel, after stopping any loop
    // held before. With no free channel nothing plays and nothing is held.
    void empezar(const Sonido& sonido);

    // Stops the held loop, if its channel still plays it. A channel that was
    // stopped meanwhile and now plays another effect is left alone.
    void detener();

    // The channel still plays the held loop.
    bool sonando() const;

private:
    int canal_ = -1;
    Mix_Chunk* chunk_ = nullptr;
};
