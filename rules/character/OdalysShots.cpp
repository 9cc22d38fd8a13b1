/*
 * Resolves two skills that strike along the user's facing. Prepare turns the user to a chosen
 * target; Execute then either queues timed commands, when the attack is shown and a command
 * controller exists, or applies damage and posts messages at once. KeyStone traces its line in
 * Prepare and keeps the result for IsShown and Execute, so Prepare has to come first. HeavenlyBeam
 * traces only in Execute, into the affected list that both of its branches walk.
 */
#include "rules/character/OdalysShots.h"

#include <cmath>
#include <numbers>

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/MapServices.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/SheetClips.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kStoneClip = 25;
constexpr int kBeamClip = 69;
constexpr int kPlayerVoice = 0;
constexpr int kHurtVoice = 1;
constexpr int kStoneReach = 10;
constexpr int kBeamReach = 127;
constexpr float kStoneThrown = 0.15f;
constexpr float kSecondsPerPixel = 0.000625f;
constexpr float kStoneHurtHeld = 0.3f;
constexpr float kBeamHit = 0.2f;
constexpr float kBeamDone = 0.7f;

const char* const kLine = "%sは弾幕をはなった";

// The shots' pictures point west at rotation 0.
float RotationFor(int facing) {
    // Each facing step adds an eighth of a turn: facing 0 gives a quarter turn, and facing 6 gives
    // 8 * pi / 4, a full turn that looks the same as rotation 0.
    return static_cast<float>(facing + 2) * std::numbers::pi_v<float> / 4;
}

TaPoint Step(TaPoint cell, int facing) {
    const auto direction = static_cast<eDirectionType::Value>(facing);
    return {cell.x + DirectionDx(direction), cell.y + DirectionDy(direction)};
}

}  // namespace

// --- the keystone ---

KeyStone::KeyStone() {
    hitKind = AttackSkill;
    damageKind = DamageSkill;
    rangeType = RangeLine;
    range = kStoneReach;
    power = 0.75f;
}

bool KeyStone::Prepare() {
    CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    // Cleared before the early return, so a Prepare without user or map cannot leave an earlier
    // throw's object to be struck.
    struck_ = nullptr;
    if (user == nullptr || map == nullptr) {
        return true;
    }
    // Turning comes before the trace, which reads the user's facing.
    if (GetTarget() != nullptr) {
        FaceTarget(user, GetTarget());
    }
    const int seals = user->CountOrb(SlotAll, eOrbType::CannonShot);
    // Without seals the reach is 10. One seal gives 1 + 10 + 1 = 12 and two give 13, so the first
    // seal adds two cells and each further one adds a single cell.
    const int reach = seals <= 0 ? kStoneReach : seals + kStoneReach + 1;
    std::vector<IGameObj*> hits;
    const CCell* end =
        map->TraceLine(hits, user->GetCellPosition(), user->GetStatus().facing, reach, seals > 0, false);
    // If the trace returns no end cell, the line shrinks to the user's own cell.
    end_ = end != nullptr ? TaPoint{end->GetX(), end->GetY()} : user->GetCellPosition();
    struck_ = hits.empty() ? nullptr : hits.front();
    return true;
}

// Walks from the user's cell to end_ in steps of the current facing, both ends included. It
// dereferences the user, so callers check for null first. The guard stops the walk after 128 steps
// if end_ is never met, for instance because the facing changed after Prepare.
std::vector<TaPoint> KeyStone::LineCells() const {
    std::vector<TaPoint> cells;
    const int facing = GetUser()->GetStatus().facing;
    TaPoint cell = GetUser()->GetCellPosition();
    cells.push_back(cell);
    for (int guard = 0; cell != end_ && guard <= kBeamReach; ++guard) {
        cell = Step(cell, facing);
        cells.push_back(cell);
    }
    return cells;
}

bool KeyStone::IsShown() const {
    const CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return false;
    }
    for (const TaPoint cell : LineCells()) {
        if (map->IsVisible(*user, cell)) {
            return true;
        }
    }
    return false;
}

void KeyStone::Execute() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown(*user);
        return;
    }
    PostMessage(Format(kLine, NameOf(*user)), false);
    if (CActor* target = AsActor(struck_)) {
        if (IsAdjacent(target->GetCellPosition(), user->GetCellPosition())) {
            FaceTarget(target, user);
        }
        ApplyMethodDamageAndLog(*this, user, target, false);
    }
}

