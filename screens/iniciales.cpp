#include "screens/pantallas.h"

#include "core/aritmetica.h"
#include "core/estado_global.h"
#include "core/video.h"
#include "platform/dibujo.h"
#include "platform/salida.h"
#include "render/texto.h"
#include "screens/eventos.h"

#include <array>

namespace {

constexpr Color AMARILLO{255, 255, 0};
constexpr Color GRIS{200, 200, 200};

// The three letters and the cursor. Both wrap: past Z comes A, left of the first
// letter is the third.
struct Iniciales {
    std::array<char, 3> letras{'A', 'A', 'A'};
    int pos = 0;

    void mover(int d) { pos = static_cast<int>(mod_piso(pos + d, 3)); }
    void cambiar(int d) {
        char& c = letras[static_cast<size_t>(pos)];
        c = static_cast<char>('A' + mod_piso(c - 'A' + d, 26));
    }
    std::string texto() const { return std::string(letras.begin(), letras.end()); }
};

enum class Accion { nada, izquierda, derecha, subir, bajar, confirmar };

Accion accion_de_tecla(SDL_Keycode tecla) {
    switch (tecla) {
        case SDLK_LEFT: return Accion::izquierda;
        case SDLK_RIGHT: return Accion::derecha;
        case SDLK_UP: return Accion::subir;
        case SDLK_DOWN: return Accion::bajar;
        case SDLK_RETURN:
        case SDLK_SPACE: return Accion::confirmar;
        default: return Accion::nada;
    }
}

// Buttons 13, 14, 11 and 12 are the controller's left, right, up and down; every
// other button confirms.
Accion accion_de_boton(int boton) {
    switch (boton) {
        case 13: return Accion::izquierda;
        case 14: return Accion::derecha;
        case 11: return Accion::subir;
        case 12: return Accion::bajar;
        default: return Accion::confirmar;
    }
}

// Applies one event; true when it confirms.
bool aplicar(const SDL_Event& e, Iniciales& ini) {
    const auto hacer = [&](Accion a) {
        switch (a) {
            case Accion::izquierda: ini.mover(-1); break;
            case Accion::derecha: ini.mover(1); break;
            case Accion::subir: ini.cambiar(1); break;
            case Accion::bajar: ini.cambiar(-1); break;
            case Accion::confirmar: return true;
            case Accion::nada: break;
        }
        return false;
    };
    if (es_pulsacion(e)) return hacer(accion_de_tecla(e.key.keysym.sym));
    if (e.type == SDL_JOYBUTTONDOWN) return hacer(accion_de_boton(e.jbutton.button));
    if (e.type == SDL_JOYHATMOTION) {
        // A diagonal moves the cursor first, then steps the letter under it.
        const DireccionHat d = direccion_hat(e.jhat.value);
        if (d.x != 0) hacer(d.x < 0 ? Accion::izquierda : Accion::derecha);
        if (d.y != 0) hacer(d.y > 0 ? Accion::subir : Accion::bajar);
        return false;
    }
    if (e.type == SDL_JOYAXISMOTION) {
        const double v = valor_eje(e);
        if (e.jaxis.axis == 0) {
            if (v < -0.5) hacer(Accion::izquierda);
            else if (v > 0.5) hacer(Accion::derecha);
        } else if (e.jaxis.axis == 1) {
            if (v < -0.5) hacer(Accion::subir);  // the stick pushed up reads negative
            else if (v > 0.5) hacer(Accion::bajar);
        }
    }
    return false;
}

}  // namespace

int y_cabecera_iniciales(int sh, int alto_cabecera, int vy) {
    const int y_go = static_cast<int>(truncar(sh * 0.08));
    // On a short display (576 px high) the panel would cover the bottom of the
    // header: it then rises to end 10 px above the panel, and no further.
    if (y_go + alto_cabecera > vy) return vy - 10 - alto_cabecera;
    return y_go;
}

std::string pedir_iniciales(bool es_record) {
    Iniciales ini;
    const int sw = G.screen->w;
    const int sh = G.screen->h;
    const double scale = static_cast<double>(sh) / G.SCREEN_H;

    Fuente font_titulo = abrir_fuente("Nunito-Black.ttf", escalado(60, scale));
    Fuente font_letras = abrir_fuente("FiraMono-regular.ttf", escalado(50, scale));
    Fuente font_msg = abrir_fuente("FiraMono-regular.ttf", escalado(24, scale));
    Fuente font_go = abrir_fuente("FiraMono-regular.ttf", escalado(72, scale));
    Superficie titulo = texto_con_borde("GLOTOVOR", font_titulo.get(), AMARILLO, Color{0, 0, 0});

    // Whatever was pressed before (the key that closed the banner) is not an initial.
    descartar_eventos();

    const int ancho = escalado(500, scale);
    const int alto = escalado(350, scale);
    const int vx = sw / 2 - ancho / 2;
    const int vy = sh / 2 - alto / 2;
    const int titulo_y = 20;
    const int msg_y = 20 + escalado(70, scale) + escalado(80, scale);
    const int y_letras = msg_y + escalado(80, scale);
    const int separacion = escalado(60, scale);
    const double x_base = ancho / 2 - 1.5 * separacion;

    bool esperando = true;
    while (esperando) {
        if (es_record) {
            Superficie go = render_texto(font_go.get(), "GAME OVER", Color{255, 0, 0});
            blit(go.get(), G.screen, sw / 2 - go->w / 2, y_cabecera_iniciales(sh, go->h, vy));
        }

        Superficie ventana = crear_superficie_alfa(ancho, alto);
        const SDL_Rect marco{0, 0, ancho, alto};
        rectangulo(ventana.get(), marco, Color{30, 30, 40, 230}, 0, 20);
        rectangulo(ventana.get(), marco, AMARILLO, 4, 20);

        blit(titulo.get(), ventana.get(), ancho / 2 - titulo->w / 2, titulo_y);
        Superficie msg = render_texto(font_msg.get(), "INTRODUCE TUS INICIALES", AMARILLO);
        blit(msg.get(), ventana.get(), ancho / 2 - msg->w / 2, msg_y);

        for (int i = 0; i < 3; ++i) {
            const std::string letra(1, ini.letras[static_cast<size_t>(i)]);
            Superficie pic = render_texto(font_letras.get(), letra, i == ini.pos ? AMARILLO : GRIS);
            blit(pic.get(), ventana.get(), a_px(x_base + i * separacion), y_letras);
        }

        blit(ventana.get(), G.screen, vx, vy);
        voltear_pantalla();

        // After the confirm the rest of the batch no longer touches the letters:
        // what was on screen when the player confirmed is what is stored. A window
        // close anywhere in the batch still ends the game.
        for (const SDL_Event& e : tomar_eventos()) {
            if (e.type == SDL_QUIT) salir_del_juego();
            if (esperando && aplicar(e, ini)) esperando = false;
        }
    }
    return ini.texto();
}
