// The weapon strike's results and after-effects: a result applied with the player's weapon healing,
// the faced cell dug or cleared, and once the strike is over the deaths, fatal blows, seal
// conditions, weakening, drops and knock-back.

#include "rules/attacks/StrikeAttack.h"

#include <algorithm>
#include <cmath>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleRolls.h"
#include "actor/battle/BattleTexts.h"
#include "command/CommandServices.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "item/model/PlainItem.h"
#include "map/DungeonMap.h"
#include "media/AudioSystem.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/attacks/StrikeAttackParts.h"
#include "rules/attacks/StrikeWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "world/TurnOrder.h"

using namespace strike_parts;

namespace {

// The seal the weakening after-effect counts (by its id).
constexpr int kWeakeningSeal = 112;
// Heard both when BreakWall succeeds and when the Digging seal destroys a trap.
constexpr int kWallBreakSound = 28;
constexpr int kShopkeeperWallVoice = 1523;
// The actor state flag of an actor that has already dropped an item to a strike.
constexpr std::uint16_t kDroppedFlag = 0x80;
// Actor types ApplyWeakening skips, in addition to actors of the Boss and ExtraBoss races.
constexpr int kExemptWeakeningTypes[] = {31, 66};
// The fire feature the TakeInFire seal swallows, and the actor type whose power it takes.
constexpr int kFireLandform = 2;
constexpr int kFireEaterType = 35;

// Plays straight away instead of going on the command list, so callers must already be running at
// the right moment. Without an audio service nothing is heard and the rule goes on.
void PlaySoundNow(int sound) {
    if (AudioSystem* audio = GetCommandServices().audio) {
        audio->PlaySe(sound);
    }
}

}  // namespace

// Runs as the deferred call queued by PushResultCall. OnHit comes before ApplyResult because the
// healing caps the damage by the hit points the target has before this blow is applied.
// ApplyAllAtOnce keeps the same order for the hidden strike, so change both together.
void CStrikeAttack::ApplyHit(IGameObj* target, DamageResult result) {
    if (AsActor(target) == nullptr) {
        return;
    }
    if (result.landed != 0) {
        OnHit(target, result);
    }
    // Misses are handed over too; only the healing above depends on a landed hit.
    if (CActor* actor = AsActor(target)) {
        actor->ApplyResult(result);
    }
}

void CStrikeAttack::OnHit(IGameObj*, const DamageResult& result) {
    if (IsPlayer(GetUser())) {
        ApplyWeaponHealing(result);
    }
}

// Adds up the heals of the seals for one landed result, then applies the sum as a single gain. It
// runs again for each landed hit, so a strike with three hits can heal three times.
void CStrikeAttack::ApplyWeaponHealing(const DamageResult& result) {
    CActor* player = GetUser();
    if (player == nullptr) {
        return;
    }
    // Each Sadist seal gives one point, whatever the damage was.
    int heal = player->CountOrb(SlotWeapon, O::Sadist);
    const int healing = player->CountOrb(SlotWeapon, O::Healing);
    if (healing >= 1) {
        const CActor* struck = AsActor(result.target);
        // Overkill does not heal: a blow of 40 on a target with 12 hit points left counts as 12.
        const int taken = std::min(result.hitPointsLost,
                                   struck != nullptr ? struck->GetStatus().hitPoints : result.hitPointsLost);
        // The share is 15% for one Healing seal and 5% more for each further one. With 12 points
        // taken, one seal gives 1.8, rounded to 2, and three seals give 25%, which is 3.
        heal += static_cast<int>(
            std::round(static_cast<float>(taken) * (0.15f + 0.05f * static_cast<float>(healing - 1))));
    }
    if (player->HasOrb(SlotWeapon, O::Heal)) {
        heal += Random().NextInt(3, 5);
    }
    // This seal counts in any slot, unlike the weapon seals above. TakeInFire also changes the map
    // and the struck actor, so call it once per landed result.
    if (player->HasOrb(SlotAll, O::TakeInFire)) {
        const int taken = TakeInFire(AsActor(result.target));
        // Each fire taken in is worth 5% of maximum hit points: two fires with a maximum of 80
        // heal 8.
        heal += static_cast<int>(std::round(static_cast<float>(taken) * 0.05f *
                                            static_cast<float>(player->GetStatus().maxHitPoints)));
    }
    if (heal < 1) {
        return;
    }
    // The gain goes directly to ApplyResult and not through OnHit, so healing cannot set off more
    // healing.
    DamageResult gain;
    gain.target = player;
    gain.landed = 1;
    gain.hitPointsGained = heal;
    gain.info.effectKind = EffectHitPoints;
    player->ApplyResult(gain);
    PostMessage(HealedLine(*player, heal), true);
}

