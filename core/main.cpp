// glotovor: steer a black hole across the city and swallow what it can take.
#include "core/arranque.h"

#include <X11/Xlib.h>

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

// The X connection lost (server gone, client killed) or the window destroyed from
// outside: nothing of the media layer can be used any more, so nothing is shut down
// either. Xlib's own way out runs the program's exit handlers on a dead connection,
// which hangs or crashes; the game ends at once instead.
[[noreturn]] void terminar_sin_pantalla() {
    std::fflush(stderr);
    std::_Exit(1);
}

int conexion_x_perdida(Display* d) {
    std::fprintf(stderr, "glotovor: error: se perdió la conexión con la pantalla %s\n",
                 d ? DisplayString(d) : "X");
    terminar_sin_pantalla();
}

int peticion_x_fallida(Display* d, XErrorEvent* e) {
    char texto[160] = "";
    XGetErrorText(d, e->error_code, texto, sizeof texto);
    std::fprintf(stderr, "glotovor: error: la pantalla %s rechazó una petición (%s, petición %d)\n",
                 DisplayString(d), texto, int{e->request_code});
    terminar_sin_pantalla();
}

}  // namespace

int main(int, char**) {
    tapar_flujos_cerrados();
    // Set before the media layer opens the display, so that its own error handler
    // hands on to these.
    XSetIOErrorHandler(conexion_x_perdida);
    XSetErrorHandler(peticion_x_fallida);
    return ejecutar_juego();
}
