#include "core/estado_global.h"

#include "platform/costuras.h"

EstadoGlobal G;

int64_t RelojFrames::tick(int fps) {
    // The period is rounded up to the next microsecond, so the rate never exceeds
    // `fps`; deadlines are kept in microseconds so 30 fps does not become 30.3.
    const int64_t periodo_us = (1000000 + fps - 1) / fps;
    int64_t ahora = ticks_ms();
    if (ultimo_ms_ < 0) {
        ultimo_ms_ = ahora;
        objetivo_us_ = ahora * 1000;
        return 0;
    }
    int64_t objetivo = objetivo_us_ + periodo_us;
    const int64_t falta_us = objetivo - ahora * 1000;
    if (falta_us > 0) {
        esperar_ms((falta_us + 999) / 1000);
        ahora = ticks_ms();
    }
    // A frame that starts a whole millisecond or more after it was due (a slow
    // frame, a blocking screen, an overslept wait) sets the pace afresh: the next
    // one comes a full period after it. Late time is never made up with shorter
    // frames, so no second ever holds more than `fps` of them.
    if (ahora * 1000 - objetivo >= 1000) objetivo = ahora * 1000;
    objetivo_us_ = objetivo;
    int64_t transcurrido = ahora - ultimo_ms_;
    ultimo_ms_ = ahora;
    return transcurrido;
}

void soltar_recursos_de_medios() {
    G.MENSAJES.clear();
    G.actores_retirados.clear();
    G.nemesis.reset();
    G.monigote.reset();
    G.cuadricoptero.reset();
    G.ENTIDADES.clear();
    G.MAPA = Mapa(G.MAPW, G.MAPH);
    G.TILE_SUELO_SURFACE.reset();
    G.surface_game.reset();
    G.surface_hud.reset();
    for (Sonido* s : {&G.sonido_swosh, &G.sonido_pulso, &G.sonido_nemesis, &G.sonido_comer_objeto,
                      &G.sonido_bonus, &G.sonido_zumbido, &G.sonido_ping, &G.sonido_bonus_cuadri,
                      &G.sonido_vida_extra, &G.sonido_chispa})
        *s = Sonido{};
    G.pista.reset();
    G.joystick.reset();
    G.screen = nullptr;
    G.ventana.reset();
}

void reiniciar_estado() {
    soltar_recursos_de_medios();
    G = EstadoGlobal{};
}
