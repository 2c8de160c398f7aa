/*
 * Plays the opening splash at the reference size: the logo and "PRESENTA" on blue, a white band
 * sweeping across during the first 800 ms, with the blink sound started once at 20 % of the sweep,
 * and after 1500 ms a black layer that thickens until it is fully opaque. Every step is timed by
 * ticks_ms relative to the start, so the sequence follows elapsed time and not the frame count,
 * while G.clock.tick paces the frames.
 */
#include "screens/pantallas.h"
#include "screens/splash.h"

#include "audio/receta.h"
#include "core/aritmetica.h"
#include "core/estado_global.h"
#include "core/video.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "platform/rutas.h"
#include "platform/transformar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int64_t DURACION_MS = 1500;   // the fade to black starts after this
constexpr int64_t FUNDIDO_MS = 400;     // length of the fade
constexpr int64_t BARRIDO_MS = 800;     // length of the light sweep
constexpr double FRECUENCIA_BLINK = 1400.0;
constexpr double DURACION_BLINK = 0.15;
constexpr int LADO_LOGO = 300;
constexpr Color FONDO{0, 80, 200};

Superficie cargar_logo() {
    const std::string ruta = resource_path("logotipo.png");
    Superficie original(IMG_Load(ruta.c_str()));
    if (!original) fallo_sdl("No se pudo cargar el logotipo " + ruta);
    // Converting to ARGB8888 gives the logo an alpha channel before scaling, for the blended blit
    // below.
    Superficie con_alfa(exigir(SDL_ConvertSurfaceFormat(original.get(), SDL_PIXELFORMAT_ARGB8888, 0),
                               "SDL_ConvertSurfaceFormat"));
    Superficie logo = escalar_suave(con_alfa.get(), LADO_LOGO, LADO_LOGO);
    SDL_SetSurfaceBlendMode(logo.get(), SDL_BLENDMODE_BLEND);
    return logo;
}

// The white band: 50 parallel lines 8 px wide, 4 px apart, each later one fainter
// and overwriting its left neighbour, so alpha falls off to the right.
void dibujar_destello(int64_t ahora, int sw, int sh) {
    Superficie destello = crear_superficie_alfa(sw, sh);
    const int offset = desplazamiento_destello(ahora, sw, sh);
    // i runs 0, 4, …, 196, which makes 50 lines with alpha 180 − i; the lines from i = 180 on are
    // fully transparent.
    for (int i = 0; i < 200; i += 4) {
        const auto alpha = static_cast<Uint8>(std::max(0, 180 - i));
        // Each line runs from 200 px below the bottom edge to 200 px above the top, reaching past
        // the picture so its ends never show; it spans sw + 400 across and sh + 400 up.
        linea(destello.get(), Punto{static_cast<double>(offset - 200 + i), static_cast<double>(sh + 200)},
              Punto{static_cast<double>(offset + sw + 200 + i), -200.0}, Color{255, 255, 255, alpha}, 8);
    }
    blit(destello.get(), G.screen, 0, 0);
}

void dibujar_fundido(int alpha, int sw, int sh) {
    Superficie capa = crear_superficie_opaca(sw, sh);  // black
    SDL_SetSurfaceBlendMode(capa.get(), SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(capa.get(), static_cast<Uint8>(alpha));
    blit(capa.get(), G.screen, 0, 0);
}

}  // namespace

std::vector<double> onda_blink() {
    const int n = muestras_para(DURACION_BLINK);
    const std::vector<double> t = tiempos(n, DURACION_BLINK, false);
    const double omega = 2.0 * std::numbers::pi * FRECUENCIA_BLINK;
    std::vector<double> onda(t.size());
    for (size_t k = 0; k < t.size(); ++k)
        onda[k] = 0.5 * std::sin(omega * t[k]) * std::exp(-t[k] * 12.0);
    return onda;
}

Sonido crear_sonido_blink() { return sonido_desde_onda(onda_blink(), 32767.0); }

int desplazamiento_destello(int64_t ahora, int w, int h) {
    // For example, with w = 800 and h = 600 at 400 ms, progreso is 0.5 and the offset is 0.5 ×
    // 1400 − 600 = 100.
    const double progreso = static_cast<double>(ahora) / static_cast<double>(BARRIDO_MS);
    return a_px(progreso * (w + h) - h);
}

int alfa_fundido(int64_t ahora) {
    const double fraccion = static_cast<double>(ahora - DURACION_MS) / static_cast<double>(FUNDIDO_MS);
    // At 1700 ms the fraction is 200 / 400 = 0.5, which gives 127 after truncation; min caps every
    // time past 1900 ms at 255.
    return static_cast<int>(std::min<int64_t>(255, truncar(fraccion * 255.0)));
}

void splash_screen() {
    const int64_t inicio = ticks_ms();

    Superficie logo = cargar_logo();
    Fuente font_splash = abrir_fuente("ShareTechMono-regular.ttf", 28);
    Superficie texto = render_texto(font_splash.get(), "PRESENTA", Color{255, 255, 255});
    Sonido sonido_blink = crear_sonido_blink();
    bool sonido_lanzado = false;

    for (;;) {
        // Elapsed time is read once per frame, so every step within the frame works from the same
        // moment.
        const int64_t ahora = ticks_ms() - inicio;
        // The splash is drawn at the reference size whatever the display size.
        const int sw = G.SCREEN_W;
        const int sh = G.SCREEN_H;

        rellenar(G.screen, FONDO);
        blit(logo.get(), G.screen, sw / 2 - logo->w / 2, sh / 2 - logo->h / 2 - 40);
        blit(texto.get(), G.screen, sw / 2 - texto->w / 2, sh / 2 + logo->h / 2 - 10);

        // The sweep and the fade never overlap: the sweep ends at 800 ms and the fade starts after
        // 1500 ms.
        if (ahora < BARRIDO_MS) {
            const double progreso = static_cast<double>(ahora) / static_cast<double>(BARRIDO_MS);
            // progreso first exceeds 0.2 after 160 ms; sonido_lanzado keeps the sound from
            // starting again on the many later frames past that point.
            if (progreso > 0.2 && !sonido_lanzado) {
                sonido_blink.play();  // no free channel: not heard, not tried again
                sonido_lanzado = true;
            }
            dibujar_destello(ahora, sw, sh);
        }
        if (ahora > DURACION_MS) {
            const int alpha = alfa_fundido(ahora);
            dibujar_fundido(alpha, sw, sh);
            if (alpha >= 255) return;  // the black frame is left for the title to draw over
        }

        voltear_pantalla();
        // FPS_PANTALLAS sets the frame rate, but not the timing of the steps, which comes from
        // ticks_ms.
        G.clock.tick(FPS_PANTALLAS);
    }
}
