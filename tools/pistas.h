#pragma once
// The game's music: the title track and the arcade level tracks, each composed
// and rendered by a small rule-based composer into a seamless stereo loop.
#include "tools/sintesis.h"

#include <optional>
#include <string>
#include <vector>

namespace pistas {

// Names of every track this composer knows ("musica_portada", "tema1", …).
std::vector<std::string> nombres();

// Renders the named track as a circular tape of whole bars: the last sample
// runs straight into the first. Empty for an unknown name.
std::optional<sintesis::Cinta> componer(const std::string& nombre);

}  // namespace pistas
