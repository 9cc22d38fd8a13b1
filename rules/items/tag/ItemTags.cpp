/*
 * Runs the tags that work through skills, items and seals: making an actor use a skill, shaking
 * items loose, copying tags and erasing seals. Random choices are mostly made as soon as a tag
 * takes effect, while the changes to bags, map and seals are largely queued for the given delay.
 * Queued steps therefore check again what may have changed, such as who owns an item or whether a
 * seal position still exists. CInvokeTag works in two stages and keeps its user in lastUser_
 * between them.
 */
#include "rules/items/tag/ItemTags.h"

#include <algorithm>
#include <span>

#include "actor/Actor.h"
#include "actor/ActorParts.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "item/model/ItemUse.h"
#include "item/model/PlainItem.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/Room.h"
#include "map/Shuffle.h"
#include "rules/action/AttackAction.h"
#include "rules/action/CmdAction.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/ItemLines.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/items/effects/ConsumableWorld.h"
#include "rules/items/effects/RoomCells.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "world/DungeonPackage.h"

namespace {

using C = eConditionType;
using A = eActorType;
using T = eTagType;

constexpr const char* kNothingHappened = "しかし何も起きなかった";
constexpr const char* kVanishedLine = "%sは消滅した！";
constexpr int kVanishSound = 189;
constexpr int kVanishVoice = 13;
constexpr int kDropPercent = 10;
constexpr float kDropDelay = 0.2f;
constexpr int kBagLimit = 20;
constexpr int kReviveChance = 20;

int CategoryOf(const CActor& actor) {
    return actor.GetStatus().category;
}

Talos::Random::ITalosRandomGenerator& Random() {
    return GetActorWorld().GetRandom();
}

void Log(CCommandController& commands, const std::string& line, float delay) {
    commands.Append(new CCmdLogMessage(line, delay, false));
}

// The conditions under which an invoked actor cannot act.
bool IsIncapable(const CActor& actor) {
    for (int condition : {C::Confusion, C::Sleep, C::Freeze, C::Mochel, C::Scapegoat, C::Berserk, C::Dozing,
                          C::Slumber, C::Hibernation, C::Silence, C::Sheltered}) {
        if (actor.HasCondition(condition)) {
            return true;
        }
    }
    return false;
}

// An enemy with no skill to aim at the user is unhinged for a moment and asked for an attack of its
// own choosing.
void ProvokeEnemy(CActor& enemy) {
    IActorController* controller = enemy.GetController();
    IActorImpl* behaviour = ActorImplOf(enemy);
    if (CategoryOf(enemy) != eActorCategory::Enemy || controller == nullptr || behaviour == nullptr) {
        return;
    }
    // Remembers whether the condition was put on here, so that an enemy already unhinged
    // beforehand keeps it at the end.
    const bool given = !enemy.HasCondition(C::Unhinged);
    if (given) {
        enemy.GetConditions().SetCondition(C::Unhinged, -1);
    }
    // The first method in the list counts as the basic attack, here as in InvokeAbility.
    const CAttackMethod* basic =
        behaviour->GetMethods().empty() ? nullptr : behaviour->GetMethods().front().get();
    // The order of the two tests matters: ThinkAttack runs first, and the chosen method is read
    // only afterwards. A choice of the basic attack is not carried out.
    if (controller->ThinkAttack() == 1 && behaviour->GetChosenMethod() != basic) {
        controller->ChooseAction();
    }
    if (given) {
        enemy.GetConditions().RemoveCondition(C::Unhinged);
    }
}

}  // namespace

// InvokeAbility is later called with the target alone, so the user has to be kept in lastUser_.
// The player and actors unable to act get only the puff, yet the result is still true.
bool CInvokeTag::TagEffect(CCommandController& commands, CActor* user, CActor& target, int, float delay) {
    lastUser_ = user;
    PushTargetEffect(commands, &target, delay, false);
    if (CategoryOf(target) == eActorCategory::Player || IsIncapable(target)) {
        return true;
    }
    GetConsumableWorld().Push(new CCmdAction<CInvokeTag>(&target, *this, &CInvokeTag::InvokeAbility));
    return true;
}

