#include "render/cache.h"

#include "render/frame.h"
#include "render/cache_interno.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

// The last part of a big glyph: reused while the radius and the part stay.
struct GlifoParcial {
    int radio = 0;
    SDL_Rect parte{0, 0, 0, 0};
    Superficie picture;
};

// Never destroyed at exit: the fonts must be closed before TTF_Quit, which only
// soltar_cache_render() can promise; a static destructor would run after it.
struct Cache {
    std::map<std::pair<std::string, int>, Fuente> fuentes;
    std::map<ClaveTexto, TextoGuardado> textos;
    std::map<int, Superficie> glifos;
    GlifoParcial parcial;
    size_t bytes_glifos = 0;  // of `glifos` and `parcial`
    size_t pico_glifos = 0;
    CacheSuelo suelo;
    CacheHudEscalado hud;
    CacheFondoHud fondo_hud;
};

Cache& cache() {
    static Cache* c = new Cache;
    return *c;
}

// Hole radii breathe over a few whole values; a rival adds a few more.
constexpr size_t MAX_GLIFOS = 16;

// Glyphs up to this radius are kept whole: 16 of them hold at most 16 MB. The
// player's hole stays far below it; only a rival grows past it.
constexpr int RADIO_GUARDADO_MAXIMO = 256;

size_t bytes_de(const Superficie& s) { return s ? static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h) : 0; }

void contar_glifo(size_t bytes) {
    Cache& c = cache();
    c.bytes_glifos += bytes;
    c.pico_glifos = std::max(c.pico_glifos, c.bytes_glifos);
}

void vaciar_glifos() {
    Cache& c = cache();
    for (const auto& [radio, glifo] : c.glifos) c.bytes_glifos -= bytes_de(glifo);
    c.glifos.clear();
}

// Alpha of a glyph pixel: that of the smallest circle covering the pixel, 255·r/R
// for the glyph of radius R. The circle of whole radius r about the glyph's centre
// covers the pixel whose centre lies (u + 1/2, v + 1/2) from it when
// d = (2u + 1)² + (2v + 1)² <= 4r², the same rule the drawing primitives fill
// circles by; past the rim (d > 4R²) the pixel stays transparent.

// A whole radius r >= 1 no bigger than the smallest one covering the pixel with
// that d: the floor of √d / 2. The square root is exact enough here, d staying
// below 2^45.
int64_t radio_de_partida(int64_t d) {
    return std::max<int64_t>(1, static_cast<int64_t>(std::sqrt(static_cast<double>(d)) / 2));
}

// One half row of a glyph part: `n` pixels from `destino` on, `paso` apart, whose
// offsets from the centre run u = u0, u0 + 1, ... outward. The covering radius only
// grows outward, so it is stepped, not searched.
void media_fila(Uint32* destino, int64_t paso, int64_t n, int64_t u0, int64_t vj, int64_t radio) {
    const int64_t limite = 4 * radio * radio;
    int64_t r = 0;
    for (int64_t k = 0; k < n; ++k) {
        const int64_t ui = 2 * (u0 + k) + 1;
        const int64_t d = ui * ui + vj * vj;
        if (d > limite) return;
        if (r == 0) r = radio_de_partida(d);
        while (4 * r * r < d) ++r;  // now the smallest covering radius
        destino[k * paso] = static_cast<Uint32>(255 * r / radio) << 24;  // black with that alpha, ARGB8888
    }
}

// The part `parte` (glyph px, inside the 2·radio square) of the glyph of radius
// `radio`; the whole glyph is the part that is the whole square.
Superficie hacer_parte_de_glifo(int radio, const SDL_Rect& parte) {
    Superficie pieza = crear_superficie_alfa(parte.w, parte.h);  // fully transparent
    SDL_Surface* s = pieza.get();
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    const int64_t r = radio;
    const int64_t x0 = parte.x, x1 = int64_t{parte.x} + parte.w;
    auto fila_de = [s](int64_t fy) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + fy * s->pitch);
    };
    for (int fy = 0; fy < parte.h; ++fy) {
        const int64_t py = int64_t{parte.y} + fy;
        Uint32* fila = fila_de(fy);
        // Rows py and 2·radio − 1 − py mirror each other: one whose mirror is made
        // already is a copy of it.
        const int64_t espejo = 2 * r - 1 - py - parte.y;
        if (espejo >= 0 && espejo < fy) {
            std::memcpy(fila, fila_de(espejo), 4 * static_cast<size_t>(parte.w));
            continue;
        }
        const int64_t vj = 2 * (py >= r ? py - r : r - 1 - py) + 1;
        // Right of the centre: columns max(x0, r) .. x1 - 1, offsets growing rightward.
        const int64_t derecha = std::max(x0, r);
        if (derecha < x1) media_fila(fila + (derecha - x0), 1, x1 - derecha, derecha - r, vj, r);
        // Left of it: columns min(x1, r) - 1 down to x0, offsets growing leftward.
        const int64_t izquierda = std::min(x1, r) - 1;
        if (izquierda >= x0) media_fila(fila + (izquierda - x0), -1, izquierda - x0 + 1, r - 1 - izquierda, vj, r);
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return pieza;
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
        if (glifos.size() >= MAX_GLIFOS) vaciar_glifos();
        it = glifos.emplace(radio, hacer_parte_de_glifo(radio, SDL_Rect{0, 0, 2 * radio, 2 * radio})).first;
        contar_glifo(bytes_de(it->second));
    }
    return it->second.get();
}

