/*
 * Runs the boss's ban, chilly wave, war cry and swap as timed queues of commands. An Execute
 * appends clips, sounds, effects and messages with their start times in seconds, and leaves the
 * change of the game's state to a callback at the fitting moment, such as StripBuffs or
 * ReviveTroop. In the war cry and the swap, Prepare must run first, because it stores the fallen
 * troops or the troop's id that the later steps read. Reviving and swapping both end in
 * StandAgain, which heals an actor and sets it on a cell.
 */
#include "rules/character/BresselCommands.h"

#include <algorithm>
#include <span>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "actor/condition/ConditionTable.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/Effect.h"
#include "map/GameObjManager.h"
#include "map/Shuffle.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/death/DeathRun.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "talos/Graphics/SpriteDraw.h"
#include "talos/System/Delegator.h"
#include "world/DeadInfo.h"
#include "world/TurnOrder.h"

namespace {

constexpr int kFacingSouth = 4;
constexpr int kCommandEffect = eEffectType::hatsudoY;
constexpr int kCommandSound = 74;
constexpr int kBanSound = 189;
constexpr float kChillEnd = 1.2f;
constexpr float kCryEnd = 3.2f;
// These times interlock: the spirit lands at 2.1667, the troop rises at 2.3667 while the spirit
// still fades until 2.4333, is fully opaque at 2.7333, and regains its colour from 2.9 to 3.2.
constexpr float kSpiritLands = 2.1667f;
constexpr float kSpiritGone = 2.4333f;
constexpr float kTroopRises = 2.3667f;
constexpr float kTroopShown = 2.7333f;
constexpr float kColourBack = 2.9f;
constexpr float kSpiritFall = 720;
constexpr int kRevivedVoice = 9;
constexpr int kEscapeVoice = 8;

}  // namespace

// The caller must see to it that the cell is free: SwapWithTroop takes the troop off first, and
// the war cry reserves a cell for each troop. Without a map the actor is healed but not placed.
void StandAgain(CActor& actor, TaPoint cell) {
    actor.GetStatus().facing = kFacingSouth;
    actor.ChangeMotion(kFacingSouth);
    actor.GetConditions().ClearAll();
    actor.SetHitpoint(actor.GetStatus().maxHitPoints);
    actor.SetControlled(true);
    if (CDungeonMap* map = GetActorWorld().GetMap()) {
        map->PlaceObject(cell.x, cell.y, actor);
    }
}

BanAttack::BanAttack() {
    rangeType = RangeAnywhere;
    useRate = 1;
}

bool BanAttack::CanTarget(CActor* user, IGameObj* candidate) const {
    const CActor* actor = AsActor(candidate);
    return user != nullptr && actor != nullptr && actor->GetStatus().category == eActorCategory::Friend;
}

void BanAttack::Execute() {
    CActor* user = GetUser();
    IGameObj* target = GetTarget();
    if (target == nullptr) {
        return;
    }
    FaceTarget(user, target);
    // The length of the cast clip counted from kCastStart. The idle pose, the erasure, the log
    // line and the camera's return all hang on this one moment.
    const float erased = ClipSeconds(*user, kCastClip) + kCastStart;
    PushCastOpening(Format("%s「そんなあなたは　ＢＡＡＡＡＡＡＮ！！！　です！」", NameOf(*user)),
                    kCommandEffect);
    Append(new CCmdPlaySE(kBanSound, kCastStart));
    Append(new CCmdIdleAnim(user, erased, true));
    Append(new CCmdCallFunction(
        RunnableMethod<BanAttack, IGameObj*>::Create(this, &BanAttack::EraseTarget, target), erased));
    // The name is put into the text now, while the partner is still there, although the line
    // appears at the time of the erasure.
    PushLogMessage(Format("%sはこの世界から存在を抹消された", NameOf(*target)), false, erased);
    PushCameraToPlayer(erased);
}

void BanAttack::EraseTarget(IGameObj* partner) {
    GetDeathRun().ErasePartner(*partner);
    if (CDungeonMap* map = GetMap()) {
        map->RemoveObject(*partner);
    }
}

ChillyWave::ChillyWave() {
    rangeType = RangeAnywhere;
}

