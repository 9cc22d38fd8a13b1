// The destroyer's wave: every actor near her struck without a roll, and every item lying near her
// that may change turned into junk half a second after the burst (unpaid wares charged first).

#include <algorithm>

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageFormulas.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/Room.h"
#include "rules/action/ActorNotices.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/FloorLanding.h"
#include "rules/character/Quisse.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "talos/System/Delegator.h"
#include "world/TurnOrder.h"

namespace {

constexpr int kSpellClip = 25;
constexpr float kPoseTime = 0.2666667f;
constexpr float kBurstStart = 0.02f;
constexpr float kJunkDelay = 0.5f;
constexpr float kStruckIdle = 0.8f;
constexpr int kHurtVoice = 1;
constexpr int kBurstSound = 128;
constexpr int kStruckSound = 110;
constexpr int kSeenSound = 18;
constexpr int kJunkSound = 129;

// Tells whether the player, not the wave's user, stands in a shop room. A room index below 0 or
// past the room list counts as no shop, which keeps the lookup inside the list.
bool InShop(const CDungeonMap& map) {
    const IGameObj* player = map.GetPlayer();
    if (player == nullptr) {
        return false;
    }
    const TaPoint at = player->GetCellPosition();
    const int room = map.GetRoomIndex(at.x, at.y);
    return room >= 0 && room < static_cast<int>(map.GetRooms().size()) &&
           map.GetRooms()[static_cast<std::size_t>(room)].kind == eRoomType::Shop;
}

}  // namespace

DestructionWave::DestructionWave() {
    useRate = 100;
    rangeType = RangeInSight;
}

// Content that is already junk is refused along with the three excluded categories, so a second
// wave over the same items finds nothing left to change. The kind is compared only within Other,
// since a kind number has meaning only inside its category.
bool DestructionWave::IsTouchable(const CItem& item) {
    const IItemImpl* content = item.Content();
    if (content == nullptr) {
        return false;
    }
    const int category = content->Category();
    return category != eItemCategory::Trap && category != eItemCategory::Power &&
           category != eItemCategory::Stair &&
           !(category == eItemCategory::Other && content->Kind() == eOtherType::Junk);
}

// Both CanUse and Junk take their items from here, so the wave is offered under the same test by
// which it later changes things. Without a map or an object manager the list is empty, which makes
// CanUse false.
std::vector<CItem*> DestructionWave::TouchableItemsNear(const CActor& user) const {
    std::vector<CItem*> near;
    const CDungeonMap* map = GetMap();
    const CGameObjManager* objects = map != nullptr ? map->GetServices().objects : nullptr;
    if (objects == nullptr) {
        return near;
    }
    for (IGameObj* object : objects->GetObjects(eGameObjType::Item)) {
        auto* item = static_cast<CItem*>(object);
        if (IsTouchable(*item) && IsInRange(item, &user)) {
            near.push_back(item);
        }
    }
    return near;
}

// Actors in range do not count: with ten foes near and nothing but junk on the floor, the wave
// cannot be used.
bool DestructionWave::CanUse(CActor* user) const {
    return user != nullptr && !TouchableItemsNear(*user).empty();
}

// The wave is shown when the player is in its range, or when an actor or item on one of the cells
// around the player is. The second test catches a burst that stops one cell short of the player.
bool DestructionWave::IsShown() const {
    const CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    const IGameObj* player = map != nullptr ? map->GetPlayer() : nullptr;
    if (user == nullptr || player == nullptr) {
        return false;
    }
    if (IsInRange(player, user)) {
        return true;
    }
    const TaPoint at = player->GetCellPosition();
    for (int direction = 0; direction < eDirectionType::MaxDirection; ++direction) {
        const CCell* cell = map->GetCell(at.x + kDirectionDx[direction], at.y + kDirectionDy[direction]);
        if (cell == nullptr) {
            continue;
        }
        for (const auto type : {eGameObjType::Actor, eGameObjType::Item}) {
            const IGameObj* occupant = cell->GetOccupant(type);
            if (occupant != nullptr && IsInRange(occupant, user)) {
                return true;
            }
        }
    }
    return false;
}

void DestructionWave::Execute() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    const std::string line = Format("%sの破壊の波動で周囲が満たされる！！", NameOf(*user));
    // The moment the hits land. It stays 0 unless the user is seen, and then becomes 0.2666667 so
    // that they wait for her pose; the junk follows at 0.7666667.
    float at = 0;
    if (!IsShownFlag()) {
        PostMessage(line, false);
    } else {
        PushLogMessage(line, false, 0);
        if (IsSeen(*user)) {
            PushActorHitEffect(*GetCommands(), user, eEffectType::hatsudoR, 0);
            at = kPoseTime;
            const ClipRecord* pose = user->GetClip(kSpellClip);
            Append(new CCmdPlayAnim(user, kSpellClip, false, at));
            // A missing clip counts as length 0, so she goes back to idle at the moment the pose
            // would have begun.
            Append(new CCmdIdleAnim(user, at + (pose != nullptr ? pose->Length() : 0), true));
            Append(new CCmdCallFunction(
                RunnableMethod<CActor, int>::Create(user, &CActor::PlayVoiceLine, kSpellVoice), 0));
            if (IGameObj* burst = CreateEffectOn(*user, eEffectType::skill_quis_b, 4, 50, -20)) {
                Append(
                    new CCmdPlayEffect(burst, nullptr, false, kBurstStart, CCmdPlayEffect::kUntilClipEnds));
            }
            Append(new CCmdPlaySE(kBurstSound, at));
        }
    }
    // Both run whether or not the wave is shown, as they carry the actual effect; their results
    // only tell whether a victim or an item was seen, which decides the sounds below.
    const bool actorSeen = StrikeEveryone(at);
    const bool itemSeen = Junk(at);
    if (IsShownFlag()) {
        if (actorSeen || itemSeen) {
            Append(new CCmdPlaySE(kSeenSound, at));
        }
        if (itemSeen) {
            Append(new CCmdPlaySE(kJunkSound, at + kJunkDelay));
        }
    }
}

