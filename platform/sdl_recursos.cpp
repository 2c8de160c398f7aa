#include "platform/sdl_recursos.h"

#include "platform/rutas.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace {

// Every character the game's texts are drawn with: the letters (the initials run
// from A to Z), the digits and signs of its numbers, times and menu arrow, and the
// accented letters of its Spanish words. A sound font has ink for each of them.
constexpr std::u32string_view CARACTERES_DE_LOS_TEXTOS =
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.:>ÁÚú";
static_assert(std::ranges::all_of(CARACTERES_DE_LOS_TEXTOS, [](char32_t c) { return c < 0x800; }),
              "utf8() writes one or two bytes");

std::string utf8(char32_t c) {
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
}

// The font files already checked: each once, the first time it is opened.
std::unordered_set<std::string>& fuentes_comprobadas() {
    static std::unordered_set<std::string> comprobadas;
    return comprobadas;
}

}  // namespace

ErrorMedios::ErrorMedios(const std::string& que) : std::runtime_error(que) {}

void fallo_sdl(const std::string& que) {
    throw ErrorMedios(que + ": " + SDL_GetError());
}

Superficie crear_superficie_alfa(int w, int h) {
    Superficie s(exigir(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888),
                        "SDL_CreateRGBSurfaceWithFormat"));
    SDL_FillRect(s.get(), nullptr, 0);  // fully transparent
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
    return s;
}

Superficie crear_superficie_opaca(int w, int h) {
    Superficie s(exigir(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888),
                        "SDL_CreateRGBSurfaceWithFormat"));
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
    return s;
}

Fuente abrir_fuente(const std::string& nombre, int tam) {
    std::string ruta = resource_path(nombre);
    Fuente f(TTF_OpenFont(ruta.c_str(), tam));
    if (!f) fallo_sdl("No se pudo abrir la fuente " + ruta);
    if (!fuentes_comprobadas().contains(ruta)) {
        comprobar_tinta(f.get(), ruta);
        fuentes_comprobadas().insert(ruta);
    }
    return f;
}

void comprobar_tinta(TTF_Font* f, const std::string& ruta) {
    std::string sin_tinta;
    for (const char32_t c : CARACTERES_DE_LOS_TEXTOS) {
        int minx, maxx, miny, maxy, avance;
        if (TTF_GlyphMetrics32(f, c, &minx, &maxx, &miny, &maxy, &avance) != 0)
            fallo_sdl("La fuente " + ruta + " está dañada: no carga «" + utf8(c) + "»");
        // A glyph whose outline is gone loads as an empty one: its box has no width.
        if (maxx <= minx) sin_tinta += utf8(c);
    }
    if (!sin_tinta.empty()) throw ErrorMedios("La fuente " + ruta + " está dañada: no dibuja «" + sin_tinta + "»");
}

Superficie render_texto(TTF_Font* f, const std::string& texto, Color c) {
    if (texto.empty()) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, texto.c_str(), SDL_Color{c.r, c.g, c.b, 255});
    if (!s) fallo_sdl("No se pudo dibujar el texto «" + texto + "»");
    return Superficie(s);
}
