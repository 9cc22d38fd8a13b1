// What each fortune rank announces at its draw and does when the picture reaches the reveal.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorClips.h"
#include "actor/ActorWorld.h"
#include "actor/ExperienceTable.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleTexts.h"
#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "item/equipment/Equipment.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemCommandAdapter.h"
#include "item/model/ItemManagers.h"
#include "item/model/Wallet.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/Shuffle.h"
#include "persist/GameData.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/items/card/FortuneCard.h"
#include "rules/items/drug/LevelChange.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "world/TurnOrder.h"

namespace {

using C = eConditionType;

// Used both for the party's healing and for the death records written by StrikeDown.
constexpr int kHealHitKind = 8;
constexpr int kHealAttackId = 257;
constexpr int kStrikeDownAttackId = 24;
// Only EnemiesAroundPlayer tests this bit, so striking down and melting spare bosses while
// SetOnEnemies reaches them too.
constexpr std::uint32_t kBossRaceBit = 0x200000;
constexpr int kMeltCount = 3;

CDungeonMap* Map() {
    return GetActorWorld().GetMap();
}

void AppendLine(CCommandController& commands, const std::string& line, float at) {
    commands.Append(new CCmdLogMessage(line, at, false));
}

// "%sたちの…" with a living partner, the other form alone.
std::string PartyLine(const CActor& user, const char* party, const char* alone) {
    return Format(Fortune::CountLivingPartyMembers() > 0 ? party : alone, NameOf(user));
}

// Returns a separate list of pointers, empty without a map or object manager, so callers can loop
// over it without a check.
std::vector<CActor*> ActorsOf(int category) {
    std::vector<CActor*> actors;
    CDungeonMap* map = Map();
    if (map == nullptr || map->GetServices().objects == nullptr) {
        return actors;
    }
    for (IGameObj* object : map->GetServices().objects->GetObjects(eGameObjType::Actor)) {
        CActor* actor = AsActor(object);
        if (actor != nullptr && actor->GetStatus().category == category) {
            actors.push_back(actor);
        }
    }
    return actors;
}

void SetOnEnemies(int condition) {
    for (CActor* enemy : ActorsOf(eActorCategory::Enemy)) {
        enemy->GetConditions().SetCondition(condition, -1);
    }
}

// The enemies around the player that are no boss by race.
std::vector<CActor*> EnemiesAroundPlayer(const CActor& player) {
    std::vector<IGameObj*> around;
    std::vector<CActor*> enemies;
    if (CDungeonMap* map = Map()) {
        map->CollectNearbyActors(around, player);
    }
    // The result is a list of its own, which lets MeltEnemy take enemies off the map while the
    // caller is still looping.
    for (IGameObj* object : around) {
        CActor* actor = AsActor(object);
        if (actor != nullptr && actor->GetStatus().category == eActorCategory::Enemy &&
            (actor->GetStatus().race & kBossRaceBit) == 0) {
            enemies.push_back(actor);
        }
    }
    return enemies;
}

void StrikeDown(CActor& victim, CActor& player) {
    // A sleeper stays in the sleep clip, which is not set again if it is already current. Anyone
    // else gets the hurt clip for the direction faced: the low three bits of facing choose one of
    // eight.
    if (victim.IsAsleep()) {
        if (victim.GetCurrentClip() != kSleepClip) {
            victim.SetMotion(kSleepClip);
        }
    } else {
        victim.SetMotion(kHurtClip + (victim.GetStatus().facing & 7));
    }
    // The death is only recorded here, with the player as killer, and handed to the turn order.
    // Without a turn order nothing but the motion changes.
    DeadInfo death;
    death.victim = &victim;
    death.killer = &player;
    death.visible = 1;
    death.attackKind = kHealHitKind;
    death.attackId = kStrikeDownAttackId;
    death.flags = 1;
    if (ITurnOrder* turns = CurrentTurnOrder()) {
        turns->AddDeadInfo(death);
    }
}

// The enemy melts into a water drug on its cell; without a drug it melts all the same.
void MeltEnemy(CActor& enemy) {
    CDungeonMap* map = Map();
    if (map == nullptr) {
        return;
    }
    IItemImpl* water = GetDungeonItemManager() != nullptr
                           ? GetDungeonItemManager()->CreateItem(eItemCategory::Drug, eDrugType::NaturalWater)
                           : nullptr;
    // The cell is read before the enemy leaves the map, because the water has to land where it
    // stood.
    const TaPoint cell = enemy.GetCellPosition();
    map->RemoveObject(enemy);
    if (water != nullptr) {
        map->PlaceItem(cell, water, 0);
    }
}

// The player rises to the level at `index` of the experience table (or falls to it).
void ChangeLevelTo(CActor& player, int index) {
    // The clamp keeps the index inside 0 .. kMaxActorLevel - 1, so entry 0 belongs to level 1 and
    // entry n to level n + 1. At level 10, index 12 means level 13 and index 8 means level 9.
    const std::int64_t target =
        kLevelExperience[static_cast<std::size_t>(std::clamp(index, 0, kMaxActorLevel - 1))];
    // A difference is passed on, not a total. It is taken in signed 64 bits so that a fall gives a
    // negative number.
    PushLevelChange(player, target - static_cast<std::int64_t>(player.GetStatus().experience));
}

// Weapon and shield gain the correction, held by the item's limits.
void StrengthenEquipment(CActor& player, int gain) {
    for (IItemImpl* item : {player.Weapon(), player.Shield()}) {
        // The cast yields null for an empty slot as well as for an item that is no equipment, and
        // both are skipped.
        if (auto* piece = dynamic_cast<CEquipmentImpl*>(item)) {
            const int limit = piece->GetMaxCorrection();
            // With a limit of 10, a correction of 9 and a gain of 3 give 12, held to 10. The name
            // is rebuilt only when SetCorrection reports success.
            if (piece->SetCorrection(std::clamp(piece->Correction() + gain, -limit, limit))) {
                piece->RefreshDisplayName();
            }
        }
    }
}

void RemoveTraps() {
    CDungeonMap* map = Map();
    if (map == nullptr || map->GetServices().objects == nullptr) {
        return;
    }
    // Traps are gathered first and destroyed afterwards, so no object goes away while the
    // manager's list is being walked.
    std::vector<IGameObj*> traps;
    for (IGameObj* object : map->GetServices().objects->GetObjects(eGameObjType::Item)) {
        const auto* floorItem = dynamic_cast<const CItem*>(object);
        if (floorItem != nullptr && floorItem->Content() != nullptr &&
            floorItem->Content()->Category() == eItemCategory::Trap) {
            traps.push_back(object);
        }
    }
    for (IGameObj* trap : traps) {
        map->DestroyItemObject(*trap);
    }
}

void RemoveLandforms() {
    CDungeonMap* map = Map();
    CGameObjManager* objects = map != nullptr ? map->GetServices().objects : nullptr;
    if (objects == nullptr) {
        return;
    }
    // Copied for the same reason as the traps: both calls below act on objects of the list just
    // read. Each landform is made inactive on the map before the manager removes it.
    std::vector<IGameObj*> landforms;
    for (IGameObj* object : objects->GetObjects(eGameObjType::Landform)) {
        landforms.push_back(object);
    }
    for (IGameObj* landform : landforms) {
        map->InactivateObject(*landform);
        objects->RemoveObject(landform);
    }
}

// Asked once, at the draw by AnnounceBad, so a shield changed before the reveal no longer alters
// the outcome.
bool GuardsAgainstLevelLoss(const CActor& user) {
    const IItemImpl* shield = user.Shield();
    if (shield == nullptr || user.HasCondition(C::Mochel)) {
        return false;
    }
    // Either count alone is enough, since only a sum above zero matters. The Mochel condition
    // switches the guard off whatever the shield bears.
    return shield->CountSeal(eOrbType::AntiLeveldown) + shield->CountEffectiveSeal(eOrbType::AntiLeveldown) >
           0;
}

CActor* Player() {
    return GetActorWorld().GetPlayer();
}

}  // namespace

