#pragma once
// The game's one-shot sound files, as stereo tapes (not looped).
#include "tools/sintesis.h"

namespace efectos {

sintesis::Cinta explosion();   // about 1.3 s
sintesis::Cinta game_over();   // about 2.2 s

}  // namespace efectos
