/*
 * Gives the ice fairy a snow strike and a skill that freezes items in the player's bag, and ends
 * her when she moves to a heated place. For the skill, CanTarget asks for at least one loose item,
 * Prepare sets the pose and effect, and either execute path fills chosen_ and then works through
 * it, by timed commands when shown and at once when hidden. The heat side has two halves:
 * SetupAttackMethods writes the step cost for heated terrain into her attributes, and CheckHeat
 * runs after her moves and reports a death to the turn order.
 */
#include "rules/character/Vessa.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/MessageCommands.h"
#include "item/model/ItemImpl.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/Shuffle.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MapEnums.h"
#include "talos/System/Delegator.h"
#include "world/DeadInfo.h"
#include "world/TurnOrder.h"

namespace {

constexpr std::uint32_t kCornerFlag = 0x80000000U;
constexpr std::int32_t kMelted = 15;
constexpr int kSnowSound = 103;
constexpr int kFreezePoseSound = 6;
constexpr int kFreezeEffectSound = 104;
constexpr int kPoseClip = 8;
constexpr float kPoseTime = 0.2666667f;
constexpr float kStruckTime = 0.5166667f;
constexpr float kFrozenTime = 1.2277778f;

// Indexed by rank. Ranks 0 to 4 have counts; the zeros after them mean that nothing is frozen at
// ranks 5 to 7.
constexpr std::array<int, 8> kFreezeCounts = {1, 1, 1, 2, 3, 0, 0, 0};
constexpr std::array<int, 8> kFreezeCountsBesideGwenna = {1, 3, 3, 6, 9, 0, 0, 0};

// An item is loose when it is neither equipped nor frozen already. CanTarget and
// CollectFreezableItems share this test, so a target that passes the first has a candidate in the
// second as long as the bag does not change.
bool IsLoose(const IItemImpl& item) {
    return !item.HasFlag(ItemFlag::Equipped) && !item.HasFlag(ItemFlag::Frozen);
}

}  // namespace

void IceAttack::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    CStrikeAttack::Setup(user, target, commands);
    swingSound = kSnowSound;
    // Normal and critical impacts get the same effect and sound, after the base set-up has run.
    for (StrikeEffect* impact : {&normalImpact, &criticalImpact}) {
        impact->effect = eEffectType::hit_yuki;
        impact->sound = kSnowSound;
    }
}

bool Freezing::CanTarget(CActor* user, IGameObj* candidate) const {
    const CActor* player = AsActor(candidate);
    if (user == nullptr || player == nullptr || player->GetStatus().category != eActorCategory::Player) {
        return false;
    }
    const std::vector<IItemImpl*>& items = player->Inventory().Items();
    return std::any_of(items.begin(), items.end(), [](const IItemImpl* item) { return IsLoose(*item); });
}

bool Freezing::Prepare() {
    // The list is emptied first so that a target from an earlier use does not stay in it.
    Affected().clear();
    if (GetTarget() != nullptr) {
        Affected().push_back(GetTarget());
    }
    poseSound = kFreezePoseSound;
    effect = eEffectType::ice;
    effectSound = kFreezeEffectSound;
    return true;
}

int Freezing::FreezeCount(int rank, bool besideGwenna) {
    const auto& row = besideGwenna ? kFreezeCountsBesideGwenna : kFreezeCounts;
    // A rank outside the table gives 0 instead of reading past its end.
    return rank >= 0 && rank < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(rank)] : 0;
}

// Looks through the actors the map collects around the user for one Gwenna; without a map the
// answer is no and the smaller counts apply.
bool Freezing::IsGwennaNear(const CActor& user) const {
    const CDungeonMap* map = GetMap();
    if (map == nullptr) {
        return false;
    }
    std::vector<IGameObj*> near;
    map->CollectNearbyActors(near, user);
    return std::any_of(near.begin(), near.end(), [](IGameObj* object) {
        const CActor* actor = AsActor(object);
        return actor != nullptr && actor->GetStatus().type == eActorType::Gwenna;
    });
}

void Freezing::CollectFreezableItems(CActor* user, IGameObj* target) {
    // Cleared before the early returns, so a missing actor or a bag with no loose item leaves
    // nothing chosen from an earlier use.
    chosen_.clear();
    CActor* player = AsActor(target);
    if (user == nullptr || player == nullptr) {
        return;
    }
    std::vector<IItemImpl*> candidates;
    for (IItemImpl* item : player->Inventory().Items()) {
        if (IsLoose(*item)) {
            candidates.push_back(item);
        }
    }
    if (candidates.empty()) {
        return;
    }
    // Shuffling and then taking the front picks different items without repeats.
    ShuffleForward(std::span<IItemImpl*>(candidates), GetActorWorld().GetRandom());
    // The count is capped by what is there: rank 3 beside a Gwenna asks for 6, but with four loose
    // items all four freeze. The cap also keeps begin() + count inside the vector.
    const int count = std::min<int>(FreezeCount(user->GetStatus().rank, IsGwennaNear(*user)),
                                    static_cast<int>(candidates.size()));
    chosen_.assign(candidates.begin(), candidates.begin() + count);
}