// Only the map's party list is counted, and PartyLine uses the result to choose between the plural
// and the single wording.
int Fortune::CountLivingPartyMembers() {
    CDungeonMap* map = Map();
    if (map == nullptr) {
        return 0;
    }
    return static_cast<int>(
        std::count_if(map->GetParty().begin(), map->GetParty().end(), [](const IGameObj* member) {
            const CActor* actor = AsActor(member);
            return actor != nullptr && actor->GetStatus().hitPoints != 0;
        }));
}

void Fortune::RestorePartyHitPoints(CActor& player, double fraction) {
    std::vector<CActor*> healed;
    // Fallen actors are left out, so healing never brings anyone back.
    if (player.GetStatus().hitPoints != 0) {
        healed.push_back(&player);
    }
    if (CDungeonMap* map = Map()) {
        for (IGameObj* member : map->GetParty()) {
            CActor* actor = AsActor(member);
            // The player is already in the list and must not be healed twice should the party list
            // hold them too.
            if (actor != nullptr && actor != &player && actor->GetStatus().hitPoints != 0) {
                healed.push_back(actor);
            }
        }
    }
    for (CActor* actor : healed) {
        // The amount is a share of the maximum, not of what is missing: a maximum of 25 gives 13
        // for 0.5 (12.5 rounded up) and 6 for 0.25.
        const int amount = static_cast<int>(std::lround(actor->GetStatus().maxHitPoints * fraction));
        actor->ApplyResult(ResolveHealHit(actor, &player, kHealHitKind, kHealAttackId, amount, 0));
    }
}

