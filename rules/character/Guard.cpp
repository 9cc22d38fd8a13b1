/*
 * Keeps a shop guard in one of two modes, told apart by the owner's category: NonPlayer stands
 * watch at a post, Enemy hunts. On watch, DecideAttack compares the unpaid total with the chosen
 * heading, GetDestination leads to the post and AttackStep merely turns the guard. OnAttacked or
 * an outside StartPursuit begins the hunt, and ForgetTarget ends it once the hunted actor is among
 * the dead. The hunted actor is held by id and looked up at each use, so one that has left the
 * floor reads as null.
 */
#include "rules/character/Guard.h"

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/DamageRecords.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "persist/Serializer.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/Characters.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"
#include "world/DeadInfo.h"

namespace {

constexpr int kFirstGuardClip = 33;
constexpr int kFacingCount = 8;
// Seven 32-bit words: the pursued id, then x and y of three posts, 28 bytes in all.
constexpr std::size_t kGuardRecordSize = 7 * 4;

// The watch of facing n: frames 8n to 8n + 7 and back to 8n + 1 of the cycle sheet, at 20 frames a
// second.
ClipRecord GuardClip(int facing) {
    // Facing 3 gives frames 24 to 31 and back down to 25: 14 frames, or 0.7 seconds. Both end
    // frames appear once, so a repeat does not stall on them.
    std::vector<int> frames;
    for (int offset : {0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1}) {
        frames.push_back(8 * facing + offset);
    }
    return SheetWalkClip(frames, 20, kCycleSheetPage);
}

void WritePoint(Serializer& out, TaPoint point) {
    out.WriteU32(static_cast<std::uint32_t>(point.x));
    out.WriteU32(static_cast<std::uint32_t>(point.y));
}

TaPoint ReadPoint(Deserializer& in) {
    const auto x = static_cast<std::int32_t>(in.ReadU32());
    const auto y = static_cast<std::int32_t>(in.ReadU32());
    return {x, y};
}

CActor* LiveActor(std::int32_t id) {
    const CGameObjManager* objects = GetBehaviorServices().objects;
    return id < 0 || objects == nullptr ? nullptr : AsActor(objects->FindObject(id));
}

bool IsCategory(const CActor& actor, int category) {
    return actor.GetStatus().category == category;
}

}  // namespace

void Guard::Serialize(Serializer& out) const {
    IActorImpl::Serialize(out);
    // An id whose actor can no longer be found is saved as −1, so a load does not wait for it.
    out.WriteU32(static_cast<std::uint32_t>(GetPursuedTarget() != nullptr ? pursuedId_ : -1));
    WritePoint(out, posts_.first);
    WritePoint(out, posts_.main);
    WritePoint(out, posts_.spare);
}

bool Guard::Deserialize(Deserializer& in) {
    if (!IActorImpl::Deserialize(in)) {
        return false;
    }
    posts_ = {};
    pendingId_ = -1;
    // A record too short for the guard's part still loads successfully, with the posts unset and
    // no pending target.
    if (in.Remaining() < kGuardRecordSize) {
        return true;
    }
    pendingId_ = static_cast<std::int32_t>(in.ReadU32());
    posts_.first = ReadPoint(in);
    posts_.main = ReadPoint(in);
    posts_.spare = ReadPoint(in);
    return true;
}

void Guard::SetupAttackMethods() {
    CActor& actor = GetOwner();
    for (int facing = 0; facing < kFacingCount; ++facing) {
        actor.SetClip(kFirstGuardClip + facing, GuardClip(facing));
    }
    AddBasicStrike(*this);
    // A hunt outlasts the rebuilt list: the target stays, the way to it is sought again.
    if (IsCategory(actor, eActorCategory::Enemy)) {
        ForgetDestination();
    }
    // The saved record does not hold heading_, so it is worked out again here from the debt and
    // the map.
    if (HasPost()) {
        ChooseGuardPost();
    }
}

