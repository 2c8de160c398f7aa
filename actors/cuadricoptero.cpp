// The drone: it circles the player's hole, pings, eats quantum bombs until it
// explodes, wears down a rival it meets and may lose its stability and fall into
// the hole.
#include "actors/cuadricoptero.h"

#include "actors/efectos.h"
#include "actors/monigote.h"
#include "actors/nemesis.h"
#include "core/aritmetica.h"
#include "core/estado_global.h"
#include "core/vidas.h"
#include "platform/costuras.h"
#include "platform/dibujo.h"
#include "platform/rutas.h"
#include "world/hoyo.h"
#include "world/mundo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The blast of the drone's own explosion, read from its file each time. A missing
// or broken file is no error: the explosion then goes on at once.
void sonar_explosion() {
    Sonido explosion = Sonido::desde_chunk(Chunk(Mix_LoadWAV(resource_path("explosion.mp3").c_str())));
    if (explosion.vacio()) return;
    explosion.play();
    esperar_ms(300);
    explosion.stop();
}

// Bombs eaten at which the drone explodes: 3 up to level 59, one more every ten levels.
int bombas_para_explotar(int nivel) {
    return static_cast<int>(std::max<int64_t>(3, truncar(nivel / 10.0) - 2));
}

}  // namespace

Cuadricoptero::Cuadricoptero(double hpx, double hpy) {
    radio_objetivo = 120;
    radio = radio_objetivo + azar().real(-10, 10);
    angulo = azar().real(0, 2 * std::numbers::pi);
    vel_angular = 0.03;
    sentido = azar().entero(0, 1) == 0 ? 1 : -1;
    turbulencia = 0.0;
    vivo = true;
    bombas_comidas = 0;
    fase_helices = 0;
    x = hpx + std::cos(angulo) * radio;
    y = hpy + std::sin(angulo) * radio;
    t_ping = ticks_ms();
    fallo_estabilidad = 0;
    factor_caida = 0.0;

    // The buzz loops on the drone's own channel until the drone ends (callar), or
    // until the stop of every channel after a lost life. Without the effect the
    // drone is simply silent.
    if (!G.sonido_zumbido.vacio()) {
        zumbido = &G.sonido_zumbido;
        zumbido_bucle.empezar(*zumbido);
        zumbido->set_volume(0.3);
    }
}

double prob_fallo_dron(int nivel) {
    if (mod_piso(int64_t{nivel}, int64_t{2}) != 0) return 0.0;
    if (nivel <= 10) return 0.02;
    return std::max(0.002, 0.02 - (nivel - 10) * 0.0006);
}

void Cuadricoptero::orbitar_nemesis(Nemesis& nemesis) {
    const double dx = x - nemesis.x;
    const double dy = y - nemesis.y;
    double dist = std::hypot(dx, dy);
    const double objetivo = nemesis.radio * 2.2;
    // A fixed radial step: near the wanted distance the drone swings around it.
    if (dist < objetivo) dist += 1.2;
    else if (dist > objetivo) dist -= 1.2;
    // Always clockwise on the screen, whatever the drone's own sense of turn.
    const double ang = std::atan2(dy, dx) + 0.04;
    x = nemesis.x + std::cos(ang) * dist;
    y = nemesis.y + std::sin(ang) * dist;
    fase_helices = (fase_helices + 1) % 4;
    // Worn down toward 50 px, never below it; a rival already smaller keeps its size.
    nemesis.radio = std::max(nemesis.radio - 0.15, std::min(nemesis.radio, 50.0));
}