PiezaGlifo glifo_nucleo_parte(int radio, const SDL_Rect& parte) {
    if (radio <= RADIO_GUARDADO_MAXIMO) return {glifo_nucleo_cacheado(radio), parte};
    GlifoParcial& p = cache().parcial;
    if (!p.picture || p.radio != radio || !SDL_RectEquals(&p.parte, &parte)) {
        Superficie nueva = hacer_parte_de_glifo(radio, parte);
        contar_glifo(bytes_de(nueva));  // the old part is still held while the new one is made
        cache().bytes_glifos -= bytes_de(p.picture);
        p.picture = std::move(nueva);
        p.radio = radio;
        p.parte = parte;
    }
    return {p.picture.get(), SDL_Rect{0, 0, parte.w, parte.h}};
}

size_t bytes_glifos_cacheados() { return cache().bytes_glifos; }
size_t pico_bytes_glifos() { return cache().pico_glifos; }
void reiniciar_pico_glifos() { cache().pico_glifos = cache().bytes_glifos; }

CacheSuelo& cache_suelo() { return cache().suelo; }
CacheHudEscalado& cache_hud_escalado() { return cache().hud; }
CacheFondoHud& cache_fondo_hud() { return cache().fondo_hud; }

void soltar_cache_render() {
    Cache& c = cache();
    c.textos.clear();   // text pictures before the fonts they were made with
    c.fuentes.clear();
    vaciar_glifos();
    c.bytes_glifos -= bytes_de(c.parcial.picture);
    c.parcial = GlifoParcial{};
    c.suelo = CacheSuelo{};
    c.hud = CacheHudEscalado{};
    c.fondo_hud = CacheFondoHud{};
}

namespace {

// The start of a fingerprint: width, height and pixel format, four bytes each.
std::vector<Uint8> cabecera_de_huella(SDL_Surface* s) {
    std::vector<Uint8> h;
    auto anadir = [&h](Uint32 v) {
        for (int k = 0; k < 4; ++k) h.push_back(static_cast<Uint8>(v >> (8 * k)));
    };
    anadir(static_cast<Uint32>(s->w));
    anadir(static_cast<Uint32>(s->h));
    anadir(s->format->format);
    return h;
}

}  // namespace

bool misma_huella(const std::vector<Uint8>& h, SDL_Surface* s) {
    const std::vector<Uint8> cabecera = cabecera_de_huella(s);
    const size_t bytes_fila = static_cast<size_t>(s->w) * s->format->BytesPerPixel;
    if (h.size() != cabecera.size() + bytes_fila * static_cast<size_t>(s->h) ||
        !std::equal(cabecera.begin(), cabecera.end(), h.begin()))
        return false;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    bool igual = true;
    for (int y = 0; y < s->h && igual; ++y) {
        const Uint8* fila = static_cast<const Uint8*>(s->pixels) + int64_t{y} * s->pitch;
        igual = std::equal(fila, fila + bytes_fila, h.begin() + static_cast<std::ptrdiff_t>(cabecera.size() + bytes_fila * y));
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return igual;
}

std::vector<Uint8> huella(SDL_Surface* s) {
    const int bytes_fila = s->w * s->format->BytesPerPixel;
    std::vector<Uint8> h = cabecera_de_huella(s);
    h.reserve(static_cast<size_t>(bytes_fila) * s->h + 12);
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const Uint8* fila = static_cast<const Uint8*>(s->pixels) + int64_t{y} * s->pitch;
        h.insert(h.end(), fila, fila + bytes_fila);
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return h;
}