void Freezing::Freeze(IItemImpl* item) {
    // The item may have left the bag since the choice: only one still carried freezes.
    const CActor* player = AsActor(GetTarget());
    if (player == nullptr) {
        return;
    }
    const std::vector<IItemImpl*>& items = player->Inventory().Items();
    if (std::find(items.begin(), items.end(), item) != items.end()) {
        item->SetFlags(ItemFlag::Frozen);
    }
}

std::string Freezing::FreezeLine(IItemImpl& item) const {
    return std::string(GetUser()->GetDisplayName()) + "は" + item.BuildDisplayName() + "を氷漬けにした！";
}

// The choice is made now, but the freezing waits until kFrozenTime. The queued calls hold this
// attack and the item pointers, which is why Freeze looks the pointer up in the bag before it
// touches the item.
void Freezing::ExecuteShown() {
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    if (user == nullptr || target == nullptr) {
        return;
    }
    CollectFreezableItems(user, target);
    PushFaceCall(user, target, 0);
    PushHitEffect(user, GetCommands(), eEffectType::hatsudoY, 0);
    PushAttackPose(user, true, kPoseClip, -1, kPoseTime);
    PushDamageAnim(kStruckTime, target);
    PushCellEffect(target, kStruckTime);
    for (IItemImpl* item : chosen_) {
        Append(new CCmdCallFunction(
            RunnableMethod<Freezing, IItemImpl*>::Create(this, &Freezing::Freeze, item), kFrozenTime));
        // The text is built while queuing, so it shows the item's name as it is at this moment.
        Append(new CCmdLogMessage(FreezeLine(*item), kFrozenTime, false));
    }
    Append(new CCmdIdleAnim(target, kFrozenTime, true));
}

void Freezing::ExecuteHidden() {
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    if (user == nullptr || target == nullptr) {
        return;
    }
    CollectFreezableItems(user, target);
    FaceTarget(user, target);
    for (IItemImpl* item : chosen_) {
        // With no commands to wait for, each item freezes just before its own line is posted.
        Freeze(item);
        PostMessage(FreezeLine(*item), false);
    }
}

void Vessa::SetupAttackMethods() {
    // The flag is read before the word is overwritten. When it is set the new word is 0x80000032,
    // the top bit with the cost of 50; otherwise it is 0x32.
    const std::uint32_t corner = owner_.HasAttributeFlag(kHeatedTerrainClass) ? kCornerFlag : 0;
    owner_.SetAttributeWord(kHeatedTerrainClass, corner | kHeatedStepCost);
    ClearAttackMethods();
    AddMethod(std::make_unique<IceAttack>());
    auto freezing = std::make_unique<Freezing>();
    freezing->useRate = Freezing::kUseRate;
    freezing->hitKind = AttackFixed;
    AddMethod(std::move(freezing));
}

// Called from AfterMove, so standing still does not trigger it. Without a map or a turn order
// nothing happens.
void Vessa::CheckHeat() {
    const CDungeonMap* map = GetMap();
    if (map == nullptr) {
        return;
    }
    const TaPoint at = owner_.GetCellPosition();
    bool heated = GetActorWorld().LandformKindAt(at) == eLandformType::Fire;
    for (int direction = 0; direction < eDirectionType::MaxDirection; ++direction) {
        const TaPoint step{kDirectionDx[direction], kDirectionDy[direction]};
        // The cell can be null, so it is tested before its flags are read.
        const CCell* cell = map->GetCell(at.x + step.x, at.y + step.y);
        heated = heated || (cell != nullptr && (cell->GetBorderFlags() & CellNextToFire) != 0);
    }
    ITurnOrder* turns = CurrentTurnOrder();
    if (!heated || turns == nullptr) {
        return;
    }
    // The death is only handed to the turn order; this method does not remove her itself.
    // Visibility is recorded for the cell she has just reached.
    DeadInfo death;
    death.victim = &owner_;
    death.visible = map->IsVisible(owner_, at) ? 1 : 0;
    death.attackKind = kMelted;
    death.flags = 1;
    turns->AddDeadInfo(death);
}
