#pragma once
// Writing to standard output, which nobody may be reading.
#include <string>

// Writes `texto` to standard output and flushes it. An output that is closed, or a
// pipe whose reader has gone, loses the text and nothing else: the broken-pipe
// signal of this write is taken and dropped, and the stream is ready for the next
// attempt. Other writes keep the process's usual broken-pipe behaviour.
void escribir_en_salida_estandar(const std::string& texto);
