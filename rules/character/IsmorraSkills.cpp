/*
 * Carries out three skills: a spell that flies along a line and works through a tag item, a cough
 * that hurts the user herself, and a call that places Imbrels around her. Each Execute changes the
 * game state in both its forms; the shown form also queues clips, sounds and effects on a time
 * line, while the hidden one posts plain messages. The magic first walks the line to find the
 * target and the visible part of the path, then draws the bolt from that result and hands the
 * target to the tag.
 */
#include "rules/character/IsmorraSkills.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "command/WaitCommands.h"
#include "item/model/ItemFactory.h"
#include "item/model/ItemImpl.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/GameObj.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/SummonCells.h"
#include "rules/items/tag/TagImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"

namespace {

constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
constexpr int kCoughSound = 108;
constexpr float kPose = 0.26666668f;
constexpr float kIdleAfterPose = 0.4f;
constexpr float kBoltStart = 0.13f;
constexpr float kBoltSecondsPerPixel = 0.0004f;
constexpr float kHurtLasts = 0.2f;
constexpr float kBoltScale = 1.5f;
// A huge time step lets timed commands run out at once when nobody watches; the run limit ends the
// loop if some command does not finish.
constexpr float kHiddenStep = 1.0e6f;
constexpr int kHiddenRunLimit = 1000;
constexpr std::uint8_t kFreeTactics = 2;

// The kinds and the lines below are parallel, both indexed by ChooseMagic's 0 to 3; a new spell
// needs an entry in each and a wider choice there.
constexpr int kTagKinds[] = {eTagType::ReplaceTag, eTagType::DecelerateTag, eTagType::FreezeTag,
                             eTagType::MagicalTag};
constexpr const char* kMagicLines[] = {"%sは場所替えの魔法をはなった", "%sは低速の魔法をはなった",
                                       "%sは金縛りの魔法をはなった", "%sは七色の魔法をはなった"};
// The bolt's rotation for each facing (North first, clockwise).
constexpr float kFacingRotations[] = {4.712389f,  5.497787f,  0.0f,       0.7853982f,
                                      1.5707964f, 2.3561945f, 3.1415927f, 3.9269907f};

int RankIndexOf(const CActor& actor) {
    return std::clamp<int>(actor.GetStatus().rank, eActorRank::Rank01, eActorRank::Rank06);
}

bool StopsTheLine(const CCell& cell) {
    return cell.GetKind() == eCellType::Wall || cell.GetKind() == eCellType::HardWall;
}

TaPoint Step(TaPoint at, int direction) {
    return {at.x + kDirectionDx[direction], at.y + kDirectionDy[direction]};
}

std::array<float, 2> BoltPixel(TaPoint cell) {
    // Cells are 100 pixels wide and high: cell (3, 2) gives (350, 215). The offsets 50 and 15
    // match those given to CreateEffectAt, so the bolt starts moving from where it was created.
    return {static_cast<float>(cell.x * 100 + 50), static_cast<float>(cell.y * 100 + 15)};
}

// The direction of the line: toward the target, else the user's facing.
int LineDirection(const CActor& user, const IGameObj* target) {
    if (target != nullptr) {
        const TaPoint a = user.GetCellPosition();
        const TaPoint b = target->GetCellPosition();
        // A negative direction means there is none toward the target, and the facing is used
        // instead.
        const int direction = PointToDirection(b.x - a.x, b.y - a.y);
        if (direction >= 0) {
            return direction;
        }
    }
    return user.GetStatus().facing & 7;
}

}  // namespace

IsmorraMagic::IsmorraMagic() {
    hitKind = AttackFixed;
    rangeType = RangeLine;
    range = kRange;
}

IsmorraMagic::~IsmorraMagic() = default;

int IsmorraMagic::ChooseMagic(const CActor& user) {
    const int r = RankIndexOf(user);
    auto& random = GetActorWorld().GetRandom();
    if (r <= eActorRank::Rank04) {
        if (user.IsHostile()) {
            // A hostile caster of these ranks has a fixed spell and draws no random number: r = 3
            // casts index 2. Others draw below r, so r = 3 gives 0, 1 or 2, and r = 0 or 1 gives
            // 0.
            return std::max(r - 1, 0);
        }
        return static_cast<int>(random.Next() % static_cast<std::uint32_t>(std::max(r, 1)));
    }
    // Draws of 3 to 9 all become 3: the last spell comes seven times in ten, the other three once
    // each.
    return std::min<int>(static_cast<int>(random.Next() % 10), 3);
}

