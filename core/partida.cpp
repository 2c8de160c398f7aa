#include "core/partida.h"

#include "actors/efectos.h"
#include "audio/musica.h"
#include "core/camara.h"
#include "core/estado_global.h"
#include "core/operaciones.h"
#include "core/video.h"
#include "core/vidas.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "platform/salida.h"
#include "render/frame.h"
#include "screens/pantallas.h"
#include "title/titulo.h"
#include "world/hoyo.h"
#include "world/niveles.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// What both ways of starting a new game reset: level 1, no score, three lives,
// and a level clock that starts now.
void valores_de_partida_nueva() {
    G.nivel = 1;
    G.score = 0;
    G.vidas = 3;
    G.objetos_comidos = 0;
    G.tiempo_total_ms = 0;
    G.hole_growth = 0.0;
    G.nivel_start_time = ticks_ms();
}

// Starts the level's track in arcade; solitario plays in silence.
void musica_del_modo() {
    if (G.modo_juego == MODO_ARCADE) reproducir_musica_para_nivel(G.nivel);
    else detener_musica();
}

// The pause menu with the music paused around it. The stream resumes only while
// the player has the music on, so M always matches what is heard.
ResultadoPantalla pausar_partida() {
    pausar_musica();
    const ResultadoPantalla resultado = pausa();
    if (resultado == RESULTADO_MENU) detener_musica();
    else if (G.musica) reanudar_musica();
    return resultado;
}

bool es_boton_de_pausa(Uint8 boton) { return boton >= 6 && boton <= 9; }

std::vector<SDL_Event> eventos_pendientes() {
    std::vector<SDL_Event> lote;
    SDL_Event e;
    while (SDL_PollEvent(&e)) lote.push_back(e);
    return lote;
}

enum class Salida { seguir, menu };

// Step 4 of a frame: window close, F11 and the controller's pause buttons.
Salida atender_eventos() {
    const std::vector<SDL_Event> lote = eventos_pendientes();
    for (size_t i = 0; i < lote.size(); ++i) {
        const SDL_Event& e = lote[i];
        if (e.type == SDL_QUIT) salir_del_juego();
        if (e.type == SDL_KEYDOWN && e.key.repeat == 0 && e.key.keysym.sym == SDLK_F11) {
            toggle_fullscreen();
        } else if (e.type == SDL_JOYBUTTONDOWN && es_boton_de_pausa(e.jbutton.button)) {
            if (pausar_partida() == RESULTADO_MENU) {
                // The rest of the batch is dropped, but a close request in it still counts.
                for (size_t j = i + 1; j < lote.size(); ++j)
                    if (lote[j].type == SDL_QUIT) salir_del_juego();
                return Salida::menu;
            }
        }
    }
    return Salida::seguir;
}

// The key labelled M in the current layout (the one beside L on AZERTY); a layout
// with no M at all keeps the key at M's place.
SDL_Scancode tecla_de_musica() {
    const SDL_Scancode sitio = tecla_rotulada(SDLK_m);
    return sitio != SDL_SCANCODE_UNKNOWN ? sitio : SDL_SCANCODE_M;
}

void interruptor_de_musica(const Uint8* keys) {
    if (G.modo_juego != MODO_ARCADE) return;
    if (keys[tecla_de_musica()]) {
        if (!G.m_pulsada) {
            G.musica = !G.musica;
            if (G.musica) reanudar_musica();
            else pausar_musica();
        }
        G.m_pulsada = true;
    } else {
        G.m_pulsada = false;
    }
}

// Hat 0 and axes 0 and 1 of the controller opened at start-up, one full step
// per direction beyond the dead zone.
void movimiento_del_mando() {
    SDL_Joystick* mando = G.joystick.get();
    if (!mando) return;
    int hat_x = 0, hat_y = 0;
    if (SDL_JoystickNumHats(mando) > 0) {
        const Uint8 hat = SDL_JoystickGetHat(mando, 0);
        if (hat & SDL_HAT_LEFT) hat_x = -1;
        else if (hat & SDL_HAT_RIGHT) hat_x = 1;
        if (hat & SDL_HAT_UP) hat_y = 1;
        else if (hat & SDL_HAT_DOWN) hat_y = -1;
    }
    if (hat_x == -1) mover_hoyo_px(-1, 0);
    else if (hat_x == 1) mover_hoyo_px(1, 0);
    if (hat_y == 1) mover_hoyo_px(0, -1);
    else if (hat_y == -1) mover_hoyo_px(0, 1);

    // A missing axis reads as centred.
    const double eje_x = SDL_JoystickGetAxis(mando, 0) / 32768.0;
    const double eje_y = SDL_JoystickGetAxis(mando, 1) / 32768.0;
    if (eje_x < -0.5) mover_hoyo_px(-1, 0);
    else if (eje_x > 0.5) mover_hoyo_px(1, 0);
    if (eje_y < -0.5) mover_hoyo_px(0, -1);
    else if (eje_y > 0.5) mover_hoyo_px(0, 1);
}

