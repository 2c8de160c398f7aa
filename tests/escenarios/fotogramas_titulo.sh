#!/usr/bin/env bash
# The title keeps 60 frames a second on a 2560 × 1440 desktop, on both of its
# pages. The frames are counted from outside the game: a small library preloaded
# into it counts the calls that put a frame on the screen (see
# contador_fotogramas.c). A build with sanitizers runs many times slower than the
# game players get, so there the test is skipped (status 77).
source "$(dirname "$0")/comun.sh"
JUEGO=$1

if ldd "$JUEGO" | grep -q 'libasan\|libubsan'; then
    echo "fotogramas_titulo: skipped, a sanitized build is not the game's speed"
    exit 77
fi
cc -shared -fPIC -O2 -o "$DIR_TMP/contador.so" "$(dirname "$0")/contador_fotogramas.c" -ldl ||
    fallar "could not build the frame counter"
CUENTA="$DIR_TMP/cuenta.txt"

iniciar_x 2560x1440
LD_PRELOAD="$DIR_TMP/contador.so" CONTADOR_FOTOGRAMAS="$CUENTA" iniciar_juego "$JUEGO"
id=$(esperar_ventana)
sleep 3.5                      # the splash lasts 1.9 s; the title is up after it
geom=$(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: //p')
[ "$geom" = "2560x1440" ] || fallar "the window does not cover the desktop: $geom"

ahora() { date +%s.%N; }
cuenta() { tr -d ' \n' <"$CUENTA"; }

# CPU time a process has used, in clock ticks.
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Frames a second over `segundos`, printed with one decimal; the CPU time the
# game and the X server spent per frame meanwhile goes to stderr, a figure a busy
# machine does not inflate as much as the rate.
medir() {
    local segundos=$1 c0 t0 c1 t1 j0 j1 x0 x1
    c0=$(cuenta); t0=$(ahora); j0=$(cpu "$PID_JUEGO"); x0=$(cpu "$PID_X")
    sleep "$segundos"
    c1=$(cuenta); t1=$(ahora); j1=$(cpu "$PID_JUEGO"); x1=$(cpu "$PID_X")
    awk -v c0="$c0" -v c1="$c1" -v j="$((j1 - j0))" -v x="$((x1 - x0))" -v hz="$(getconf CLK_TCK)" \
        'BEGIN { n = c1 - c0; if (n > 0) printf "CPU a frame: game %.1f ms, X server %.1f ms\n", 1000 * j / hz / n, 1000 * x / hz / n }' >&2
    awk -v c0="$c0" -v c1="$c1" -v t0="$t0" -v t1="$t1" 'BEGIN { printf "%.1f", (c1 - c0) / (t1 - t0) }'
}

# The menu page shows for the first ten seconds, then the best games.
menu=$(medir 5)
sleep 4.5
records=$(medir 5)
echo "title at 2560x1440: menu page $menu frames/s, records page $records frames/s"
for f in "$menu" "$records"; do
    awk -v f="$f" 'BEGIN { exit !(f >= 57) }' || fallar "below 60 frames a second: menu $menu, records $records"
done
terminar_juego_con_exito
echo "fotogramas_titulo: OK"
