#pragma once
// The names of attacks by attack id (0 … 386), as the result's message names the cause of a defeat:
// the skills and spells of the roster by their own names, a drug's hits by the drug's name.

#include <string>

constexpr int kLastAttackId = 386;

// The attack's name; empty for an id without one or outside 0 … kLastAttackId.
std::string AttackName(int attackId);