// The rival's frame and the contact rule. True when the frame ends here.
bool turno_del_rival() {
    if (G.modo_juego != MODO_ARCADE || !G.nemesis) return false;
    G.nemesis->actualizar(G.ENTIDADES);
    const double radio_hoyo = std::min(TILE_SIZE * 1.5 + G.hole_growth * 2.5, double{MAX_HOLE_RADIUS});
    const double dist = std::hypot(G.nemesis->x - G.hpx, G.nemesis->y - G.hpy);
    if (!(dist < std::abs(G.nemesis->radio - radio_hoyo))) return false;
    if (G.nemesis->radio > radio_hoyo) {
        efecto_bomba_cuantica();
        return true;
    }
    const double ratio = radio_hoyo / G.nemesis->radio;
    G.score += ratio < 1.8 ? 10000 : 20000;
    detectar_si_vida_extra();
    G.sonido_nemesis.play();
    G.nemesis->muriendo = true;
    animacion_muerte_nemesis();
    reemplazar_actor(G.nemesis);
    return true;
}

void fin_de_nivel() {
    const int64_t tiempo_nivel = tiempo_nivel_actual_ms();
    G.tiempo_total_ms += tiempo_nivel;
    if (G.modo_juego == MODO_ARCADE)
        pantalla_resumen(G.nivel, tiempo_nivel, G.tiempo_total_ms, G.objetos_comidos, G.score);
    G.nivel += 1;
    G.hole_growth = 0.0;
    G.nivel_start_time = ticks_ms();
    G.objetos_comidos = 0;
    generar_mapa_para_nivel(G.nivel);
    if (G.modo_juego == MODO_ARCADE) reproducir_musica_para_nivel(G.nivel);
}

void envejecer_mensajes() {
    for (auto& m : G.MENSAJES) m->actualizar();
    std::erase_if(G.MENSAJES, [](const auto& m) { return !m->vivo; });
}

}  // namespace

std::pair<int, int> direccion_desde_teclas(const Uint8* keys) {
    const int dx = int{keys[SDL_SCANCODE_RIGHT] != 0} - int{keys[SDL_SCANCODE_LEFT] != 0};
    const int dy = int{keys[SDL_SCANCODE_DOWN] != 0} - int{keys[SDL_SCANCODE_UP] != 0};
    return {dx, dy};
}

void reset_estado_global() {
    G.ENTIDADES.clear();
    G.MAPA = Mapa(G.MAPW, G.MAPH);
    valores_de_partida_nueva();
    G.hole_phase = 0.0;
    G.zoom_factor = 2.0;
    G.zoom_activo = true;
    reemplazar_actor(G.monigote);
    reemplazar_actor(G.nemesis);
    reemplazar_actor(G.cuadricoptero);
    centrar_hoyo();
    centrar_camara();
}

bool gestionar_resultado(ResultadoPantalla resultado) {
    if (resultado != RESULTADO_MENU) return false;
    if (es_record_top10(G.score)) {
        rellenar(G.screen, Color{0, 0, 0});
        voltear_pantalla();
        const std::string iniciales = pedir_iniciales(true);
        registrar_highscore(iniciales, G.score, G.nivel, G.tiempo_total_ms);
    }
    pantalla_titulo();
    valores_de_partida_nueva();
    generar_mapa_para_nivel(G.nivel);
    musica_del_modo();
    return true;
}

bool jugar_fotograma() {
    G.clock.tick(FPS_JUEGO);
    G.actores_retirados.clear();  // no method of a replaced actor is running now
    actualizar_zoom();
    G.hole_phase += 0.08;

    if (atender_eventos() == Salida::menu) return false;

    const Uint8* keys = teclas_pulsadas();
    if (keys[SDL_SCANCODE_ESCAPE] && pausar_partida() == RESULTADO_MENU) return false;

    interruptor_de_musica(keys);

    const auto [dx, dy] = direccion_desde_teclas(keys);
    mover_hoyo_px(dx, dy);
    movimiento_del_mando();
    actualizar_camara();

    if (turno_del_rival()) return true;  // the frame ends undrawn

    if (G.monigote && G.monigote->vivo) G.monigote->update();
    if (G.cuadricoptero && G.cuadricoptero->vivo) G.cuadricoptero->update(G.hpx, G.hpy);

    if (!quedan_objetos()) fin_de_nivel();

    envejecer_mensajes();
    dibujar();
    return true;
}

void bucle_principal() {
    while (jugar_fotograma()) {
    }
}
