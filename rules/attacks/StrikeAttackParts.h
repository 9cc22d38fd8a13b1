#pragma once
// What the parts of the weapon strike (StrikeAttack*.cpp) share: the seal alias, the player's swing
// clips and the small questions about the user. No other file includes it.

#include <string>

#include "actor/battle/DamageRecords.h"
#include "script/enums/OrbType.h"
#include "talos/Random/RandomGenerator.h"

class CActor;
class IGameObj;

namespace strike_parts {

using O = eOrbType;

// The swing clips of a player's weapon: the sweep, the thrust and the plain swing.
inline constexpr int kSweepClip = 8;
inline constexpr int kThrustClip = 51;
inline constexpr int kPlainPlayerClip = 25;

// The line of a landed result; empty without a user or target, or when the hit changed nothing.
std::string HitLine(const CActor* user, const IGameObj* target, const DamageResult& result);
// The actor world's random generator.
Talos::Random::ITalosRandomGenerator& Random();
// Whether the actor is the player (false for none).
bool IsPlayer(const CActor* actor);
// The direction the actor faces, 0 to 7.
int Facing(const CActor& actor);

}  // namespace strike_parts
