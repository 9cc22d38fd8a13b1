// The weapon strike's preparation: the targets in front of the user (reach, fan and corner rules
// with the weapon's seals), then every hit and strike rolled on each of them and laid out on the
// timeline.

#include "rules/attacks/StrikeAttack.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/battle/DamageFormulas.h"
#include "map/DungeonMap.h"
#include "map/EffectTable.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/attacks/StrikeAttackParts.h"
#include "rules/attacks/StrikeWorld.h"
#include "script/enums/ActorEnums.h"

using namespace strike_parts;

// --- targets ---

int CStrikeAttack::CollectTargets(CActor* user, IGameObj* target) {
    // Walks outwards from the user's cell once per direction of the fan, adding living actors and
    // struck landforms until something stops the line. The order found here becomes the order of
    // the target records.
    Affected().clear();
    CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return 0;
    }
    // Local copies, so that the weapon's seals change this use only and not the method's own
    // settings.
    int reachCells = range;
    int type = rangeType;
    std::uint32_t lineFlags = flags;
    // Lengthen adds a cell, lets the line run on past actors and switches to the line rules for
    // corners, whatever the range type was.
    if (user->HasOrb(SlotWeapon, O::Lengthen)) {
        reachCells += 1;
        lineFlags |= MethodPassesActors;
        type = RangeLine;
    }
    // The cap of 3 gives at most seven of the eight directions, so no direction is walked twice
    // and no target is added twice.
    const int fan = std::min(user->CountOrb(SlotWeapon, O::BroadRange), 3);
    const TaPoint origin = user->GetCellPosition();
    // The facing serves only when no target is given; otherwise the fan is centred on the
    // direction to the target.
    int centre = Facing(*user);
    if (target != nullptr) {
        const TaPoint to = target->GetCellPosition();
        centre = VectorToDirection(static_cast<float>(to.x - origin.x), static_cast<float>(to.y - origin.y));
    }
    const bool player = IsPlayer(user);
    const bool uncovers = player && user->HasOrb(SlotAll, O::Uncovering);
    const IMapLandforms* landforms = map->GetServices().landforms;
    const IStrikeWorld& world = GetStrikeWorld();
    for (int k = -fan; k <= fan; ++k) {
        // The second remainder is needed for negative sums: centre 0 with k = -1 gives -1, then 7.
        const auto direction = static_cast<eDirectionType::Value>(((centre + k) % 8 + 8) % 8);
        const CCell* cell = map->GetCell(origin.x, origin.y);
        for (int step = 1; step <= reachCells && cell != nullptr; ++step) {
            const CCell* next = cell->GetNeighbour(direction);
            if (next == nullptr) {
                break;
            }
            // A method that ignores corners also goes through walls, since both checks sit in this
            // block.
            if ((lineFlags & MethodIgnoresCorners) == 0) {
                if (next->IsWall()) {
                    break;
                }
                // With a fan, cells within the method's own range skip the corner rules but not
                // the wall check. The extra cell from Lengthen is beyond that range and must pass
                // them again.
                const bool fanLead = fan > 0 && step <= range;
                if (!fanLead &&
                    ((type == RangeAdjacent && !CCell::IsNeighbourBothCornersOpen(next, cell, *map)) ||
                     (type == RangeLine && !CCell::CanStepTo(next, cell, *map)))) {
                    break;
                }
            }
            IGameObj* standing = next->GetOccupant(eGameObjType::Actor);
            if (const CActor* actor = AsActor(standing);
                actor != nullptr && actor->GetStatus().hitPoints > 0) {
                Affected().push_back(standing);
            }
            IGameObj* feature = next->GetOccupant(eGameObjType::Landform);
            // Only the player strikes landforms. One that can merely be searched needs the
            // Uncovering seal as well.
            if (player && feature != nullptr &&
                (world.IsStruckFeature(*feature) || (world.CanBeSearched(*feature) && uncovers))) {
                Affected().push_back(feature);
            }
            // The actor's cell has already been added, so a line without MethodPassesActors
            // includes its first actor and ends there. An actor without hit points is not added
            // but still blocks.
            if (standing != nullptr && (lineFlags & MethodPassesActors) == 0) {
                break;
            }
            // Checked after the landform was added, so a blocking one can be hit although nothing
            // behind it can.
            if ((lineFlags & MethodIgnoresCorners) == 0 && feature != nullptr && landforms != nullptr &&
                !landforms->AllowsActor(*feature) &&
                (type == RangeAdjacent || (type == RangeLine && !world.LetsStrikesPass(*feature)))) {
                break;
            }
            cell = next;
        }
    }
    return static_cast<int>(GetAffected().size());
}

// Starts the records afresh in the order of the affected list. Visibility is settled here once,
// and the shown strike and the death records both use this stored value.
void CStrikeAttack::ResetHits(int count) {
    targets_.clear();
    targets_.resize(static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < targets_.size() && i < GetAffected().size(); ++i) {
        targets_[i].target = GetAffected()[i];
        targets_[i].visible = IsSeen(*targets_[i].target);
    }
}

int CStrikeAttack::SumHits() const {
    int sum = 0;
    for (const StrikeTarget& record : targets_) {
        sum += record.landedHits;
    }
    return sum;
}

// --- the rolls ---

int CStrikeAttack::StrikesThisUse() const {
    // Silence cuts users from the NonPlayer category upwards to a single strike per hit.
    const CActor* user = GetUser();
    if (user != nullptr && user->GetStatus().category >= eActorCategory::NonPlayer &&
        user->HasCondition(eConditionType::Silence)) {
        return 1;
    }
    return strikes;
}

