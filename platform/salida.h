#pragma once
// The one way out of the game. A window close, or "SALIR" on the title screen,
// throws SalidaDelJuego; main() catches it, shuts the media layer down in order
// and returns 0. Unwinding releases whatever the interrupted screens held.

struct SalidaDelJuego {};

[[noreturn]] inline void salir_del_juego() { throw SalidaDelJuego{}; }
