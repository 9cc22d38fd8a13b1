#pragma once
// What the parts of the damage builders (DamageBuilders.cpp, ConditionDamage.cpp,
// HitPointDamage.cpp, ItemDamage.cpp) share: the hit's sounds, the resolving of a hit and the
// commands every presentation appends. No other file includes it.

#include <string>

#include "actor/battle/DamageRecords.h"

class CCommandController;
class CDungeonMap;
class IGameObj;

namespace damage_parts {

inline constexpr int kImpactSound = 5;
inline constexpr int kHurtVoice = 1;

// The actor world's floor map; null when there is none.
CDungeonMap* Map();
// The object's hit points: 0 unless it is an actor.
int HitpointsOf(const IGameObj* object);
// The result's damage or healing line; empty when it changed no hit points.
std::string DamageLine(const DamageResult& result);
// Resolves the hit on the target as a landed one.
void Resolve(IGameObj* target, const AttackInfo& info, DamageResult& result);
// A fresh result of the hit, shown at the delay, resolved by the target.
DamageResult ResolveHit(IGameObj* target, const AttackInfo& info, int attackId, float delay);
// A deferred call that applies the result to the target at the delay.
void AppendApply(CCommandController& commands, IGameObj* target, const DamageResult& result, float delay);
// A deferred call that reports the victim's death (ReportDeath) at the delay.
void AppendReportDeath(CCommandController& commands, IGameObj* victim, IGameObj* killer, long hitKind,
                       short attackId, float delay);
// The log line at the delay; nothing for an empty line.
void AppendLine(CCommandController& commands, const std::string& line, float delay, bool backlogOnly);

}  // namespace damage_parts
