#!/usr/bin/env bash
# The game starts fullscreen with its caption, and ends cleanly on SIGTERM, also on
# one sent during start-up; with no audio device, or no display to open, it stops
# at once with status 1 and a message.
source "$(dirname "$0")/comun.sh"
JUEGO=$1

iniciar_x 1280x720
iniciar_juego "$JUEGO"
id=$(esperar_ventana)
[ "$(xdotool getwindowname "$id")" = "Glotovor | Pexlora" ] || fallar "caption: $(xdotool getwindowname "$id")"
# The window manager may take a moment to give the window the whole desktop.
cubre_el_escritorio() {
    [ "$(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: //p')" = "1280x720" ]
}
esperar_que 30 "the window never covered the 1280x720 desktop" cubre_el_escritorio
terminar_juego_con_exito

# A SIGTERM in the midst of start-up, once the game has taken the signal over (the
# first thing it does), ends it with status 0.
toma_sigterm() {
    local mascara
    mascara=$(awk '/^SigCgt:/ { print $2 }' "/proc/$PID_JUEGO/status" 2>/dev/null) || return 1
    [ -n "$mascara" ] && (( 0x$mascara & 1 << (15 - 1) ))
}
iniciar_juego "$JUEGO"
esperar_que 20 "the game never took SIGTERM over" toma_sigterm
terminar_juego_con_exito

# An audio device that cannot open is fatal: status 1 and a report on stderr.
fallo_de_arranque "$JUEGO" "audio" 20 nonexistent

# No display: none named, or one that no server answers. SDL would fall back to a
# driver that shows nothing; the game refuses it within a few seconds.
sin_pantalla() {
    fallo_de_arranque "$JUEGO" "No se pudo abrir ninguna pantalla" 5
}
(unset DISPLAY; sin_pantalla)
libre=$(( ${DISPLAY#:} + 500 ))
while [ -e "/tmp/.X11-unix/X$libre" ] || [ -e "/tmp/.X$libre-lock" ]; do libre=$((libre + 1)); done
DISPLAY=:$libre sin_pantalla
echo "arranque: OK"