// Trims the flight to the cells the user's side can see, from the first visible one to the last.
// When no cell is visible or no effect is created, it returns the start time unchanged, so the
// impact follows without delay.
float KeyStone::PushFlight(CActor& user, float at) {
    const CDungeonMap& map = *GetMap();
    const std::vector<TaPoint> cells = LineCells();
    // Both point into cells, which therefore must not be changed or go out of scope while they are
    // used.
    const TaPoint* first = nullptr;
    const TaPoint* last = nullptr;
    for (const TaPoint& cell : cells) {
        if (map.IsVisible(user, cell)) {
            first = first == nullptr ? &cell : first;
            last = &cell;
        }
    }
    CGameObjManager* objects = map.GetServices().objects;
    IGameObj* stone =
        first != nullptr && objects != nullptr ? objects->CreateEffect(eEffectType::Dalys_shoot) : nullptr;
    if (stone == nullptr) {
        return at;
    }
    const int facing = user.GetStatus().facing;
    const auto direction = static_cast<eDirectionType::Value>(facing);
    // Cells lie 100 units apart, so 50 per axis shifts a point half a cell along the facing.
    const float dx = static_cast<float>(DirectionDx(direction)) * 50;
    const float dy = static_cast<float>(DirectionDy(direction)) * 50;
    const float offsetX = user.GetDrawOffset()[0];
    const Point2f from{static_cast<float>(first->x * 100) + offsetX + dx,
                       static_cast<float>(first->y * 100) + dy + 15};
    Point2f to{static_cast<float>(last->x * 100) + offsetX, static_cast<float>(last->y * 100) + 15};
    // If the line runs on beyond the last visible cell, the stone flies half a cell further
    // instead of halting at that cell's middle.
    if (*last != end_) {
        to = {to[0] + dx, to[1] + dy};
    }
    // Flight time grows with distance. Thrown along x from cell 0 to a visible end in cell 4, the
    // stone covers 400 - 50 = 350 units and arrives 350 * 0.000625 = 0.21875 seconds after at.
    const float arrival = at + std::hypot(to[0] - from[0], to[1] - from[1]) * kSecondsPerPixel;
    stone->SetRotation(RotationFor(facing));
    Append(new CCmdPlayEffect(stone, nullptr, false, at, arrival));
    Append(new CCmdMoveLocation(stone, from, to, at, arrival, 0));
    return arrival;
}

// Builds the timeline with t as its clock: 0 at first, 0.15 once a visible user has thrown, then
// the stone's arrival. An unseen user gets no pose, so the log line and sound start at 0.
void KeyStone::ExecuteShown(CActor& user) {
    float t = 0;
    if (IsSeen(user)) {
        const float pose = ClipSeconds(user, kStoneClip);
        // The equipment overlay is off for the length of the pose; the matching call that turns it
        // on shares its time with the idle animation.
        Append(new CCmdCallFunction(
            RunnableMethod<CActor, bool>::Create(&user, &CActor::SetEquipmentOverlay, false), 0));
        Append(new CCmdAttackAnim(&user, false, 0, kStoneClip));
        Append(new CCmdIdleAnim(&user, pose, true));
        Append(new CCmdCallFunction(
            RunnableMethod<CActor, bool>::Create(&user, &CActor::SetEquipmentOverlay, true), pose));
        Append(new CCmdSystemVoice(&user, kPlayerVoice, 0, false, false));
        t = kStoneThrown;
    }
    PushLogMessage(Format(kLine, NameOf(user)), false, t);
    Append(new CCmdPlaySE(eSEType::SE0181, t));
    // From here on t is the moment of impact, which the facing, damage and hurt commands below
    // share.
    t = PushFlight(user, t);
    CActor* target = AsActor(struck_);
    if (target == nullptr) {
        return;
    }
    if (IsAdjacent(target->GetCellPosition(), user.GetCellPosition())) {
        PushFaceCall(target, &user, t);
    }
    PushStopDashCall(target, t);
    const int loss = ApplyMethodDamageWithCommands(*this, *GetCommands(), &user, target, t, false);
    // The hurt reaction needs both a real loss and a visible target; the damage itself has been
    // applied either way.
    if (loss > 0 && IsSeen(*target)) {
        Append(new CCmdDamageAnim(target, false, t));
        Append(new CCmdSystemVoice(target, kHurtVoice, t, false, false));
        Append(new CCmdIdleAnim(target, t + kStoneHurtHeld, true));
        if (IGameObj* hit = CreateEffectOn(*target, eEffectType::hit_strike, 1.5f, 50, 30)) {
            Append(new CCmdPlayOneShotEffect(hit, t));
        }
        Append(new CCmdPlaySE(eSEType::SE0100, t));
    }
}

// --- the sky beam ---

