#include "platform/transformar.h"
#include "platform/mezcla.h"
#include "platform/paralelo.h"
#include "platform/pixeles.h"
#include "platform/recorte.h"
#include "platform/dibujo.h"

#include "core/aritmetica.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

namespace {

// Where destination pixel i of m takes its value along one axis when n source
// pixels are stretched over m: from source pixels i0 and i1 with weights p0 + p1 =
// 128 (7-bit fixed point). The source position is held in 16.16 fixed point: a step
// of n / m, starting half a step in (rounded), less half a pixel. A position before
// the first pixel or past the second-to-last clamps to the edge pixel alone.
struct Peso {
    int i0, i1;
    uint32_t p0, p1;
};

std::vector<Peso> pesos_eje(int n, int m) {
    std::vector<Peso> pesos(static_cast<size_t>(m));
    const auto paso = static_cast<int64_t>((uint32_t{static_cast<uint32_t>(n)} << 16) / static_cast<uint32_t>(m));
    int64_t pos = (paso + 1) / 2 - 0x8000;
    for (Peso& p : pesos) {
        if (pos < 0) {
            p = {0, 0, 128, 0};
        } else if ((pos >> 16) > n - 2) {
            p = {n - 1, n - 1, 128, 0};
        } else {
            const auto fraccion = static_cast<uint32_t>(pos >> 9) & 127u;
            const int i = static_cast<int>(pos >> 16);
            p = {i, i + 1, 128 - fraccion, fraccion};
        }
        pos += paso;
    }
    return pesos;
}

// The columns of one scaling: each destination column's pair of source pixels and
// weights, ready for the row loop.
class Columnas {
public:
    Columnas(int n, int m) : n_(n), pesos_(pesos_eje(n, m)) {
#ifdef __SSE2__
        // Each column reads two neighbouring source pixels j and j + 1 at once; an
        // edge column that takes one pixel alone gives its neighbour weight 0.
        if (n_ < 2) return;
        inicio_.reserve(pesos_.size());
        multiplos_.reserve(pesos_.size());
        for (const Peso& p : pesos_) {
            int j = p.i0;
            auto p0 = static_cast<int16_t>(p.p0), p1 = static_cast<int16_t>(p.p1);
            if (p.i0 == p.i1 && p.i0 == n_ - 1) {
                j = n_ - 2;
                p0 = 0;
                p1 = 128;
            }
            inicio_.push_back(j);
            multiplos_.push_back(Multiplos{{p0, p0, p0, p0, p1, p1, p1, p1}});
        }
#endif
    }

    // One source row blended across: for every destination column, each byte
    // weighed between its two source pixels, kept unshifted (at most 255 · 128) in
    // `salida`, four values a column in the bytes' memory order.
    void mezclar(const Uint32* fila, uint16_t* salida) const {
        size_t x = 0;
        const size_t m = pesos_.size();
#ifdef __SSE2__
        if (n_ >= 2) {
            const __m128i cero = _mm_setzero_si128();
            for (; x + 2 <= m; x += 2) {
                const __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(fila + inicio_[x]));
                const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(fila + inicio_[x + 1]));
                const __m128i ma = _mm_mullo_epi16(_mm_unpacklo_epi8(a, cero), multiplos_[x].vector());
                const __m128i mb = _mm_mullo_epi16(_mm_unpacklo_epi8(b, cero), multiplos_[x + 1].vector());
                const __m128i suma = _mm_add_epi16(_mm_unpacklo_epi64(ma, mb), _mm_unpackhi_epi64(ma, mb));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(salida + 4 * x), suma);
            }
        }
#endif
        for (; x < m; ++x) {
            const Peso& p = pesos_[x];
            const auto* a = reinterpret_cast<const Uint8*>(fila + p.i0);
            const auto* b = reinterpret_cast<const Uint8*>(fila + p.i1);
            for (size_t k = 0; k < 4; ++k) salida[4 * x + k] = static_cast<uint16_t>(a[k] * p.p0 + b[k] * p.p1);
        }
    }

private:
    int n_;
    std::vector<Peso> pesos_;
#ifdef __SSE2__
    // A column's two weights, each for the four bytes of its pixel.
    struct alignas(16) Multiplos {
        int16_t v[8];
        __m128i vector() const { return _mm_load_si128(reinterpret_cast<const __m128i*>(v)); }
    };
    std::vector<int> inicio_;
    std::vector<Multiplos> multiplos_;
