// The destroyer's forbidden swing: the one beside her struck without a roll, and a cone of cells
// before her set on fire (a fire already burning there is fed instead).

#include <numbers>

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageFormulas.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "landform/Landform.h"
#include "landform/LandformObjects.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "rules/action/ActorNotices.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/Quisse.h"
#include "rules/landforms/FireImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "talos/System/Delegator.h"
#include "world/TurnOrder.h"

namespace {

constexpr int kSpellClip = 25;
constexpr float kPoseTime = 0.2666667f;
constexpr float kStruckIdle = 0.4f;
constexpr float kIgnitionSoundTime = 0.3f;
constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
constexpr int kSwingSound = 127;
constexpr int kIgnitionSound = 23;
constexpr float kDegreesPerFacing = 40;

bool HoldsTrapOrStairs(const CCell& cell) {
    const auto* item = static_cast<const CItem*>(cell.GetOccupant(eGameObjType::Item));
    const IItemImpl* content = item != nullptr ? item->Content() : nullptr;
    return content != nullptr &&
           (content->Category() == eItemCategory::Trap || content->Category() == eItemCategory::Stair);
}

// Null when the cell has no landform or has one of another kind, since the cast fails for anything
// that is not a fire.
CFireImpl* FireOn(const CCell& cell) {
    CLandform* feature = AsLandform(cell.GetOccupant(eGameObjType::Landform));
    return feature != nullptr ? dynamic_cast<CFireImpl*>(feature->GetImpl()) : nullptr;
}

void FeedFire(CFireImpl* fire) {
    fire->FeedTo(FlameBrand::kFedStrength);
}

}  // namespace

// Offsets from the user's cell, one list per facing: entry 0 points to negative y, entry 2 to
// positive x. The straight facings widen over three rows of 1, 3 and 5 cells, 9 in all; the
// diagonal ones cover 10 cells in the quarter between two axes. The user's own cell is in none of
// them.
const std::array<std::vector<TaPoint>, 8> FlameBrand::kCones = {{
    {{0, -1}, {-1, -2}, {0, -2}, {1, -2}, {-2, -3}, {-1, -3}, {0, -3}, {1, -3}, {2, -3}},
    {{0, -1}, {0, -2}, {0, -3}, {1, 0}, {1, -1}, {1, -2}, {2, 0}, {2, -1}, {2, -2}, {3, 0}},
    {{1, 0}, {2, -1}, {2, 0}, {2, 1}, {3, -2}, {3, -1}, {3, 0}, {3, 1}, {3, 2}},
    {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 0}},
    {{0, 1}, {-1, 2}, {0, 2}, {1, 2}, {-2, 3}, {-1, 3}, {0, 3}, {1, 3}, {2, 3}},
    {{0, 1}, {0, 2}, {0, 3}, {-1, 0}, {-1, 1}, {-1, 2}, {-2, 0}, {-2, 1}, {-2, 2}, {-3, 0}},
    {{-1, 0}, {-2, -1}, {-2, 0}, {-2, 1}, {-3, -2}, {-3, -1}, {-3, 0}, {-3, 1}, {-3, 2}},
    {{0, -1}, {0, -2}, {0, -3}, {-1, 0}, {-1, -1}, {-1, -2}, {-2, 0}, {-2, -1}, {-2, -2}, {-3, 0}},
}};

FlameBrand::FlameBrand() {
    useRate = kUseRate;
    rangeType = RangeAdjacent;
    range = 1;
}

// Moves the cone for the current facing onto the map: a user at (10, 10) with facing 0 gets (10,
// 9) first. Missing cells and walls are left out, each judged on its own, so a wall does not
// remove the cells behind it. Without a map the list is empty.
std::vector<TaPoint> FlameBrand::ConeCells(const CActor& user) const {
    std::vector<TaPoint> cells;
    const CDungeonMap* map = GetMap();
    if (map == nullptr) {
        return cells;
    }
    const TaPoint at = user.GetCellPosition();
    for (const TaPoint offset : kCones[static_cast<std::size_t>(user.GetStatus().facing & 7)]) {
        const CCell* cell = map->GetCell(at.x + offset.x, at.y + offset.y);
        if (cell != nullptr && !cell->IsWall()) {
            cells.push_back({at.x + offset.x, at.y + offset.y});
        }
    }
    return cells;
}

// The fire is created first and then told about the item and the actor already on the cell, as
// neither of them will step onto it anew.
void FlameBrand::IgniteCell(TaPoint cell) {
    CDungeonMap* map = GetMap();
    if (map == nullptr) {
        return;
    }
    CLandform* fire = AsLandform(map->CreateLandform(eLandformType::Fire, cell, 0));
    const CCell* at = map->GetCell(cell.x, cell.y);
    if (fire == nullptr || at == nullptr) {
        return;
    }
    // The trap and stairs test is repeated here because a queued call runs later than the test in
    // BurnCone.
    if (IGameObj* item = at->GetOccupant(eGameObjType::Item); item != nullptr && !HoldsTrapOrStairs(*at)) {
        fire->OnSteppedOnBy(item);
    }
    if (CActor* actor = AsActor(at->GetOccupant(eGameObjType::Actor))) {
        fire->OnSteppedOn(actor);
    }
}