// Destroys the fires on the user's own cell and around it and returns how many were taken, with
// one more for a struck actor of the fire type. The user must not be null; ApplyWeaponHealing has
// checked that before calling.
int CStrikeAttack::TakeInFire(CActor* struck) {
    CDungeonMap* map = GetMap();
    const TaPoint at = GetUser()->GetCellPosition();
    const CCell* cell = map != nullptr ? map->GetCell(at.x, at.y) : nullptr;
    const IMapLandforms* landforms = map != nullptr ? map->GetServices().landforms : nullptr;
    int count = 0;
    if (cell != nullptr && landforms != nullptr) {
        std::vector<const CCell*> cells{cell};
        // The neighbours are looked at only if the cell is flagged as next to fire. Neighbours
        // that do not exist are pushed as null and skipped in the loop below.
        if ((cell->GetBorderFlags() & CellNextToFire) != 0) {
            for (int d = 0; d < eDirectionType::MaxDirection; ++d) {
                cells.push_back(cell->GetNeighbour(static_cast<eDirectionType::Value>(d)));
            }
        }
        for (const CCell* around : cells) {
            IGameObj* feature = around != nullptr ? around->GetOccupant(eGameObjType::Landform) : nullptr;
            if (feature != nullptr && landforms->KindOf(*feature) == kFireLandform) {
                map->DestroyLandformObject(*feature);
                ++count;
            }
        }
    }
    if (struck != nullptr && struck->GetStatus().type == kFireEaterType) {
        // Base power stops at 1. An actor already there loses nothing but still counts as one fire
        // for the heal.
        struck->SetBasePower(std::max(struck->GetStatus().basePower - 1, 1));
        struck->RecalcStats();
        ++count;
    }
    return count;
}

// Tries to break the wall in the given cell and tells whether it did. The map and the user must
// exist, which ApplyToFacedCell checks first. Only walls faced in an even direction can be dug.
bool CStrikeAttack::DigFacedCell(TaPoint cell, bool destruction) {
    CDungeonMap* map = GetMap();
    const CCell* faced = map->GetCell(cell.x, cell.y);
    if (faced == nullptr || faced->GetKind() != eCellType::Wall || Facing(*GetUser()) % 2 != 0) {
        return false;
    }
    // The Destruction seal gets through on remainders 0 to 9, a 10% chance; plain digging makes no
    // such roll.
    if (destruction && Random().Next() % 100 >= 10) {
        return false;
    }
    // The world has the last word on a wall, and a refusal leaves no sound and no voice behind.
    if (!GetStrikeWorld().BreakWall(*map, cell)) {
        return false;
    }
    PlaySoundNow(kWallBreakSound);
    // The room is the one the user stands in, not the one behind the wall. The index is checked
    // against both ends because the user may be outside any room.
    const int room = map->GetRoomIndex(GetUser()->GetCellPosition().x, GetUser()->GetCellPosition().y);
    if (room >= 0 && room < static_cast<int>(map->GetRooms().size()) &&
        map->GetRooms()[room].kind == eRoomType::Shop) {
        GetActorWorld().PlayVoice(kShopkeeperWallVoice);
    }
    return true;
}

