#include "platform/mezcla.h"

#include "platform/dibujo.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define GLOTOVOR_AVX2 1
#endif

bool mezcla_propia(SDL_Surface* src, SDL_Surface* dst) {
    const SDL_PixelFormat* fs = src->format;
    const SDL_PixelFormat* fd = dst->format;
    if (fs->format != SDL_PIXELFORMAT_ARGB8888 ||
        (fd->format != SDL_PIXELFORMAT_RGB888 && fd->format != SDL_PIXELFORMAT_ARGB8888))
        return false;
#ifdef __SSE2__
    return blit_sin_ajustes(src, SDL_BLENDMODE_BLEND) && !SDL_MUSTLOCK(src) && !SDL_MUSTLOCK(dst) &&
           SDL_HasMMX();
#else
    return false;
#endif
}

namespace {

Uint32 mezclar_pixel(Uint32 s, Uint32 d) {
    const Uint32 a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    Uint32 r = 0;
    for (int k = 0; k < 32; k += 8) {
        const Uint32 m = k == 24 ? 255 : a;
        r |= ((((s >> k) & 255) * m >> 8) + (((d >> k) & 255) * (255 - a) >> 8)) << k;
    }
    return r;
}

}  // namespace

// The alpha blend SDL applies to a picture with 8-bit alpha in the top byte over a
// 32-bit target with the same colour layout, done here four pixels at a time with
// the same arithmetic: a pixel with alpha 0 leaves the target as it was, one with
// alpha 255 is copied whole, any other alpha a gives every colour byte
// (s · a) / 256 + (d · (255 - a)) / 256, each cut down, and the top byte
// (s · 255) / 256 + (d · (255 - a)) / 256.
namespace {

#ifdef GLOTOVOR_AVX2
bool avx2_permitido = true;

bool hay_avx2() {
    static const bool hay = __builtin_cpu_supports("avx2");
    return hay && avx2_permitido;
}

// Four pixels of each 128-bit half, their bytes widened to 16 bits: source and
// target weighed by the alpha in `a` (255 for the top byte of the source).
__attribute__((target("avx2"), always_inline)) inline __m256i mezclar_cuatro(__m256i a, __m256i ps, __m256i pd) {
    const __m256i bytes_bajos = _mm256_set1_epi16(255);
    const __m256i solo_alfa = _mm256_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255);
    const __m256i por_s = _mm256_srli_epi16(_mm256_mullo_epi16(ps, _mm256_or_si256(a, solo_alfa)), 8);
    const __m256i por_d = _mm256_srli_epi16(_mm256_mullo_epi16(pd, _mm256_xor_si256(a, bytes_bajos)), 8);
    return _mm256_add_epi16(por_s, por_d);
}

// The blend below, eight pixels at a time on processors that have the 256-bit
// integer instructions; every lane does exactly what the 128-bit loop does.
// Returns how many pixels it blended: a multiple of eight.
__attribute__((target("avx2"))) int mezclar_de_ocho_en_ocho(const Uint32* s, Uint32* d, int n) {
    int i = 0;
    const __m256i cero = _mm256_setzero_si256();
    const __m256i lleno = _mm256_set1_epi32(255);
    for (; i + 8 <= n; i += 8) {
        const __m256i vs = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i alfa = _mm256_srli_epi32(vs, 24);
        const __m256i transparente = _mm256_cmpeq_epi32(alfa, cero);
        if (_mm256_movemask_epi8(transparente) == -1) continue;
        const __m256i opaco = _mm256_cmpeq_epi32(alfa, lleno);
        if (_mm256_movemask_epi8(opaco) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), vs);
            continue;
        }
        const __m256i vd = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        const __m256i a16 = _mm256_or_si256(alfa, _mm256_slli_epi32(alfa, 16));
        // Unpacking and packing stay within each 128-bit half, so pixels keep
        // their places.
        const __m256i bajo = mezclar_cuatro(_mm256_unpacklo_epi32(a16, a16), _mm256_unpacklo_epi8(vs, cero),
                                            _mm256_unpacklo_epi8(vd, cero));
        const __m256i alto = mezclar_cuatro(_mm256_unpackhi_epi32(a16, a16), _mm256_unpackhi_epi8(vs, cero),
                                            _mm256_unpackhi_epi8(vd, cero));
        __m256i r = _mm256_packus_epi16(bajo, alto);
        r = _mm256_blendv_epi8(r, vs, opaco);
        r = _mm256_blendv_epi8(r, vd, transparente);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), r);
    }
    return i;
}
#endif

}  // namespace

void permitir_avx2(bool si) {
#ifdef GLOTOVOR_AVX2
    avx2_permitido = si;
#else
    (void)si;
#endif
}

void mezclar_fila(const Uint32* s, Uint32* d, int n) {
    int i = 0;
#ifdef GLOTOVOR_AVX2
    if (hay_avx2()) i = mezclar_de_ocho_en_ocho(s, d, n);
#endif
#ifdef __SSE2__
    const __m128i cero = _mm_setzero_si128();
    const __m128i lleno = _mm_set1_epi32(255);
    const __m128i bytes_bajos = _mm_set1_epi16(255);
    const __m128i solo_alfa = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
    for (; i + 4 <= n; i += 4) {
        const __m128i vs = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i alfa = _mm_srli_epi32(vs, 24);
        const __m128i transparente = _mm_cmpeq_epi32(alfa, cero);
        if (_mm_movemask_epi8(transparente) == 0xFFFF) continue;
        const __m128i opaco = _mm_cmpeq_epi32(alfa, lleno);
        if (_mm_movemask_epi8(opaco) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), vs);
            continue;
        }
        const __m128i vd = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        // Each pixel's alpha in its four 16-bit lanes.
        const __m128i a16 = _mm_or_si128(alfa, _mm_slli_epi32(alfa, 16));
        auto dos = [&](__m128i a, __m128i ps, __m128i pd) {
            const __m128i por_s = _mm_srli_epi16(_mm_mullo_epi16(ps, _mm_or_si128(a, solo_alfa)), 8);
            const __m128i por_d = _mm_srli_epi16(_mm_mullo_epi16(pd, _mm_xor_si128(a, bytes_bajos)), 8);
            return _mm_add_epi16(por_s, por_d);
        };
        const __m128i bajo = dos(_mm_unpacklo_epi32(a16, a16), _mm_unpacklo_epi8(vs, cero), _mm_unpacklo_epi8(vd, cero));
        const __m128i alto = dos(_mm_unpackhi_epi32(a16, a16), _mm_unpackhi_epi8(vs, cero), _mm_unpackhi_epi8(vd, cero));
        __m128i r = _mm_packus_epi16(bajo, alto);
        r = _mm_or_si128(_mm_and_si128(opaco, vs), _mm_andnot_si128(opaco, r));
        r = _mm_or_si128(_mm_and_si128(transparente, vd), _mm_andnot_si128(transparente, r));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), r);
    }
#endif
    for (; i < n; ++i) d[i] = mezclar_pixel(s[i], d[i]);
}

bool copia_tal_cual(SDL_Surface* src, SDL_Surface* dst) {
    return blit_sin_ajustes(src, SDL_BLENDMODE_NONE) && src->format->format == dst->format->format &&
           src->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(src) && !SDL_MUSTLOCK(dst);
}
