#pragma once
// The game's one-shot sound files, as stereo tapes (not looped).
#include "tools/sintesis.h"

namespace efectos {

sintesis::Cinta explosion();   // 0.27 s, silent before play cuts it at 300 ms
sintesis::Cinta game_over();   // about 2.2 s

}  // namespace efectos