#endif
};

// The destination row from two blended source rows: every byte
// (p0 · a + p1 · b) / 2^14, cut down.
void fila_vertical(const uint16_t* a, const uint16_t* b, uint32_t p0, uint32_t p1, Uint8* salida, size_t n) {
    size_t k = 0;
#ifdef __SSE2__
    // Sixteen bytes at a time: the blended values (below 2^15) and the weights
    // (at most 128) fit signed 16-bit lanes, so pairs multiply-add into 32 bits.
    const __m128i pesos = _mm_set1_epi32(static_cast<int>(p0 | (p1 << 16)));
    auto ocho = [&](size_t i) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const __m128i bajo = _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(va, vb), pesos), 14);
        const __m128i alto = _mm_srli_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(va, vb), pesos), 14);
        return _mm_packs_epi32(bajo, alto);
    };
    for (; k + 16 <= n; k += 16) {
        const __m128i bytes = _mm_packus_epi16(ocho(k), ocho(k + 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(salida + k), bytes);
    }
#endif
    for (; k < n; ++k) salida[k] = static_cast<Uint8>((a[k] * p0 + b[k] * p1) >> 14);
}

}  // namespace

// From about a quarter of a 1080p display up, scaling is shared between cores.
constexpr int64_t PIXELES_PARA_REPARTIR = 1 << 19;

void escalar_suave_en(SDL_Surface* src, SDL_Surface* dst, const SDL_Rect& destino) {
    if (destino.w <= 0 || destino.h <= 0 || src->w <= 0 || src->h <= 0) return;
    const Columnas columnas(src->w, destino.w);
    const std::vector<Peso> filas = pesos_eje(src->h, destino.h);
    const size_t bytes_fila = 4 * static_cast<size_t>(destino.w);
    Bloqueo bloqueo_src(src), bloqueo_dst(dst);

    // Destination rows desde..hasta - 1; each range keeps its own blended rows.
    auto filas_de = [&](int desde, int hasta) {
        // The blended rows of the two source rows in use, and which rows they hold.
        std::vector<uint16_t> mezcla[2] = {std::vector<uint16_t>(bytes_fila), std::vector<uint16_t>(bytes_fila)};
        int fila_de[2] = {-1, -1};
        auto mezclada = [&](int fila) -> const uint16_t* {
            for (int k = 0; k < 2; ++k)
                if (fila_de[k] == fila) return mezcla[k].data();
            // Replace the older row: rows only go down, so the pair being built keeps
            // the one it needs.
            const int k = fila_de[0] < fila_de[1] ? 0 : 1;
            columnas.mezclar(fila_de_pixeles(src, fila), mezcla[k].data());
            fila_de[k] = fila;
            return mezcla[k].data();
        };
        for (int y = desde; y < hasta; ++y) {
            const Peso& f = filas[static_cast<size_t>(y)];
            const uint16_t* a = mezclada(f.i0);
            const uint16_t* b = f.p1 == 0 ? a : mezclada(f.i1);
            auto* salida = reinterpret_cast<Uint8*>(fila_de_pixeles(dst, int64_t{destino.y} + y) + destino.x);
            fila_vertical(a, b, f.p0, f.p1, salida, bytes_fila);
        }
    };
    // A picture the size of a fullscreen frame is split by rows between cores, in
    // a few ranges per core so that a core that wakes late takes fewer; a small
    // picture is not worth waking them for.
    const int64_t tamano = int64_t{destino.w} * destino.h;
    por_partes(destino.h, tamano >= PIXELES_PARA_REPARTIR ? 4 * hilos_disponibles() : 1, filas_de);
}

