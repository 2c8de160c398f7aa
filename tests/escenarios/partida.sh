#!/usr/bin/env bash
# Playing solitario as a player would: the hole sits at the centre of the view
# once the level-start zoom settles, the HUD and minimap are in place, holding an
# arrow key swallows objects and raises the score, F11 switches to the window and
# back, and Escape's "SALIR AL MENÚ" returns to the splash and the title.
source "$(dirname "$0")/comun.sh"
JUEGO=$1

# 880 × 576 makes fullscreen a 1:1 copy of the play field beside the HUD.
iniciar_x 880x576
iniciar_juego "$JUEGO"
id=$(esperar_ventana)
entrar_en solitario
sleep 1

# The hole's dark rim is centred on play-field (396, 300). An object may touch the
# rim on one side and lengthen the dark run there, but never shorten one: so the
# shorter of left and right and the shorter of up and down are both the rim's
# outer radius when the hole is centred, and differ by the offset when it is not. A city that
# happens to crowd the hole on both sides of one axis is given a few moments for
# the pull to clear it.
centrado=""
for _ in $(seq 15); do
    read -r l r u d < <(alcance_negro 396 300 120)
    h=$(( l < r ? l : r )); v=$(( u < d ? u : d ))
    if [ "$h" -ge 20 ] && [ $((h - v)) -ge -2 ] && [ $((h - v)) -le 2 ]; then centrado=1; break; fi
    sleep 1
done
[ -n "$centrado" ] || fallar "hole not centred on (396, 300): dark run left $l right $r up $u down $d"

# The HUD's yellow border, and the hole's green dot on the minimap.
[ "$(pixel 769 300)" = "255,255,0" ] || fallar "HUD border: $(pixel 769 300)"
[ "$(pixel $((768 + 56)) 534)" = "0,255,0" ] || fallar "minimap hole dot: $(pixel 824 534)"

# Holding an arrow key moves the hole, swallows and raises the score.
puntos=$(huella 90x22+780+34)
xdotool keydown Right; sleep 3; xdotool keyup Right
sleep 0.3
[ "$(huella 90x22+780+34)" != "$puntos" ] || fallar "the score did not change"

# F11: an 880 × 576 window, and back to fullscreen.
tecla F11; sleep 1.5
geom=$(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: //p')
[ "$geom" = "880x576" ] || fallar "window after F11: $geom"
tecla F11; sleep 1.5

# Escape, then "SALIR AL MENÚ": the splash shows again, then the title.
pausar
tecla Down Return; sleep 0.8
splash=$(pixel 20 20)
[ "$splash" != "0,0,0" ] || fallar "no splash after leaving the game"
esperar_titulo
tecla Return; sleep 2      # the title answers: a new game starts
terminar_juego_con_exito
echo "partida: OK"