// Great draws no outcome, because ApplyGreat does everything at once; only the money is random.
// The level gain gets no line here.
void Fortune::AnnounceGreat(CCommandController& commands, const CActor& user, float t) {
    const float at = t + revealDelay_;
    AppendLine(commands, PartyLine(user, "%sたちのＨＰが全回復した！", "%sのＨＰが全回復した！"), at);
    AppendLine(commands, PartyLine(user, "%sたちの周りの時間が止まった", "%sの周りの時間が止まった"), at);
    AppendLine(commands, "部屋じゅうに死の香りが漂った！", at);
    // Drawn now because the line's text is built now; the field makes sure that ApplyGreat pays
    // the very sum that was announced.
    money_ = GetActorWorld().GetRandom().NextInt(3000, 5000);
    AppendLine(commands, Format("%sは%d円ひろった！", NameOf(user), money_), at);
    AppendLine(commands, "そうび品が強くなった気がした！", at);
    AppendLine(commands, "このフロアの罠と地形がなくなった！", at);
}

// Runs at the reveal and looks the player up again, doing nothing if there is none by then.
void Fortune::ApplyGreat() {
    CActor* player = Player();
    if (player == nullptr) {
        return;
    }
    RestorePartyHitPoints(*player, 1.0);
    // Freeze falls on the enemies of the whole floor, bosses included; the strike that follows
    // takes only non-boss enemies near the player.
    SetOnEnemies(C::Freeze);
    for (CActor* enemy : EnemiesAroundPlayer(*player)) {
        StrikeDown(*enemy, *player);
    }
    EarnMoney(money_);
    // Three levels up: level 10 passes index 12, which is level 13. Level 96 passes index 98, the
    // highest that any rank asks for, and from 97 on Great gives no level.
    if (player->GetStatus().level <= 96) {
        ChangeLevelTo(*player, player->GetStatus().level + 2);
    }
    StrengthenEquipment(*player, 3);
    RemoveTraps();
    RemoveLandforms();
}

// The outcome numbers are shared with ApplyMiddle, so a case changed here has to change there as
// well. Outcome 4, the level gain, queues no line.
void Fortune::AnnounceMiddle(CCommandController& commands, const CActor& user, float t) {
    const float at = t + revealDelay_;
    outcome_ = GetActorWorld().GetRandom().NextInt(0, 6);
    switch (outcome_) {
        case 0:
            AppendLine(commands, PartyLine(user, "%sたちのＨＰが少し回復した！", "%sのＨＰが少し回復した！"),
                       at);
            break;
        case 1:
            AppendLine(commands, "フロア内の敵がみんな寝てしまった！", at);
            break;
        case 2:
            AppendLine(commands, "部屋ぜんぶの敵は全てとけてしまった！", at);
            break;
        case 3:
            // Only this outcome sets the money; in the others money_ keeps its earlier value, and
            // ApplyMiddle does not read it.
            money_ = GetActorWorld().GetRandom().NextInt(1000, 3000);
            AppendLine(commands, Format("%sは%d円ひろった！", NameOf(user), money_), at);
            break;
        case 5:
            AppendLine(commands, "そうび品が少し強くなった気がした！", at);
            break;
        case 6:
            AppendLine(commands, "このフロアの罠がなくなった！", at);
            break;
        default:
            break;
    }
}

