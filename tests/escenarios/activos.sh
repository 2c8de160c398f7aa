#!/usr/bin/env bash
# A missing or damaged asset of each kind the game cannot do without (a font, the
# logo, the title track) ends it with status 1 and a message naming the file (each
# font also cut to its first half, which keeps its tables and loses its outlines); a
# missing level track only prints its two-line report, and play goes on, also when
# nobody reads standard output.
source "$(dirname "$0")/comun.sh"
JUEGO=$1

iniciar_x 880x576
BASURA=$DIR_TMP/basura
head -c 20000 /dev/urandom >"$BASURA"

# Each case on a fresh copy of the game: the asset, and what is done to it.
for caso in "ShareTechMono-regular.ttf falta" "ShareTechMono-regular.ttf danada" \
            "FiraMono-regular.ttf mitad" "ShareTechMono-regular.ttf mitad" "Nunito-Black.ttf mitad" \
            "logotipo.png falta" "logotipo.png basura" \
            "musica_portada.mp3 falta" "musica_portada.mp3 basura"; do
    read -r archivo dano <<<"$caso"
    copia=$(copiar_juego "$JUEGO")
    ruta=$(dirname "$copia")/$archivo
    patron=$archivo
    case $dano in
        falta) rm "$ruta" ;;
        danada) danar_fuente "$ruta"; patron="La fuente .*$archivo está dañada" ;;
        mitad) head -c $(($(stat -c %s "$ruta") / 2)) "$ruta" >"$DIR_TMP/mitad"
               reemplazar "$ruta" <"$DIR_TMP/mitad"; patron="fuente .*$archivo" ;;
        basura) reemplazar "$ruta" <"$BASURA" ;;
    esac
    fallo_de_arranque "$copia" "$patron" 60
done

# The first arcade level's track missing: the report on standard output, then play.
copia=$(copiar_juego "$JUEGO")
rm "$(dirname "$copia")/tema1.mp3"
juega_sin_pista() {
    iniciar_juego "$copia"
    esperar_ventana >/dev/null
    ${ANTES_DE_JUGAR:-true}
    entrar_en arcade
    sigue_vivo "$1"
    # The level clock in the HUD keeps running.
    local antes
    antes=$(huella 60x30+808+200)
    esperar_que 30 "$1: the level clock stopped" otra_huella 60x30+808+200 "$antes"
    terminar_juego_con_exito
}
juega_sin_pista "report read"
[ "$(sed -n 1p "$DIR_TMP/salida.txt")" = "[ERROR] No se pudo cargar la música: tema1.mp3" ] ||
    fallar "first report line: $(sed -n 1p "$DIR_TMP/salida.txt")"
[ -n "$(sed -n 2p "$DIR_TMP/salida.txt")" ] || fallar "no second report line (the mixer's error)"

# Standard output closed.
SALIDA_JUEGO=cerrada juega_sin_pista "stdout closed"

# Standard output a pipe whose one reader goes away before the report.
mkfifo "$DIR_TMP/tubo"
sleep 60 <"$DIR_TMP/tubo" &
LECTOR=$!
quitar_lector() { kill "$LECTOR"; wait "$LECTOR" 2>/dev/null || true; }
SALIDA_JUEGO=$DIR_TMP/tubo ANTES_DE_JUGAR=quitar_lector juega_sin_pista "stdout a pipe nobody reads"
echo "activos: OK"
