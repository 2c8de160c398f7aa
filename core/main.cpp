// glotovor: steer a black hole across the city and swallow what it can take.
#include "core/arranque.h"
#include "platform/senales.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A standard stream the shell left closed would hand its number to the next file
// the game opens (the X connection, a font), and the track report would be written
// into it: such a stream reads and writes /dev/null instead.
void tapar_flujos_cerrados() {
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            const int nuevo = open("/dev/null", O_RDWR);
            if (nuevo != fd && nuevo >= 0) close(nuevo);
        }
}

// Set once the game's own way out has shut the media layer down.
bool salida_propia = false;

// The window system is the only one that ends the process behind the game's back:
// with the X connection lost (server gone, client killed) or the window destroyed
// from outside, Xlib reports the error and calls exit(1). Nothing of the media layer
// can be used any more, and shutting it down on a dead connection hangs or crashes,
// so the game ends there and then, with its own line after Xlib's.
void salida_ajena() {
    if (salida_propia) return;
    std::fputs("glotovor: error: se perdió la conexión con la pantalla\n", stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

int main(int, char**) {
    // First of all: a SIGTERM or SIGINT from the very start ends the game with
    // status 0, never by the signal's default action.
    atender_peticiones_de_fin();
    tapar_flujos_cerrados();
    ignorar_tubo_roto();
    std::atexit(salida_ajena);
    const int estado = ejecutar_juego();
    salida_propia = true;
    return estado;
}