void ChillyWave::Execute() {
    CActor* user = GetUser();
    PushCastOpening(Format("「お約束って大事ですよ！」\n%sは凍える波動を使用した", NameOf(*user)),
                    kCommandEffect);
    Append(new CCmdPlaySE(kCommandSound, kCastStart));
    Append(new CCmdPlayAnim(user, kHeldClip, false, CastEnd()));
    Append(new CCmdIdleAnim(user, kChillEnd, true));
    // The wave is mere show: when the effect cannot be made, StripBuffs is still queued below and
    // the buffs still go.
    if (IGameObj* wave = UserCellEffect(eEffectType::Chilly_wave, 5.1f)) {
        const std::array<float, 2> at = user->GetPixelPosition();
        // With the anchor at 0, 0 the offsets apply to the effect's own origin: a user at pixel
        // 2050, 1650 puts the wave at 1409, 1214.
        wave->SetAnchor(0, 0);
        wave->SetPixelPosition(at[0] - 641, at[1] - 436);
        if (auto* effect = dynamic_cast<CEffect*>(wave)) {
            effect->SetBlendMode(Talos::Graphics::kSpriteBlendScreen);
        }
        Append(new CCmdPlayOneShotEffect(wave, kCastStart));
    }
    Append(
        new CCmdCallFunction(RunnableMethod<ChillyWave>::Create(this, &ChillyWave::StripBuffs), kChillEnd));
    PushCameraToPlayer(kChillEnd);
}

// Runs at 1.2 seconds, so the actors and conditions are those of that moment, not of the start of
// the cast.
void ChillyWave::StripBuffs() {
    const CDungeonMap* map = GetMap();
    if (map == nullptr || map->GetServices().objects == nullptr) {
        return;
    }
    for (IGameObj* object : map->GetServices().objects->GetObjects(eGameObjType::Actor)) {
        CActor* actor = AsActor(object);
        if (actor == nullptr || actor == GetUser() || actor->GetStatus().hitPoints <= 0 ||
            !actor->IsPlayerSide()) {
            continue;
        }
        ConditionController& conditions = actor->GetConditions();
        for (int type = 0; type < eConditionType::MaxCondition; ++type) {
            // Four tests must agree before a condition goes: it is active, not an ailment, not
            // permanent, and not Float. Ailments therefore stay on the player's side.
            if (type != eConditionType::Float && conditions.IsActive(type) && !IsAilment(type) &&
                !conditions.IsPermanent(type)) {
                conditions.RemoveCondition(type);
            }
        }
        // Played for each living actor of the player's side other than the user, even one that had
        // nothing to lose.
        actor->GetVoice().Play(-1, 1);
    }
}

BresselWarCryOfBoarLord::BresselWarCryOfBoarLord() {
    rangeType = RangeAnywhere;
}

bool BresselWarCryOfBoarLord::Prepare() {
    CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    // Emptied before the first test, so a failed or repeated Prepare does not keep the troops of
    // an earlier cry.
    Affected().clear();
    if (user == nullptr || map == nullptr || map->GetServices().objects == nullptr) {
        return false;
    }
    for (IGameObj* object : map->GetServices().objects->GetObjects(eGameObjType::Actor)) {
        const CActor* actor = AsActor(object);
        // Fallen troops are found among the objects the manager still lists, by hit points of
        // exactly 0.
        if (actor != nullptr && actor != user && actor->GetStatus().category == eActorCategory::Boss &&
            actor->GetStatus().hitPoints == 0) {
            Affected().push_back(object);
        }
    }
    // Execute hands out cells in list order, so the shuffle decides which troop is served first.
    ShuffleForward(std::span<IGameObj*>(Affected()), GetActorWorld().GetRandom());
    return !GetAffected().empty();
}

// Covers the view with a scaled colour effect between the two times. It may return null, so
// callers test the result before adding their fades.
IGameObj* BresselWarCryOfBoarLord::PushVeil(float start, float end, float scaleX, float scaleY) {
    IGameObj* veil = UserCellEffect(eEffectType::color_poly, 1);
    if (veil != nullptr) {
        veil->SetScale(scaleX, scaleY);
        Append(new CCmdPlayEffect(veil, nullptr, false, start, end));
    }
    return veil;
}

