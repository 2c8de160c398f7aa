#!/usr/bin/env bash
# Closing the window from the window manager (Alt+F4 under openbox) ends the game
# with status 0 on every screen: the splash, as soon as the window has the focus
# (the close takes effect when the title reads its events), the title, play, the
# pause menu. And a whole session writes nothing to disk: not beside the game,
# not in HOME, not where it was started.
source "$(dirname "$0")/comun.sh"
JUEGO=$1

iniciar_x 880x576
copia=$(copiar_juego "$JUEGO")
export HOME=$DIR_TMP/casa XDG_CONFIG_HOME="" XDG_DATA_HOME="" XDG_CACHE_HOME="" XDG_STATE_HOME=""
mkdir -p "$HOME" "$DIR_TMP/trabajo"
cd "$DIR_TMP/trabajo"

# Every path under the three folders, and what each file holds.
contenido() {
    local dirs=("$(dirname "$copia")" "$HOME" "$DIR_TMP/trabajo")
    { find "${dirs[@]}"; find "${dirs[@]}" -type f -exec md5sum {} +; } | sort
}
antes=$(contenido)

cerrar_en() {
    local pantalla=$1
    iniciar_juego "$copia"
    id=$(esperar_ventana)
    case $pantalla in
        splash) esperar_que 60 "the window never had the focus" con_foco ;;
        titulo) esperar_titulo ;;
        juego) entrar_en solitario; tragar_algo ;;
        pausa) entrar_en arcade; pausar ;;
    esac
    sigue_vivo "$pantalla"
    cerrar_con_alt_f4
    esperar_fin "Alt+F4 on the $pantalla" 60
    [ "$ESTADO" -eq 0 ] || fallar "status $ESTADO after Alt+F4 on the $pantalla; stderr: $(cat "$DIR_TMP/errores.txt")"
}
con_foco() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ]; }
for pantalla in splash titulo juego pausa; do cerrar_en "$pantalla"; done

despues=$(contenido)
[ "$antes" = "$despues" ] || fallar "the game wrote to disk: $(diff <(echo "$antes") <(echo "$despues"))"
echo "cierre: OK"
