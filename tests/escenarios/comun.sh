# Shared ground for the scenario tests: a private X server with a window manager,
# the real game started in it, and small helpers to look at it as a player would.
# Usage: source this file, then `iniciar_x ANCHOxALTO`, `iniciar_juego BINARIO`.
set -euo pipefail
unset SDL_VIDEODRIVER  # the real X server, not the dummy driver of the unit tests

DIR_TMP=$(mktemp -d)
PID_X="" PID_WM="" PID_JUEGO=""

limpiar() {
    for p in $PID_JUEGO $PID_WM $PID_X; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$DIR_TMP"
}
trap limpiar EXIT

fallar() { echo "FALLO: $*" >&2; exit 1; }

# Starts Xvfb on a free display with openbox on it.
iniciar_x() {
    local tam=$1
    for n in $(seq 91 140); do
        if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
            Xvfb ":$n" -screen 0 "${tam}x24" -nolisten tcp >"$DIR_TMP/xvfb.log" 2>&1 &
            PID_X=$!
            export DISPLAY=":$n"
            break
        fi
    done
    [ -n "$PID_X" ] || fallar "no free X display"
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    xdpyinfo >/dev/null 2>&1 || fallar "Xvfb did not start"
    openbox >"$DIR_TMP/openbox.log" 2>&1 &
    PID_WM=$!
    sleep 0.5
}

# Starts the game with the given audio driver; its stdout/stderr go to files.
iniciar_juego() {
    local binario=$1 audio=${2:-dummy}
    SDL_AUDIODRIVER=$audio ASAN_OPTIONS=detect_leaks=0 "$binario" \
        >"$DIR_TMP/salida.txt" 2>"$DIR_TMP/errores.txt" &
    PID_JUEGO=$!
}

# Waits for the game's window; prints its X id.
esperar_ventana() {
    local id=""
    for _ in $(seq 150); do
        id=$(xdotool search --name "Glotovor" 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || fallar "the game window never appeared; stderr: $(cat "$DIR_TMP/errores.txt")"
    echo "$id"
}

# Ends the game with SIGTERM and checks that it exits with status 0 in time.
terminar_juego_con_exito() {
    kill -TERM "$PID_JUEGO"
    local estado=0
    for _ in $(seq 100); do kill -0 "$PID_JUEGO" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$PID_JUEGO" 2>/dev/null && fallar "the game did not end after SIGTERM"
    wait "$PID_JUEGO" || estado=$?
    PID_JUEGO=""
    [ "$estado" -eq 0 ] || fallar "exit status $estado after SIGTERM; stderr: $(cat "$DIR_TMP/errores.txt")"
}

tecla() { xdotool key --delay 80 "$@"; }

# The colour of one pixel of the screen as "r,g,b".
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -n1 |
        sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# md5 of a rectangle of the screen (WxH+X+Y), to see whether it changed.
huella() { import -window root -crop "$1" -depth 8 rgb:- | md5sum | cut -d' ' -f1; }

# From a point of the screen, going left, right, up and down: how far the first
# black run met on the way ends ("L R U D" in px; 0 where none is met within R).
# Only that run counts, so a dark object further out on the line is never taken
# for part of it.
alcance_negro() {
    local x=$1 y=$2 r=$3
    { import -window root -crop "$((2 * r + 1))x1+$((x - r))+$y" -depth 8 txt:- | tail -n +2
      echo ---
      import -window root -crop "1x$((2 * r + 1))+$x+$((y - r))" -depth 8 txt:- | tail -n +2
    } | awk -v r="$r" -v fila=0 -F'[ :,()]+' '
        $0 == "---" { fila = 1; next }
        { pos = fila ? $2 : $1; negro[fila, pos] = ($3 < 12 && $4 < 12 && $5 < 12) }
        function tramo(f, paso,   d) {
            d = 0
            while (d < r && !negro[f, r + d * paso]) d++
            if (d == r) return 0
            while (d < r && negro[f, r + (d + 1) * paso]) d++
            return d
        }
        END { print tramo(0, -1), tramo(0, 1), tramo(1, -1), tramo(1, 1) }'
}
