// The music stream. G.pista holds the one loaded track; the mixer plays it on its own.
#include "audio/musica.h"

#include "core/aritmetica.h"
#include "core/estado_global.h"
#include "platform/consola.h"
#include "platform/rutas.h"
#include "platform/sdl_recursos.h"

#include <array>

namespace {
// The level tracks, in ascending order.
constexpr std::array<int, 8> TEMAS = {1, 2, 3, 4, 5, 7, 11, 13};
}  // namespace

void cargar_musica(const std::string& nombre) {
    const std::string ruta = resource_path(nombre);
    Mix_Music* nueva = Mix_LoadMUS(ruta.c_str());
    if (!nueva) fallo_sdl("Mix_LoadMUS(" + nombre + ")");
    // The new track is open: only now does the old one go (freeing it halts it).
    G.pista.reset(nueva);
}

void reproducir_musica_en_bucle() {
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    if (Mix_PlayMusic(G.pista.get(), -1) != 0) fallo_sdl("Mix_PlayMusic");
}

void pausar_musica() { Mix_PauseMusic(); }

void reanudar_musica() { Mix_ResumeMusic(); }

void detener_musica() { Mix_HaltMusic(); }

int tema_para_nivel(int nivel) {
    int elegido = 1;
    for (int tema : TEMAS)
        if (mod_piso(int64_t{nivel}, int64_t{tema}) == 0 && tema > elegido) elegido = tema;
    return elegido;
}

std::string nombre_pista_para_nivel(int nivel) {
    return "tema" + std::to_string(tema_para_nivel(nivel)) + ".mp3";
}

void iniciar_pista_de_nivel(const std::string& nombre_archivo) {
    try {
        cargar_musica(nombre_archivo);
        reproducir_musica_en_bucle();
    } catch (const ErrorMedios&) {
        // A missing or broken track never stops the game: the stream keeps what it
        // held and the level plays on under it (or in silence). Nor does an output
        // nobody reads.
        escribir_en_salida_estandar("[ERROR] No se pudo cargar la música: " + nombre_archivo + '\n' +
                                    Mix_GetError() + '\n');
        return;
    }
    // The game's rule: what the player hears always matches the music switch. With
    // the music switched off (M), a new level's track starts paused, and the next
    // press of M resumes it.
    if (!G.musica) pausar_musica();
}

void reproducir_musica_para_nivel(int nivel) {
    iniciar_pista_de_nivel(nombre_pista_para_nivel(nivel));
}