// The order matters: Destruction acts first, then digging, and a trap still lying there at the end
// is struck. Users other than the player do nothing here.
void CStrikeAttack::ApplyToFacedCell() {
    CActor* player = GetUser();
    CDungeonMap* map = GetMap();
    if (!IsPlayer(player) || map == nullptr) {
        return;
    }
    const auto facing = static_cast<eDirectionType::Value>(Facing(*player));
    const TaPoint at = player->GetCellPosition();
    const TaPoint cell{at.x + DirectionDx(facing), at.y + DirectionDy(facing)};
    const CCell* faced = map->GetCell(cell.x, cell.y);
    if (faced == nullptr) {
        return;
    }
    const IMapItems* items = map->GetServices().items;
    // Looks at the cell afresh on each call, so the steps below see what the earlier ones left
    // there. It gives null for an empty cell and for an item that is not a trap.
    auto trapOnCell = [&]() -> IGameObj* {
        IGameObj* item = faced->GetOccupant(eGameObjType::Item);
        const IItemImpl* content = item != nullptr && items != nullptr ? items->ContentOf(*item) : nullptr;
        return content != nullptr && items->CategoryOf(*content) == eItemCategory::Trap ? item : nullptr;
    };
    if (player->HasOrb(SlotWeapon, O::Destruction)) {
        DigFacedCell(cell, true);
        // Traps are spared here, which leaves them to the Digging seal or to OnStruck below.
        if (IGameObj* item = faced->GetOccupant(eGameObjType::Item);
            item != nullptr && trapOnCell() == nullptr) {
            map->DestroyItemObject(*item);
        }
        if (IGameObj* feature = faced->GetOccupant(eGameObjType::Landform)) {
            map->DestroyLandformObject(*feature);
        }
    }
    const bool sealed = player->HasOrb(SlotWeapon, O::Digging);
    // The world may allow digging without the seal, but then only walls are dug: destroying traps
    // and the risk of breaking the seal belong to the seal.
    if (sealed || GetStrikeWorld().AllowsHandDigging()) {
        bool dug = DigFacedCell(cell, false);
        if (sealed) {
            if (IGameObj* trap = trapOnCell()) {
                map->DestroyItemObject(*trap);
                PlaySoundNow(kWallBreakSound);
                dug = true;
            }
            // The seal risks breaking only after a wall or trap really gave way: remainders 0 to
            // 4, so 5% for each use that dug something.
            if (dug && Random().Next() % 100 < 5) {
                PostMessage(SealBrokeLine(KindName(eItemCategory::Orb, O::Digging)), false);
                if (IItemImpl* weapon = player->GetEquipment(SlotWeapon)) {
                    weapon->RemoveSeal(O::Digging);
                }
            }
        }
    }
    if (auto* trap = dynamic_cast<CItem*>(trapOnCell())) {
        trap->OnStruck();
    }
}

// Must run once and after all results are applied, since it reads the hit points that are left.
// Dead targets are reported and get nothing more; survivors may still fall to a fatal blow or go
// on to AfterStrike.
void CStrikeAttack::ApplyAftermath() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    const int lost = user->CountOrb(SlotWeapon, O::Lost);
    // Counted in ten-thousandths, as AfterStrike rolls it: one Lost seal gives 100, or 1%, and
    // three give 150, or 1.5%.
    const int dropChance = lost > 0 ? 100 + 25 * (lost - 1) : 0;
    const int blowOut = user->CountOrb(SlotWeapon, O::BlowOut);
    // Rolled once for the whole strike, so one roll decides for all targets. Each BlowOut seal
    // adds 5%.
    const bool knockBack = blowOut > 0 && Random().NextInt(1, 100) <= 5 * blowOut;
    std::vector<CActor*> knocked;
    for (const StrikeTarget& record : targets_) {
        CActor* target = AsActor(record.target);
        if (target == nullptr) {
            continue;
        }
        // Filled in before the checks because an ordinary death and a fatal blow report the same
        // record.
        DeadInfo death;
        death.victim = target;
        death.killer = user;
        death.visible = record.visible ? 1 : 0;
        death.attackKind = hitKind;
        death.attackId = static_cast<std::int16_t>(GetKind());
        death.flags = 1;
        if (target->GetStatus().hitPoints == 0) {
            if (ITurnOrder* turns = CurrentTurnOrder()) {
                turns->AddDeadInfo(death);
            }
            continue;
        }
        // Needs a landed hit, and ExtraBoss actors are immune. The victim still has hit points at
        // this point; its death is carried by the AddDeadInfo call alone.
        if (record.landedHits > 0 && !target->GetStatus().HasRace(eActorRace::ExtraBoss) &&
            static_cast<int>(user->GetOrbFactor(O::Fatal, 2, 1, SlotWeapon)) >= Random().NextInt(1, 100)) {
            PostMessage(DeathBlowLine(*user, *target), false);
            if (ITurnOrder* turns = CurrentTurnOrder()) {
                turns->AddDeadInfo(death);
            }
            continue;
        }
        AfterStrike(*target, record, knockBack, dropChance, knocked);
    }
    // The targets are collected first and pushed back in one call, after the loop has dealt with
    // everyone.
    if (!knocked.empty()) {
        GetStrikeWorld().KnockBack(*user, knocked);
    }
}

