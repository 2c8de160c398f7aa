#pragma once
// Writing to standard output, which nobody may be reading.
#include <string>

// Writes `texto` to standard output and flushes it. An output that is closed, or a
// pipe whose reader has gone, loses the text and nothing else: the game ignores
// SIGPIPE (ignorar_tubo_roto, platform/senales.h), so the write just fails, and the
// stream is ready for the next attempt.
void escribir_en_salida_estandar(const std::string& texto);
