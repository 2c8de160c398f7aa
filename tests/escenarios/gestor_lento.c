/* A window manager that takes every request to map a window and answers it late,
   or never: with a number of milliseconds as its argument it maps each window that
   long after the request; without one it maps none. It stands, every time, for a
   window manager that is starting while the game asks for its window, which may
   leave the request unanswered. Requests to move or resize a window are passed on
   at once. The scenario of the start-up window builds it; the game knows nothing
   of it. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

int main(int argc, char** argv) {
    const long espera_ms = argc > 1 ? atol(argv[1]) : -1;
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fputs("gestor_lento: no display\n", stderr);
        return 1;
    }
    /* Taking the root's redirection makes this the window manager: from now on a
       client's request to map a window comes here instead of being carried out. */
    XSelectInput(d, DefaultRootWindow(d), SubstructureRedirectMask);
    XSync(d, False);
    puts("listo");
    fflush(stdout);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapRequest && espera_ms >= 0) {
            usleep((useconds_t)espera_ms * 1000);
            XMapWindow(d, e.xmaprequest.window);
        } else if (e.type == ConfigureRequest) {
            const XConfigureRequestEvent* p = &e.xconfigurerequest;
            XWindowChanges c = {p->x, p->y, p->width, p->height, p->border_width, p->above, p->detail};
            XConfigureWindow(d, p->window, (unsigned)p->value_mask, &c);
        }
        XFlush(d);
    }
}