void Fortune::ApplyMiddle() {
    CActor* player = Player();
    if (player == nullptr) {
        return;
    }
    switch (outcome_) {
        case 0:
            RestorePartyHitPoints(*player, 0.5);
            break;
        case 1:
            SetOnEnemies(C::Sleep);
            break;
        case 2:
            // Bosses are not in this list, so they stay even though the announced line speaks of
            // the whole room.
            for (CActor* enemy : EnemiesAroundPlayer(*player)) {
                MeltEnemy(*enemy);
            }
            break;
        case 3:
            EarnMoney(money_);
            break;
        case 4:
            // Two levels up: level 10 passes index 11, which is level 12. Level 97 reaches index
            // 98 and higher levels gain nothing.
            if (player->GetStatus().level <= 97) {
                ChangeLevelTo(*player, player->GetStatus().level + 1);
            }
            break;
        case 5:
            StrengthenEquipment(*player, 2);
            break;
        // Stands for outcome 6, the last number AnnounceMiddle can draw.
        default:
            RemoveTraps();
            break;
    }
}

// Works like AnnounceMiddle with six outcomes, numbered as in ApplySmall. Outcome 3, the level
// gain, queues no line.
void Fortune::AnnounceSmall(CCommandController& commands, const CActor& user, float t) {
    const float at = t + revealDelay_;
    outcome_ = GetActorWorld().GetRandom().NextInt(0, 5);
    switch (outcome_) {
        case 0:
            AppendLine(commands,
                       PartyLine(user, "%sたちのＨＰがちょっと回復した！", "%sの体力がちょっと回復した！"),
                       at);
            break;
        case 1:
            AppendLine(commands, "フロア内の敵がみんな混乱してしまった！", at);
            break;
        case 2:
            money_ = GetActorWorld().GetRandom().NextInt(100, 1000);
            AppendLine(commands, Format("%sは%d円ひろった！", NameOf(user), money_), at);
            break;
        case 4:
            AppendLine(commands, "装備品がちょっと強くなった気がした！", at);
            break;
        case 5:
            AppendLine(commands, "このフロアの地形がなくなった！", at);
            break;
        default:
            break;
    }
}

void Fortune::ApplySmall() {
    CActor* player = Player();
    if (player == nullptr) {
        return;
    }
    switch (outcome_) {
        case 0:
            RestorePartyHitPoints(*player, 0.25);
            break;
        case 1:
            SetOnEnemies(C::Confusion);
            break;
        case 2:
            EarnMoney(money_);
            break;
        case 3:
            // The index is the level itself, which is one level up: level 10 passes index 10,
            // which is level 11.
            if (player->GetStatus().level <= 98) {
                ChangeLevelTo(*player, player->GetStatus().level);
            }
            break;
        case 4:
            StrengthenEquipment(*player, 1);
            break;
        // Stands for outcome 5, the last number AnnounceSmall can draw.
        default:
            RemoveLandforms();
            break;
    }
}

void Fortune::AnnounceBad(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) {
    const float at = t + revealDelay_;
    // The level loss is the last number, so a guarding shield removes it by shortening the range.
    // The other six outcomes then share the whole draw.
    outcome_ = GetActorWorld().GetRandom().NextInt(0, GuardsAgainstLevelLoss(user) ? 5 : 6);
    switch (outcome_) {
        case 0:
            AppendLine(commands, "走馬灯が見えてきた……", at);
            break;
        case 1:
            // The other card's own commands are queued at the reveal time, with the same user and
            // chosen item. That is the whole of outcome 1, so ApplyBad has no case for it.
            if (misfortuneCard_ != nullptr) {
                ControllerItemCommands list(commands);
                misfortuneCard_->Use(list, &user, chosen, at);
            }
            break;
        case 2:
            AppendLine(commands, "財布が軽くなった……", at);
            break;
        case 3:
            AppendLine(commands, "強烈な厄に見舞われた！", at);
            break;
        case 4:
            // The loss is the whole fullness at the moment of the draw, kept for the line. An
            // empty stomach has nothing to lose and gets no line.
            fullnessLost_ = user.GetStatus().fullness;
            if (fullnessLost_ != 0) {
                AppendLine(commands,
                           Format("%sは満腹度が<color = 255, 130, 140>%d</color>さがった！", NameOf(user),
                                  fullnessLost_),
                           at);
            }
            break;
        case 5:
            AppendLine(commands, "所持品がいくつかとけてしまった。", at);
            break;
        default:
            // At level 1 there is nothing to take, so the line is left out under the same
            // condition by which ApplyBad skips the loss.
            if (user.GetStatus().level >= 2) {
                AppendLine(commands, Format("%sのレベルがさがってしまった", NameOf(user)), at);
            }
            break;
    }
}