void BresselWarCryOfBoarLord::Execute() {
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    PushCameraFollow(user, 0);
    PushHitEffect(user, GetCommands(), kCommandEffect, 0);
    Append(new CCmdPlaySE(kCommandSound, kCastStart));
    Append(new CCmdPlayAnim(user, kCastClip, false, kCastStart));
    Append(new CCmdSystemVoice(user, 3, kCastStart, false, false));
    Append(new CCmdPlayAnim(user, kHeldClip, false, CastEnd()));
    Append(new CCmdIdleAnim(user, kCryEnd, true));
    // A black veil darkens the scene to alpha 128 by 0.9333 and clears again from 3.0 to 3.2.
    if (IGameObj* tint = PushVeil(kCastStart, kCryEnd, 20.5f, 11.5f)) {
        tint->SetTint(0, 0, 0);
        Append(new CCmdSetAlpha(tint, 0, 128, kCastStart, 0.9333f));
        Append(new CCmdSetAlpha(tint, 128, 0, 3.0f, kCryEnd));
    }
    // The longer side of the map, so the search around the boss can span the whole floor: a map of
    // 40 by 30 gives 40.
    const int reach = std::max(map->GetWidth(), map->GetHeight());
    for (IGameObj* object : GetAffected()) {
        CActor& troop = *AsActor(object);
        TaPoint cell;
        // First a cell around the boss, then a random place in a room. A troop for which both
        // searches fail is skipped and stays down.
        if (!map->FindFreeCellAround(cell, troop, reach, user->GetCellPosition(), false) &&
            !map->PickRandomRoomPlace(cell, &troop, 0)) {
            continue;
        }
        // The troops are not placed until 2.3667, so their cells still look empty while the loop
        // runs. The mark reserves a cell so that the next troop is not given the same one; all
        // marks are cleared after the loop.
        CCell* reserved = map->GetCell(cell.x, cell.y);
        reserved->SetTransientFlags(
            static_cast<std::uint8_t>(reserved->GetTransientFlags() | CellTransitMark));
        PushTroopLanding(troop, cell);
    }
    map->ClearTransitMarks();
    // The list must not be empty here, as its size is the divisor. Prepare answers false for an
    // empty list.
    IGameObj* voiced = GetAffected()[GetActorWorld().GetRandom().Next() % GetAffected().size()];
    Append(new CCmdSystemVoice(voiced, kRevivedVoice, kTroopRises, false, false));
    Append(new CCmdPlaySE(190, kCastStart));
    Append(new CCmdPlaySE(191, kSpiritLands));
    if (IGameObj* flash = PushVeil(kSpiritLands, kSpiritGone, 20.02f, 11.27f)) {
        Append(new CCmdSetAlpha(flash, 191, 0, kSpiritLands, kSpiritGone));
    }
    PushCameraToPlayer(kCryEnd);
}

void BresselWarCryOfBoarLord::PushTroopLanding(CActor& troop, TaPoint cell) {
    // The centre of the cell in pixels, at 100 per cell: cell 3, 2 gives 350, 250. The spirit then
    // starts 720 higher, at 350, -470, and comes down to the centre.
    const float x = static_cast<float>(cell.x * 100 + 50);
    const float y = static_cast<float>(cell.y * 100 + 50);
    if (IGameObj* spirit = CreateEffectAt(cell, eEffectType::Spiritshout, 1, 50, 50 - kSpiritFall)) {
        spirit->SetAnchor(0.5f, 0.8875f);
        spirit->SetPriority(static_cast<eGameObjPriority>(3));
        Append(new CCmdPlayEffect(spirit, nullptr, false, kCastStart, kSpiritGone));
        Append(new CCmdMoveLocation(spirit, {x, y - kSpiritFall}, {x, y}, kCastStart, kSpiritLands, 0));
        Append(new CCmdSetAlpha(spirit, 255, 0, kSpiritLands, kSpiritGone));
    }
    if (IGameObj* ring = CreateEffectAt(cell, eEffectType::Spiritring, 2.2f, 50, 50 - 7.6f)) {
        ring->SetAnchor(0.5f, 0.5f);
        Append(new CCmdPlayOneShotEffect(ring, kSpiritLands));
    }
    if (IGameObj* sparks = CreateEffectAt(cell, eEffectType::Spiritparticule, 3, 50, 50)) {
        sparks->SetAnchor(0.5f, 0.5f);
        Append(new CCmdPlayOneShotEffect(sparks, kSpiritLands));
    }
    // Appended before the fade of the same start time. The troop is revived at 2.3667, and its
    // alpha climbs from 0 from then on.
    Append(new CCmdCallFunction(RunnableMethod<BresselWarCryOfBoarLord, CActor*, TaPoint>::Create(
                                    this, &BresselWarCryOfBoarLord::ReviveTroop, &troop, cell),
                                kTroopRises));
    Append(new CCmdSetAlpha(&troop, 0, 255, kTroopRises, kTroopShown));
    // The tint must be read now, because ReviveTroop will overwrite it with black before the
    // colour command needs it. The bytes are taken last to first and scaled from 0..255 to 0..1,
    // so a byte of 51 becomes 0.2.
    const std::array<std::uint8_t, 3> tint = troop.GetTint();
    const ColorF colour{static_cast<float>(tint[2]) / 255, static_cast<float>(tint[1]) / 255,
                        static_cast<float>(tint[0]) / 255, 1};
    Append(new CCmdSetColor(&troop, {0, 0, 0, 1}, colour, kColourBack, kCryEnd));
}

