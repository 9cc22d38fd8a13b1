/*
 * Gives the pillar shrine maiden her strike and the skills that her category and rank allow. The
 * strike behaves differently by user: a player gets the plain base strike, while others get pillar
 * impacts and a falling pillar queued for each target before the base strike is shown.
 * SetupAttackMethods clears the old list first and reads category and rank at that moment, so a
 * change in either shows only after it runs again.
 */
#include "rules/character/Vendra.h"

#include <memory>

#include "actor/Actor.h"
#include "command/EffectCommands.h"
#include "command/TweenCommands.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/attacks/spell/SpellAttacks.h"
#include "rules/character/ExpandedPillarfall.h"
#include "rules/character/HomingPillarfall.h"
#include "rules/character/PillarLines.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr int kStrikePillar = 146;
constexpr int kStrikePillarSound = 110;
constexpr int kFallingPillar = 209;
constexpr float kPillarOffsetX = 40;
constexpr float kFallFrom = 0.2f;
constexpr float kFallUntil = 0.3f;
constexpr float kShownUntil = 0.32f;

// A null user counts as not being the player, so callers that need a user must test for null
// themselves.
bool IsPlayer(const CActor* user) {
    return user != nullptr && user->GetStatus().category == eActorCategory::Player;
}

}  // namespace

void VendraAttack::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    CStrikeAttack::Setup(user, target, commands);
    if (user == nullptr || IsPlayer(user)) {
        return;
    }
    noRush = true;
    // Both impacts are replaced after the base set-up, so its values do not survive for a
    // non-player.
    normalImpact = {kStrikePillar, kStrikePillarSound, {0xff, 0xff, 0xff}, 55, 0, 1.5f};
    criticalImpact = {kStrikePillar, kStrikePillarSound, {0xff, 0xff, 0xff}, 50, 15, 2.5f};
}

void VendraAttack::ExecuteShown() {
    if (!IsPlayer(GetUser())) {
        for (const StrikeTarget& record : GetTargets()) {
            if (record.target == nullptr) {
                continue;
            }
            IGameObj* pillar = CreateEffectOn(*record.target, kFallingPillar, 1, kPillarOffsetX, 0);
            if (pillar == nullptr) {
                continue;
            }
            const TaPoint cell = record.target->GetCellPosition();
            // Cells are 100 units wide. For cell (3, 2) x is 340 and y is 200, so the pillar moves
            // from (340, 0) to (340, 220).
            const float x = static_cast<float>(cell.x * 100) + kPillarOffsetX;
            const float y = static_cast<float>(cell.y * 100);
            // The pillar appears at 0.2 as its move starts, lands at 0.3 and stays until 0.32.
            Append(new CCmdPlayEffect(pillar, nullptr, false, kFallFrom, kShownUntil));
            Append(new CCmdMoveLocation(pillar, {x, y - 200}, {x, y + 20}, kFallFrom, kFallUntil, 0));
        }
    }
    // Runs for the player too, and after the loop, so the pillars are queued ahead of the strike's
    // own commands.
    CStrikeAttack::ExecuteShown();
}

void Vendra::SetupAttackMethods() {
    CActor* user = &owner_;
    const ActorStatus& status = owner_.GetStatus();
    ClearAttackMethods();
    AddMethod(std::make_unique<VendraAttack>());
    // The player's pillars do not depend on rank, and the early return keeps the gruel and the
    // rain from being added.
    if (status.category == eActorCategory::Player) {
        AddMethod(std::make_unique<GreatPillar>(user));
        AddMethod(std::make_unique<SpreadPillarfall>(user));
        AddMethod(std::make_unique<HomingPillarfall>(user));
        AddMethod(std::make_unique<PenetratePillarfall>(user));
        return;
    }
    AddMethod(std::make_unique<CHarvestPorridgeMethod>());
    AddMethod(std::make_unique<ExpandedPillarfallVendra>());
    const int rank = status.rank;
    // A partner has GreatPillar at any rank and HomingPillarfall from rank 4; the return keeps the
    // rank steps below from adding them twice.
    if (status.category == eActorCategory::Friend) {
        AddMethod(std::make_unique<GreatPillar>(user));
        if (rank >= 4) {
            AddMethod(std::make_unique<HomingPillarfall>(user));
        }
        return;
    }
    // The steps add up: rank 0 gets no further pillar, rank 2 gets GreatPillar and
    // SpreadPillarfall, and rank 4 gets all four.
    if (rank >= 1) {
        AddMethod(std::make_unique<GreatPillar>(user));
    }
    if (rank >= 2) {
        AddMethod(std::make_unique<SpreadPillarfall>(user));
    }
    if (rank >= 3) {
        AddMethod(std::make_unique<HomingPillarfall>(user));
    }
    if (rank >= 4) {
        AddMethod(std::make_unique<PenetratePillarfall>(user));
    }
}

void NPCVendra::SetupAttackMethods() {
    ClearAttackMethods();
    AddMethod(std::make_unique<VendraAttack>());
}
