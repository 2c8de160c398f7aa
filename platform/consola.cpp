#include "platform/consola.h"

#include <csignal>
#include <ctime>
#include <iostream>
#include <pthread.h>

void escribir_en_salida_estandar(const std::string& texto) {
    // SIGPIPE goes to the thread that wrote: held back here, it is never delivered.
    sigset_t tubo, previa;
    sigemptyset(&tubo);
    sigaddset(&tubo, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &tubo, &previa);
    std::cout << texto << std::flush;
    std::cout.clear();
    if (!sigismember(&previa, SIGPIPE)) {
        // Only a signal this write raised can be pending: one that came before
        // would have been delivered while it was not blocked.
        sigset_t pendientes;
        sigpending(&pendientes);
        const timespec ya{0, 0};
        if (sigismember(&pendientes, SIGPIPE)) sigtimedwait(&tubo, nullptr, &ya);
    }
    pthread_sigmask(SIG_SETMASK, &previa, nullptr);
}
