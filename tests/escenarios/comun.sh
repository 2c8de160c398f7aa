# Shared ground for the scenario tests: a private X server with a window manager,
# the real game started in it, and small helpers to look at it as a player would.
# Usage: source this file, then `iniciar_x ANCHOxALTO`, `iniciar_juego BINARIO`.
set -euo pipefail
unset SDL_VIDEODRIVER  # the real X server, not the dummy driver of the unit tests

DIR_TMP=$(mktemp -d)
PID_X="" PID_WM="" PID_JUEGO="" ESTADO=""

limpiar() {
    local pids="$PID_JUEGO $PID_WM $PID_X" p guardia
    for p in $pids; do kill "$p" 2>/dev/null || true; done
    # Whatever has not ended a few seconds after its TERM is killed outright, so a
    # failed scenario cannot hang on a game still busy with a display that is gone.
    ( sleep 5; for p in $pids; do kill -9 "$p" 2>/dev/null || true; done ) &
    guardia=$!
    for p in $pids; do wait "$p" 2>/dev/null || true; done
    kill "$guardia" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$DIR_TMP"
}
trap limpiar EXIT

fallar() { echo "FALLO: $*" >&2; exit 1; }

# Every tool the scenarios use: one missing fails the scenario (scripts/setup
# installs them all), so that no check is left out unseen.
for herramienta in Xvfb openbox xdotool import xdpyinfo xprop xkill; do
    command -v "$herramienta" >/dev/null || fallar "$herramienta is not installed: run scripts/setup"
done

# Starts Xvfb with openbox on it. The server picks a free display itself and names
# it once it accepts connections, so scenarios side by side never share one.
iniciar_x() {
    local tam=$1 n
    for _ in 1 2 3; do
        : >"$DIR_TMP/pantalla"
        Xvfb -displayfd 3 -screen 0 "${tam}x24" -nolisten tcp 3>"$DIR_TMP/pantalla" >"$DIR_TMP/xvfb.log" 2>&1 &
        PID_X=$!
        n=""
        for _ in $(seq 600); do
            n=$(cat "$DIR_TMP/pantalla")
            [ -n "$n" ] || ! kill -0 "$PID_X" 2>/dev/null && break
            sleep 0.1
        done
        if [ -n "$n" ] && kill -0 "$PID_X" 2>/dev/null; then
            export DISPLAY=":$n"
            [[ "$(xdpyinfo)" =~ dimensions:\ *$tam\  ]] || fallar "the X server is not $tam: $(xdpyinfo | grep dimensions)"
            openbox >"$DIR_TMP/openbox.log" 2>&1 &
            PID_WM=$!
            esperar_que 60 "openbox never managed the screen: $(cat "$DIR_TMP/openbox.log")" gestor_de_ventanas
            return 0
        fi
        kill "$PID_X" 2>/dev/null || true
        wait "$PID_X" 2>/dev/null || true
        PID_X=""
    done
    fallar "no X server would start: $(cat "$DIR_TMP/xvfb.log")"
}

# The window manager is up once it keeps the client list on the root window.
gestor_de_ventanas() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q "window id"; }

# Starts the game with the given audio driver; its stdout/stderr go to files
# (SALIDA_JUEGO, when set, names where stdout goes instead; "cerrada" closes it).
iniciar_juego() {
    local binario=$1 audio=${2:-dummy} salida=${SALIDA_JUEGO:-$DIR_TMP/salida.txt}
    if [ "$salida" = cerrada ]; then
        SDL_AUDIODRIVER=$audio ASAN_OPTIONS=detect_leaks=0 "$binario" >&- 2>"$DIR_TMP/errores.txt" &
    else
        SDL_AUDIODRIVER=$audio ASAN_OPTIONS=detect_leaks=0 "$binario" >"$salida" 2>"$DIR_TMP/errores.txt" &
    fi
    PID_JUEGO=$!
}

