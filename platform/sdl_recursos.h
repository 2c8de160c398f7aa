#pragma once
// Owning holders for every SDL object the game keeps, and the error path for a
// failed media call.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>
#include <string>

struct BorraSuperficie { void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); } };
struct BorraVentana { void operator()(SDL_Window* v) const { SDL_DestroyWindow(v); } };
struct BorraFuente { void operator()(TTF_Font* f) const { TTF_CloseFont(f); } };
struct BorraMusica { void operator()(Mix_Music* m) const { Mix_FreeMusic(m); } };
struct BorraChunk { void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); } };
struct BorraJoystick { void operator()(SDL_Joystick* j) const { SDL_JoystickClose(j); } };

using Superficie = std::unique_ptr<SDL_Surface, BorraSuperficie>;
using Ventana = std::unique_ptr<SDL_Window, BorraVentana>;
using Fuente = std::unique_ptr<TTF_Font, BorraFuente>;
using Musica = std::unique_ptr<Mix_Music, BorraMusica>;
using Chunk = std::unique_ptr<Mix_Chunk, BorraChunk>;
using Joystick = std::unique_ptr<SDL_Joystick, BorraJoystick>;

// A failing media call that nothing catches: the message ends the program with status 1.
class ErrorMedios : public std::runtime_error {
public:
    explicit ErrorMedios(const std::string& que);
};

// Throws ErrorMedios naming the call and SDL's error text.
[[noreturn]] void fallo_sdl(const std::string& que);

// Checks a returned pointer; a null one is a failed media call.
template <typename T>
T* exigir(T* p, const char* que) {
    if (!p) fallo_sdl(que);
    return p;
}

// RGB colour; `a` is only used where a primitive writes alpha.
struct Color {
    Uint8 r = 0, g = 0, b = 0, a = 255;
    constexpr bool operator==(const Color&) const = default;
};

// New surfaces in the game's two layouts.
Superficie crear_superficie_alfa(int w, int h);    // ARGB8888, fully transparent
Superficie crear_superficie_opaca(int w, int h);   // RGB888 (XRGB), filled black

// Opens a TrueType font by bare asset name at a pixel size; failure is fatal. The
// first time a file is opened its glyphs are checked (comprobar_tinta).
Fuente abrir_fuente(const std::string& nombre, int tam);

// A damaged font file can keep its tables and lose its outlines: it opens, and its
// text comes out blank. Fatal, naming the file `ruta`, when a character of the
// game's texts has no ink in `f` or its glyph cannot be loaded.
void comprobar_tinta(TTF_Font* f, const std::string& ruta);

// Renders antialiased text on a transparent background (ARGB8888). An empty text
// has no picture: the result is null and callers draw nothing.
Superficie render_texto(TTF_Font* f, const std::string& texto, Color c);