Superficie escalar_suave(SDL_Surface* src_original, int w, int h) {
    Superficie copia;
    SDL_Surface* src = de_32_bits(src_original, copia);
    if (w <= 0 || h <= 0) return nueva_como(src, 0, 0);
    Superficie dst = nueva_como(src, w, h, src->w <= 0 || src->h <= 0);
    escalar_suave_en(src, dst.get(), SDL_Rect{0, 0, w, h});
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

namespace {

// How a w × h picture turns by `grados`: a quarter turn count for exact multiples
// of 90°, else the sine, cosine and box that rotar documents.
struct Giro {
    int cuartos = -1;  // 0..3 for a multiple of 90°, -1 otherwise
    double c = 1.0, s = 0.0;
    int bw = 0, bh = 0;
};

Giro giro_de(int w, int h, double grados) {
    if (!std::isfinite(grados)) grados = 0.0;
    const double angulo = mod_piso(grados, 360.0);  // [0, 360)
    Giro g;
    if (std::fmod(angulo, 90.0) == 0.0) {
        g.cuartos = static_cast<int>(angulo / 90.0);
        g.bw = g.cuartos % 2 != 0 ? h : w;
        g.bh = g.cuartos % 2 != 0 ? w : h;
        return g;
    }
    const double rad = angulo * std::numbers::pi / 180.0;
    g.c = std::cos(rad);
    g.s = std::sin(rad);
    // The box depends only on |cos| and |sin|, taken from the angle folded into
    // [0°, 90°], so a turn and its mirror (±a, 180° ± a) get the same box.
    const double plegado = std::min(std::fmod(angulo, 180.0), 180.0 - std::fmod(angulo, 180.0));
    const double ac = std::cos(plegado * std::numbers::pi / 180.0);
    const double as = std::sin(plegado * std::numbers::pi / 180.0);
    g.bw = lado_caja(w * ac + h * as, w);
    g.bh = lado_caja(w * as + h * ac, h);
    return g;
}

// Where box pixel (x, y) of a turn samples its w × h picture: the picture pixel
// under the box pixel's centre turned back about the box centre onto the picture's
// centre (y grows downwards, so a counter-clockwise turn on screen maps picture
// offset (u, v) to (u c + v s, -u s + v c)). False when that falls off the picture.
bool muestra_girada(const Giro& g, int w, int h, int x, int y, int& px, int& py) {
    const double dy = (y + 0.5) - g.bh / 2.0;
    const double dx = (x + 0.5) - g.bw / 2.0;
    const double u = dx * g.c - dy * g.s + w / 2.0;
    const double v = dx * g.s + dy * g.c + h / 2.0;
    if (u < 0.0 || v < 0.0 || u >= w || v >= h) return false;
    px = static_cast<int>(u);
    py = static_cast<int>(v);
    return true;
}

}  // namespace

std::pair<int, int> caja_girada(int w, int h, double grados) {
    // A picture with no pixels scales to 0 × 0 before it turns.
    if (w <= 0 || h <= 0) w = h = 0;
    const Giro g = giro_de(w, h, grados);
    return {g.bw, g.bh};
}

Superficie rotar(SDL_Surface* src_original, double grados) {
    Superficie copia;
    SDL_Surface* src = de_32_bits(src_original, copia);
    const int w = src->w, h = src->h;
    const Giro g = giro_de(w, h, grados);
    if (g.cuartos >= 0) return cuarto_de_vuelta(src, g.cuartos);

    Superficie dst = nueva_como(src, g.bw, g.bh);
    if (w <= 0 || h <= 0 || g.bw <= 0 || g.bh <= 0) return dst;

    Bloqueo bloqueo_src(src), bloqueo_dst(dst.get());
    for (int y = 0; y < g.bh; ++y) {
        Uint32* d = fila_de_pixeles(dst.get(), y);
        for (int x = 0; x < g.bw; ++x) {
            int u = 0, v = 0;
            if (muestra_girada(g, w, h, x, y, u, v)) d[x] = fila_de_pixeles(src, v)[u];
        }
    }
    return dst;
}

namespace {

// One row of the picture being made, reused from call to call.
std::vector<Uint32>& fila_de_trabajo(int n) {
    thread_local std::vector<Uint32> fila;
    if (fila.size() < static_cast<size_t>(n)) fila.resize(static_cast<size_t>(n));
    return fila;
}

// Whether the own blend can draw a picture made from `src`: an ARGB8888 source
// with pixels, blended with nothing else over a 32-bit target.
bool se_mezcla_sin_copia(SDL_Surface* src, SDL_Surface* dst) {
    return src->w > 0 && src->h > 0 && mezcla_propia(src, dst);
}

// Columns desde .. desde + n - 1 of the row `s` doubled across: column c takes
// source pixel c / 2.
void duplicar(const Uint32* s, int desde, Uint32* salida, int n) {
    int i = 0;
    if (desde % 2 != 0 && n > 0) salida[i++] = s[desde / 2];
    const Uint32* origen = s + (desde + i) / 2;
#ifdef __SSE2__
    for (; i + 8 <= n; i += 8, origen += 4) {
        const __m128i cuatro = _mm_loadu_si128(reinterpret_cast<const __m128i*>(origen));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(salida + i), _mm_unpacklo_epi32(cuatro, cuatro));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(salida + i + 4), _mm_unpackhi_epi32(cuatro, cuatro));
    }
#endif
    for (; i < n; ++i) salida[i] = s[(desde + i) / 2];
}

}  // namespace

