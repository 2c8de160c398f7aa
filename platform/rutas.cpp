/*
 * Builds an asset's path, letting a costuras() hook decide when one is set, else joining the name
 * to the program's directory, asked of SDL once and cached.
 */
#include "platform/rutas.h"

#include "platform/costuras.h"

#include <SDL.h>

namespace {
std::string directorio_del_programa() {
    static const std::string dir = [] {
        char* base = SDL_GetBasePath();  // ends with a separator
        std::string d = base ? base : "./";
        SDL_free(base);
        return d;
    }();
    return dir;
}
}  // namespace

std::string resource_path(const std::string& relative) {
    if (const auto& ruta = costuras().ruta_recurso) return ruta(relative);
    std::string dir = directorio_del_programa();
    // Adds the separator only when the directory does not already end with one.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir + relative;
}
