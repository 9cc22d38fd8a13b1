/*
 * Lets an actor raise a random landform on the cell in front of her. Brastel::DecideAttack draws
 * for it and sets pendingGeomancy_, which the next AttackStep consumes: it turns her toward a free
 * room cell if needed and pushes the Geomancy method, whose aim is simply the cell she faces.
 * Geomancy then has two ways to run: ExecuteShown queues clips, smoke and sound around the new
 * landform, and ExecuteHidden creates it with a message alone. Both draw the type through
 * ChooseLandform.
 */
#include "rules/character/Brastel.h"

#include <array>
#include <memory>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/WaitCommands.h"
#include "landform/Landform.h"
#include "landform/LandformImpl.h"
#include "landform/LandformObjects.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MapEnums.h"

namespace {

constexpr int kCastClip = 25;
constexpr int kHeldClip = 26;
constexpr int kPosePage = 4;
constexpr int kPoseRate = 25;
constexpr float kPoseTime = 0.2666667f;
// One second after the cast clip starts: 0.2667 + 1.0.
constexpr float kHeldUntil = 1.2666667f;
constexpr float kAppearanceDelay = 0.25f;
constexpr int kAppearanceSound = 21;
// The order matters: a rank draws from the front of this table, as far as its count in
// kLandformsByRank reaches, so Fire in the last place needs a count of 5.
constexpr std::array<int, 5> kLandforms = {eLandformType::Bog, eLandformType::TurbulentAir,
                                           eLandformType::Updraft, eLandformType::Icicle,
                                           eLandformType::Fire};
constexpr std::array<int, 5> kLandformsByRank = {4, 4, 4, 5, 5};

// The held pose: sheet frames 7 and 8 of the page, looping.
ClipRecord HeldClip() {
    ClipRecord clip = SheetPoseClip({}, kPoseRate, kPosePage);
    clip.repeat = -1;
    clip.frameCount = 2;
    clip.cells = {7, 8};
    clip.pages = {kPosePage, kPosePage};
    return clip;
}

std::string RaisedLine(const CActor& user, const IGameObj& landform) {
    const CLandform* feature = AsLandform(&landform);
    const char* name =
        feature != nullptr && feature->GetImpl() != nullptr ? feature->GetImpl()->GetName() : "";
    return Format("%sは%sを発生させた！", NameOf(user), name);
}

}  // namespace

// --- Geomancy ---

Geomancy::Geomancy() {
    useRate = kUseRate;
    rangeType = RangeAnywhere;
    range = -1;
}

int Geomancy::ChooseLandform(int rank) {
    // Ranks outside the table use its nearest end. Row 3 reads 5 and draws an index from 0 to 4;
    // row 0 reads 4 and draws from 0 to 3, which leaves Fire out.
    const int row = std::clamp(rank, 0, static_cast<int>(kLandformsByRank.size()) - 1);
    auto& random = GetActorWorld().GetRandom();
    const int type = kLandforms[static_cast<std::size_t>(
        random.NextInt(0, kLandformsByRank[static_cast<std::size_t>(row)] - 1))];
    // The type above is drawn even when the fountain then replaces it. The rank is tested before
    // the second draw, so lower ranks make one draw and the others two.
    if (rank >= eActorRank::Rank04 && random.NextInt(1, 100) == 1) {
        return eLandformType::FountainOfWonder;
    }
    return type;
}

TaPoint Geomancy::FacedCell() const {
    const CActor* user = GetUser();
    // The mask keeps the index within 0 to 7 for the direction tables. The user must not be null,
    // which the callers test first, and the result is not checked against the edges of the map.
    const int facing = user->GetStatus().facing & 7;
    const TaPoint at = user->GetCellPosition();
    return {at.x + kDirectionDx[facing], at.y + kDirectionDy[facing]};
}

bool Geomancy::IsShown() const {
    const CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    return user != nullptr && map != nullptr &&
           (map->IsVisible(*user, user->GetCellPosition()) || map->IsVisible(*user, FacedCell()));
}

void Geomancy::PushAppearance(IGameObj& landform, float at) {
    // The landform already stands on the map when this runs, so it is hidden at once and shown
    // 0.25 seconds after the smoke and the sound start. Without a smoke effect the sound and the
    // showing are still queued.
    landform.SetVisible(false);
    if (IGameObj* smoke = CreateEffectOn(landform, eEffectType::Effect_LvUpSmoke, 2, 50, 30)) {
        Append(new CCmdPlayOneShotEffect(smoke, at));
    }
    Append(new CCmdPlaySE(kAppearanceSound, at));
    Append(new CCmdSetVisibility(&landform, true, at + kAppearanceDelay));
}

