/*
 * Draws the storm's cells once, then settles the strike in one of two ways: as timed commands when
 * it is shown and a command controller is present, otherwise at once with plain log lines. The
 * first kRainedCells entries of the shuffled array are the rained ones, and the damage loops, the
 * rings and HitsSeveral all rely on that, so one array is passed along and never drawn again
 * within a run. Each target's power goes through the inherited fixedPower field, which is
 * overwritten target by target.
 */
#include "rules/character/StormUnbowed.h"

#include <cstdio>
#include <string>
#include <utility>

#include "actor/Actor.h"
#include "actor/battle/BattleRolls.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageFormulas.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"

namespace {

constexpr int kRainBonusLow = 10;
constexpr int kRainBonusHigh = 20;
constexpr float kPose = 4.0f / 15.0f;
constexpr float kRainAfterPose = 0.6f;
// Delays after the start of the rain at which its second sound is played again, on top of the one
// at the start itself.
constexpr std::array<float, 4> kMoreRainSounds = {0.02f, 0.1f, 0.12f, 0.2f};
constexpr float kRingFall = 0.3f;
constexpr int kJitter = 20;

std::string Announcement(const CActor& user) {
    char line[256];
    std::snprintf(line, sizeof line, "%sの雨乞「ムルちゃん嵐にも負けず」！", user.GetDisplayName());
    return line;
}

// Draws from the same battle generator as the shuffle, so a shown storm advances that generator
// further than a hidden one.
int Jitter() {
    return battle::Random().NextInt(-kJitter, kJitter);
}

}  // namespace

// A diamond without its centre: the steps across and down add up to 1, 2 or 3. So {2, -1} is in
// with 2 + 1 = 3, while {2, 2} would make 4 and is left out.
const std::array<TaPoint, StormUnbowed::kAreaCells>& StormUnbowed::AreaOffsets() {
    static const std::array<TaPoint, kAreaCells> offsets = {{
        {0, -3}, {-1, -2}, {0, -2}, {1, -2}, {-2, -1}, {-1, -1}, {0, -1}, {1, -1},
        {2, -1}, {-3, 0},  {-2, 0}, {-1, 0}, {1, 0},   {2, 0},   {3, 0},  {-2, 1},
        {-1, 1}, {0, 1},   {1, 1},  {2, 1},  {-1, 2},  {0, 2},   {1, 2},  {0, 3},
    }};
    return offsets;
}

// The range of 3 and the offsets table state the same radius separately, so a change to one has to
// be made in the other.
StormUnbowed::StormUnbowed() {
    hitKind = AttackFixed;
    damageKind = 2;
    rangeType = RangeDiamond;
    range = 3;
    useRate = 5;
}

bool StormUnbowed::IsShown() const {
    const CActor* user = GetUser();
    if (user == nullptr) {
        return false;
    }
    if (IsSeen(*user)) {
        return true;
    }
    // Without a map the first offset already answers true, so the storm then counts as shown.
    const CDungeonMap* map = GetMap();
    const TaPoint at = user->GetCellPosition();
    for (const TaPoint& offset : AreaOffsets()) {
        if (map == nullptr || map->IsVisible(*user, {at.x + offset.x, at.y + offset.y})) {
            return true;
        }
    }
    return false;
}

int StormUnbowed::RainPower(IGameObj* target) const {
    return CalcSkillDamageRoll(*this, target, kRainBonusLow, kRainBonusHigh);
}

// Needs a user, which Execute checks first. Cells off the map stay in the array with a null actor,
// so they take up places among the rained cells like any other.
std::array<StormUnbowed::RainCell, StormUnbowed::kAreaCells> StormUnbowed::ShuffledArea() const {
    const CActor& user = *GetUser();
    const CDungeonMap* map = GetMap();
    const TaPoint at = user.GetCellPosition();
    std::array<RainCell, kAreaCells> area;
    for (std::size_t i = 0; i < kAreaCells; ++i) {
        const TaPoint cell = {at.x + AreaOffsets()[i].x, at.y + AreaOffsets()[i].y};
        const CCell* onMap = map != nullptr ? map->GetCell(cell.x, cell.y) : nullptr;
        CActor* actor = onMap != nullptr ? AsActor(onMap->GetOccupant(eGameObjType::Actor)) : nullptr;
        area[i] = {cell, actor != nullptr && !user.IsSameSide(*actor) ? actor : nullptr};
    }
    // A forward shuffle: place i swaps with one of the places from i to the end. At i = 0 the step
    // is 0 to 23, at i = 22 it is 0 or 1, and the last place needs no draw. Step 0 leaves the
    // entry where it is.
    for (std::size_t i = 0; i + 1 < kAreaCells; ++i) {
        const std::size_t step = battle::Random().Next() % (kAreaCells - i);
        if (step != 0) {
            std::swap(area[i], area[i + step]);
        }
    }
    return area;
}

