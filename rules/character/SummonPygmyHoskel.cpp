/*
 * Calls a few small doubles onto the cells around the user. CanUse refuses when the player's side
 * is full or no cell is open; Execute then announces the call, shuffles the cells, draws a number
 * and creates doubles until that number is reached or the cells run out. The limit is counted from
 * the actors on the map at that moment, with no tally kept here.
 */
#include "rules/character/SummonPygmyHoskel.h"

#include <algorithm>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/WaitCommands.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/MapServices.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/SheetClips.h"
#include "rules/character/SummonCells.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"

namespace {

constexpr int kCastingClip = 25;
constexpr int kSkillVoice = 3;
constexpr int kUseRate = 20;
constexpr float kCast = 4.0f / 15.0f;
constexpr std::uint8_t kFollowUnlessTargeting = 1;

bool IsPlayerSide(int category) {
    return category == eActorCategory::Player || category == eActorCategory::Friend;
}

// Gives the same answers as SummonedCategory, so a change to one mapping concerns the other too.
int DoubleCategoryFor(int category) {
    if (IsPlayerSide(category)) {
        return eActorCategory::Friend;
    }
    return category == eActorCategory::Boss ? eActorCategory::Boss : eActorCategory::Enemy;
}

// Counts by type and side, whoever called them, so all summoners on the player's side share one
// limit. Without an object manager the count is zero.
int CountPartyDoubles(const CDungeonMap& map) {
    const CGameObjManager* objects = map.GetServices().objects;
    if (objects == nullptr) {
        return 0;
    }
    const auto& actors = objects->GetObjects(eGameObjType::Actor);
    return static_cast<int>(std::count_if(actors.begin(), actors.end(), [](const IGameObj* object) {
        const CActor* actor = AsActor(object);
        return actor != nullptr && actor->GetStatus().type == eActorType::MameHoskel &&
               IsPlayerSide(actor->GetStatus().category);
    }));
}

}  // namespace

SummonPygmyHoskel::SummonPygmyHoskel() {
    rangeType = RangeAdjacent;
    range = 1;
    useRate = kUseRate;
}

bool SummonPygmyHoskel::CanUse(CActor* user) const {
    if (user == nullptr || GetMap() == nullptr) {
        return false;
    }
    if (IsPlayerSide(user->GetStatus().category) && CountPartyDoubles(*GetMap()) >= kPartyDoubles) {
        return false;
    }
    return HasOpenSummonCell(*user, *GetMap());
}

bool SummonPygmyHoskel::IsShown() const {
    return GetUser() != nullptr && GetMap() != nullptr && IsSummonSeen(*GetUser(), *GetMap());
}

// The draw is made first and capped afterwards. With three doubles about, a draw of 3 becomes
// min(3, 4 - 3) = 1; with four about the result is 0 and Execute creates none. The map must be
// present, which Execute has checked.
int SummonPygmyHoskel::CountToCall(const CActor& user) const {
    const bool strong = user.GetStatus().rank >= eActorRank::Rank04;
    const int drawn = GetActorWorld().GetRandom().NextInt(strong ? 2 : 1, strong ? 4 : 3);
    if (!IsPlayerSide(user.GetStatus().category)) {
        return drawn;
    }
    return std::min(drawn, kPartyDoubles - CountPartyDoubles(*GetMap()));
}

void SummonPygmyHoskel::Execute() {
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return;
    }
    const std::string line = Format("%sは周囲に豆ホスケルを召喚した！", NameOf(*user));
    const bool shown = IsShownFlag() && GetCommands() != nullptr;
    float appear = 0;
    if (shown) {
        // The doubles appear halfway through the casting clip. For a clip of 1.0 the pose starts
        // at about 0.27, the doubles show at about 0.77 and the user goes idle at about 1.27.
        const float pose = ClipSeconds(*user, kCastingClip);
        PushHitEffect(user, GetCommands(), eEffectType::hatsudoY, 0);
        PushStopDashCall(GetTarget(), 0);
        Append(new CCmdPlayAnim(user, kCastingClip, false, kCast));
        Append(new CCmdIdleAnim(user, kCast + pose, true));
        Append(new CCmdSystemVoice(user, kSkillVoice, kCast, false, false));
        PushLogMessage(line, false, 0);
        appear = kCast + pose / 2;
    } else {
        PostMessage(line, false);
    }
    // The shuffle and the count draw from the same generator, so swapping these two lines would
    // change the outcome for a given random sequence.
    const SummonCellList cells = ShuffledSummonCells(*user, GetActorWorld().GetRandom());
    const int wanted = CountToCall(*user);
    const ActorStatus& status = user->GetStatus();
    const int category = DoubleCategoryFor(status.category);
    int called = 0;
    // A cell that is off the map or where no actor could be made does not count towards the number
    // wanted; the next one is tried. With few free cells, fewer doubles than drawn appear.
    for (const TaPoint cell : cells) {
        if (called >= wanted) {
            break;
        }
        if (map->GetCell(cell.x, cell.y) == nullptr) {
            continue;
        }
        CActor* pygmy =
            AsActor(map->CreateActor(status.rank, eActorType::MameHoskel, category, status.level, cell, 0));
        if (pygmy == nullptr) {
            continue;
        }
        pygmy->GetStatus().stateFlags |= ActorKeepTactics;
        // Records who called the double.
        pygmy->GetStatus().summonerId = user->GetId();
        pygmy->GetStatus().tactics = kFollowUnlessTargeting;
        if (shown) {
            // The double is on the map from now on, but stays unseen until the queued command
            // shows it at the same moment as its effect.
            pygmy->SetVisible(false);
            Append(new CCmdSetVisibility(pygmy, true, appear));
            PushTargetEffect(*GetCommands(), pygmy, appear, false);
        }
        ++called;
    }
}
