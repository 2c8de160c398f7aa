#include "render/cache.h"

#include "render/frame.h"
#include "render/cache_interno.h"

#include <map>
#include <tuple>
#include <utility>

namespace {

struct ClaveTexto {
    TTF_Font* font;
    std::string texto;
    Uint8 r, g, b;
    bool operator<(const ClaveTexto& o) const {
        return std::tie(font, texto, r, g, b) < std::tie(o.font, o.texto, o.r, o.g, o.b);
    }
};

struct TextoGuardado {
    Superficie picture;
    bool usado = true;
};

// Never destroyed at exit: the fonts must be closed before TTF_Quit, which only
// soltar_cache_render() can promise; a static destructor would run after it.
struct Cache {
    std::map<std::pair<std::string, int>, Fuente> fuentes;
    std::map<ClaveTexto, TextoGuardado> textos;
    std::map<int, Superficie> glifos;
    CacheSuelo suelo;
    CacheHudEscalado hud;
};

Cache& cache() {
    static Cache* c = new Cache;
    return *c;
}

// Hole radii breathe over a few whole values; a rival adds a few more.
constexpr size_t MAX_GLIFOS = 16;

// Alpha of a glyph pixel: that of the smallest circle covering the pixel. The
// circle of whole radius r about the glyph's centre covers the pixel whose centre
// lies (u + 1/2, v + 1/2) from it when (2u + 1)² + (2v + 1)² <= 4r², the same rule
// the drawing primitives fill circles by.
Superficie hacer_glifo(int radio) {
    Superficie glifo = crear_superficie_alfa(2 * radio, 2 * radio);
    SDL_Surface* s = glifo.get();
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    const int64_t limite = 4 * int64_t{radio} * radio;
    // Only one quadrant is computed; the other three are its mirror images.
    for (int j = 0; j < radio; ++j) {
        const int64_t vj = 2 * int64_t{j} + 1;
        auto* abajo = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + int64_t{radio + j} * s->pitch);
        auto* arriba = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + int64_t{radio - 1 - j} * s->pitch);
        int r = 1;  // smallest covering radius; grows along the row
        while (4 * int64_t{r} * r < 1 + vj * vj) ++r;
        for (int i = 0; i < radio; ++i) {
            const int64_t ui = 2 * int64_t{i} + 1;
            const int64_t d = ui * ui + vj * vj;
            if (d > limite) break;  // beyond the rim: stays transparent
            while (4 * int64_t{r} * r < d) ++r;
            const auto alfa = static_cast<Uint32>(255 * r / radio);
            const Uint32 pixel = alfa << 24;  // black with that alpha, ARGB8888
            abajo[radio + i] = pixel;
            abajo[radio - 1 - i] = pixel;
            arriba[radio + i] = pixel;
            arriba[radio - 1 - i] = pixel;
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return glifo;
}

}  // namespace

TTF_Font* fuente_cacheada(const std::string& nombre, int tam) {
    auto& fuentes = cache().fuentes;
    auto clave = std::make_pair(nombre, tam);
    auto it = fuentes.find(clave);
    if (it == fuentes.end()) it = fuentes.emplace(clave, abrir_fuente(nombre, tam)).first;
    return it->second.get();
}

SDL_Surface* texto_cacheado(TTF_Font* font, const std::string& texto, Color color) {
    auto& textos = cache().textos;
    ClaveTexto clave{font, texto, color.r, color.g, color.b};
    auto it = textos.find(clave);
    if (it == textos.end())
        it = textos.emplace(std::move(clave), TextoGuardado{render_texto(font, texto, color)}).first;
    it->second.usado = true;
    return it->second.picture.get();
}

void podar_textos_cacheados() {
    auto& textos = cache().textos;
    for (auto it = textos.begin(); it != textos.end();) {
        if (!it->second.usado) {
            it = textos.erase(it);
        } else {
            it->second.usado = false;
            ++it;
        }
    }
}

SDL_Surface* glifo_nucleo_cacheado(int radio) {
    auto& glifos = cache().glifos;
    auto it = glifos.find(radio);
    if (it == glifos.end()) {
        if (glifos.size() >= MAX_GLIFOS) glifos.clear();
        it = glifos.emplace(radio, hacer_glifo(radio)).first;
    }
    return it->second.get();
}

CacheSuelo& cache_suelo() { return cache().suelo; }
CacheHudEscalado& cache_hud_escalado() { return cache().hud; }

void soltar_cache_render() {
    Cache& c = cache();
    c.textos.clear();   // text pictures before the fonts they were made with
    c.fuentes.clear();
    c.glifos.clear();
    c.suelo = CacheSuelo{};
    c.hud = CacheHudEscalado{};
}

std::vector<Uint8> huella(SDL_Surface* s) {
    const int bytes_fila = s->w * s->format->BytesPerPixel;
    std::vector<Uint8> h;
    h.reserve(static_cast<size_t>(bytes_fila) * s->h + 12);
    auto anadir = [&h](Uint32 v) {
        for (int k = 0; k < 4; ++k) h.push_back(static_cast<Uint8>(v >> (8 * k)));
    };
    anadir(static_cast<Uint32>(s->w));
    anadir(static_cast<Uint32>(s->h));
    anadir(s->format->format);
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const Uint8* fila = static_cast<const Uint8*>(s->pixels) + int64_t{y} * s->pitch;
        h.insert(h.end(), fila, fila + bytes_fila);
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return h;
}
