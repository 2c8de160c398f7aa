#include "platform/consola.h"

#include <iostream>

void escribir_en_salida_estandar(const std::string& texto) {
    std::cout << texto << std::flush;
    std::cout.clear();   // a failed write leaves the stream usable
}