void FlameBrand::Execute() {
    CActor* user = GetUser();
    IGameObj* target = GetTarget();
    if (user == nullptr || target == nullptr) {
        return;
    }
    const std::string line = Format("%sの禁技「フレイムブランド」！！", NameOf(*user));
    const TaPoint from = user->GetCellPosition();
    const TaPoint to = target->GetCellPosition();
    const int facing =
        VectorToDirection(static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y));
    // Must be stored before BurnCone runs, because ConeCells picks its cone from this field.
    user->GetStatus().facing = static_cast<std::uint8_t>(facing);
    float at = 0;
    if (!IsShownFlag()) {
        PostMessage(line, false);
    } else {
        PushLogMessage(line, false, 0);
        PushActorHitEffect(*GetCommands(), user, eEffectType::hatsudoR, 0);
        PushStopDashCall(target, 0);
        at = kPoseTime;
        const ClipRecord* pose = user->GetClip(kSpellClip);
        Append(new CCmdPlayAnim(user, kSpellClip, false, at));
        // The idle pose follows when the spell clip ends; with no clip record its length counts as
        // 0, and idle is timed to the start of the swing.
        Append(new CCmdIdleAnim(user, at + (pose != nullptr ? pose->Length() : 0), true));
        Append(new CCmdSystemVoice(user, kSkillVoice, at, false, false));
        if (IGameObj* swing = CreateEffectOn(*user, eEffectType::skill_quis_fire, 4, 30, -10)) {
            swing->SetRotation(static_cast<float>(facing) * kDegreesPerFacing * std::numbers::pi_v<float> /
                               180);
            swing->SetAnchor(0.4f, 0.65f);
            swing->SetPriority(eGameObjPriority::Top);
            Append(new CCmdPlayEffect(swing, nullptr, false, at, CCmdPlayEffect::kUntilClipEnds));
        }
        Append(new CCmdPlaySE(kSwingSound, at));
    }
    StrikeTarget(at);
    // The sound sits at a fixed 0.3 seconds, just after the fires set at kPoseTime, and is queued
    // once however many cells caught.
    if (BurnCone(*user, at) && IsShownFlag()) {
        Append(new CCmdPlaySE(kIgnitionSound, kIgnitionSoundTime));
    }
}

// Works out the hit in full before showing or applying it. A target that is not an actor takes no
// hit here, though Execute still burns the cone.
void FlameBrand::StrikeTarget(float at) {
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    if (target == nullptr) {
        return;
    }
    const DamageResult result = ResolveUnrolledHit(*this, *target, kKind, at);
    // Read before ApplyResult can lower the hit points: a target with 30 survives a loss of 29 but
    // not one of 30.
    const bool survives = target->GetStatus().hitPoints > result.hitPointsLost;
    const std::string line = DamageDealtLine(*user, *target, result.hitPointsLost);
    const DeadInfo death = SkillKill(*this, *target, IsSeen(*target), kKind);
    if (!IsShownFlag()) {
        target->ApplyResult(result);
        PostMessage(line, false);
        if (ITurnOrder* turns = CurrentTurnOrder(); !survives && turns != nullptr) {
            turns->AddDeadInfo(death);
        }
        return;
    }
    PushStopDashCall(target, 0);
    PushDamageCall(target, result, at);
    PushLogMessage(line, false, at);
    if (IsSeen(*target)) {
        Append(new CCmdDamageAnim(target, false, at));
        Append(new CCmdSystemVoice(target, kHurtVoice, at, false, false));
        if (survives) {
            Append(new CCmdIdleAnim(target, at + kStruckIdle, true));
        }
    }
    if (!survives) {
        // Queued for the moment of the hit, whereas the hidden branch hands the death to the turn
        // order at once.
        Append(new CCmdCallFunction(RunnableFunctoin<DeadInfo>::Create(&RegisterDeath, death), at));
    }
}

// Returns true only when a new fire was queued; feeding a fire, or working hidden, leaves it false
// and so brings no ignition sound.
bool FlameBrand::BurnCone(const CActor& user, float at) {
    const CDungeonMap* map = GetMap();
    bool set = false;
    for (const TaPoint cell : ConeCells(user)) {
        // Neither the map nor the cell needs a null check: ConeCells yields nothing without a map
        // and keeps just the cells that exist.
        const CCell* on = map->GetCell(cell.x, cell.y);
        // Tested before traps and stairs, so a burning cell is fed whatever item lies on it, and
        // no second fire is created there.
        if (CFireImpl* fire = FireOn(*on)) {
            if (IsShownFlag()) {
                Append(new CCmdCallFunction(RunnableFunctoin<CFireImpl*>::Create(&FeedFire, fire), at));
            } else {
                FeedFire(fire);
            }
            continue;
        }
        if (HoldsTrapOrStairs(*on)) {
            continue;
        }
        if (IsShownFlag()) {
            // The queued call holds a pointer to this method, so the method object has to live
            // until the command has run.
            Append(new CCmdCallFunction(
                RunnableMethod<FlameBrand, TaPoint>::Create(this, &FlameBrand::IgniteCell, cell), at));
            set = true;
        } else {
            IgniteCell(cell);
        }
    }
    return set;
}
