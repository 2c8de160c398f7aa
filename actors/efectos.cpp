// The two blocking display effects: the capture's growing plus sign and the burst
// of particles around the player's hole. Both draw straight onto the display over
// the frame last presented; the next frame's presentation covers them.
#include "actors/efectos.h"

#include "core/aritmetica.h"
#include "core/estado_global.h"
#include "core/video.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "render/presentacion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

void animacion_pop(double x, double y) {
    const auto [sx, sy] = punto_a_ventana(x, y);
    const Color amarillo{255, 255, 0};
    for (int i = 0; i < 6; ++i) {
        const double h = 5 + i;
        linea(G.screen, Punto{sx - h, static_cast<double>(sy)}, Punto{sx + h, static_cast<double>(sy)},
              amarillo, 2);
        linea(G.screen, Punto{static_cast<double>(sx), sy - h}, Punto{static_cast<double>(sx), sy + h},
              amarillo, 2);
        voltear_pantalla();
        esperar_ms(40);
    }
}

namespace {

struct Particula {
    double x, y;    // display px
    double vx, vy;  // display px per step
    int alpha;      // life left, 255 at birth, 20 less per step
    int size;       // radius, display px
};

constexpr int64_t DURACION_BURST_MS = 600;
constexpr int PASOS_BURST = 20;
constexpr int RADIO_DISCO = 50;

}  // namespace

void animacion_muerte_nemesis() {
    const int64_t t_ini = ticks_ms();
    SDL_Surface* screen = G.screen;

    // A frozen copy of what the display shows now, restored at every step.
    Superficie frame_base(exigir(SDL_ConvertSurface(screen, screen->format, 0), "SDL_ConvertSurface"));
    SDL_SetSurfaceBlendMode(frame_base.get(), SDL_BLENDMODE_NONE);

    const auto [sx, sy] = punto_a_ventana(G.hpx, G.hpy);
    std::vector<Particula> particulas;

    const int64_t espera = div_piso(DURACION_BURST_MS, int64_t{PASOS_BURST});
    for (int paso = 0; paso < PASOS_BURST; ++paso) {
        // The disc fades with the time elapsed, not with the step number.
        const double t = std::min(static_cast<double>(ticks_ms() - t_ini) / DURACION_BURST_MS, 1.0);
        const int alpha_disco = static_cast<int>(truncar(255 * (1 - t)));

        if (SDL_BlitSurface(frame_base.get(), nullptr, screen, nullptr) != 0) fallo_sdl("SDL_BlitSurface");

        for (int n = 0; n < 10; ++n) {
            const double a = azar().real(0, 2 * std::numbers::pi);
            const double v = azar().real(1.0, 3.0);
            const int size = static_cast<int>(azar().entero(2, 4));
            particulas.push_back(Particula{static_cast<double>(sx), static_cast<double>(sy),
                                           std::cos(a) * v, std::sin(a) * v, 255, size});
        }

        // Each particle is written opaque into the display; its alpha only counts
        // its life down.
        size_t vivas = 0;
        for (Particula p : particulas) {
            p.x += p.vx;
            p.y += p.vy;
            p.alpha = std::max(0, p.alpha - 20);
            if (p.alpha <= 0) continue;
            circulo_relleno(screen, p.x, p.y, p.size, Color{255, 255, 255, static_cast<Uint8>(p.alpha)});
            particulas[vivas++] = p;
        }
        particulas.resize(vivas);

        // The fading disc, blended over the restored frame and the particles. Only
        // its bounding square is made: the rest of a display-sized layer would be
        // fully transparent and change nothing.
        Superficie overlay = crear_superficie_alfa(2 * RADIO_DISCO, 2 * RADIO_DISCO);
        circulo_relleno(overlay.get(), RADIO_DISCO, RADIO_DISCO, RADIO_DISCO,
                        Color{255, 255, 255, static_cast<Uint8>(alpha_disco)});
        blit(overlay.get(), screen, sx - RADIO_DISCO, sy - RADIO_DISCO);

        voltear_pantalla();
        esperar_ms(espera);
    }
}