// Tries three ways in turn: the skill the actor's own behaviour picks, a weighted draw among the
// skills that can reach the user, and finally ProvokeEnemy. An actor with fewer than two methods
// has nothing beyond its basic attack and does nothing.
bool CInvokeTag::InvokeAbility(CCommandController& commands, IGameObj* who) {
    CActor* target = AsActor(who);
    IActorImpl* behaviour = target == nullptr ? nullptr : ActorImplOf(*target);
    if (behaviour == nullptr || behaviour->GetMethods().size() < 2) {
        return false;
    }
    const auto& methods = behaviour->GetMethods();
    behaviour->ChooseAttack(true);
    // A choice of the basic attack counts as no choice, and the search goes on below.
    if (behaviour->GetChosenMethod() != nullptr && behaviour->GetChosenMethod() != methods.front().get()) {
        AppendLater(
            commands, [behaviour] { behaviour->AttackStep(); }, 0);
        return true;
    }
    std::vector<CAttackMethod*> usable;
    std::uint64_t total = 0;
    // Starts at 1 to leave out the basic attack. With no user the list stays empty, which leads to
    // ProvokeEnemy.
    for (std::size_t n = 1; n < methods.size(); ++n) {
        CAttackMethod* skill = methods[n].get();
        if (lastUser_ != nullptr && skill->CanUse(target) && skill->CanTarget(target, lastUser_) &&
            skill->IsInRange(lastUser_, target)) {
            usable.push_back(skill);
            total += skill->useRate;
        }
    }
    // Also catches usable skills whose rates are all zero, and keeps the remainder below from
    // dividing by zero.
    if (total == 0) {
        ProvokeEnemy(*target);
        return false;
    }
    // Each skill owns a stretch of the roll as long as its rate. With rates 30 and 10 the total is
    // 40: rolls 0 to 29 take the first skill, and a roll of 35 becomes 5 after subtracting 30 and
    // takes the second.
    std::uint64_t roll = Random().Next() % total;
    for (CAttackMethod* skill : usable) {
        if (roll < static_cast<std::uint64_t>(skill->useRate)) {
            // Copied into a local so that the queued attack keeps this user even if lastUser_ is
            // set anew before it runs.
            CActor* victim = lastUser_;
            AppendLater(
                commands,
                [target, victim, skill] {
                    GetConsumableWorld().Push(new CAttackAction(target, victim, skill));
                },
                0);
            return true;
        }
        roll -= skill->useRate;
    }
    return false;
}

// Draws a row from the actor's own drop with the given chance, otherwise from the floor's table,
// and makes an item of it. Returns null when there is no item manager, when the floor offers
// nothing, or when all attempts are used up.
IItemImpl* CItemDropTag::CreateDropItem(int percent, CActor& actor) {
    CDungeonItemManager* manager = GetDungeonItemManager();
    if (manager == nullptr) {
        return nullptr;
    }
    for (int attempt = 0; attempt < kDrawTries; ++attempt) {
        ItemSpawnRow row;
        bool found = false;
        // With a percent of 10, rolls 0 to 9 ask for the actor's own drop. If the actor has none
        // to give, the floor table is used after all.
        if (static_cast<int>(Random().Next() % 100) < percent) {
            if (const std::optional<ActorDropRow> own = actor.PickDropItem()) {
                row.category = own->category;
                row.kind = static_cast<std::int16_t>(own->kind);
                row.low = static_cast<std::int16_t>(own->low);
                row.high = static_cast<std::int16_t>(own->high);
                found = true;
            }
        }
        if (!found) {
            const ItemRowRefs* floor = GetActorWorld().GetFloorDropTable(SpawnItems);
            const ItemSpawnRow* picked = floor == nullptr ? nullptr : PickWeighted(*floor, Random());
            if (picked == nullptr) {
                return nullptr;
            }
            row = *picked;
        }
        // A drawn ItemDropTag is thrown back and drawn again, so this tag never yields another of
        // its kind.
        if (row.category == eItemCategory::Tag && row.kind == T::ItemDropTag) {
            continue;
        }
        IItemImpl* item = manager->CreateItemFromRecord(row);
        if (item != nullptr) {
            item->RollCurse();
        }
        return item;
    }
    return nullptr;
}

// Friends, and actors that already gave something up to this tag, get only the puff. The player
// loses a carried item instead, and just one however many sheets there are.
bool CItemDropTag::TagEffect(CCommandController& commands, CActor*, CActor& target, int count, float delay) {
    PushTargetEffect(commands, &target, delay, false);
    const int category = CategoryOf(target);
    if (category == eActorCategory::Friend || (target.GetStatus().stateFlags & ActorDropTaken) != 0) {
        return true;
    }
    if (category == eActorCategory::Player) {
        ShakePlayer(commands, target, delay);
        return true;
    }
    if (IsSeen(target)) {
        commands.Append(new CCmdIdleAnim(&target, delay, true));
    }
    // A single sheet flings its item away; two or more let the items fall at the target's cell.
    // The wording of the message follows the same choice.
    const bool fling = count < 2;
    const char* format = fling ? "%sから%sをはじきとばした！" : "%sは%sを落とした";
    bool made = false;
    for (int n = 0; n < count; ++n) {
        // The item is made now because the message needs its name, but it reaches the map only
        // kDropDelay after the message.
        IItemImpl* item = CreateDropItem(kDropPercent, target);
        if (item == nullptr) {
            break;
        }
        made = true;
        Log(commands, FormatItemLine(format, NameOf(target), item->GetDisplayName()), delay);
        CActor* owner = &target;
        AppendLater(
            commands, [owner, item, fling] { DropItem(*owner, *item, fling); }, delay + kDropDelay);
    }
    // Set only if an item was really made, so a target that gave nothing can still be tried again.
    if (made) {
        target.GetStatus().stateFlags |= ActorDropTaken;
    }
    return true;
}

