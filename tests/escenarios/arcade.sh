#!/usr/bin/env bash
# Arcade as a player hears it: the HUD has its "VIDAS" row, the level track plays
# (SDL's disk audio driver writes what is mixed: loud, stereo), the pause menu
# silences it and "CONTINUAR" brings it back, and M silences it.
source "$(dirname "$0")/comun.sh"
JUEGO=$1

iniciar_x 880x576
export SDL_DISKAUDIOFILE=$DIR_TMP/audio.raw
iniciar_juego "$JUEGO" disk
esperar_ventana >/dev/null
entrar_en arcade

# The "VIDAS" row, only in arcade: its yellow "3" at the right margin, and the grey
# separator line under it. The HUD is the game's alone: no object covers it.
[ "$(contar_color 24x16+846+98 FFFF00)" -ge 3 ] || fallar "no lives count in the HUD"
[ "$(contar_color 76x12+780+120 3C3C3C)" -ge 60 ] || fallar "no separator under the lives row"

# What is heard, in blocks of 100 ms: 17,640 bytes of the stream (44.1 kHz, two
# 16-bit samples: the format the unit tests pin for the device). Listening takes
# as long as the machine takes to mix, never a fixed time. The first block mixed
# from now on is left out: it may have been mixed before what is on the screen.
BLOQUE=17640
crecio_hasta() { [ "$(stat -c %s "$SDL_DISKAUDIOFILE")" -ge "$1" ]; }
# The next $1 blocks: how many are loud (ALTO), of how many (TOTAL), and the
# frames whose left and right samples differ (DIF).
escuchar() {
    local desde hasta
    desde=$(( $(stat -c %s "$SDL_DISKAUDIOFILE") + BLOQUE ))
    hasta=$(( desde + $1 * BLOQUE ))
    esperar_que 120 "the audio stream stopped growing" crecio_hasta "$hasta"
    read -r ALTO TOTAL DIF < <(sonido "$SDL_DISKAUDIOFILE" "$desde" "$hasta")
}
# Music: nearly every block of two seconds loud, left and right apart. Silence:
# nearly no block loud (a swallow effect is short, but one may sound).
musica() {
    escuchar 20
    [ $((ALTO * 4)) -ge $((TOTAL * 3)) ] && [ "$DIF" -gt 0 ] ||
        fallar "$1: the track is not heard (loud $ALTO of $TOTAL blocks, $DIF stereo frames)"
}
silencio() {
    escuchar 20
    [ $((ALTO * 6)) -le "$TOTAL" ] || fallar "$1: not silent (loud $ALTO of $TOTAL blocks)"
}
# Half a second with at most one loud block.
callado() { escuchar 5; [ "$ALTO" -le 1 ]; }
sin_pausa() { ! en_pausa; }

musica "level 1"
pausar
silencio "pause menu"
tecla Return                   # "CONTINUAR"
esperar_que 20 "CONTINUAR did not close the pause menu" sin_pausa
musica "after CONTINUAR"
# Play reads M as a held key once a frame, and switches on its press alone: it is
# held until the track is no longer heard, however slow a frame.
xdotool keydown m
esperar_que 60 "M did not silence the track" callado
xdotool keyup m
silencio "music switched off with M"
terminar_juego_con_exito
echo "arcade: OK"
