#pragma once
// New games, the play loop and the end of a game.

// The new-game reset: level 1, score 0, three lives, fresh world.
void reset_estado_global();

// After game over: initials when the score makes the table, the title screen,
// then a new game. True when the game ended.
bool gestionar_resultado();

// The 30-frames-per-second play loop; returns when the player leaves to the menu.
void bucle_principal();
