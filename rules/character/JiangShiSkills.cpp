#include "rules/character/JiangShiSkills.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/WaitCommands.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/Shuffle.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/attacks/StrikeWorld.h"
#include "rules/character/SheetClips.h"
#include "rules/items/trap/TrapWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MapEnums.h"
#include "script/enums/MediaEnums.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kCastingClip = 25;
constexpr float kCast = 4.0f / 15.0f;
constexpr float kSmokeToFigure = 0.17777778f;
constexpr std::uint8_t kFreeTactics = 2;
// The neighbours in the order they are offered: N, S, W, E, NE, SW, SE, NW.
constexpr std::array<TaPoint, 8> kNeighbours = {TaPoint{0, -1}, TaPoint{0, 1},  TaPoint{-1, 0},
                                                TaPoint{1, 0},  TaPoint{1, -1}, TaPoint{-1, 1},
                                                TaPoint{1, 1},  TaPoint{-1, -1}};

TaPoint Beside(const CActor& user, TaPoint offset) {
    const TaPoint cell = user.GetCellPosition();
    return {cell.x + offset.x, cell.y + offset.y};
}

bool IsOpenGround(const CCell& cell) {
    const int kind = cell.GetKind();
    return kind == eCellType::Floor || kind == eCellType::Corridor || kind == eCellType::Entrance ||
           kind == eCellType::Door;
}

void PushCastingPose(CSkillAttack& skill, CCommandController& commands, CActor& user) {
    skill.PushHitEffect(&user, &commands, eEffectType::hatsudoB, 0);
    commands.Append(new CCmdPlayAnim(&user, kCastingClip, false, kCast));
    commands.Append(new CCmdIdleAnim(&user, kCast + ClipSeconds(user, kCastingClip), true));
}

}  // namespace

void PushSmokeAppearance(CCommandController& commands, CActor& actor, float delay) {
    actor.SetVisible(false);
    if (IGameObj* smoke = CreateEffectOn(actor, eEffectType::Effect_LvUpSmoke, 2, 50, 30)) {
        commands.Append(new CCmdPlayOneShotEffect(smoke, delay));
    }
    commands.Append(new CCmdPlaySE(eSEType::SE0116, delay));
    commands.Append(new CCmdSetVisibility(&actor, true, delay + kSmokeToFigure));
}

SummonJiangShi::SummonJiangShi() {
    rangeType = RangeAdjacent;
    range = 1;
    useRate = 10;
}

bool SummonJiangShi::CanUse(CActor* user) const {
    const CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return false;
    }
    return std::any_of(kNeighbours.begin(), kNeighbours.end(), [&](TaPoint offset) {
        const TaPoint at = Beside(*user, offset);
        const CCell* cell = map->GetCell(at.x, at.y);
        return cell != nullptr && IsOpenGround(*cell) && CCell::CanEnter(cell, *user, *map, false);
    });
}

bool SummonJiangShi::IsShown() const {
    const CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return false;
    }
    if (map->IsVisible(*user, user->GetCellPosition())) {
        return true;
    }
    return std::any_of(kNeighbours.begin(), kNeighbours.end(),
                       [&](TaPoint offset) { return map->IsVisible(*user, Beside(*user, offset)); });
}

void SummonJiangShi::Execute() {
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return;
    }
    const bool shown = IsShownFlag() && GetCommands() != nullptr;
    if (shown) {
        PushStopDashCall(GetTarget(), 0);
        PushCastingPose(*this, *GetCommands(), *user);
    }
    std::array<TaPoint, 8> cells;
    std::transform(kNeighbours.begin(), kNeighbours.end(), cells.begin(),
                   [&](TaPoint offset) { return Beside(*user, offset); });
    ShuffleForward(std::span<TaPoint>(cells), GetActorWorld().GetRandom());
    const int wanted = GetActorWorld().GetRandom().NextInt(1, 3);
    if (GetTrapWorld().EradicatedType() == eActorType::Corlis) {
        return;
    }
    const ActorStatus& status = user->GetStatus();
    int called = 0;
    CActor* last = nullptr;
    for (const TaPoint cell : cells) {
        if (called >= wanted) {
            break;
        }
        if (map->GetCell(cell.x, cell.y) == nullptr) {
            continue;
        }
        CActor* corlis = AsActor(
            map->CreateActor(status.rank, eActorType::Corlis, eActorCategory::Enemy, status.level, cell, 0));
        if (corlis == nullptr) {
            continue;
        }
        corlis->GetStatus().stateFlags |= ActorKeepTactics;
        corlis->GetStatus().tactics = kFreeTactics;
        if (shown) {
            PushSmokeAppearance(*GetCommands(), *corlis, kCast);
        }
        last = corlis;
        ++called;
    }
    if (last == nullptr) {
        return;
    }
    const std::string line = std::string(user->GetDisplayName()) + "は" + last->GetDisplayName() + "を" +
                             std::to_string(called) + "体召喚した！";
    if (shown) {
        PushLogMessage(line, false, kCast);
    } else {
        PostMessage(line, false);
    }
}

ReviveJiangShi::ReviveJiangShi() {
    rangeType = RangeAdjacent;
    range = 1;
}

void ReviveJiangShi::Restore(CActor& corpse) const {
    corpse.SetHitpoint(corpse.GetStatus().maxHitPoints);
    corpse.GetConditions().SetCondition(eConditionType::Sleep, -1);
}

void ReviveJiangShi::ExecuteShown() {
    CActor* user = GetUser();
    CActor* corpse = AsActor(GetTarget());
    if (GetCommands() == nullptr || user == nullptr || corpse == nullptr) {
        ExecuteHidden();
        return;
    }
    PushCastingPose(*this, *GetCommands(), *user);
    Restore(*corpse);
    PushSmokeAppearance(*GetCommands(), *corpse, kCast);
    PushLogMessage(std::string(user->GetDisplayName()) + "は" + corpse->GetDisplayName() + "を復活させた！",
                   false, kCast);
}

void ReviveJiangShi::ExecuteHidden() {
    CActor* user = GetUser();
    CActor* corpse = AsActor(GetTarget());
    if (user == nullptr || corpse == nullptr) {
        return;
    }
    Restore(*corpse);
    corpse->SetVisible(true);
    PostMessage(std::string(user->GetDisplayName()) + "は" + corpse->GetDisplayName() + "を復活させた！",
                false);
}

void Caving::Execute() {
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return;
    }
    const TaPoint at = user->GetCellPosition();
    if (!IsShownFlag() || GetCommands() == nullptr) {
        GetStrikeWorld().BreakWall(*map, at);
        return;
    }
    if (IGameObj* dust = CreateEffectOn(*user, eEffectType::sk_effect, 2, 50, 30)) {
        Append(new CCmdPlayOneShotEffect(dust, 0));
    }
    Append(new CCmdPlaySE(eSEType::SE0328, 0));
    Append(new CCmdCallFunction(
        RunnableFunctoin<CDungeonMap*, TaPoint>::Create(
            +[](CDungeonMap* floor, TaPoint cell) { GetStrikeWorld().BreakWall(*floor, cell); }, map, at),
        0));
}