// Rolls the whole strike in advance; both ways of executing it only replay the stored results.
// Each hit holds several swings, and each swing rolls on every target.
bool CStrikeAttack::Prepare() {
    targetCount_ = CollectTargets(GetUser(), GetTarget());
    ResetHits(targetCount_);
    totalDamage_ = 0;
    const float normalDuration = ImpactDuration(false);
    const float criticalDuration = ImpactDuration(true);
    const int swings = StrikesThisUse();
    timeline_.assign(static_cast<std::size_t>(std::max(hits, 0)), StrikeHit{});
    float hitStart = 0;
    for (StrikeHit& hit : timeline_) {
        hit.start = hitStart;
        const float contact = hitStart + kSwingLead;
        float offset = 0;
        float longestImpact = 0;
        for (int j = 0; j < swings; ++j) {
            bool landedNow = false;
            for (StrikeTarget& record : targets_) {
                // Only the last swing of each hit is marked as final, so a use with two hits has
                // two final swings.
                DamageResult result = RollOn(record, j == swings - 1, offset + contact);
                if (result.landed != 0) {
                    ++record.landedHits;
                    // A negative value means that nothing has landed yet; later hits keep the
                    // first time.
                    if (record.firstLanded < 0) {
                        record.firstLanded = result.time;
                    }
                    record.damage += result.hitPointsLost;
                    totalDamage_ += result.hitPointsLost;
                    hit.anyLanded = true;
                    landedNow = true;
                }
                // A miss also counts, with the normal impact's length.
                longestImpact =
                    std::max(longestImpact, result.critical != 0 ? criticalDuration : normalDuration);
                record.results.push_back(result);
            }
            // The gap is added once per swing, however many targets were hit. A swing that landed
            // nowhere adds none, and the next one falls at the same time.
            if (landedNow) {
                offset += kStrikeGap;
            }
        }
        hit.end = offset + contact;
        // When swings landed, offset has one gap too many, so taking it off gives the last landed
        // contact. After three landed swings that is contact plus two gaps; the next hit starts
        // 0.1 before the longest impact from there would end.
        hitStart = contact + (offset - kStrikeGap) + longestImpact - 0.1f;
    }
    SetTotals(targetCount_, totalDamage_);
    return true;
}

// An effect without a table row counts as lasting no time.
float CStrikeAttack::ImpactDuration(bool critical) const {
    const EffectRow* row = FindEffectRow(critical ? criticalImpact.effect : normalImpact.effect);
    return row != nullptr ? row->Duration() : 0;
}

// The average is a whole-number division over all targets, landforms included: 17 damage on 3
// targets gives 5. Zero targets give 0.
void CStrikeAttack::SetTotals(int targetCount, int totalDamage) {
    targetCount_ = targetCount;
    totalDamage_ = totalDamage;
    averageDamage_ = targetCount > 0 ? totalDamage / targetCount : 0;
}

DamageResult CStrikeAttack::RollOn(StrikeTarget& record, bool finalStrike, float time) {
    IGameObj* target = record.target;
    if (CActor* actor = AsActor(target)) {
        return RollOnActor(*actor, finalStrike, time, false);
    }
    if (target != nullptr && target->GetObjType() == static_cast<int>(eGameObjType::Landform)) {
        return RollOnFeature(*target, time);
    }
    return DamageResult{};
}

// Hit and damage share one context, and hitFirst decides which is rolled first and so the order of
// the random draws. With it, a miss skips the damage roll; without it, damage is worked out even
// for a miss.
DamageResult CStrikeAttack::RollOnActor(CActor& target, bool finalStrike, float time, bool hitFirst) {
    DamageContext context;
    context.attacker = GetUser();
    context.target = &target;
    context.method = this;
    AttackInfo info;
    info.attacker = GetUser();
    info.target = &target;
    info.hitKind = hitKind;
    info.damageKind = damageKind;
    info.effectKind = EffectHitPoints;
    info.counter = counter ? 1 : 0;
    info.finalStrike = finalStrike ? 1 : 0;
    // Such a target takes no damage, but the hit is still rolled and can land with 0.
    const bool untouchable =
        target.HasCondition(eConditionType::Invincible) || target.HasCondition(eConditionType::Sheltered);
    DamageResult result;
    if (hitFirst) {
        result.landed = CalcHitChance(context, hitKind) ? 1 : 0;
        info.damage = untouchable || result.landed == 0 ? 0 : CalcDamage(context, damageKind);
    } else {
        info.damage = untouchable ? 0 : CalcDamage(context, damageKind);
        result.landed = CalcHitChance(context, hitKind) ? 1 : 0;
    }
    // Read only after both rolls, since they work on the shared context. ResolveAttack comes last,
    // with the finished info and result.
    result.critical = context.critical;
    result.time = time;
    result.attackId = static_cast<std::int16_t>(GetKind());
    target.ResolveAttack(info, result);
    return result;
}

// The reaction happens here, during Prepare, and not when the swing is seen. With the Destruction
// seal nothing is rolled, as ApplyToFacedCell destroys landforms itself.
DamageResult CStrikeAttack::RollOnFeature(IGameObj& feature, float time) {
    DamageResult result;
    CActor* user = GetUser();
    if (user == nullptr || user->HasOrb(SlotWeapon, O::Destruction)) {
        return result;
    }
    result.landed = 1;
    result.time = time;
    IStrikeWorld& world = GetStrikeWorld();
    // A refusal turns the hit into a miss and keeps the landform from reacting. One that is only
    // searchable lands without a reaction here.
    if (world.RefusesHit(feature, *user)) {
        result.landed = 0;
    } else if (world.IsStruckFeature(feature)) {
        world.ReactToStrike(feature, *user);
    }
    return result;
}
