/*
 * Sets up the slash and the pull, and recomputes the owner's base speed at upkeep from the Gorwens
 * nearby. OnUpkeep starts from the recorded speed each time, so a boost neither piles up nor
 * outlasts the Gorwen's presence.
 */
#include "rules/character/Fenwyck.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "actor/Actor.h"
#include "actor/ActorDatabase.h"
#include "actor/ActorWorld.h"
#include "rules/attacks/SlashAttack.h"
#include "rules/character/Drawing.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr std::array<int, 6> kGorwenReach = {0, 3, 5, 7, 10, 10};

// A Gorwen that quickens her: alive, of Rank02 or higher, not impaired.
bool Quickens(const CActor& other) {
    if (other.GetStatus().type != eActorType::Gorwen || other.GetStatus().hitPoints <= 0 ||
        other.GetStatus().rank < eActorRank::Rank02) {
        return false;
    }
    const IActorImpl* impl = ActorImplOf(other);
    // A Gorwen without an implementation object counts as not impaired.
    return impl == nullptr || !impl->IsImpaired();
}

}  // namespace

void Fenwyck::SetupAttackMethods() {
    ClearAttackMethods();
    AddMethod(std::make_unique<SlashAttack>());
    AddMethod(std::make_unique<Drawing>(owner_.GetStatus().category, owner_.GetStatus().rank));
}

int Fenwyck::GorwenReach() const {
    // Ranks past the end of the table use its last entry.
    const std::size_t rank = std::min<std::size_t>(owner_.GetStatus().rank, kGorwenReach.size() - 1);
    return kGorwenReach[rank];
}

void Fenwyck::OnUpkeep() {
    ActorStatus& status = owner_.GetStatus();
    const int recorded = ActorDatabase::Instance().GetRecord(status.type, status.category, status.rank).speed;
    int speed = recorded;
    const TaPoint at = owner_.GetCellPosition();
    for (const CActor* other : GetActorWorld().GetActors()) {
        const TaPoint there = other->GetCellPosition();
        // Distance is the sum of both axes: with a reach of 5, a Gorwen 3 across and 2 down
        // counts, and one 3 across and 3 down does not.
        if (other == &owner_ || !Quickens(*other) ||
            std::abs(there.x - at.x) + std::abs(there.y - at.y) > GorwenReach()) {
            continue;
        }
        // Quick2 is the highest outcome, so the search can stop. The plain Quick below lets it go
        // on, since a stronger Gorwen may come later in the list.
        if (other->GetStatus().rank >= eActorRank::Rank05 && status.category == eActorCategory::Friend) {
            speed = eSpeedType::Quick2;
            break;
        }
        if (speed == recorded) {
            speed = eSpeedType::Quick;
        }
    }
    status.baseSpeed = static_cast<std::uint8_t>(std::clamp(speed, 0, 5));
    owner_.RecalcSpeed();
}
