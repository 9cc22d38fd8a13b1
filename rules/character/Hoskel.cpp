/*
 * Gives two related actors their attacks, draws the gourd swing they share, and lets a double die
 * with its summoner. The swing takes its timing from the length of one of the user's clips: the
 * gourd appears at the given delay, reaches its end position 8/14 of the clip later, and the
 * results follow at 10/14. Prepare turns the user before the facing is used to choose a row of
 * kSweeps. ForgetTarget stands apart from the attacks and works on the list of deaths it is
 * handed.
 */
#include "rules/character/Hoskel.h"

#include <array>
#include <memory>
#include <numbers>

#include "actor/Actor.h"
#include "command/EffectCommands.h"
#include "command/PlacementCommands.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/MapServices.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/Firework.h"
#include "rules/character/SheetClips.h"
#include "rules/character/SummonPygmyHoskel.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"
#include "world/DeadInfo.h"
#include "world/TurnOrder.h"

namespace {

constexpr int kSkillPoseClip = 25;
constexpr int kClipRate = 15;
// Shares of the timing clip: for a clip of 0.7 seconds the gourd reaches its end after 0.4 and the
// results come after 0.5.
constexpr float kResultsShare = 10.0f / 14.0f;
constexpr float kSweepShare = 8.0f / 14.0f;

// Where the gourd starts and ends its sweep for each facing (drawing units from the user's drawing
// position, times its drawing scale), its scale and its turn.
struct Sweep {
    float startX;
    float startY;
    float endX;
    float endY;
    float scaleX;
    float rotation;
};

constexpr float kPi = std::numbers::pi_v<float>;
// The rows are indexed by the facing's number, so their order must stay that of the directions. A
// scaleX of -1 mirrors the picture, which lets East and West share one drawing.
constexpr std::array<Sweep, 8> kSweeps = {{
    {12, -83, 19, -81, -1, -kPi / 2},   // North
    {21, -92, 19, -78, -1, -kPi / 4},   // NorthEast
    {51, -51, 49, -43, -1, 0},          // East
    {37, -50, 35, -45, -1, kPi / 4},    // SouthEast
    {-8, -37, -16, -37, -1, kPi / 2},   // South
    {-35, -49, -35, -45, 1, -kPi / 4},  // SouthWest
    {-51, -50, -49, -43, 1, 0},         // West
    {-21, -92, -23, -83, 1, kPi / 4},   // NorthWest
}};

}  // namespace

void GourdAttack::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    CStrikeAttack::Setup(user, target, commands);
    // Set after the base's Setup, so these values stand whatever the base chose.
    normalImpact.effect = eEffectType::hit_mizu;
    normalImpact.sound = eSEType::SE0138;
}

bool GourdAttack::Prepare() {
    // If the strike cannot be prepared, neither actor is turned.
    if (!CStrikeAttack::Prepare()) {
        return false;
    }
    FaceTarget(GetUser(), GetTarget());
    FaceTarget(GetTarget(), GetUser());
    return true;
}

float GourdAttack::TimingClipSeconds() const {
    // Without a user the length is 0, so the results come at the plain delay.
    return GetUser() != nullptr ? ClipSeconds(*GetUser(), kTimingClip) : 0;
}

void GourdAttack::PushResultCall(IGameObj* target, const DamageResult& result, float at) {
    CStrikeAttack::PushResultCall(target, result, at + kResultsShare * TimingClipSeconds());
}

void GourdAttack::PushFacedCellCall(float at) {
    // Done before the drawing is attempted, so the faced cell is dealt with even when no gourd can
    // be created.
    ApplyToFacedCell();
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    CGameObjManager* objects = map != nullptr ? map->GetServices().objects : nullptr;
    IGameObj* gourd =
        objects != nullptr && user != nullptr ? objects->CreateEffect(eEffectType::Gourd_L3) : nullptr;
    // A gourd is created only when there is a user, so this one test also covers the uses of user
    // below.
    if (gourd == nullptr) {
        return;
    }
    // The remainder keeps the index inside the table.
    const Sweep& sweep = kSweeps[user->GetStatus().facing % kSweeps.size()];
    const std::array<float, 2>& origin = user->GetPixelPosition();
    const std::array<float, 2>& scale = user->GetScale();
    // Offsets grow with the user's scale: facing East at (100, 100) with scale 1 the gourd starts
    // at (151, 49), with scale 2 at (202, -2).
    gourd->SetPixelPosition(origin[0] + sweep.startX * scale[0], origin[1] + sweep.startY * scale[1]);
    gourd->SetScale(sweep.scaleX * scale[0], scale[1]);
    gourd->SetRotation(sweep.rotation);
    Append(new CCmdPlayOneShotEffect(gourd, at));
    Append(new CCmdSetLocation(gourd, nullptr, origin[0] + sweep.endX * scale[0],
                               origin[1] + sweep.endY * scale[1], at + kSweepShare * TimingClipSeconds()));
}

void Hoskel::SetupAttackMethods() {
    owner_.SetClip(kSkillPoseClip, SouthPoseClip(kClipRate));
    ClearAttackMethods();
    auto gourd = std::make_unique<GourdAttack>();
    gourd->rangeType = RangeLine;
    gourd->range = 2;
    gourd->flags = MethodPassesActors;
    AddMethod(std::move(gourd));
    const ActorStatus& status = owner_.GetStatus();
    // A NonPlayer below Rank03 is left with the gourd alone, while a Player has all three methods
    // at any rank.
    if (status.category != eActorCategory::NonPlayer) {
        AddMethod(std::make_unique<SummonPygmyHoskel>());
    }
    if (status.rank >= eActorRank::Rank03 || status.category == eActorCategory::Player) {
        AddMethod(std::make_unique<Firework>(status.rank));
    }
}

void MameHoskel::SetupAttackMethods() {
    auto gourd = std::make_unique<MameGourdAttack>();
    gourd->rangeType = RangeLine;
    gourd->range = 1;
    gourd->flags = MethodPassesActors;
    AddMethod(std::move(gourd));
}

void MameHoskel::ForgetTarget(std::vector<DeadInfo>& deaths) {
    IActorImpl::ForgetTarget(deaths);
    const std::int32_t summoner = owner_.GetStatus().summonerId;
    // A negative id means there is no summoner to follow.
    if (summoner < 0) {
        return;
    }
    for (const DeadInfo& death : deaths) {
        if (death.victim == nullptr || death.victim->GetId() != summoner) {
            continue;
        }
        if (IBehaviorActions* actions = GetBehaviorServices().actions) {
            // The double's own actions are removed before its death is entered.
            actions->RemoveActorActions(owner_);
        }
        if (ITurnOrder* turns = CurrentTurnOrder()) {
            // A copy with only the victim replaced, so the rest of the summoner's death record
            // carries over. It goes to the turn order, not into the list being walked here.
            DeadInfo own = death;
            own.victim = &owner_;
            turns->AddDeadInfo(own);
        }
        // One matching death is enough; going on could enter the double's death twice.
        return;
    }
}