bool Guard::Owed() const {
    return GetActorWorld().GetUnpaidTotal() != 0;
}

bool Guard::CanEnterPost(TaPoint post) const {
    const CDungeonMap* map = GetMap();
    return map != nullptr && CCell::CanEnter(map->GetCell(post.x, post.y), GetOwner(), *map, false);
}

bool Guard::StandsOnCurrentPost() const {
    return GetOwner().GetCellPosition() == GetCurrentPost();
}

void Guard::SetPosts(const GuardPosts& posts) {
    posts_ = posts;
    // The guard heads for the entrance until ChooseGuardPost next runs.
    heading_ = Heading::First;
}

void Guard::ChooseGuardPost() {
    heading_ = Heading::First;
    if (Owed()) {
        return;
    }
    const CDungeonMap* map = GetMap();
    const auto onMap = [map](TaPoint cell) {
        return map != nullptr && map->GetCell(cell.x, cell.y) != nullptr;
    };
    // A guard already on its main post keeps it without asking whether the cell can be entered.
    // Otherwise a main post that is off the map or blocked changes places with the spare one. The
    // swap is made in posts_ itself, so it lasts and is saved; the new main post is then checked
    // for being on the map, not for being free.
    if (GetOwner().GetCellPosition() != posts_.main && (!onMap(posts_.main) || !CanEnterPost(posts_.main))) {
        std::swap(posts_.main, posts_.spare);
    }
    // With neither beside post on the map, the guard keeps the entrance.
    if (onMap(posts_.main)) {
        heading_ = Heading::Main;
    }
}

void Guard::FacePost() {
    CActor& actor = GetOwner();
    const IGameObj* player = GetActorWorld().GetPlayer();
    const TaPoint watch = Owed() && player != nullptr ? player->GetCellPosition() : posts_.first;
    const TaPoint at = actor.GetCellPosition();
    const int dx = watch.x - at.x;
    const int dy = watch.y - at.y;
    // On the watched cell itself there is no direction to turn to, so the facing and motion stay
    // as they are. This happens on the entrance when nothing is owed.
    if (dx == 0 && dy == 0) {
        return;
    }
    const int direction = VectorToDirection(static_cast<float>(dx), static_cast<float>(dy));
    actor.GetStatus().facing = static_cast<std::uint8_t>(direction);
    // SetupAttackMethods stored the eight watch clips from 33 on, so direction 2 plays clip 35.
    actor.SetMotion(kFirstGuardClip + direction);
}

int Guard::DecideAttack() {
    if (!IsCategory(GetOwner(), eActorCategory::NonPlayer)) {
        return -1;
    }
    // A debt run up since the shop last chose (a ware picked up) sends the guard to the entrance.
    if (HasPost() && Owed() != (heading_ == Heading::First)) {
        ChooseGuardPost();
    }
    if (!HasPost() || StandsOnCurrentPost()) {
        return 1;
    }
    const TaPoint post = GetCurrentPost();
    // A guard next to a post it cannot enter gets the same answer as one standing on its post.
    // From farther off it gets 0 even if the post is taken, as the cell may be free on arrival.
    return CanEnterPost(post) || !IsAdjacent(GetOwner().GetCellPosition(), post) ? 0 : 1;
}

bool Guard::AttackStep() {
    if (!IsCategory(GetOwner(), eActorCategory::NonPlayer)) {
        return IActorImpl::AttackStep();
    }
    if (HasPost() && StandsOnCurrentPost()) {
        FacePost();
    }
    return false;
}

std::optional<TaPoint> Guard::GetDestination() {
    const CDungeonMap* map = GetMap();
    // Close to the post, the post itself is the destination; from farther away the base class
    // picks the way.
    if (IsCategory(GetOwner(), eActorCategory::NonPlayer) && HasPost() && map != nullptr &&
        map->IsNear(GetOwner().GetCellPosition(), GetCurrentPost(), 1)) {
        return GetCurrentPost();
    }
    return IActorImpl::GetDestination();
}

