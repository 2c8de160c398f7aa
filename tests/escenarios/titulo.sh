#!/usr/bin/env bash
# The title screen: the menu page and the high-score page take turns, the menu
# answers the arrow keys, and "SALIR" ends the game with status 0.
source "$(dirname "$0")/comun.sh"
JUEGO=$1

# 880 × 576: the title frame is the screen, 1:1. The menu's three entries lie in
# three bands; the highlighted one is drawn pure yellow, the others grey, on a
# veiled panel that darkens whatever attract object passes beneath it.
iniciar_x 880x576
iniciar_juego "$JUEGO"
esperar_ventana >/dev/null
BANDAS=(460x30+210+423 460x30+210+469 460x30+210+515)
resaltada() {   # true when entry $1 alone is yellow
    local i
    for i in 0 1 2; do
        n=$(contar_color "${BANDAS[$i]}" FFFF00)
        if [ "$i" -eq "$1" ]; then [ "$n" -gt 300 ] || return 1; else [ "$n" -eq 0 ] || return 1; fi
    done
}
# The high-score page: its grey "No hay registros aún" and no menu at all.
pagina_de_records() {
    [ "$(contar_color 480x35+200+195 B4B4B4)" -gt 300 ] && [ "$(contar_color 460x122+210+423 FFFF00)" -eq 0 ]
}

esperar_que 60 "no menu with \"MODO SOLITARIO\" highlighted" resaltada 0
tecla Down
esperar_que 30 "Down did not highlight \"MODO ARCADE\"" resaltada 1
t0=$(date +%s%N)             # the page timer restarts at this input, never before
tecla Up Up
esperar_que 30 "Up from the top did not wrap to \"SALIR\"" resaltada 2

# Left alone for 10 s the menu gives way to the high-score page, then comes back.
# Seen late when the machine is busy, but never early.
esperar_que 30 "the high-score page never showed" pagina_de_records
t1=$(date +%s%N)
[ $(((t1 - t0) / 1000000)) -ge 9500 ] || fallar "the high-score page came after $(((t1 - t0) / 1000000)) ms, not 10 s"
esperar_que 30 "the menu page never came back" resaltada 2
t2=$(date +%s%N)
[ $(((t2 - t0) / 1000000)) -ge 19500 ] || fallar "the menu page came back after $(((t2 - t0) / 1000000)) ms, not 20 s"

# "SALIR" ends the game with status 0.
tecla Return
esperar_fin "SALIR" 10
[ "$ESTADO" -eq 0 ] || fallar "status $ESTADO after SALIR; stderr: $(cat "$DIR_TMP/errores.txt")"
echo "titulo: OK"
