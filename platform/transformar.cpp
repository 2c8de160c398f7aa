#include "platform/transformar.h"
#include "platform/pixeles.h"

#include "core/aritmetica.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

// The source as a 32-bit surface: itself when it already is one, else a converted
// ARGB8888 copy held in `copia`.
SDL_Surface* de_32_bits(SDL_Surface* src, Superficie& copia) {
    if (src->format->BytesPerPixel == 4) return src;
    copia.reset(exigir(SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0),
                       "SDL_ConvertSurfaceFormat"));
    return copia.get();
}

// A new w x h surface in src's format carrying its blend mode, alpha and colour
// modulation and colour key; unless `en_blanco` is false (the caller writes every
// pixel), every pixel 0 (transparent, or black when opaque) or the colour key.
Superficie nueva_como(SDL_Surface* src, int w, int h, bool en_blanco = true) {
    Superficie s(exigir(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 0), std::max(h, 0), 32,
                                                       src->format->format),
                        "SDL_CreateRGBSurfaceWithFormat"));
    SDL_BlendMode modo;
    SDL_GetSurfaceBlendMode(src, &modo);
    SDL_SetSurfaceBlendMode(s.get(), modo);
    Uint8 alfa, r, g, b;
    SDL_GetSurfaceAlphaMod(src, &alfa);
    SDL_SetSurfaceAlphaMod(s.get(), alfa);
    SDL_GetSurfaceColorMod(src, &r, &g, &b);
    SDL_SetSurfaceColorMod(s.get(), r, g, b);
    Uint32 clave = 0;
    if (SDL_GetColorKey(src, &clave) == 0) SDL_SetColorKey(s.get(), SDL_TRUE, clave);
    if (en_blanco && w > 0 && h > 0 && SDL_FillRect(s.get(), nullptr, clave) != 0) fallo_sdl("SDL_FillRect");
    return s;
}

// Column (or row) of the source sampled by destination index i when n source
// pixels are stretched over m: the one under the destination pixel's centre.
int muestra(int64_t i, int64_t n, int64_t m) {
    return static_cast<int>((2 * i + 1) * n / (2 * m));
}

}  // namespace

Superficie escalar(SDL_Surface* src_original, int w, int h) {
    Superficie copia;
    SDL_Surface* src = de_32_bits(src_original, copia);
    if (w <= 0 || h <= 0) return nueva_como(src, 0, 0);
    if (src->w <= 0 || src->h <= 0) return nueva_como(src, w, h);
    Superficie dst = nueva_como(src, w, h, false);

    std::vector<int> columnas(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) columnas[static_cast<size_t>(x)] = muestra(x, src->w, w);

    Bloqueo bloqueo_src(src), bloqueo_dst(dst.get());
    int anterior = -1;
    for (int y = 0; y < h; ++y) {
        const int sy = muestra(y, src->h, h);
        Uint32* d = fila_de_pixeles(dst.get(), y);
        if (sy == anterior) {
            std::copy(fila_de_pixeles(dst.get(), y - 1), fila_de_pixeles(dst.get(), y - 1) + w, d);
            continue;
        }
        const Uint32* s = fila_de_pixeles(src, sy);
        for (int x = 0; x < w; ++x) d[x] = s[columnas[static_cast<size_t>(x)]];
        anterior = sy;
    }
    return dst;
}

Superficie escalar_suave(SDL_Surface* src_original, int w, int h) {
    Superficie copia;
    SDL_Surface* src = de_32_bits(src_original, copia);
    if (w <= 0 || h <= 0) return nueva_como(src, 0, 0);
    Superficie dst = nueva_como(src, w, h);
    if (src->w <= 0 || src->h <= 0) return dst;
    if (SDL_SoftStretchLinear(src, nullptr, dst.get(), nullptr) != 0) fallo_sdl("SDL_SoftStretchLinear");
    return dst;
}

namespace {

// Side of the turned picture's box: the smallest whole number that holds
// `necesario` and has the same parity as the source side `lado`, so that the box
// centre falls on the picture centre's grid and a spinning picture keeps still.
int lado_caja(double necesario, int lado) {
    auto n = static_cast<int64_t>(std::ceil(necesario - 1e-9));
    if ((n - lado) % 2 != 0) ++n;
    return static_cast<int>(std::max<int64_t>(n, 0));
}

// Exact quarter turns, counter-clockwise: 1 = 90°, 2 = 180°, 3 = 270°.
Superficie cuarto_de_vuelta(SDL_Surface* src, int cuartos) {
    const int w = src->w, h = src->h;
    const bool tumbado = cuartos % 2 != 0;
    Superficie dst = nueva_como(src, tumbado ? h : w, tumbado ? w : h);
    if (w <= 0 || h <= 0) return dst;
    Bloqueo bloqueo_src(src), bloqueo_dst(dst.get());
    for (int y = 0; y < dst->h; ++y) {
        Uint32* d = fila_de_pixeles(dst.get(), y);
        for (int x = 0; x < dst->w; ++x) {
            switch (cuartos) {
                case 0: d[x] = fila_de_pixeles(src, y)[x]; break;
                case 1: d[x] = fila_de_pixeles(src, x)[w - 1 - y]; break;
                case 2: d[x] = fila_de_pixeles(src, h - 1 - y)[w - 1 - x]; break;
                default: d[x] = fila_de_pixeles(src, h - 1 - x)[y]; break;
            }
        }
    }
    return dst;
}

}  // namespace

Superficie rotar(SDL_Surface* src_original, double grados) {
    Superficie copia;
    SDL_Surface* src = de_32_bits(src_original, copia);
    if (!std::isfinite(grados)) grados = 0.0;
    const double angulo = mod_piso(grados, 360.0);  // [0, 360)
    if (std::fmod(angulo, 90.0) == 0.0) return cuarto_de_vuelta(src, static_cast<int>(angulo / 90.0));

    const int w = src->w, h = src->h;
    const double rad = angulo * std::numbers::pi / 180.0;
    const double c = std::cos(rad), s = std::sin(rad);
    // The box depends only on |cos| and |sin|, taken from the angle folded into
    // [0°, 90°], so a turn and its mirror (±a, 180° ± a) get the same box.
    const double plegado = std::min(std::fmod(angulo, 180.0), 180.0 - std::fmod(angulo, 180.0));
    const double ac = std::cos(plegado * std::numbers::pi / 180.0);
    const double as = std::sin(plegado * std::numbers::pi / 180.0);
    const int bw = lado_caja(w * ac + h * as, w);
    const int bh = lado_caja(w * as + h * ac, h);
    Superficie dst = nueva_como(src, bw, bh);
    if (w <= 0 || h <= 0 || bw <= 0 || bh <= 0) return dst;

    Bloqueo bloqueo_src(src), bloqueo_dst(dst.get());
    // Each box pixel takes the source pixel under its centre turned back about the
    // box centre onto the source centre (y grows downwards, so a counter-clockwise
    // turn on screen maps source offset (u, v) to (u c + v s, -u s + v c)).
    for (int y = 0; y < bh; ++y) {
        Uint32* d = fila_de_pixeles(dst.get(), y);
        const double dy = (y + 0.5) - bh / 2.0;
        for (int x = 0; x < bw; ++x) {
            const double dx = (x + 0.5) - bw / 2.0;
            const double u = dx * c - dy * s + w / 2.0;
            const double v = dx * s + dy * c + h / 2.0;
            if (u < 0.0 || v < 0.0 || u >= w || v >= h) continue;
            d[x] = fila_de_pixeles(src, static_cast<int>(v))[static_cast<int>(u)];
        }
    }
    return dst;
}