# A private copy of the game beside its assets (hard links where it can), to remove
# or damage an asset without touching the build: prints the copy's executable.
copiar_juego() {
    local binario=$1 dir
    dir=$(mktemp -d "$DIR_TMP/juego.XXXX")
    for f in "$binario" "$(dirname "$binario")"/*.{ttf,png,mp3}; do
        cp -l "$f" "$dir/" 2>/dev/null || cp "$f" "$dir/"
    done
    echo "$dir/$(basename "$binario")"
}

# Replaces a file of a game copy by a new one (never writing through a hard link).
reemplazar() { rm -f "$1"; cat >"$1"; }

# The big-endian unsigned number of $3 bytes at offset $2 of file $1.
entero_be() { od -An -v -tu1 -j "$2" -N "$3" "$1" | awk '{ for (i = 1; i <= NF; i++) v = v * 256 + $i } END { print v + 0 }'; }

# Damages a TrueType font in place: its header and tables stay where they were, but
# the glyph outlines and metrics are zeroed, so it opens and draws nothing.
danar_fuente() {
    local f=$1 copia n i o tag off len
    copia=$(mktemp "$DIR_TMP/fuente.XXXX"); cp "$f" "$copia"
    n=$(entero_be "$copia" 4 2)
    for ((i = 0; i < n; i++)); do
        o=$((12 + 16 * i))
        tag=$(dd if="$copia" bs=1 skip=$o count=4 2>/dev/null)
        [ "$tag" = glyf ] || [ "$tag" = hmtx ] || continue
        off=$(entero_be "$copia" $((o + 8)) 4); len=$(entero_be "$copia" $((o + 12)) 4)
        dd if=/dev/zero of="$copia" bs=65536 count="$len" seek="$off" iflag=count_bytes oflag=seek_bytes conv=notrunc 2>/dev/null
    done
    reemplazar "$f" <"$copia"
}

# Waits up to $2 seconds for the game to end; its exit status goes to ESTADO.
esperar_fin() {
    local que=$1 limite=$2
    for _ in $(seq $((limite * 10))); do kill -0 "$PID_JUEGO" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$PID_JUEGO" 2>/dev/null && fallar "$que: the game still runs after ${limite} s"
    ESTADO=0
    wait "$PID_JUEGO" || ESTADO=$?
    PID_JUEGO=""
}

# Checks that the game still runs (play goes on).
sigue_vivo() { kill -0 "$PID_JUEGO" 2>/dev/null || fallar "$1: the game ended; stderr: $(cat "$DIR_TMP/errores.txt")"; }

# Runs the game (audio driver $4, dummy by default) to a start-up failure: status 1
# within $3 seconds and the stderr message matching the pattern $2.
fallo_de_arranque() {
    local binario=$1 patron=$2 limite=${3:-15} audio=${4:-dummy}
    iniciar_juego "$binario" "$audio"
    esperar_fin "$patron" "$limite"
    [ "$ESTADO" -eq 1 ] || fallar "status $ESTADO, not 1, expecting \"$patron\"; stderr: $(cat "$DIR_TMP/errores.txt")"
    grep -q -- "$patron" "$DIR_TMP/errores.txt" || fallar "stderr does not say \"$patron\": $(cat "$DIR_TMP/errores.txt")"
}

# Waits for the game's window; prints its X id.
esperar_ventana() {
    local id=""
    for _ in $(seq 600); do
        id=$(xdotool search --name "Glotovor" 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || fallar "the game window never appeared; stderr: $(cat "$DIR_TMP/errores.txt")"
    echo "$id"
}

# Ends the game with SIGTERM and checks that it exits with status 0 by itself
# (the 30 s rule out a hang, not a slow machine).
terminar_juego_con_exito() {
    kill -TERM "$PID_JUEGO"
    esperar_fin "SIGTERM" 30
    [ "$ESTADO" -eq 0 ] || fallar "exit status $ESTADO after SIGTERM; stderr: $(cat "$DIR_TMP/errores.txt")"
}

# Splash, then the title; `entrar_en MODO` picks "MODO SOLITARIO" or "MODO ARCADE"
# and waits for play to start. Each step waits for what the game shows, so a busy
# machine only makes it slower. The level-start zoom goes on after the HUD is up:
# a scenario that needs it over waits for the hole at the centre of the view.
esperar_titulo() { esperar_que 60 "the title menu never showed" menu_en_pantalla; }
entrar_en() {
    esperar_titulo
    case $1 in solitario) tecla Return ;; arcade) tecla Down Return ;; esac
    esperar_que 60 "play never started" hud_en_pantalla
}

tecla() { xdotool key --delay 80 "$@"; }

# Right held until the HUD's score changes: the hole has moved and swallowed.
tragar_algo() {
    local antes
    antes=$(huella 90x22+780+34)
    xdotool keydown Right
    esperar_que 60 "holding Right did not change the score" otra_huella 90x22+780+34 "$antes"
    xdotool keyup Right
}
otra_huella() { [ "$(huella "$1")" != "$2" ]; }

# Escape held until the pause menu is up.
pausar() {
    xdotool keydown Escape
    esperar_que 20 "no pause menu after Escape" en_pausa
    xdotool keyup Escape
}

# What the game alone draws at 880 × 576: the title menu's panel with one entry in
# pure yellow; the HUD's yellow border; the pause menu's yellow "PAUSA" on its box.
menu_en_pantalla() { [ "$(contar_color 460x122+210+423 FFFF00)" -gt 300 ]; }
hud_en_pantalla() { [ "$(contar_color 2x400+768+100 FFFF00)" -ge 700 ]; }
en_pausa() { [ "$(contar_color 300x60+290+190 FFFF00)" -gt 1000 ]; }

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

# How many pixels of a rectangle of the screen (WxH+X+Y) have exactly the colour
# RRGGBB (hex).
contar_color() { import -window root -crop "$1" -depth 8 txt:- | grep -ci "#$2 " || true; }

# Retries a check (a command) every 0.3 s for up to $1 seconds; fails with $2.
esperar_que() {
    local limite=$1 que=$2; shift 2
    for _ in $(seq $((limite * 10 / 3))); do "$@" && return 0; sleep 0.3; done
    "$@" || fallar "$que"
}

# Over 100 ms blocks of the raw 16-bit stereo PCM of file $1 between byte offsets
# $2 and $3: prints "loud total differ" — the blocks whose peak reaches 1000, all
# the blocks, and the frames whose left and right samples differ.
sonido() {
    local desde=$(($2 / 4 * 4)) hasta=$3
    tail -c +$((desde + 1)) "$1" | head -c $((hasta - desde)) | od -An -v -td2 -w4 |
        awk '{ a = $1 < 0 ? -$1 : $1; b = $2 < 0 ? -$2 : $2; m = a > b ? a : b
               if (m > pico) pico = m; if ($1 != $2) dif++
               if (++n == 4410) { tot++; if (pico >= 1000) alto++; n = 0; pico = 0 } }
             END { print alto + 0, tot + 0, dif + 0 }'
}

# Closes the focused window as a user would, through the window manager (Alt+F4).
cerrar_con_alt_f4() { xdotool key --clearmodifiers alt+F4; }
