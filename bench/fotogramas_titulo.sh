#!/usr/bin/env bash
# The title's frame rate on a 2560 × 1440 desktop, on both of its pages: the real
# game under Xvfb with openbox, its frames counted from outside (a small library
# preloaded into it counts the calls that put a frame on the screen, see
# contador_fotogramas.c). Prints the frames a second of each page and the CPU
# time a frame took the game and the X server; status 1 below 57 frames a second.
#   bench/fotogramas_titulo.sh build/release/glotovor
source "$(dirname "$0")/../tests/escenarios/comun.sh"
JUEGO=${1:?usage: bench/fotogramas_titulo.sh build/release/glotovor}

if ldd "$JUEGO" | grep -q 'libasan\|libubsan'; then
    fallar "$JUEGO is built with sanitizers, many times slower than the game players get: measure a release build"
fi
cc -shared -fPIC -O2 -o "$DIR_TMP/contador.so" "$(dirname "$0")/contador_fotogramas.c" -ldl ||
    fallar "could not build the frame counter"
CUENTA="$DIR_TMP/cuenta.txt"

iniciar_x 2560x1440
LD_PRELOAD="$DIR_TMP/contador.so" CONTADOR_FOTOGRAMAS="$CUENTA" iniciar_juego "$JUEGO"
id=$(esperar_ventana)
geometria() { xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: //p'; }
cubre_el_escritorio() { [ "$(geometria)" = "2560x1440" ]; }
esperar_que 60 "the window does not cover the desktop: $(geometria)" cubre_el_escritorio

# The pages at 2560 × 1440: the menu's highlighted entry in pure yellow, or the
# high-score page's grey "No hay registros aún". Each look grabs the whole
# screen, so none is taken while a rate is measured.
pagina_de_menu() { [ "$(contar_color 460x180+1050+742 FFFF00)" -gt 300 ]; }
pagina_de_records() { [ "$(contar_color 460x40+1050+620 B4B4B4)" -gt 300 ]; }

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

# The menu page shows for ten seconds from the last key, then the best games for
# ten; each is measured over five seconds from when it is seen (the menu's from a
# key that leaves it as it was), and seen again after, so that the figure is the
# page's.
esperar_que 60 "the title menu never showed" pagina_de_menu
tecla Down Up
menu=$(medir 5)
pagina_de_menu || fallar "the menu page ended before its five seconds were measured"
esperar_que 30 "the high-score page never showed" pagina_de_records
records=$(medir 5)
pagina_de_records || fallar "the high-score page ended before its five seconds were measured"
echo "title at 2560x1440: menu page $menu frames/s, records page $records frames/s"
terminar_juego_con_exito
for f in "$menu" "$records"; do
    awk -v f="$f" 'BEGIN { exit !(f >= 57) }' || fallar "below 60 frames a second: menu $menu, records $records"
done
echo "fotogramas_titulo: OK"
