#!/usr/bin/env bash
# Arcade as a player hears it: the HUD has its "VIDAS" row, the level track plays
# (SDL's disk audio driver writes what is mixed: loud, 44.1 kHz stereo), the pause
# menu silences it and "CONTINUAR" brings it back, and M silences it.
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

# Two seconds of what is heard, after half a second for a key to take effect:
# "loud total differ" over 100 ms blocks.
escuchar() {
    sleep 0.5
    local a b
    a=$(stat -c %s "$SDL_DISKAUDIOFILE"); sleep 2; b=$(stat -c %s "$SDL_DISKAUDIOFILE")
    sonido "$SDL_DISKAUDIOFILE" "$a" "$b"
}
# Music: nearly every block loud, left and right apart. Silence: nearly no block
# loud (a swallow effect is short, but one may sound).
musica() {
    read -r alto total dif < <(escuchar)
    [ "$total" -ge 10 ] && [ $((alto * 4)) -ge $((total * 3)) ] && [ "$dif" -gt 0 ] ||
        fallar "$1: the track is not heard (loud $alto of $total blocks, $dif stereo frames)"
}
silencio() {
    read -r alto total _ < <(escuchar)
    [ "$total" -ge 10 ] && [ $((alto * 6)) -le "$total" ] || fallar "$1: not silent (loud $alto of $total blocks)"
}

t0=$(date +%s%N); b0=$(stat -c %s "$SDL_DISKAUDIOFILE")
musica "level 1"
pausar
silencio "pause menu"
tecla Return                   # "CONTINUAR"
musica "after CONTINUAR"
mantener m
silencio "music switched off with M"
t1=$(date +%s%N); b1=$(stat -c %s "$SDL_DISKAUDIOFILE")

# 44,100 frames a second of two 16-bit samples: 176,400 bytes a second (a stereo
# 48 kHz or a mono stream would be 9 % faster or half as fast).
tasa=$(( (b1 - b0) * 1000 / ((t1 - t0) / 1000000) ))
[ "$tasa" -ge 150000 ] && [ "$tasa" -le 185000 ] || fallar "the audio stream grows $tasa bytes a second, not 176400"
terminar_juego_con_exito
echo "arcade: OK"
