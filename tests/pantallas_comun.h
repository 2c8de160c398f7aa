#pragma once
// Shared ground for the tests that watch the blocking screens frame by frame.
#include "core/estado_global.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "tests/entorno.h"
#include "tests/guion.h"

#include <functional>
#include <stdexcept>

// What the display shows where a layer with per-pixel alpha `capa` is blended
// over `fondo`, by the media layer's own blender.
inline Color bajo_capa(Color fondo, Color capa) {
    Superficie abajo = crear_superficie_opaca(16, 16);
    rellenar(abajo.get(), fondo);
    Superficie arriba = crear_superficie_alfa(16, 16);
    rellenar(arriba.get(), capa);
    blit(arriba.get(), abajo.get(), 0, 0);
    return leer_pixel(abajo.get(), 8, 8);
}

// Each flip runs `al_voltear` with the number of frames shown so far (1 for the first).
class ReglasPantallas : public PruebaConPantalla {
protected:
    void SetUp() override {
        PruebaConPantalla::SetUp();
        costuras().voltear = [this] {
            ++frames;
            if (al_voltear) al_voltear(frames);
            if (frames > 5000) throw std::runtime_error("the screen never ended");
        };
    }
    void TearDown() override {
        costuras().voltear = nullptr;
        PruebaConPantalla::TearDown();
    }
    int frames = 0;
    std::function<void(int)> al_voltear;
};