IsmorraMagic::Walk IsmorraMagic::WalkLine(const CActor& user, int direction) const {
    Walk walk;
    const CDungeonMap* map = GetMap();
    if (map == nullptr) {
        return walk;
    }
    TaPoint previous = user.GetCellPosition();
    bool lastSeen = false;
    for (int step = 0; step < range; ++step) {
        const TaPoint at = Step(previous, direction);
        const CCell* cell = map->GetCell(at.x, at.y);
        if (cell == nullptr || StopsTheLine(*cell)) {
            break;
        }
        const bool seen = map->IsVisible(user, at);
        // The stretch starts one cell before the first seen cell and ends one cell after the last,
        // so the bolt flies into and out of view. With cells 3 and 4 of the line seen, it runs
        // from 2 to 5; if the line stops at 4, it ends there.
        if (seen && !walk.seenStretch) {
            walk.seenStretch = true;
            walk.stretchStart = previous;
        }
        if (lastSeen || seen) {
            walk.stretchEnd = at;
        }
        lastSeen = seen;
        previous = at;
        CActor* actor = AsActor(cell->GetOccupant(eGameObjType::Actor));
        // An occupant without hit points does not stop the line. The check comes after the stretch
        // is updated, so the bolt reaches the target's own cell.
        if (actor != nullptr && actor->GetStatus().hitPoints > 0) {
            walk.target = actor;
            break;
        }
    }
    return walk;
}

bool IsmorraMagic::IsShown() const {
    const CActor* user = GetUser();
    if (user == nullptr || GetMap() == nullptr) {
        return false;
    }
    return GetMap()->IsVisible(*user, user->GetCellPosition()) ||
           WalkLine(*user, LineDirection(*user, GetTarget())).seenStretch;
}

void IsmorraMagic::Execute() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    FaceTarget(user, GetTarget());
    const int magic = ChooseMagic(*user);
    // The spell is a real tag item created for the cast; the member holds it beyond this call.
    tag_ = CreateItemImpl(eItemCategory::Tag, kTagKinds[magic]);
    // The walk is taken before the tag acts, so the effect cannot change the path or the target it
    // was chosen for.
    const Walk walk = WalkLine(*user, user->GetStatus().facing & 7);
    const std::string line = Format(kMagicLines[magic], NameOf(*user));
    CTagImpl* tag = AsTag(tag_.get());
    if (IsShownFlag() && GetCommands() != nullptr) {
        PushLogMessage(line, false, 0);
        float t = 0;
        // t comes back as the moment the bolt arrives, and the tag's effect starts then.
        ExecuteShown(*user, walk, t);
        if (walk.target != nullptr && tag != nullptr) {
            tag->TagEffect(*GetCommands(), user, *walk.target, 1, t);
        }
        return;
    }
    PostMessage(line, false);
    if (walk.target != nullptr && tag != nullptr) {
        // TagEffect needs a command list even unseen, so a local one is filled, armed and run to
        // its end here.
        CCommandController commands;
        tag->TagEffect(commands, user, *walk.target, 1, 0);
        commands.Arm();
        for (int step = 0; step < kHiddenRunLimit && !commands.IsFinished(); ++step) {
            commands.Update(kHiddenStep);
        }
    }
}

void IsmorraMagic::ExecuteShown(CActor& user, const Walk& walk, float& t) {
    PushHitEffect(&user, GetCommands(), eEffectType::hatsudoY, 0);
    PushStopDashCall(walk.target, 0);
    // If the user is not seen, t stays 0 and the bolt starts without waiting for her pose.
    if (IsSeen(user)) {
        t = kPose;
        Append(new CCmdAttackAnim(&user, false, t, 0));
        Append(new CCmdIdleAnim(&user, t + kIdleAfterPose, true));
        Append(new CCmdSystemVoice(&user, kSkillVoice, t, false, false));
    }
    if (walk.seenStretch) {
        if (IGameObj* bolt = CreateEffectAt(walk.stretchStart, eEffectType::isme_magic, kBoltScale, 50, 15)) {
            bolt->SetRotation(kFacingRotations[user.GetStatus().facing & 7]);
            const std::array<float, 2> from = BoltPixel(walk.stretchStart);
            const std::array<float, 2> to = BoltPixel(walk.stretchEnd);
            // The flight time grows with the distance, diagonals included. After a seen pose, 300
            // pixels arrive at about 0.267 + 0.13 + 0.12 = 0.517 s.
            const float length = std::hypot(to[0] - from[0], to[1] - from[1]);
            const float arrival = t + kBoltStart + kBoltSecondsPerPixel * length;
            Append(new CCmdPlayEffect(bolt, nullptr, false, t, arrival));
            Append(
                new CCmdMoveLocation(bolt, {from[0], from[1]}, {to[0], to[1]}, t + kBoltStart, arrival, 0));
            t = arrival;
        }
    }
    // An unseen target gets no hurt clip, but Execute still applies the tag to it.
    if (walk.target != nullptr && IsSeen(*walk.target)) {
        Append(new CCmdDamageAnim(walk.target, false, t));
        Append(new CCmdSystemVoice(walk.target, kHurtVoice, t, false, false));
        Append(new CCmdIdleAnim(walk.target, t + kHurtLasts, true));
    }
}