bool StormUnbowed::HitsSeveral(const std::array<RainCell, kAreaCells>& area) {
    int struck = 0;
    for (std::size_t i = 0; i < kRainedCells; ++i) {
        struck += area[i].actor != nullptr ? 1 : 0;
    }
    return struck >= 2;
}

void StormUnbowed::Execute() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    const auto area = ShuffledArea();
    if (IsShownFlag() && GetCommands() != nullptr) {
        AppendPresentation(*user, area);
        return;
    }
    PostMessage(Announcement(*user), false);
    long long total = 0;
    int hurt = 0;
    for (std::size_t i = 0; i < kRainedCells; ++i) {
        if (CActor* target = area[i].actor) {
            // The power has to be in the field before the damage call, which is handed this method
            // and not the number. It is rolled anew for each target.
            fixedPower = RainPower(target);
            const int loss = ApplyMethodDamageAndLog(*this, user, target, false);
            total += loss > 0 ? loss : 0;
            hurt += loss > 0 ? 1 : 0;
        }
    }
    // HitsSeveral counts those standing in the rain, while the average covers only those who lost
    // something. Losses of 30, 0 and 25 give 55 / 2 = 27; the test for hurt also keeps the
    // division from a zero.
    if (HitsSeveral(area) && hurt > 0) {
        PostMessage(AverageDamageLine(static_cast<int>(total / hurt)), false);
    }
}

void StormUnbowed::AppendPresentation(CActor& user, const std::array<RainCell, kAreaCells>& area) {
    CCommandController& commands = *GetCommands();
    PushLogMessage(Announcement(user), false, 0);
    // The player starts at once and has no opening burst: pose at 0, rain at 0.6, hits at 0.9. Any
    // other user poses at about 0.27, which moves the rain to about 0.87 and the hits to about
    // 1.17.
    const bool player = user.GetStatus().category == eActorCategory::Player;
    const float pose = player ? 0 : kPose;
    if (!player) {
        if (IGameObj* burst = CreateEffectOn(user, eEffectType::hatsudoR, 1, 50, 0)) {
            Append(new CCmdPlayOneShotEffect(burst, 0));
        }
    }
    Append(new CCmdPlayAnim(&user, player ? kPlayerCastingClip : kCastingClip, false, pose));
    const float rain = pose + kRainAfterPose;
    Append(new CCmdIdleAnim(&user, rain, true));
    Append(new CCmdPlaySE(eSEType::SE0661, rain));
    Append(new CCmdPlaySE(eSEType::SE0662, rain));
    for (const float after : kMoreRainSounds) {
        Append(new CCmdPlaySE(eSEType::SE0662, rain + after));
    }
    const bool several = HitsSeveral(area);
    const float hit = rain + kRingFall;
    long long total = 0;
    int hurt = 0;
    // A ring is made for each rained cell, occupied or not; the rest of the loop body is only for
    // cells with a target.
    for (std::size_t i = 0; i < kRainedCells; ++i) {
        if (IGameObj* ring =
                CreateEffectAt(area[i].cell, eEffectType::Rainring, 1, 50 + Jitter(), Jitter())) {
            Append(new CCmdPlayOneShotEffect(ring, rain));
        }
        CActor* target = area[i].actor;
        if (target == nullptr) {
            continue;
        }
        PushStopDashCall(target, hit);
        if (IGameObj* splash = CreateEffectOn(*target, eEffectType::Rainburn, 4.5f, 50, 0)) {
            Append(new CCmdPlayOneShotEffect(splash, hit));
        }
        if (IGameObj* slash = CreateEffectOn(*target, eEffectType::Rainslash, 2, 50, 30)) {
            slash->SetRotation(battle::Random().NextFloat(0, 6.2831855f));
            Append(new CCmdPlayOneShotEffect(slash, hit));
        }
        PushDamageAnim(hit, target);
        fixedPower = RainPower(target);
        // The loss comes back while the commands are still being queued, so the average can be
        // worked out here and its line queued for the moment of the hits.
        const int loss = ApplyMethodDamageWithCommands(*this, commands, &user, target, hit, several);
        total += loss > 0 ? loss : 0;
        hurt += loss > 0 ? 1 : 0;
    }
    if (several && hurt > 0) {
        PushLogMessage(AverageDamageLine(static_cast<int>(total / hurt)), false, hit);
    }
}
