#!/usr/bin/env bash
# Closing the window from the window manager (Alt+F4 under openbox) ends the game
# with status 0 on every screen: the splash (the close takes effect when the title
# reads its events), the title, play, the pause menu. And a whole session writes
# nothing to disk: not beside the game, not in HOME, not where it was started.
source "$(dirname "$0")/comun.sh"
JUEGO=$1

iniciar_x 880x576
copia=$(copiar_juego "$JUEGO")
export HOME=$DIR_TMP/casa XDG_CONFIG_HOME="" XDG_DATA_HOME="" XDG_CACHE_HOME="" XDG_STATE_HOME=""
mkdir -p "$HOME" "$DIR_TMP/trabajo"
cd "$DIR_TMP/trabajo"
touch "$DIR_TMP/marca"
sleep 1                        # a file written later is newer than the mark

cerrar_en() {
    local pantalla=$1
    iniciar_juego "$copia"
    esperar_ventana >/dev/null
    case $pantalla in
        splash) sleep 0.5 ;;
        titulo) esperar_titulo ;;
        juego) entrar_en solitario; xdotool keydown Right; sleep 1; xdotool keyup Right ;;
        pausa) entrar_en arcade; pausar ;;
    esac
    sigue_vivo "$pantalla"
    cerrar_con_alt_f4
    esperar_fin "Alt+F4 on the $pantalla" 60
    [ "$ESTADO" -eq 0 ] || fallar "status $ESTADO after Alt+F4 on the $pantalla; stderr: $(cat "$DIR_TMP/errores.txt")"
}
for pantalla in splash titulo juego pausa; do cerrar_en "$pantalla"; done

escrito=$(find "$(dirname "$copia")" "$HOME" "$DIR_TMP/trabajo" -newer "$DIR_TMP/marca")
[ -z "$escrito" ] || fallar "the game wrote to disk: $escrito"
echo "cierre: OK"