void BresselWarCryOfBoarLord::ReviveTroop(CActor* troop, TaPoint cell) {
    StandAgain(*troop, cell);
    // Black to match the first colour of the queued CCmdSetColor, which brings the saved tint back
    // from 2.9 on.
    troop->SetTint(0, 0, 0);
    PostMessage(Format("%sは復活した", NameOf(*troop)), false);
}

BresselRevive::BresselRevive() {
    rangeType = RangeAnywhere;
}

bool BresselRevive::Prepare() {
    // The id is kept instead of the pointer because the swap comes 0.9 seconds into the queue,
    // when the troop may be gone. Without a target it is -1, and SwapWithTroop then finds nobody.
    troopId_ = GetTarget() != nullptr ? GetTarget()->GetId() : -1;
    return true;
}

void BresselRevive::Execute() {
    CActor* user = GetUser();
    IGameObj* troop = GetTarget();
    // With no target there is nothing to show, so the outcome is settled at once instead of
    // through the queue.
    if (troop == nullptr) {
        SwapWithTroop();
        return;
    }
    CCommandController& commands = *GetCommands();
    PushLogMessage(Format("%sを倒した！\nしかし、それは%sだった！", NameOf(*user), NameOf(*troop)), false, 0);
    PushCameraFollow(user, 0);
    PushTargetEffect(commands, user, 0, true);
    // She vanishes at 0.3 under the effect started at 0, the troop gets its own effect at 0.7, and
    // the swap follows at 0.9 while that one plays.
    Append(new CCmdCallFunction(RunnableMethod<BresselRevive>::Create(this, &BresselRevive::HideUser), 0.3f));
    PushCameraFollow(user, 0.7f);
    PushTargetEffect(commands, troop, 0.7f, true);
    Append(new CCmdSystemVoice(user, kEscapeVoice, 0.7f, false, false));
    PushLogMessage(Format("%s「ふふふ、こんなこともあろうかと！」", NameOf(*user)), false, 0.7f);
    Append(new CCmdCallFunction(RunnableMethod<BresselRevive>::Create(this, &BresselRevive::SwapWithTroop),
                                0.9f));
    PushCameraToPlayer(1.4f);
}

void BresselRevive::HideUser() {
    GetUser()->SetVisible(false);
}

void BresselRevive::SwapWithTroop() {
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    IGameObj* object =
        map != nullptr && troopId_ >= 0 ? map->GetServices().objects->FindObject(troopId_) : nullptr;
    CActor* troop = AsActor(object);
    // The order of the tests matters: without a map no troop is found, so the map is not touched.
    // The troop must have hit points left and stand on a real cell, since that cell becomes the
    // boss's.
    const bool standing = troop != nullptr && troop->GetStatus().hitPoints > 0 &&
                          map->GetCell(troop->GetCellPosition().x, troop->GetCellPosition().y) != nullptr;
    if (!standing) {
        // The troop fell or left meanwhile: nobody takes the boss's place, and she falls after all.
        user->SetVisible(true);
        // Her death is handed to the turn order as a forced one by a fixed attack of this kind,
        // instead of being carried out here.
        if (ITurnOrder* turns = CurrentTurnOrder()) {
            DeadInfo death;
            death.victim = user;
            death.visible = 1;
            death.attackKind = AttackFixed;
            death.attackId = kKind;
            death.forced = 1;
            turns->AddDeadInfo(death);
        }
        return;
    }
    // The cell is copied before the troop leaves the map, and the troop is removed before the boss
    // is placed, so the two do not share the cell. The troop goes without a DeadInfo, and the boss
    // takes over with full hit points.
    const TaPoint cell = troop->GetCellPosition();
    map->RemoveObject(*troop);
    StandAgain(*user, cell);
}
