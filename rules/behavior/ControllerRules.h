#pragma once
// The rules the controllers share: the attack and move rules that conditions impose, pushing a step,
// and the choice and push of an attack.

#include <optional>

class CActor;
class CCell;
class IActorImpl;

// The attack answer under Confusion or Scapegoat: the decision's answer, and then only one turn in
// four. Empty when the actor is under neither.
std::optional<int> ConfusedAttackAnswer(const CActor& actor, int willAttack);
// The move under Confusion or Scapegoat: seven times in ten a random step, else toward the
// destination.
CCell* ConfusedStep(CActor& actor);
// Toward the behaviour object's destination.
CCell* StepToDestination(CActor& actor);
// Pushes a move onto the cell; false for none or when nothing was queued.
bool PushStep(CActor& actor, CCell* cell);
// The behaviour object chooses an attack (no skill forced) and pushes it; false when it pushed none.
bool ChooseAndPushAttack(IActorImpl& impl);
// A percentage roll of the shared generator: a draw mod 100 below the chance.
bool RollPercent(int chance);