void CItemDropTag::ShakePlayer(CCommandController& commands, CActor& player, float delay) {
    std::vector<IItemImpl*> carried;
    for (IItemImpl* item : player.Inventory().Items()) {
        // Equipped pieces cannot be shaken loose.
        if (item != nullptr && !item->HasFlag(ItemFlag::Equipped)) {
            carried.push_back(item);
        }
    }
    CDungeonMap* map = GetActorWorld().GetMap();
    if (carried.empty() || map == nullptr) {
        return;
    }
    IItemImpl* item = carried[Random().Next() % carried.size()];
    const std::optional<TaPoint> cell = RandomRoomCellFor(*map, item);
    if (!cell) {
        return;
    }
    CActor* owner = &player;
    AppendLater(
        commands,
        [owner, item, at = *cell] {
            // The item may have left the bag between the draw and this moment; in that case it is
            // left where it is. It is taken out of the bag before it is dropped, so that it is
            // never in both places.
            if (item->OwnerActor() == owner) {
                owner->Inventory().Remove(item);
                GetConsumableWorld().Drop(at, *item);
            }
        },
        delay);
}

// A flung item flies the way the player is facing, whoever threw the tag. Heavy items, and the
// case without a player, fall back to a plain drop at the actor's cell.
void CItemDropTag::DropItem(CActor& actor, IItemImpl& item, bool fling) {
    CActor* player = GetActorWorld().GetPlayer();
    if (fling && !item.IsHeavy() && player != nullptr) {
        GetConsumableWorld().Throw(actor, item, player->GetStatus().facing & 7);
    } else {
        GetConsumableWorld().Drop(actor.GetCellPosition(), item);
    }
}

void CWhiteTag::Use(ItemCommandList& commands, IItemOwner* user, IItemImpl* target, float delay) {
    if (target == nullptr) {
        commands.AddLog(kNothingHappened, delay);
        return;
    }
    // Only the call is queued here; the charges are read and spent when CopyOnto runs.
    commands.AddCall([this, user, target] { CopyOnto(user, target); }, delay);
}

// Merges this tag into the other one, which gains as many charges as this tag holds. The message
// is written first, so it names the tag as it was before.
void CWhiteTag::CopyOnto(IItemOwner* user, IItemImpl* item) {
    const std::string userName = user != nullptr ? user->GetDisplayName() : "";
    const std::string ownName = GetDisplayName();
    if (CTagImpl* tag = AsTag(item)) {
        WriteLogLine(FormatLine("%sは%sに\n%sを書き写してひとつにまとめた", userName.c_str(), ownName.c_str(),
                                tag->GetDisplayName().c_str()));
        tag->AddCharges(Charges());
    } else if (item != nullptr) {
        WriteLogLine(FormatLine("%sは%sを%sに使った", userName.c_str(), ownName.c_str(),
                                item->GetDisplayName().c_str()));
        WriteLogLine(kNothingHappened);
    }
    // Spends the whole tag in every case, also when the item was no tag and nothing happened. It
    // has to come last, because AddCharges above reads the same count.
    UseCharges(Charges());
}