bool Guard::OnDying(const DeadInfo&) {
    if (HasPost()) {
        GetActorWorld().PlayVoice(kAlarmVoice);
    }
    GetActorWorld().ReleaseGuard(GetOwner());
    return true;
}

void Guard::ForgetTarget(std::vector<DeadInfo>& deaths) {
    IActorImpl::ForgetTarget(deaths);
    if (pursuedId_ < 0) {
        return;
    }
    for (const DeadInfo& death : deaths) {
        // Ids are compared because the hunted actor is known by id alone. StopPursuit clears that
        // id, so the rest of the list no longer matters.
        if (death.victim != nullptr && death.victim->GetId() == pursuedId_) {
            StopPursuit();
            ChooseGuardPost();
            return;
        }
    }
}

void Guard::OnAttacked(const AttackInfo& info, DamageResult& result) {
    CActor* attacker = AsActor(info.attacker);
    // A blow that merely brings melancholy, with no damage of its own, does not provoke the guard.
    const bool melancholy =
        info.damageKind == DamageEffectOnly &&
        (info.condition == eConditionType::Melancholic || result.condition == eConditionType::Melancholic);
    if (!HasPost() || (GetActorWorld().GetFloorFlags() & IActorWorld::kShopTheft) != 0 ||
        attacker == nullptr || melancholy) {
        return;
    }
    if (const CActor* hunted = GetPursuedTarget()) {
        // A guard hunting the player keeps to that hunt whoever strikes it. One hunting a Friend
        // ignores hostile attackers but turns on others, so a blow from the player makes the
        // player the new target.
        const bool huntsPartner = IsCategory(*hunted, eActorCategory::Friend);
        if (IsCategory(*hunted, eActorCategory::Player) || (huntsPartner && attacker->IsHostile())) {
            return;
        }
    }
    if (IsCategory(*attacker, eActorCategory::Player)) {
        GetActorWorld().PlayVoice(kAlarmVoice);
    }
    StartPursuit(attacker);
}

bool Guard::ClassifyAsEnemy(TargetClass& out, const CActor& other) const {
    const CActor* hunted = GetPursuedTarget();
    if (hunted == nullptr) {
        return IActorImpl::ClassifyAsEnemy(out, other);
    }
    // While the hunted actor is on the player's side, a scapegoat counts as an enemy too, with a
    // different class from the hunted one.
    if (hunted->IsPlayerSide() && other.HasCondition(eConditionType::Scapegoat)) {
        out = {0, 1};
        return true;
    }
    if (&other != hunted) {
        return false;
    }
    out = {0, 2};
    return true;
}

void Guard::StartPursuit(IGameObj* target) {
    // A null or non-actor target gives −1. The guard still becomes an Enemy, and ClassifyAsEnemy
    // then falls back on the base rule.
    pursuedId_ = AsActor(target) != nullptr ? target->GetId() : -1;
    ForgetDestination();
    GetOwner().SetCategory(eActorCategory::Enemy);
}

void Guard::StopPursuit() {
    pursuedId_ = -1;
    ForgetDestination();
    GetOwner().SetCategory(eActorCategory::NonPlayer);
}

bool Guard::IsPursuing() const {
    // Read from the category, so a hunt without a particular target counts as well.
    return IsCategory(GetOwner(), eActorCategory::Enemy);
}

bool Guard::ResolvePendingTarget() {
    if (pendingId_ < 0) {
        return false;
    }
    // True means that an id was waiting, even if its actor is not found. The id is used up here,
    // so a second call returns false.
    pursuedId_ = LiveActor(pendingId_) != nullptr ? pendingId_ : -1;
    pendingId_ = -1;
    return true;
}

CActor* Guard::GetPursuedTarget() const {
    return LiveActor(pursuedId_);
}

bool IsOnGuardDuty(const CActor& actor) {
    const auto* guard = dynamic_cast<const Guard*>(ActorImplOf(actor));
    return guard != nullptr && guard->HasPost();
}
