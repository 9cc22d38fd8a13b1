/*
 * Runs an enemy whose movement words tie it to water and whose diving is the StealthEx condition.
 * DecideAttack first checks that she can stand where she is, and AttackStep then either surfaces
 * for a chosen attack or, with none chosen, dives and sometimes jumps to the shore. Attacks are
 * pushed by their index in the method list, so the order in SetupAttackMethods must match the
 * constants in the class. RestoreDefaultMovement ends the water-bound state, after stranding or
 * after a silencing hit.
 */
#include "rules/character/Peleth.h"

#include <memory>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/EffectCommands.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/place/WarpAction.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/WaterAccident.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MapEnums.h"
#include "world/TurnOrder.h"

namespace {

// Terrain classes of the movement words: the floor, water, and floor cells with cell flags.
constexpr int kFloorClass = 1;
constexpr int kWaterClass = 5;
constexpr int kFlaggedFloorClasses[] = {7, 8};
constexpr std::uint32_t kCornerFlag = 0x80000000U;
// The shore jump's chance: a draw mod 100 at most this.
constexpr int kShoreJumpDraw = 4;
constexpr float kDiveEffectScale = 1.5f;
constexpr float kDiveEffectSpeed = 1.5f;

bool IsShoreKind(eCellType::Value kind) {
    return kind == eCellType::Floor || kind == eCellType::Corridor || kind == eCellType::Entrance ||
           kind == eCellType::Door;
}

// One shore cell among the eight neighbours is enough, diagonals included; missing neighbours are
// skipped.
bool BordersShore(const CCell& cell) {
    for (int direction = 0; direction < 8; ++direction) {
        const CCell* next = cell.GetNeighbour(static_cast<eDirectionType::Value>(direction));
        if (next != nullptr && IsShoreKind(next->GetKind())) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool IsDiving(const CActor& actor) {
    return actor.HasCondition(eConditionType::StealthEx);
}

// Posts its line without checking the condition, so callers ask IsDiving first.
void Surface(CActor& actor) {
    actor.GetConditions().RemoveCondition(eConditionType::StealthEx);
    PostMessage(Format("%sは浮上した", NameOf(actor)), false);
}

void RestoreDefaultMovement(CActor& actor) {
    for (int terrain = 0; terrain < kTerrainClassCount; ++terrain) {
        actor.SetAttributeWord(terrain, kDefaultAttributeWords[static_cast<std::size_t>(terrain)]);
    }
}

HideOut::HideOut() {
    rangeType = RangeAdjacent;
}

bool HideOut::IsShown() const {
    return GetUser() != nullptr && IsSeen(*GetUser());
}

// Fetches the user anew because the shown path runs this later, from the command queue.
void HideOut::Dive() {
    if (CActor* user = GetUser()) {
        user->GetConditions().SetCondition(eConditionType::StealthEx, -1);
    }
}

void HideOut::Execute() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    const std::string line = Format("%sは潜水した！", NameOf(*user));
    if (!IsShownFlag() || GetCommands() == nullptr) {
        PostMessage(line, false);
        Dive();
        return;
    }
    PushLogMessage(line, false, 0);
    if (IGameObj* splash = CreateEffectOn(*user, eEffectType::senko, kDiveEffectScale, 50, 30)) {
        splash->SetMotionSpeed(kDiveEffectSpeed);
        Append(new CCmdPlayOneShotEffect(splash, 0));
    }
    // The queued call holds this object, so the method must outlive the queue entry. The dive
    // therefore begins in the queue and not during Execute.
    Append(new CCmdCallFunction(RunnableMethod<HideOut>::Create(this, &HideOut::Dive), 0));
}

DivingMove::DivingMove() {
    rangeType = RangeInSight;
    useRate = 100;
}

// True only beyond the eight surrounding cells: from (5,5), a target at (7,5) qualifies and one at
// (6,6) does not.
bool DivingMove::CanTarget(CActor* user, IGameObj* target) const {
    if (user == nullptr || target == nullptr) {
        return false;
    }
    const TaPoint from = user->GetCellPosition();
    const TaPoint to = target->GetCellPosition();
    return std::abs(from.x - to.x) > 1 || std::abs(from.y - to.y) > 1;
}

// Does the whole move: collects the cells around the target that the user may enter with both
// corners open, lands on a random one and pushes the basic strike. False means no landing was
// made.
bool DivingMove::Prepare() {
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    IGameObj* target = GetTarget();
    IActorImpl* impl = user != nullptr ? ActorImplOf(*user) : nullptr;
    if (impl == nullptr || map == nullptr || target == nullptr) {
        return false;
    }
    const TaPoint at = target->GetCellPosition();
    const CCell* targetCell = map->GetCell(at.x, at.y);
    std::vector<CCell*> landings;
    for (int direction = 0; targetCell != nullptr && direction < 8; ++direction) {
        CCell* cell = targetCell->GetNeighbour(static_cast<eDirectionType::Value>(direction));
        if (CCell::CanEnter(cell, *user, *map, false) &&
            CCell::IsNeighbourBothCornersOpen(targetCell, cell, *map)) {
            landings.push_back(cell);
        }
    }
    IBehaviorActions* actions = GetBehaviorServices().actions;
    const auto& methods = impl->GetMethods();
    if (landings.empty()) {
        // With no landing she goes under instead, unless she is already diving; pushing the dive
        // again would repeat its line and splash.
        if (!IsDiving(*user) && actions != nullptr && methods.size() > Peleth::kHideOut) {
            actions->PushAttack(*user, nullptr, *methods[Peleth::kHideOut]);
        }
        return false;
    }
    const CCell* landing = landings[GetActorWorld().GetRandom().Next() % landings.size()];
    // The user is moved before the strike is pushed, so the strike starts from beside the target.
    map->PlaceObject(landing->GetX(), landing->GetY(), *user);
    if (IsDiving(*user)) {
        Surface(*user);
    }
    if (actions != nullptr && !methods.empty()) {
        // Index 0 is the CStrikeAttack that SetupAttackMethods adds first.
        actions->PushAttack(*user, AsActor(target), *methods[0]);
    }
    return true;
}

void Peleth::SetupAttackMethods() {
    if (owner_.GetStatus().category != eActorCategory::Boss) {
        owner_.SetAttributeWord(kFloorClass, 0);
        for (int terrain : kFlaggedFloorClasses) {
            owner_.SetAttributeWord(terrain, 0);
        }
    }
    // Read before the word is overwritten, so an existing corner flag survives: the water word
    // ends as 0x80000001 with it and 1 without it.
    const std::uint32_t corner = owner_.HasAttributeFlag(kWaterClass) ? kCornerFlag : 0;
    owner_.SetAttributeWord(kWaterClass, corner | 1);
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    AddMethod(std::make_unique<HideOut>());
    AddMethod(std::make_unique<DivingMove>());
    AddMethod(std::make_unique<WaterAccident>());
}

// A terrain attribute below 1 means she cannot move on the cell she occupies, as on the floor once
// its word is 0. The answer is 1 whether or not she leaves.
int Peleth::DecideAttack() {
    const TaPoint at = owner_.GetCellPosition();
    const CCell* cell = map_ != nullptr ? map_->GetCell(at.x, at.y) : nullptr;
    if (cell == nullptr || owner_.GetAttribute(cell->GetTerrainClass()) < 1) {
        LeaveLand();
    }
    return 1;
}

void Peleth::LeaveLand() {
    TaPoint landing{};
    if (map_ == nullptr ||
        !map_->PickFreeCellInRect(landing, &owner_, {1, 1, map_->GetWidth() - 1, map_->GetHeight() - 1},
                                  RPWithoutLandform)) {
        // Without a free cell nothing changes: she is neither silenced nor given the default
        // movement, and the next DecideAttack can try again.
        return;
    }
    QueueBehaviorAction(new CWarpAction(&owner_, landing));
    owner_.GetConditions().SetCondition(eConditionType::Silence, -1);
    RestoreDefaultMovement(owner_);
}

// Surfaces before a basic strike (kind 0) or a water accident, since those are made above water;
// other kinds leave the dive alone. With no method chosen it returns false, even when it pushed a
// dive or moved her.
bool Peleth::AttackStep() {
    if (chosenMethod_ != nullptr) {
        const int kind = chosenMethod_->GetKind();
        if ((kind == 0 || kind == WaterAccident::kKind) && IsDiving(owner_)) {
            Surface(owner_);
        }
        return IActorImpl::AttackStep();
    }
    if (IsImpaired()) {
        return false;
    }
    if (!IsDiving(owner_)) {
        PushHideOut();
    }
    // Draws 0 to 4 jump and 5 to 99 do not, which is five in a hundred. The draw is made whether
    // or not she was already diving.
    if (static_cast<int>(GetActorWorld().GetRandom().Next() % 100) <= kShoreJumpDraw) {
        JumpToShore();
    }
    return false;
}

void Peleth::PushHideOut() {
    IBehaviorActions* actions = GetBehaviorServices().actions;
    if (actions != nullptr && methods_.size() > kHideOut) {
        actions->PushAttack(owner_, nullptr, *methods_[kHideOut]);
    }
}

void Peleth::JumpToShore() {
    if (map_ == nullptr) {
        return;
    }
    std::vector<const CCell*> shore;
    for (int y = 0; y < map_->GetHeight(); ++y) {
        for (int x = 0; x < map_->GetWidth(); ++x) {
            const CCell* cell = map_->GetCell(x, y);
            // CanEnter stands first because BordersShore dereferences the cell. It judges by her
            // own movement words, which is what keeps a water-bound user in the water.
            if (CCell::CanEnter(cell, owner_, *map_, false) && BordersShore(*cell)) {
                shore.push_back(cell);
            }
        }
    }
    if (!shore.empty()) {
        const CCell* cell = shore[GetActorWorld().GetRandom().Next() % shore.size()];
        map_->PlaceObject(cell->GetX(), cell->GetY(), owner_);
    }
}

// Only a Silence that arrives with DamageEffectOnly frees her from the water. The movement words
// come back even when there is no turn order to queue her in.
void Peleth::OnAttacked(const AttackInfo& attack, DamageResult& result) {
    if (attack.damageKind != DamageEffectOnly || result.condition != eConditionType::Silence) {
        return;
    }
    RestoreDefaultMovement(owner_);
    if (ITurnOrder* turns = CurrentTurnOrder()) {
        turns->QueueSteppedActor(owner_);
    }
}