bool DestructionWave::StrikeEveryone(float at) {
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    const CGameObjManager* objects = map != nullptr ? map->GetServices().objects : nullptr;
    if (objects == nullptr) {
        return false;
    }
    // The victims are gathered before the first is hit, so the object list is not walked while
    // hits are dealt, and the count is known when the first log line needs it.
    std::vector<CActor*> struck;
    for (IGameObj* object : objects->GetObjects(eGameObjType::Actor)) {
        CActor* actor = AsActor(object);
        if (actor != nullptr && actor != user && actor->GetStatus().hitPoints > 0 && IsInRange(actor, user)) {
            struck.push_back(actor);
        }
    }
    const bool multi = struck.size() > 1;
    const bool shown = IsShownFlag();
    bool anySeen = false;
    int total = 0;
    ITurnOrder* turns = CurrentTurnOrder();
    for (CActor* actor : struck) {
        const DamageResult result = ResolveUnrolledHit(*this, *actor, kKind, at);
        total += result.hitPointsLost;
        // Worked out before either branch applies the result. Someone with 30 hit points who loses
        // 30 is left with 0, which is below 1, and so is registered as dead.
        const int remaining = actor->GetStatus().hitPoints - result.hitPointsLost;
        const std::string line = DamageDealtLine(*user, *actor, result.hitPointsLost);
        const bool seen = IsSeen(*actor);
        const DeadInfo death = SkillKill(*this, *actor, seen, kKind);
        // Shown, the damage waits in the command queue until the given time; hidden, it is applied
        // on the spot.
        if (shown) {
            PushStopDashCall(actor, 0);
            PushDamageCall(actor, result, at);
            PushLogMessage(line, multi, at);
            if (seen) {
                anySeen = true;
                Append(new CCmdDamageAnim(actor, false, at));
                Append(new CCmdSystemVoice(actor, kHurtVoice, at, false, false));
                Append(new CCmdPlaySE(kStruckSound, at));
                if (remaining > 0) {
                    Append(new CCmdIdleAnim(actor, at + kStruckIdle, true));
                }
                PushBurnEffect(*GetCommands(), *actor, at);
            }
            // Queued for the same time as the damage but appended after it, and not tied to being
            // seen: an unseen victim has to be registered too.
            if (remaining < 1) {
                Append(new CCmdCallFunction(RunnableFunctoin<DeadInfo>::Create(&RegisterDeath, death), at));
            }
        } else {
            actor->ApplyResult(result);
            PostMessage(line, multi);
            if (remaining < 1 && turns != nullptr) {
                turns->AddDeadInfo(death);
            }
        }
    }
    // The division is in whole numbers: 10 and 15 lost make 25, and 25 / 2 gives 12. With at least
    // two victims the divisor cannot be 0.
    if (multi) {
        const std::string average = AverageDamageLine(total / static_cast<int>(struck.size()));
        if (shown) {
            PushLogMessage(average, false, at);
        } else {
            PostMessage(average, false);
        }
    }
    return anySeen;
}

bool DestructionWave::Junk(float at) {
    CDungeonMap* map = GetMap();
    CDungeonItemManager* manager = GetDungeonItemManager();
    if (map == nullptr || manager == nullptr) {
        return false;
    }
    const bool inShop = InShop(*map);
    const bool shown = IsShownFlag();
    bool anySeen = false;
    for (CItem* item : TouchableItemsNear(*GetUser())) {
        IItemImpl* content = item->Content();
        // The price is asked while the ware is still the item's content, and charged at once even
        // when the change itself is shown later.
        if (inShop && content->IsForSale()) {
            ChargeShop(content->GetBuyPrice());
        }
        IItemImpl* junk = manager->CreateItem(eItemCategory::Other, eOtherType::Junk);
        if (junk == nullptr) {
            continue;
        }
        // The name is taken from the old content now; after AttachImpl the item holds the junk.
        const std::string line =
            Format("%sはガラクタになってしまった！", content->BuildDisplayName().c_str());
        if (!shown) {
            item->AttachImpl(junk);
            PostMessage(line, true);
            continue;
        }
        // Until this call runs the item keeps its old content, so the burst is seen first and the
        // change half a second later.
        Append(new CCmdCallFunction(RunnableMethod<CItem, IItemImpl*>::Create(item, &CItem::AttachImpl, junk),
                                    at + kJunkDelay));
        PushLogMessage(line, true, at + kJunkDelay);
        if (IsSeen(*item)) {
            anySeen = true;
            PushBurnEffect(*GetCommands(), *item, at);
            if (IGameObj* smoke = CreateEffectOn(*item, eEffectType::Effect_LvUpSmoke, 2, 50, 25)) {
                smoke->SetMotionSpeed(3);
                Append(new CCmdPlayEffect(smoke, nullptr, false, at + kJunkDelay,
                                          CCmdPlayEffect::kUntilClipEnds));
            }
        }
    }
    return anySeen;
}
