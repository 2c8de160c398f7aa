#pragma once
// Shared ground for the tests that watch the blocking screens frame by frame.
#include "core/estado_global.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "tests/entorno.h"
#include "tests/guion.h"

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

// What the display shows where a layer with per-pixel alpha `capa` is blended
// over `fondo`, by the media layer's own blender.
inline Color bajo_capa(Color fondo, Color capa) {
    Superficie abajo = lienzo(16, 16, fondo);
    Superficie arriba = crear_superficie_alfa(16, 16);
    rellenar(arriba.get(), capa);
    blit(arriba.get(), abajo.get(), 0, 0);
    return leer_pixel(abajo.get(), 8, 8);
}

// The same for an opaque layer of colour `velo` laid with the whole-surface alpha `alfa`.
inline Color bajo_velo(Color fondo, Color velo, int alfa) {
    Superficie abajo = lienzo(16, 16, fondo);
    Superficie arriba = lienzo(16, 16, velo);
    SDL_SetSurfaceBlendMode(arriba.get(), SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(arriba.get(), static_cast<Uint8>(alfa));
    blit(arriba.get(), abajo.get(), 0, 0);
    return leer_pixel(abajo.get(), 8, 8);
}

// A fresh record with the test display. Each flip counts a frame (from 1) and,
// while the frame is shown, runs `cada_frame(n)` and then `guion[n]`: input to
// queue, the fake clock to move. A screen still running after 5000 frames fails.
class PantallaPorFotogramas : public PruebaConPantalla {
protected:
    void SetUp() override {
        PruebaConPantalla::SetUp();
        volteos_.emplace([this](int antes) {
            const int n = antes + 1;
            if (n > 5000) throw std::runtime_error("the screen never ended");
            if (cada_frame) cada_frame(n);
            if (auto it = guion.find(n); it != guion.end()) it->second();
        });
    }
    void TearDown() override {
        volteos_.reset();
        PruebaConPantalla::TearDown();
    }

    // Frames shown so far.
    int frames() const { return volteos_->n; }
    // Forgets the frames and the schedule, for another run of a screen.
    void de_nuevo() {
        volteos_->n = 0;
        guion.clear();
        cada_frame = nullptr;
    }

    std::map<int, std::function<void()>> guion;  // after frame N is shown
    std::function<void(int)> cada_frame;         // at every frame

private:
    std::optional<Volteos> volteos_;
};