// Gives the kind of tag an actor type turns a blank sheet into, or -1 if it has none. One type is
// drawn by chance, 20 in 100 for ReviveTag and otherwise BurnOutTag, so two calls can differ and a
// caller should keep the result.
int CWhiteTag::KindFor(int actorType) {
    struct Row {
        int type;
        int kind;
    };
    // Several types may share a kind, as with BlowOutTag, but the search stops at the first
    // matching row, so a type should appear only once.
    static constexpr Row kRows[] = {
        {A::Minte, T::AccelerateTag},   {A::Duskmote, T::DecelerateTag},     {A::Dorveth, T::FreezeTag},
        {A::Hobbe, T::LevelUpTag},      {A::Ostrel, T::LevelDownTag},        {A::Vantine, T::ReplaceTag},
        {A::Ulvana, T::SilenceTag},     {A::Fenwyck, T::BlowOutTag},         {A::Calvassa, T::MimicTag},
        {A::Drosa, T::ThunderBoltTag},  {A::Oxla, T::MetamorphoseTag},       {A::Velgra, T::CounterGrudgeTag},
        {A::Dorsel, T::CounterCurse},   {A::Usmelda, T::UniversalRemedyTag}, {A::Ismorra, T::MagicalTag},
        {A::Zephra, T::SanctuaryTag},   {A::Idrene, T::InvokeTag},           {A::Bengrove, T::ItemDropTag},
        {A::Velkhorn, T::BlowOutTag},   {A::Pipwell, T::ItemDropTag},        {A::Oskara, T::BlowOutTag},
        {A::Pollard, T::MimicTag},      {A::Solenne, T::OldBanknote},        {A::Brastel, T::BurnOutTag},
        {A::Wrenna, T::ThunderBoltTag},
    };
    if (actorType == A::Ardith) {
        return static_cast<int>(Random().Next() % 100) < kReviveChance ? T::ReviveTag : T::BurnOutTag;
    }
    for (const Row& row : kRows) {
        if (row.type == actorType) {
            return row.kind;
        }
    }
    return -1;
}

// Turns the blank sheet into the tag that fits the target and puts it in the target's bag. The bag
// changes at once; only the puff, the start and the message wait for the delay. A type without a
// tag still returns true after the puff.
bool CWhiteTag::TagEffect(CCommandController& commands, CActor*, CActor& target, int, float delay) {
    const int kind = KindFor(target.GetStatus().type);
    PushTargetEffect(commands, &target, delay, false);
    if (IsSeen(target)) {
        commands.Append(new CCmdIdleAnim(&target, delay, true));
    }
    CDungeonItemManager* manager = GetDungeonItemManager();
    if (kind < 0 || manager == nullptr) {
        return true;
    }
    CTagImpl* tag = AsTag(manager->CreateItem(eItemCategory::Tag, kind));
    if (tag == nullptr) {
        return true;
    }
    // A ReviveTag always gets one charge, however many this tag holds.
    tag->AddCharges(kind == T::ReviveTag ? 1 : Charges());
    // With 19 items the tag becomes the twentieth; with 20 it no longer fits.
    if (static_cast<int>(target.Inventory().Items().size()) < kBagLimit) {
        target.AddItem(tag);
    } else {
        // A full bag: the new tag falls at the target's cell.
        GetConsumableWorld().Drop(target.GetCellPosition(), *tag);
    }
    Log(commands, FormatItemLine("%sは%sにはりついてしまった", GetDisplayName(), NameOf(target)), delay);
    return true;
}

void CDispelBreaker::Use(ItemCommandList& commands, IItemOwner* user, IItemImpl* target, float delay) {
    if (target == nullptr) {
        commands.AddLog(kNothingHappened, delay);
        return;
    }
    const std::string userName = user != nullptr ? user->GetDisplayName() : "";
    commands.AddLog(FormatLine("%sは%sを%sに使った", userName.c_str(), GetDisplayName().c_str(),
                               target->GetDisplayName().c_str()),
                    delay);
    std::vector<int> positions;
    const auto& seals = target->Seals();
    for (int n = 0; n < static_cast<int>(seals.size()); ++n) {
        // Expand seals cannot be erased. In a row of three with Expand in the middle, the
        // positions collected are 0 and 2.
        if (seals[static_cast<std::size_t>(n)] != eOrbType::Expand) {
            positions.push_back(n);
        }
    }
    if (positions.empty()) {
        commands.AddLog(kNothingHappened, delay);
        return;
    }
    // The position is drawn now but erased after the delay; EraseSeal checks its range again at
    // that time.
    const int position = positions[Random().Next() % positions.size()];
    commands.AddCall([target, position] { EraseSeal(target, position); }, delay);
}

