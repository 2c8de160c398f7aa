#!/usr/bin/env bash
# The X connection lost ends the game at once with a message and status 1, never a
# hang or a crash: the client's connection killed (xkill), the window destroyed by
# another client, the X server gone.
source "$(dirname "$0")/comun.sh"
JUEGO=$1

# Starts the game, lets it reach the given screen, does what is given, and expects
# it to end by itself with status 1 and the message (30 s rules out a hang, not a
# slow machine).
perder_la_pantalla() {
    local pantalla=$1 mensaje=$2; shift 2
    iniciar_juego "$JUEGO"
    local id
    id=$(esperar_ventana)
    case $pantalla in
        titulo) esperar_titulo ;;
        juego) entrar_en solitario ;;
    esac
    sigue_vivo "$pantalla"
    "$@" "$id" >/dev/null
    esperar_fin "$* on the $pantalla" 30
    [ "$ESTADO" -eq 1 ] || fallar "status $ESTADO after $* on the $pantalla; stderr: $(cat "$DIR_TMP/errores.txt")"
    grep -q "glotovor: error: .*$mensaje" "$DIR_TMP/errores.txt" ||
        fallar "no message after $*: $(cat "$DIR_TMP/errores.txt")"
}
matar_x() { kill "$PID_X"; }

iniciar_x 880x576
perder_la_pantalla juego "se perdió la conexión con la pantalla" xkill -id
perder_la_pantalla titulo "se perdió la conexión con la pantalla" xdotool windowclose
perder_la_pantalla juego "se perdió la conexión con la pantalla" matar_x
echo "conexion: OK"