void Cuadricoptero::update(double hpx, double hpy) {
    if (!vivo) return;
    const double radio_hoyo = radio_hoyo_real();

    // A bigger rival close by takes the drone's whole frame. A rival out of play
    // (dying or worn away) is no longer met.
    if (G.nemesis && G.nemesis->en_juego() && G.nemesis->radio > radio_hoyo) {
        const double dist_nem = std::hypot(x - G.nemesis->x, y - G.nemesis->y);
        if (dist_nem < 4 * G.nemesis->radio) {
            orbitar_nemesis(*G.nemesis);
            return;
        }
    }

    angulo += vel_angular * sentido;
    turbulencia = azar().real(-0.8, 0.8);
    radio += turbulencia;
    radio += 0.4 * std::sin(static_cast<double>(ticks_ms()) * 0.002);

    // Offset to the hole from where the last frame left the drone.
    const double dx = hpx - x;
    const double dy = hpy - y;
    const double dist = std::hypot(dx, dy);
    const double fuerza_grav = 0.15 / std::max(dist, 1.0);

    if (dist < 0.7 * radio_objetivo) {
        vel_angular = std::min(vel_angular * 1.05, VEL_ANGULAR_MAXIMA);
        fase_helices = (fase_helices + 2) % 4;
    }
    radio -= 4 * fuerza_grav;
    angulo += 0.5 * fuerza_grav;
    // The radius eases toward its target twice: the old target, then the new one.
    radio += (radio_objetivo - radio) * 0.02;
    radio_objetivo = std::min(120 + 0.6 * radio_hoyo, 260.0);
    radio += (radio_objetivo - radio) * 0.02;

    x = hpx + std::cos(angulo) * radio;
    y = hpy + std::sin(angulo) * radio;
    fase_helices = (fase_helices + 1) % 4;

    if (ticks_ms() - t_ping > 2000) {
        G.sonido_ping.play();
        t_ping = ticks_ms();
    }

    // Bombs within 20 px of their top-left corner are eaten; a position that is not
    // a number is near no bomb. The explosion runs the catastrophe nested, which may
    // rebuild the whole world: the scan ends there and touches no entity afterwards.
    for (size_t i = 0; i < G.ENTIDADES.size(); ++i) {
        Entidad& bomba = *G.ENTIDADES[i];
        if (bomba.id != ID_BOMBA_CUANTICA || !bomba.viva) continue;
        if (!(std::hypot(x - bomba.x * TILE_SIZE, y - bomba.y * TILE_SIZE) < 20)) continue;
        bomba.viva = false;
        limpiar_entidad(bomba);
        bombas_comidas += 1;
        if (bombas_comidas >= bombas_para_explotar(G.nivel)) {
            vivo = false;
            callar();
            sonar_explosion();
            efecto_bomba_cuantica();
            // The rival slot is read anew: the lost life may have replaced it.
            if (G.nemesis && G.nemesis->en_juego() && std::hypot(G.nemesis->x - x, G.nemesis->y - y) < 100)
                G.nemesis->radio *= 0.7;
            // An exploded drone acts no more: after a game over the world around it
            // is a new game's, whose bomber and rival it must not touch.
            return;
        }
        G.sonido_chispa.play();
    }

    if (G.nemesis && G.nemesis->en_juego() &&
        std::hypot(x - G.nemesis->x, y - G.nemesis->y) < G.nemesis->radio + 10) {
        G.nemesis->vel *= 0.9;
        G.nemesis->radio -= 0.15;
        // Worn away to nothing: the rival leaves play without a sound or a burst.
        if (!G.nemesis->en_juego()) reemplazar_actor(G.nemesis);
    }

    if (G.monigote && G.monigote->vivo && std::hypot(x - G.monigote->x, y - G.monigote->y) < 20) {
        G.monigote->x += azar().real(-8, 8);
        G.monigote->y += azar().real(-8, 8);
    }

    const double p_fallo = prob_fallo_dron(G.nivel);
    if (fallo_estabilidad == 0 && azar().aleatorio() < p_fallo) {
        fallo_estabilidad = static_cast<int>(azar().entero(20, 60));
        factor_caida = 0.0;
    }
    if (fallo_estabilidad == 0) return;

    // Losing stability: the drone sinks toward the hole, harder every frame.
    fallo_estabilidad -= 1;
    factor_caida = std::min(factor_caida + 0.05, 1.0);
    if (dist > 0) {
        x += (dx / dist) * (fuerza_grav * 40 * factor_caida);
        y += (dy / dist) * (fuerza_grav * 40 * factor_caida);
    }

    // The hole may have been reset by a catastrophe earlier in this frame.
    if (dist <= radio_hoyo_real() - 12) {
        vivo = false;
        callar();
        G.sonido_bonus_cuadri.play();
        if (G.nemesis) G.nemesis->muriendo = true;
        animacion_muerte_nemesis();
        // The marked rival has shown its burst and leaves play.
        if (G.nemesis && G.nemesis->muriendo) reemplazar_actor(G.nemesis);
    }
}

void Cuadricoptero::dibujar(SDL_Surface* screen, double scroll_px_x, double scroll_px_y,
                            double zoom_factor) const {
    if (!vivo) return;
    const double px = (x - scroll_px_x) * zoom_factor;
    const double py = (y - scroll_px_y) * zoom_factor;
    const double cuerpo = 14 * zoom_factor;
    const double brazo = 10 * zoom_factor;
    const double helice_r = 5 * zoom_factor;
    const Color naranja{255, 120, 0};
    const Color negro{0, 0, 0};

    rectangulo(screen, SDL_Rect{a_px(px - cuerpo / 2), a_px(py - cuerpo / 2), a_px(cuerpo), a_px(cuerpo)},
               naranja);

    const double medio = cuerpo / 2;
    linea(screen, Punto{px - brazo, py - brazo}, Punto{px - medio, py - medio}, negro, 2);
    linea(screen, Punto{px + brazo, py - brazo}, Punto{px + medio, py - medio}, negro, 2);
    linea(screen, Punto{px - brazo, py + brazo}, Punto{px - medio, py + medio}, negro, 2);
    linea(screen, Punto{px + brazo, py + brazo}, Punto{px + medio, py + medio}, negro, 2);

    // The propellers pulse by one pixel with the parity of their phase.
    const double r = static_cast<double>(truncar(helice_r + fase_helices % 2));
    const Punto helices[] = {{-brazo, -brazo}, {brazo, -brazo}, {-brazo, brazo}, {brazo, brazo}};
    for (const Punto& d : helices)
        circulo_relleno(screen, a_px(px + d.x), a_px(py + d.y), r, negro);
}
