#!/usr/bin/env bash
# Playing solitario as a player would: the hole sits at the centre of the view
# once the level-start zoom settles, the HUD and minimap are in place, holding an
# arrow key swallows objects and raises the score, F11 switches to the window and
# back, and Escape's "SALIR AL MENÚ" returns to the title.
source "$(dirname "$0")/comun.sh"
JUEGO=$1

# 880 × 576 makes fullscreen a 1:1 copy of the play field beside the HUD.
iniciar_x 880x576
iniciar_juego "$JUEGO"
id=$(esperar_ventana)
entrar_en solitario

# The hole's dark rim is centred on play-field (396, 300) once the zoom is over
# (while it lasts, the view is scaled about its top-left corner and the hole lies
# further right and down). An object may touch the rim on one side and lengthen
# the dark run there, but never shorten one: so the shorter of left and right and
# the shorter of up and down are both the rim's outer radius when the hole is
# centred, and differ by the offset when it is not. A city that happens to crowd
# the hole on both sides of one axis is given time for the pull to clear it.
centrado() {
    read -r l r u d < <(alcance_negro 396 300 120)
    h=$(( l < r ? l : r )); v=$(( u < d ? u : d ))
    [ "$h" -ge 20 ] && [ $((h - v)) -ge -2 ] && [ $((h - v)) -le 2 ]
}
limite=$((SECONDS + 60))
until centrado; do
    [ "$SECONDS" -lt "$limite" ] || fallar "hole not centred on (396, 300): dark run left $l right $r up $u down $d"
    sleep 0.3
done

# The HUD's yellow border, and the hole's green dot on the minimap.
[ "$(pixel 769 300)" = "255,255,0" ] || fallar "HUD border: $(pixel 769 300)"
[ "$(pixel $((768 + 56)) 534)" = "0,255,0" ] || fallar "minimap hole dot: $(pixel 824 534)"

# Holding an arrow key moves the hole, swallows and raises the score.
tragar_algo

# F11: an 880 × 576 window, and back to fullscreen (the window manager's state).
pantalla_completa() { xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
en_ventana() { ! pantalla_completa; }
tecla F11
esperar_que 20 "F11 did not leave fullscreen" en_ventana
geom=$(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: //p')
[ "$geom" = "880x576" ] || fallar "window after F11: $geom"
tecla F11
esperar_que 20 "F11 did not return to fullscreen" pantalla_completa

# Escape, then "SALIR AL MENÚ": the title comes back, and it answers: a new game
# starts. The splash between them may be too short to be caught on a busy
# machine; the unit test that sees it is
# Nucleo.LaSesionEmpiezaCadaPartidaDeCeroYVuelveAlSplashTrasSalirAlMenu.
pausar
tecla Down Return
esperar_titulo
tecla Return
esperar_que 60 "Return on the title started no game" hud_en_pantalla
terminar_juego_con_exito
echo "partida: OK"
