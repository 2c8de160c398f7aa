#pragma once
// A few threads kept to split one large picture's rows between cores.

#include <functional>

// Runs `parte(desde, hasta)` over ranges that together cover [0, n) exactly once,
// at most `partes` of them, on the kept threads and on the caller's own, and
// returns when every range is done. The ranges must be independent of each other
// and `parte` must not throw. With one core, or n too small to split, it is a
// single call on the caller's thread.
void por_partes(int n, int partes, const std::function<void(int desde, int hasta)>& parte);

// How many threads por_partes can use at once, the caller's included: as many as
// the processors the process may run on when the threads were first needed
// (hilos_para of procesadores_permitidos), kept for the rest of the run.
int hilos_disponibles();

// The processors this process may run on now (its affinity), not the machine's:
// one when the system does not say.
int procesadores_permitidos();

// The threads worth keeping for a process on `procesadores` processors, the
// caller's included: one per processor, at least one and at most four.
int hilos_para(int procesadores);
