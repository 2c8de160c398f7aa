// The title screen: an attract background (drifting floor, breathing hole, ring of
// rays, objects falling in) under the bobbing title, with the menu and the table
// of the best games taking turns every ten seconds while nobody touches anything.
#include "title/titulo.h"

#include "audio/musica.h"
#include "core/aritmetica.h"
#include "core/estado_global.h"
#include "core/video.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "platform/salida.h"
#include "screens/eventos.h"
#include "title/titulo_partes.h"

namespace {

constexpr int64_t TIEMPO_PAGINA_MS = 10000;
constexpr int64_t PERIODO_PULSO_S = 3;

// True when the window covers the first display's desktop: the title is then laid
// out for a large screen. The game's own fullscreen flag is not what decides it.
bool ventana_cubre_escritorio() {
    int w = 0, h = 0;
    SDL_GetWindowSize(exigir(G.ventana.get(), "ventana del juego"), &w, &h);
    SDL_DisplayMode escritorio{};
    if (SDL_GetDesktopDisplayMode(0, &escritorio) != 0) fallo_sdl("SDL_GetDesktopDisplayMode");
    return w == escritorio.w && h == escritorio.h;
}

void mover_seleccion(MenuTitulo& menu, int paso) {
    menu.seleccion = static_cast<int>(mod_piso(menu.seleccion + paso, static_cast<int>(OPCIONES_TITULO.size())));
}

void activar(MenuTitulo& menu) {
    if (menu.seleccion == 2) salir_del_juego();
    // The title stays up until the frame's last event: a later choice in the same
    // batch wins.
    menu.modo_seleccionado = menu.seleccion == 0 ? MODO_SOLITARIO : MODO_ARCADE;
    G.modo_juego = menu.modo_seleccionado;
    detener_musica();
    menu.mostrando = false;
}

}  // namespace

void atender_evento_titulo(MenuTitulo& menu, const SDL_Event& e) {
    enum class Accion { nada, subir, bajar, activar };
    Accion accion = Accion::nada;
    if (es_pulsacion(e)) {
        switch (e.key.keysym.sym) {
        case SDLK_UP: case SDLK_w: accion = Accion::subir; break;
        case SDLK_DOWN: case SDLK_s: accion = Accion::bajar; break;
        case SDLK_RETURN: case SDLK_SPACE: accion = Accion::activar; break;
        default: break;  // any other key only brings the menu back
        }
    } else if (e.type == SDL_JOYHATMOTION) {
        const DireccionHat d = direccion_hat(e.jhat.value);
        if (d.y == 1) accion = Accion::subir;
        else if (d.y == -1) accion = Accion::bajar;
    } else if (e.type == SDL_JOYAXISMOTION && e.jaxis.axis == 1) {
        const double v = valor_eje(e);
        if (v < -0.5) accion = Accion::subir;
        else if (v > 0.5) accion = Accion::bajar;
    } else if (e.type == SDL_JOYBUTTONDOWN) {
        accion = Accion::activar;
    } else {
        return;  // releases, key repeats, other axes, window events: nothing
    }

    // Any input shows the menu again and restarts its ten seconds.
    menu.modo_attract = PaginaTitulo::titulo;
    menu.tiempo_inicio = ticks_ms();
    switch (accion) {
    case Accion::subir: mover_seleccion(menu, -1); break;
    case Accion::bajar: mover_seleccion(menu, 1); break;
    case Accion::activar: activar(menu); break;
    case Accion::nada: break;
    }
}

ModoJuego pantalla_titulo() {
    const double scale = static_cast<double>(G.screen->h) / G.SCREEN_H;
    const bool fullscreen = ventana_cubre_escritorio();
    MenuTitulo menu;
    PaginasTitulo paginas(fullscreen, scale);
    ObjetosDemo demo;

    cargar_musica("musica_portada.mp3");
    reproducir_musica_en_bucle();

    Superficie surface_titulo = crear_superficie_opaca(G.SCREEN_W, G.SCREEN_H);
    HaloTitulo halo;
    menu.tiempo_inicio = ticks_ms();
    bool pulso_sonando = false;

    do {
        G.clock.tick(FPS_PANTALLAS);
        const double t = static_cast<double>(ticks_ms()) / 1000.0;

        // A soft pulse in the first frame of every third second.
        if (mod_piso(truncar(t), PERIODO_PULSO_S) == 0) {
            if (!pulso_sonando) {
                G.sonido_pulso.play();
                pulso_sonando = true;
            }
        } else {
            pulso_sonando = false;
        }

        if (ticks_ms() - menu.tiempo_inicio > TIEMPO_PAGINA_MS) {
            menu.tiempo_inicio = ticks_ms();
            menu.modo_attract = menu.modo_attract == PaginaTitulo::titulo ? PaginaTitulo::highscores
                                                                         : PaginaTitulo::titulo;
        }

        // Straight onto the display when it matches the title's own surface (the
        // floor covers every pixel each frame); else there, then copied over.
        SDL_Surface* frame = surface_titulo.get();
        const bool directo = G.screen->w == frame->w && G.screen->h == frame->h &&
                             G.screen->format->format == frame->format->format &&
                             SDL_RectEquals(&G.screen->clip_rect, &frame->clip_rect) && !SDL_MUSTLOCK(G.screen);
        if (directo) frame = G.screen;
        dibujar_suelo_titulo(frame, t);
        const HoyoTitulo hoyo = hoyo_titulo(t, scale, fullscreen);
        halo.dibujar(frame, t, hoyo);
        dibujar_discos_hoyo(frame, hoyo, scale);
        paso_objetos_demo(demo, frame, t, scale, hoyo);
        paginas.dibujar_cabecera(frame, t);
        if (menu.modo_attract == PaginaTitulo::titulo) paginas.dibujar_menu(frame, hoyo, menu.seleccion);
        else paginas.dibujar_highscores(frame);

        if (!directo) blit(frame, G.screen, 0, 0);  // the window system may have replaced G.screen
        voltear_pantalla();

        for (const SDL_Event& e : tomar_eventos()) {
            if (e.type == SDL_QUIT) salir_del_juego();
            atender_evento_titulo(menu, e);
        }
    } while (menu.mostrando);
    return menu.modo_seleccionado;
}