void Geomancy::ExecuteShown() {
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return;
    }
    const ClipRecord* cast = user->GetClip(kCastClip);
    // The held pose starts when the cast clip has run out, and the landform and its log line share
    // that moment. A missing clip counts as zero length, which makes it 0.2667.
    const float held = (cast != nullptr ? cast->Length() : 0) + kPoseTime;
    PushHitEffect(user, GetCommands(), eEffectType::hatsudoY, 0);
    Append(new CCmdPlayAnim(user, kCastClip, false, kPoseTime));
    Append(new CCmdPlayAnim(user, kHeldClip, false, held));
    if (IGameObj* landform = map->CreateLandform(ChooseLandform(user->GetStatus().rank), FacedCell(), 0)) {
        PushAppearance(*landform, held);
        PushLogMessage(RaisedLine(*user, *landform), false, held);
    }
    Append(new CCmdIdleAnim(user, kHeldUntil, false));
}

void Geomancy::ExecuteHidden() {
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return;
    }
    // The type is drawn before the cell is tested, so a refused cell costs the same draws as a
    // raised landform.
    const int type = ChooseLandform(user->GetStatus().rank);
    const TaPoint cell = FacedCell();
    const CCell* faced = map->GetCell(cell.x, cell.y);
    if (faced == nullptr || faced->GetOccupant(eGameObjType::Landform) != nullptr) {
        return;
    }
    if (IGameObj* landform = map->CreateLandform(type, cell, 0)) {
        PostMessage(RaisedLine(*user, *landform), false);
    }
}

// --- Brastel ---

void Brastel::SetupAttackMethods() {
    owner_.SetClip(kCastClip, SheetPoseClip(FrameRun(7), kPoseRate, kPosePage));
    owner_.SetClip(kHeldClip, HeldClip());
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    // Geomancy must stay second: DecideAttack and AttackStep reach it as method 1.
    AddMethod(std::make_unique<Geomancy>());
}

// A null cell is refused, so the result of GetNeighbour can be passed in unchecked. Corridor and
// Entrance cells pass too, provided they carry a room index of 0 or more.
bool Brastel::IsFreeRoomCell(const CCell* cell) {
    if (cell == nullptr || cell->GetRoomIndex() < 0) {
        return false;
    }
    const int kind = cell->GetKind();
    return (kind == eCellType::Floor || kind == eCellType::Corridor || kind == eCellType::Entrance) &&
           cell->GetOccupant(eGameObjType::Actor) == nullptr &&
           cell->GetOccupant(eGameObjType::Item) == nullptr &&
           cell->GetOccupant(eGameObjType::Landform) == nullptr;
}

bool Brastel::AnyFreeNeighbour() const {
    const CCell* at =
        map_ != nullptr ? map_->GetCell(owner_.GetCellPosition().x, owner_.GetCellPosition().y) : nullptr;
    // Without a map or a cell of her own the loop does not start, and the answer is false.
    for (int direction = 0; at != nullptr && direction < eDirectionType::MaxDirection; ++direction) {
        if (IsFreeRoomCell(at->GetNeighbour(static_cast<eDirectionType::Value>(direction)))) {
            return true;
        }
    }
    return false;
}

int Brastel::DecideAttack() {
    if (!AnyFreeNeighbour()) {
        return -1;
    }
    // Unhinged is tested first and skips the draw. With a rate of 10 the remainders 0 to 9
    // succeed, about one decision in ten.
    if (owner_.HasCondition(eConditionType::Unhinged) ||
        static_cast<int>(GetActorWorld().GetRandom().Next() % 100) < methods_.at(1)->useRate) {
        pendingGeomancy_ = true;
        return 1;
    }
    return -1;
}

bool Brastel::AttackStep() {
    if (!pendingGeomancy_) {
        return IActorImpl::AttackStep();
    }
    // Cleared before the tests below, so an attempt that fails is not carried over and the next
    // step goes back to the base.
    pendingGeomancy_ = false;
    const CCell* at =
        map_ != nullptr ? map_->GetCell(owner_.GetCellPosition().x, owner_.GetCellPosition().y) : nullptr;
    IBehaviorActions* actions = GetBehaviorServices().actions;
    if (at == nullptr || actions == nullptr) {
        return false;
    }
    const int facing = owner_.GetStatus().facing & 7;
    // The neighbours are tested afresh because DecideAttack does not record which one was free.
    // Turning her is what aims the spell, since the attack is pushed without a target and Geomancy
    // reads the cell from her facing.
    if (!IsFreeRoomCell(at->GetNeighbour(static_cast<eDirectionType::Value>(facing)))) {
        std::vector<int> free;
        for (int direction = 0; direction < eDirectionType::MaxDirection; ++direction) {
            if (IsFreeRoomCell(at->GetNeighbour(static_cast<eDirectionType::Value>(direction)))) {
                free.push_back(direction);
            }
        }
        if (free.empty()) {
            return false;
        }
        // The empty list has been turned away above, so the remainder has a divisor of at least 1;
        // with three free directions it picks index 0, 1 or 2.
        const auto pick = GetActorWorld().GetRandom().Next() % static_cast<std::uint32_t>(free.size());
        owner_.GetStatus().facing = static_cast<std::uint8_t>(free[pick]);
    }
    return actions->PushAttack(owner_, nullptr, *methods_.at(1));
}