// Handles a target that survived. Weakening, seal conditions and drops need a landed hit, and a
// target to be knocked back is only added to the list.
void CStrikeAttack::AfterStrike(CActor& target, const StrikeTarget& record, bool knockBack, int dropChance,
                                std::vector<CActor*>& knocked) {
    const bool landed = record.landedHits > 0;
    if (landed) {
        ApplyWeakening(target);
        ApplySealCondition(target, eConditionType::Scapegoat, O::Lure);
        ApplySealCondition(target, eConditionType::Mochel, O::Powerless);
    }
    if (!knockBack || record.results.empty() || target.GetStatus().HasRace(eActorRace::ExtraBoss)) {
        target.ChangeMotion(Facing(target));
    } else {
        knocked.push_back(&target);
    }
    ActorStatus& status = target.GetStatus();
    // DropItem stands last because it acts: it is reached only when the chance, the flag and the
    // roll allow it. The flag is set only after a successful drop, so a failed try leaves the
    // actor able to drop later.
    if (landed && dropChance > 0 && (status.stateFlags & kDroppedFlag) == 0 &&
        static_cast<int>(Random().Next() % 10000) < dropChance && GetStrikeWorld().DropItem(target)) {
        status.stateFlags |= kDroppedFlag;
    }
}

void CStrikeAttack::ApplyWeakening(CActor& target) {
    const ActorStatus& status = target.GetStatus();
    if (std::find(std::begin(kExemptWeakeningTypes), std::end(kExemptWeakeningTypes), status.type) !=
            std::end(kExemptWeakeningTypes) ||
        status.HasRace(eActorRace::Boss) || status.HasRace(eActorRace::ExtraBoss)) {
        return;
    }
    const float chance = GetUser()->GetOrbFactor(kWeakeningSeal, 20, 10, SlotWeapon);
    // The remainder runs from 0 to 99 and must be below the chance, so a chance of 20 succeeds on
    // 0 to 19.
    if (!(chance > static_cast<float>(Random().Next() % 100))) {
        return;
    }
    // An actor already at power 1 loses none and gets no line, but the Weaken record below is
    // still applied.
    if (status.power > 1) {
        target.SetBasePower(status.basePower - 1);
        target.RecalcStats();
        PostMessage(PowerDroppedLine(target), false);
    }
    ApplyDamageAndLog(GetUser(), &target, hitKind, GetKind(), eConditionType::Weaken, -1, false);
}

// One seal gives 5% and each further one 2% more, so three give 9%. Without the seal no random
// number is drawn.
void CStrikeAttack::ApplySealCondition(CActor& target, int condition, int seal) {
    const int count = GetUser()->CountOrb(SlotWeapon, seal);
    if (count < 1 || !battle::RollPercent(5 + 2 * (count - 1))) {
        return;
    }
    ApplyDamageAndLog(GetUser(), &target, hitKind, GetKind(), condition, -1, false);
}
