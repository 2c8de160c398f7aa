#!/usr/bin/env bash
# The game starts fullscreen with its caption, and ends cleanly on SIGTERM; with
# no audio device it stops at once with status 1 and a message.
source "$(dirname "$0")/comun.sh"
JUEGO=$1

iniciar_x 1280x720
iniciar_juego "$JUEGO"
id=$(esperar_ventana)
[ "$(xdotool getwindowname "$id")" = "Glotovor | Pexlora" ] || fallar "caption: $(xdotool getwindowname "$id")"
sleep 1.5
geom=$(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: //p')
[ "$geom" = "1280x720" ] || fallar "the window does not cover the desktop: $geom"
terminar_juego_con_exito

# An audio device that cannot open is fatal: status 1 and a report on stderr.
estado=0
SDL_AUDIODRIVER=nonexistent ASAN_OPTIONS=detect_leaks=0 timeout 20 "$JUEGO" \
    >"$DIR_TMP/salida2.txt" 2>"$DIR_TMP/errores2.txt" || estado=$?
[ "$estado" -eq 1 ] || fallar "status $estado with no audio device"
grep -q "audio" "$DIR_TMP/errores2.txt" || fallar "no report on stderr: $(cat "$DIR_TMP/errores2.txt")"
echo "arranque: OK"