IsmorraCough::IsmorraCough() {
    hitKind = AttackFixed;
    damageKind = DamageStrike;
    rangeType = RangeAdjacent;
    range = 1;
    fixedPower = kEnemyPower;
    useRate = 5;
}

bool IsmorraCough::CanUse(CActor* user) const {
    return user != nullptr && user->GetStatus().category == eActorCategory::Enemy;
}

bool IsmorraCough::IsShown() const {
    return GetUser() != nullptr && IsSeen(*GetUser());
}

int IsmorraCough::CoughPower(const CActor& user) {
    if (user.GetStatus().category == eActorCategory::Friend) {
        // Multiplied before dividing to keep the fraction as long as possible: rank index 2 with
        // 50 maximum hit points gives 300 / 100 = 3, and index 0 gives 0.
        return RankIndexOf(user) * user.GetStatus().maxHitPoints * 3 / 100;
    }
    return kEnemyPower;
}

void IsmorraCough::Execute() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    // Worked out anew on each use, so it replaces any power set by the constructor or by
    // SetupAttackMethods.
    fixedPower = CoughPower(*user);
    const std::string line = Format("%sはせきこんだ", NameOf(*user));
    if (IsShownFlag() && GetCommands() != nullptr) {
        PushLogMessage(line, false, 0);
        Append(new CCmdDamageAnim(user, false, 0));
        Append(new CCmdSystemVoice(user, kHurtVoice, 0, false, false));
        Append(new CCmdIdleAnim(user, kHurtLasts, true));
        Append(new CCmdPlaySE(kCoughSound, 0));
        // The user is the victim and there is no attacker, so the damage is credited to nobody.
        ApplyMethodDamageWithCommands(*this, *GetCommands(), nullptr, user, 0, false);
        return;
    }
    PostMessage(line, false);
    ApplyMethodDamageAndLog(*this, nullptr, user, false);
}

SummonImbrel::SummonImbrel() {
    hitKind = AttackFixed;
    // Ismorra::ReactAsEnemy pushes this skill itself after asking CanUse, without going by the use
    // rate.
    useRate = 0;
}

bool SummonImbrel::CanUse(CActor* user) const {
    return user != nullptr && user->GetStatus().category == eActorCategory::Enemy && GetMap() != nullptr &&
           HasOpenSummonCell(*user, *GetMap());
}

bool SummonImbrel::IsShown() const {
    return GetUser() != nullptr && GetMap() != nullptr && IsSummonSeen(*GetUser(), *GetMap());
}

void SummonImbrel::Execute() {
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return;
    }
    const bool shown = IsShownFlag() && GetCommands() != nullptr;
    float t = 0;
    if (shown) {
        PushHitEffect(user, GetCommands(), eEffectType::hatsudoB, 0);
        PushStopDashCall(GetTarget(), 0);
        t = kPose;
        Append(new CCmdSystemVoice(user, kSkillVoice, t, false, false));
    }
    auto& random = GetActorWorld().GetRandom();
    const SummonCellList cells = ShuffledSummonCells(*user, random);
    const ActorStatus& status = user->GetStatus();
    // One or two, by the lowest random bit. The draw follows the shuffle; swapping them would
    // change the results for the same random sequence.
    const int wanted = 1 + static_cast<int>(random.Next() & 1);
    int called = 0;
    for (const TaPoint cell : cells) {
        if (called >= wanted) {
            break;
        }
        if (map->GetCell(cell.x, cell.y) == nullptr) {
            // Cells off the map and failed creations do not count toward the number wanted; the
            // next cell is tried until the list runs out, so nobody may come at all.
            continue;
        }
        CActor* imbrel = AsActor(map->CreateActor(status.rank, eActorType::Imbrel,
                                                  SummonedCategory(status.category), status.level, cell, 0));
        if (imbrel == nullptr) {
            continue;
        }
        ++called;
        imbrel->GetStatus().stateFlags |= ActorKeepTactics;
        imbrel->GetStatus().tactics = kFreeTactics;
        imbrel->GetStatus().summonerId = user->GetId();
        const std::string line = Format("%sは%sを呼びだした", NameOf(*user), NameOf(*imbrel));
        if (!shown) {
            PostMessage(line, false);
            continue;
        }
        Append(new CCmdLogMessage(line, t, false));
        PushTargetEffect(*GetCommands(), imbrel, t, false);
        // The Imbrel is on the map from here on, but stays hidden until the command shows it at t,
        // together with its effect and log line.
        imbrel->SetVisible(false);
        Append(new CCmdSetVisibility(imbrel, true, t));
    }
}
