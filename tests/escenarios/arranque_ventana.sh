#!/usr/bin/env bash
# The window asked for at start-up: every start shows it, or ends by itself with
# status 1 and a message once the window system has left it unshown for 10 s; a
# SIGTERM while the game waits for it ends the game at once with status 0. First
# ten starts at the same moment as the window manager on a fresh X server (where
# the game used to wait for ever, unseen, for a window never shown), then each
# outcome made certain by a window manager that maps the window late or never
# (gestor_lento.c).
source "$(dirname "$0")/comun.sh"
JUEGO=$1

cc -O2 -o "$DIR_TMP/gestor_lento" "$(dirname "$0")/gestor_lento.c" -lX11 ||
    fallar "could not build the slow window manager"

# A fresh X server at 880 × 576 on a display it picks itself, named in DISPLAY.
# Servers started side by side may pick the same number: the loser ends, and is
# started again.
servidor_nuevo() {
    local numero="$DIR_TMP/pantalla.txt"
    for _ in 1 2 3 4 5; do
        rm -f "$numero"
        Xvfb -displayfd 3 -screen 0 880x576x24 -nolisten tcp 3>"$numero" 2>"$DIR_TMP/xvfb.log" &
        PID_X=$!
        for _ in $(seq 100); do
            [ -s "$numero" ] && { export DISPLAY=":$(cat "$numero")"; return 0; }
            kill -0 "$PID_X" 2>/dev/null || break
            sleep 0.1
        done
        kill "$PID_X" 2>/dev/null || true
        wait "$PID_X" 2>/dev/null || true
    done
    PID_X=""
    fallar "no X server would start: $(cat "$DIR_TMP/xvfb.log")"
}

# The slow window manager, waiting for requests (mapping after $1 ms, or never).
gestor_lento() {
    "$DIR_TMP/gestor_lento" "$@" >"$DIR_TMP/gestor.txt" &
    PID_WM=$!
    esperar_que 10 "the slow window manager did not start" grep -q listo "$DIR_TMP/gestor.txt"
}

cerrar_servidor() {
    local p
    for p in $PID_JUEGO $PID_WM $PID_X; do kill "$p" 2>/dev/null || true; done
    for p in $PID_JUEGO $PID_WM $PID_X; do wait "$p" 2>/dev/null || true; done
    PID_JUEGO="" PID_WM="" PID_X=""
}

ventana_visible() { xdotool search --onlyvisible --class glotovor >/dev/null 2>&1; }
ventana_creada() { xdotool search --class glotovor >/dev/null 2>&1; }
estado_de_la_ventana() {
    local id
    id=$(xdotool search --class glotovor 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then xwininfo -id "$id" | sed -n 's/^ *Map State: /window /p'; else echo "no window"; fi
}

# Waits up to $1 s for the game to show its window ("ventana") or to end ("fin").
ventana_o_fin() {
    local hasta=$((SECONDS + $1))
    while [ "$SECONDS" -lt "$hasta" ]; do
        kill -0 "$PID_JUEGO" 2>/dev/null || { echo fin; return; }
        ventana_visible && { echo ventana; return; }
        sleep 0.1
    done
    echo nada
}

# The window system did not show the window: status 1 and the message, not before
# the 10 s the game gives it.
termino_sin_ventana() {
    local que=$1 desde=$2
    esperar_fin "$que" 60
    [ "$ESTADO" -eq 1 ] || fallar "$que: status $ESTADO, not 1; stderr: $(cat "$DIR_TMP/errores.txt")"
    grep -q "glotovor: error: el sistema de ventanas no mostró la ventana" "$DIR_TMP/errores.txt" ||
        fallar "$que: stderr does not say the window was not shown: $(cat "$DIR_TMP/errores.txt")"
    [ $((SECONDS - desde)) -ge 10 ] || fallar "$que: gave up after $((SECONDS - desde)) s"
}

# One start on a fresh X server with openbox started at the same moment as the
# game, in a subshell of its own: prints "ventana" when the window showed (the game
# then ends on SIGTERM with status 0), "sin_ventana" when the game ended by itself
# for want of it; fails otherwise.
arrancar_con_el_gestor() (
    DIR_TMP=$(mktemp -d "$DIR_TMP/vez.XXXX")
    trap cerrar_servidor EXIT
    servidor_nuevo
    openbox >"$DIR_TMP/openbox.log" 2>&1 &
    PID_WM=$!
    desde=$SECONDS
    iniciar_juego "$JUEGO"
    case $(ventana_o_fin 60) in
        ventana) terminar_juego_con_exito; echo ventana ;;
        fin) termino_sin_ventana "started with the window manager" "$desde"; echo sin_ventana ;;
        *) fallar "the game still runs after 60 s without showing its window ($(estado_de_la_ventana));" \
                  "stderr: $(cat "$DIR_TMP/errores.txt")" ;;
    esac
)

# Ten starts, five side by side at a time: a start left waiting takes 10 s doing
# nothing.
fallos=""
for tanda in 0 5; do
    pids=()
    for vez in $(seq $((tanda + 1)) $((tanda + 5))); do
        arrancar_con_el_gestor >"$DIR_TMP/vez_$vez.txt" 2>&1 &
        pids[vez]=$!
    done
    for vez in "${!pids[@]}"; do
        wait "${pids[vez]}" || fallos+=" start $vez: $(cat "$DIR_TMP/vez_$vez.txt")"
    done
    [ -z "$fallos" ] || fallar "$fallos"
done
mostradas=$(cat "$DIR_TMP"/vez_*.txt | grep -cx ventana || true)
sin_ventana=$(cat "$DIR_TMP"/vez_*.txt | grep -cx sin_ventana || true)
[ $((mostradas + sin_ventana)) -eq 10 ] || fallar "not every start was seen to its end: $(cat "$DIR_TMP"/vez_*.txt)"
echo "arranque_ventana: started with the window manager: $mostradas shown, $sin_ventana ended without a window"

# A window manager that never maps the window: the game ends by itself.
servidor_nuevo
gestor_lento
desde=$SECONDS
iniciar_juego "$JUEGO"
termino_sin_ventana "window never mapped" "$desde"
cerrar_servidor

# The same, and a SIGTERM while the game waits for the window: status 0 at once.
servidor_nuevo
gestor_lento
iniciar_juego "$JUEGO"
esperar_que 60 "the game never asked for its window" ventana_creada
kill -TERM "$PID_JUEGO"
esperar_fin "SIGTERM while the window is not shown" 10
[ "$ESTADO" -eq 0 ] || fallar "status $ESTADO after SIGTERM while the window was not shown"
cerrar_servidor

# A window manager that maps the window 3 s late: the game goes on to its title.
servidor_nuevo
gestor_lento 3000
iniciar_juego "$JUEGO"
esperar_titulo
terminar_juego_con_exito
cerrar_servidor
echo "arranque_ventana: OK"