void blit_escalado(SDL_Surface* src, int w, int h, SDL_Surface* dst, int x, int y) {
    if (w == src->w && h == src->h && src->format->BytesPerPixel == 4) {
        blit(src, dst, x, y);
        return;
    }
    if (!se_mezcla_sin_copia(src, dst)) {
        Superficie escalada = escalar(src, w, h);
        blit(escalada.get(), dst, x, y);
        return;
    }
    if (w <= 0 || h <= 0) return;
    const Visible v = parte_visible(dst, x, y, w, h);
    if (v.vacio()) return;
    const int n = v.x1 - v.x0;
    const int desde = v.x0 - x;  // the first column that shows, in the scaled picture
    std::vector<Uint32>& fila = fila_de_trabajo(n);
    // Doubled across (the play field's zoom 2), scaled column c is source column
    // c / 2: every source pixel is written twice in a row. Any other width looks
    // its columns up.
    const bool doble = int64_t{w} == 2 * int64_t{src->w};
    thread_local std::vector<int> columnas;
    if (!doble) {
        columnas.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) columnas[static_cast<size_t>(i)] = muestra(int64_t{desde} + i, src->w, w);
    }
    int anterior = -1;
    for (int fila_dst = v.y0; fila_dst < v.y1; ++fila_dst) {
        const int sy = muestra(int64_t{fila_dst} - y, src->h, h);
        if (sy != anterior) {
            const Uint32* s = fila_de_pixeles(src, sy);
            if (doble) duplicar(s, desde, fila.data(), n);
            else
                for (int i = 0; i < n; ++i) fila[static_cast<size_t>(i)] = s[columnas[static_cast<size_t>(i)]];
            anterior = sy;
        }
        mezclar_fila(fila.data(), fila_de_pixeles(dst, fila_dst) + v.x0, n);
    }
}

void blit_girado(SDL_Surface* src, int w, int h, double grados, SDL_Surface* dst, int x, int y) {
    const Giro g = giro_de(w, h, grados);
    if (g.cuartos >= 0 || !se_mezcla_sin_copia(src, dst)) {
        Superficie girada = rotar(escalar(src, w, h).get(), grados);
        blit(girada.get(), dst, x, y);
        return;
    }
    if (w <= 0 || h <= 0) return;
    const Visible v = parte_visible(dst, x, y, g.bw, g.bh);
    if (v.vacio()) return;
    const int n = v.x1 - v.x0;
    std::vector<Uint32>& fila = fila_de_trabajo(n);
    // The source column and row under each column and row of the scaled picture.
    thread_local std::vector<int> columnas, filas;
    columnas.resize(static_cast<size_t>(w));
    filas.resize(static_cast<size_t>(h));
    for (int i = 0; i < w; ++i) columnas[static_cast<size_t>(i)] = muestra(i, src->w, w);
    for (int i = 0; i < h; ++i) filas[static_cast<size_t>(i)] = muestra(i, src->h, h);
    for (int fila_dst = v.y0; fila_dst < v.y1; ++fila_dst) {
        for (int i = 0; i < n; ++i) {
            // A box pixel off the picture stays transparent and leaves the target.
            int u = 0, vv = 0;
            fila[static_cast<size_t>(i)] =
                muestra_girada(g, w, h, v.x0 - x + i, fila_dst - y, u, vv)
                    ? fila_de_pixeles(src, filas[static_cast<size_t>(vv)])[columnas[static_cast<size_t>(u)]]
                    : 0;
        }
        mezclar_fila(fila.data(), fila_de_pixeles(dst, fila_dst) + v.x0, n);
    }
}
