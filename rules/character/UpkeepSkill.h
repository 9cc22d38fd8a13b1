#pragma once
// The skill some characters use on their own at the end of their turn (Oskara's power-up): a
// roll against the method's use rate, then the nearest foe in the method's reach.

class CActor;
class CAttackMethod;

// The nearest actor the method reaches from the user that the user's side fights, in the floor's
// order on ties; an enemy-side user near a Scapegoat actor takes only Scapegoat actors. Null when
// none.
CActor* ChooseUpkeepTarget(const CActor& user, const CAttackMethod& method);
// Unless the user is a neutral character or held by a disabling condition, rolls the method's use
// rate (always passed while Unhinged) and queues the method on the chosen target. True when an
// attack was queued.
bool UseUpkeepSkill(CActor& user, CAttackMethod& method);