// What happens depends on the target: a friend vanishes outright, a boss or a guard on duty gets
// only the puff, other non-players are silenced or vanish, and the player loses seals from worn
// equipment.
bool CDispelBreaker::TagEffect(CCommandController& commands, CActor*, CActor& target, int count,
                               float delay) {
    PushTargetEffect(commands, &target, delay, false);
    const int category = CategoryOf(target);
    CDungeonMap* map = GetActorWorld().GetMap();
    CActor* gone = &target;
    // This lambda captures by reference because it is only called inside this method. The one it
    // queues runs after the method has returned, so that one must hold its map and actor by value.
    const auto vanish = [&] {
        Log(commands, Format(kVanishedLine, NameOf(target)), delay);
        AppendLater(
            commands,
            [map, gone] {
                if (map != nullptr) {
                    // The actor leaves the party list and the shop's books before the map removes
                    // it, so that neither still refers to it afterwards.
                    std::erase(map->MutableParty(), gone);
                    GetConsumableWorld().RemoveShopKeeper(*gone);
                    map->RemoveObject(*gone);
                }
            },
            delay);
    };
    if (category == eActorCategory::Friend) {
        commands.Append(new CCmdPlaySE(kVanishSound, delay));
        commands.Append(new CCmdSystemVoice(&target, kVanishVoice, delay, false, false));
        vanish();
        return true;
    }
    if (category == eActorCategory::Boss || GetConsumableWorld().IsOnGuardDuty(target)) {
        return true;
    }
    if (category != eActorCategory::Player) {
        for (int sheet = 0; sheet < count; ++sheet) {
            // Each sheet rolls afresh: 75 in 100 silence the target, the rest make it vanish and
            // end the loop. One sheet thus removes it with a chance of 25 percent, two with 43.75
            // percent.
            if (Random().Next() % 100 < 75) {
                ApplyDamageWithCommands(commands, nullptr, &target, kHitKind, AttackId(), C::Silence, -1,
                                        delay, false, false);
            } else {
                vanish();
                break;
            }
        }
        return true;
    }
    std::vector<SealChoice> choices;
    // The seals of the three pieces go into one list, so each seal has the same weight and a piece
    // with more seals is more likely to be hit.
    for (IItemImpl* piece : {target.Weapon(), target.Shield(), target.Amulet()}) {
        if (piece == nullptr) {
            continue;
        }
        for (int n = 0; n < static_cast<int>(piece->Seals().size()); ++n) {
            if (piece->Seals()[static_cast<std::size_t>(n)] != eOrbType::Expand) {
                choices.emplace_back(piece, n);
            }
        }
    }
    if (choices.empty()) {
        Log(commands, kNothingHappened, delay);
        return true;
    }
    // The whole list is shuffled before it is cut to the number of sheets. Cutting first would
    // always keep the seals of the weapon.
    ShuffleSealChoices(choices, static_cast<int>(choices.size()));
    choices.resize(std::min<std::size_t>(choices.size(), static_cast<std::size_t>(std::max(count, 0))));
    // Highest positions first, so that a removal never moves a chosen seal of the same item.
    std::sort(choices.begin(), choices.end(), [](const SealChoice& a, const SealChoice& b) {
        // Comparing the item pointers only groups the seals by piece; the order of the pieces does
        // not matter. Of positions 1 and 3 on one piece, 3 is erased first and 1 still points to
        // the right seal.
        return a.first == b.first ? a.second > b.second : a.first < b.first;
    });
    for (const SealChoice& choice : choices) {
        AppendLater(
            commands, [choice] { EraseSeal(choice.first, choice.second); }, delay);
    }
    return true;
}

// Runs after the delay, so a missing item, a position out of range or a negative entry ends it
// without a message.
void CDispelBreaker::EraseSeal(IItemImpl* item, int position) {
    if (item == nullptr || position < 0 || position >= static_cast<int>(item->Seals().size())) {
        return;
    }
    const int seal = item->Seals()[static_cast<std::size_t>(position)];
    if (seal < 0) {
        return;
    }
    // The name is fetched and the message written while the seal is still there; after the removal
    // the position may hold another one.
    const std::string sealName = KindName(eItemCategory::Orb, seal);
    // Seal kinds up to 188 use the first wording, 189 and above the second. The limit has nothing
    // to do with kVanishSound, which happens to have the same value.
    WriteLogLine(FormatLine(seal < 189 ? "%sの<icon = 8>%s印は消滅した！" : "%sの<icon = 12>%sは消滅した！",
                            item->GetDisplayName().c_str(), sealName.c_str()));
    item->RemoveSealAt(position);
    // The capacity follows from the seals on the item, so it is refreshed after the removal, not
    // before.
    item->RefreshSealCapacity();
}

// Limits k to the length of the list: 9 with four choices becomes 4, and -1 becomes 0. Only the
// first k entries take part and later ones stay in place, so a draw from the whole list needs its
// full size, as TagEffect passes.
void ShuffleSealChoices(std::vector<SealChoice>& choices, int k) {
    const std::size_t count = std::min(choices.size(), static_cast<std::size_t>(std::max(k, 0)));
    ShuffleForward(std::span<SealChoice>(choices.data(), count), Random());
}
