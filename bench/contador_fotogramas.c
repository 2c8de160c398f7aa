/* Counts the frames a program presents, from outside it: preloaded, it stands in
   for SDL_UpdateWindowSurface, passes each call on, and keeps the running count
   (a decimal number) in the file named by CONTADOR_FOTOGRAMAS. The benchmark of
   the title's frame rate (fotogramas_titulo.sh) builds it; the game knows nothing
   of it. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

typedef int (*Actualizar)(void*);

int SDL_UpdateWindowSurface(void* ventana) {
    static Actualizar siguiente = NULL;
    static int archivo = -2;
    static unsigned long cuenta = 0;
    if (!siguiente) siguiente = (Actualizar)dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
    if (archivo == -2) {
        const char* ruta = getenv("CONTADOR_FOTOGRAMAS");
        archivo = ruta ? open(ruta, O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
    }
    const int r = siguiente(ventana);
    ++cuenta;
    if (archivo >= 0) {
        char texto[32];
        const int n = snprintf(texto, sizeof texto, "%020lu\n", cuenta);
        if (pwrite(archivo, texto, (size_t)n, 0) < 0) { /* the count is best effort */ }
    }
    return r;
}