void Fortune::ApplyBad() {
    CActor* player = Player();
    if (player == nullptr) {
        return;
    }
    switch (outcome_) {
        case 0: {
            // Down to 1 instead of 0, so the outcome itself kills nobody; an actor whose maximum
            // is 0 gets 0.
            player->SetHitpoint(player->GetStatus().maxHitPoints == 0 ? 0 : 1);
            if (CDungeonMap* map = Map()) {
                for (IGameObj* member : map->GetParty()) {
                    CActor* actor = AsActor(member);
                    // Partners at 0 are passed over, since setting them to 1 would revive them.
                    if (actor != nullptr && actor->GetStatus().hitPoints != 0) {
                        actor->SetHitpoint(1);
                    }
                }
            }
            break;
        }
        case 2:
            // The purse is emptied in the game data itself; without that data the money stays as
            // it is.
            if (GameData* progress = GetItemServices().progress) {
                progress->head.money = 0;
            }
            break;
        case 3:
            for (IItemImpl* item : {player->Weapon(), player->Shield(), player->Amulet()}) {
                if (item != nullptr) {
                    item->SetFlags(ItemFlag::Cursed);
                }
            }
            break;
        case 4:
            player->SetFullness(0);
            break;
        case 5:
            MeltBelongings(*player);
            break;
        case 6:
            // One level down: level 5 passes index 3, which is level 4. The check keeps the index
            // from going below 0, as level 2 gives index 0.
            if (player->GetStatus().level >= 2) {
                ChangeLevelTo(*player, player->GetStatus().level - 2);
            }
            break;
        // Reached for outcome 1, whose effect the misfortune card queued for itself.
        default:
            break;
    }
}

// A water drug that cannot be made leaves its item as it was.
void Fortune::MeltBelongings(CActor& player) {
    std::vector<IItemImpl*> meltable;
    for (IItemImpl* item : player.Inventory().Items()) {
        // The card is still in the bag at this point, so it has to leave itself out; worn items
        // are spared by their flag.
        if (item != this && !item->HasFlag(ItemFlag::Equipped)) {
            meltable.push_back(item);
        }
    }
    // Leaves before Detach, so with nothing to melt the card is not taken out here.
    if (meltable.empty()) {
        return;
    }
    Detach();
    // Shuffling and then cutting the list picks at random without taking an item twice. The
    // smaller size is used so that a bag with two candidates gives two and the list is not padded
    // with null pointers.
    ShuffleForward(std::span<IItemImpl*>(meltable), GetActorWorld().GetRandom());
    meltable.resize(std::min<std::size_t>(meltable.size(), kMeltCount));
    CDungeonItemManager* manager = GetDungeonItemManager();
    for (IItemImpl* item : meltable) {
        IItemImpl* water =
            manager != nullptr ? manager->CreateItem(eItemCategory::Drug, eDrugType::NaturalWater) : nullptr;
        if (water == nullptr) {
            continue;
        }
        // The water takes over the item's place, so the bag keeps its order and size. The old item
        // still exists here and can be asked for its price.
        water->SwapPlaces(*item);
        // Melted shop goods are charged to the player. This has to come before RemoveItem, after
        // which the item must not be read.
        if (item->IsForSale() && item->GetBuyPrice() != 0 && GetItemServices().addShopDebt) {
            GetItemServices().addShopDebt(item->GetBuyPrice());
        }
        manager->RemoveItem(item, false);
    }
}