HeavenlyBeam::HeavenlyBeam() {
    hitKind = AttackSkill;
    damageKind = DamageSkill;
    rangeType = RangeLine;
    range = kBeamReach;
}

bool HeavenlyBeam::Prepare() {
    if (GetUser() != nullptr && GetTarget() != nullptr) {
        FaceTarget(GetUser(), GetTarget());
    }
    return true;
}

bool HeavenlyBeam::IsShown() const {
    const CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return false;
    }
    // The walk ends when GetCell returns null past the map, so it relies on the facing leading to
    // a new cell at each step.
    for (TaPoint cell = user->GetCellPosition(); map->GetCell(cell.x, cell.y) != nullptr;
         cell = Step(cell, user->GetStatus().facing)) {
        if (map->IsVisible(*user, cell)) {
            return true;
        }
    }
    return false;
}

void HeavenlyBeam::Execute() {
    CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return;
    }
    // Emptied first so that the trace does not add to entries from an earlier use.
    Affected().clear();
    map->TraceLine(Affected(), user->GetCellPosition(), user->GetStatus().facing, -1, true, false);
    // Counts all traced entries, including any that AsActor rejects or that lose nothing, so it
    // can be true when only one actor is hurt.
    const bool several = GetAffected().size() >= 2;
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown(*user, several);
    } else {
        ExecuteHidden(*user, several);
    }
}

void HeavenlyBeam::ExecuteShown(CActor& user, bool several) {
    if (IsSeen(user)) {
        Append(new CCmdAttackAnim(&user, false, 0, kBeamClip));
        Append(new CCmdIdleAnim(&user, kBeamDone, true));
        Append(new CCmdSystemVoice(&user, kPlayerVoice, 0, false, false));
    }
    PushLogMessage(Format(kLine, NameOf(user)), false, 0);
    if (IGameObj* beam = CreateEffectOn(user, eEffectType::Dalys_SkyBeam, 3, 50, 10)) {
        beam->SetRotation(RotationFor(user.GetStatus().facing));
        Append(new CCmdPlayOneShotEffect(beam, 0));
    }
    Append(new CCmdPlaySE(eSEType::SE0350, 0));
    // Losses are summed in a wider type so that many large hits do not overflow before the
    // division.
    long long total = 0;
    int hurt = 0;
    for (IGameObj* object : GetAffected()) {
        CActor* target = AsActor(object);
        if (target == nullptr) {
            continue;
        }
        if (IsAdjacent(target->GetCellPosition(), user.GetCellPosition())) {
            PushFaceCall(target, &user, kBeamHit);
        }
        PushStopDashCall(target, kBeamHit);
        const int loss =
            ApplyMethodDamageWithCommands(*this, *GetCommands(), &user, target, kBeamHit, several);
        if (loss <= 0) {
            continue;
        }
        total += loss;
        ++hurt;
        if (IsSeen(*target)) {
            Append(new CCmdDamageAnim(target, false, kBeamHit));
            Append(new CCmdSystemVoice(target, kHurtVoice, kBeamHit, false, false));
            Append(new CCmdIdleAnim(target, kBeamDone, true));
            if (IGameObj* hit = CreateEffectOn(*target, eEffectType::Dalys_SkyBeam_hiteffect, 1.5f, 50, 0)) {
                Append(new CCmdPlayOneShotEffect(hit, kBeamHit));
            }
            Append(new CCmdPlaySE(eSEType::SE0351, kBeamHit));
        }
    }
    // The average covers only actors that lost something: losses of 30, 0 and 45 give 75 / 2,
    // which integer division makes 37. The hurt check also prevents a division by zero.
    if (several && hurt > 0) {
        PushLogMessage(AverageDamageLine(static_cast<int>(total / hurt)), false, kBeamDone);
    }
}

// Follows the same accounting as ExecuteShown, but each step takes effect immediately, so an
// adjacent target is turned before its damage is applied.
void HeavenlyBeam::ExecuteHidden(CActor& user, bool several) {
    PostMessage(Format(kLine, NameOf(user)), false);
    long long total = 0;
    int hurt = 0;
    for (IGameObj* object : GetAffected()) {
        CActor* target = AsActor(object);
        if (target == nullptr) {
            continue;
        }
        if (IsAdjacent(target->GetCellPosition(), user.GetCellPosition())) {
            FaceTarget(target, &user);
        }
        const int loss = ApplyMethodDamageAndLog(*this, &user, target, several);
        total += loss > 0 ? loss : 0;
        hurt += loss > 0 ? 1 : 0;
    }
    if (several && hurt > 0) {
        PostMessage(AverageDamageLine(static_cast<int>(total / hurt)), false);
    }
}
