#include "platform/sdl_recursos.h"

#include "platform/rutas.h"

#include <unordered_map>

namespace {
// The file each open font came from, so that a font that fails later is named.
// Never freed: fonts held by program-wide objects close after every static is gone.
std::unordered_map<const TTF_Font*, std::string>& archivos_de_fuentes() {
    static auto* archivos = new std::unordered_map<const TTF_Font*, std::string>;
    return *archivos;
}
}  // namespace

void BorraFuente::operator()(TTF_Font* f) const {
    archivos_de_fuentes().erase(f);
    TTF_CloseFont(f);
}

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
    TTF_Font* f = TTF_OpenFont(ruta.c_str(), tam);
    if (!f) fallo_sdl("No se pudo abrir la fuente " + ruta);
    archivos_de_fuentes()[f] = ruta;
    return Fuente(f);
}

Superficie render_texto(TTF_Font* f, const std::string& texto, Color c) {
    if (texto.empty()) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, texto.c_str(), SDL_Color{c.r, c.g, c.b, 255});
    if (!s) {
        const auto archivo = archivos_de_fuentes().find(f);
        fallo_sdl("No se pudo dibujar texto con la fuente " +
                  (archivo != archivos_de_fuentes().end() ? archivo->second : std::string("(sin archivo)")));
    }
    return Superficie(s);
}
