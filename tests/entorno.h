#pragma once
// Shared ground for the tests: the media layer is started once for the whole run
// (dummy video and audio drivers), and PruebaConEstado gives each test a fresh
// game-state record, seeded randomness and, on request, a display.
#include "core/estado_global.h"
#include "platform/costuras.h"
#include "tests/sonidos_prueba.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Colours print as (r, g, b, a) in every failed expectation.
inline std::ostream& operator<<(std::ostream& o, const Color& c) {
    return o << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

// Opens an 880 × 576 window (dummy driver) as G.ventana / G.screen, and the two
// off-screen surfaces surface_game and surface_hud.
void preparar_pantalla_de_prueba(int w = VENTANA_W, int h = VENTANA_H);

// Counts display flips while it lives, running `al_voltear` (given the number of
// flips before it) at each one.
struct Volteos {
    int n = 0;
    std::function<void(int)> f;
    explicit Volteos(std::function<void(int)> al_voltear = nullptr) : f(std::move(al_voltear)) {
        costuras().voltear = [this] {
            if (f) f(n);
            ++n;
        };
    }
    ~Volteos() { costuras().voltear = nullptr; }
    Volteos(const Volteos&) = delete;
    Volteos& operator=(const Volteos&) = delete;
};

class PruebaConEstado : public ::testing::Test {
protected:
    void SetUp() override {
        reiniciar_estado();
        azar().sembrar(12345);
        azar_sonido().sembrar(678);
    }
    void TearDown() override { reiniciar_estado(); }
};
