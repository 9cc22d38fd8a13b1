/*
 * Carries out what the characters' menu asks for on the running floor, using the dungeon, the game
 * services and the action queue it was given. Lookups read the map and the object manager afresh
 * at each call, so nothing is cached between calls. Talking and joining are handed on to the
 * controller, the behaviour's queue or the action queue. Parting and swapping go straight to the
 * population's party roster, and tea and snacks change the actors or the inventory here. Most
 * steps quietly do nothing when the player, population or resources they need are absent.
 */
#include "dungeon/NpcRun.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorParts.h"
#include "actor/battle/AttackMethod.h"
#include "dungeon/Dungeon.h"
#include "dungeon/GameServices.h"
#include "dungeon/population/FloorPopulation.h"
#include "item/carry/StorageItemManager.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemManagers.h"
#include "map/GameObjManager.h"
#include "media/AudioSystem.h"
#include "media/VoiceTable.h"
#include "rules/action/ActionManager.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/party/JoinPartnerAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"
#include "text/LogWindow.h"

namespace {

constexpr int kFarewellSituation = 13;
constexpr int kTakeOverSituation = 12;
constexpr int kVoiceChannel = 3;
constexpr int kTeaLeast = 10;
constexpr int kTeaMost = 50;

}  // namespace

const Talos::Graphics::TextureCacheEntry* VisitNpcRun::GetWindowSkinImage() const {
    const DungeonResources* resources = dungeon_.GetResources();
    return resources != nullptr ? resources->GetSlot(DungeonResources::kWindowSkinSlot) : nullptr;
}

bool VisitNpcRun::IsStronghold() const {
    return dungeon_.GetMap()->GetFloorType() == eFloorType::Stronghold;
}

CActor* VisitNpcRun::GetPlayer() const {
    return AsActor(dungeon_.GetMap()->GetPlayer());
}

// Returns the first match in the object manager's order, or null. The category test keeps out the
// player character and other actors that merely share the type.
CActor* VisitNpcRun::FindCharacter(int actorType) const {
    for (IGameObj* object : dungeon_.GetObjects()->GetObjects(eGameObjType::Actor)) {
        const ActorStatus& status = static_cast<CActor*>(object)->GetStatus();
        if (status.type == actorType &&
            (status.category == eActorCategory::Friend || status.category == eActorCategory::NonPlayer)) {
            return static_cast<CActor*>(object);
        }
    }
    return nullptr;
}

CActor* VisitNpcRun::FindActorById(std::uint32_t id) const {
    return AsActor(dungeon_.GetObjects()->FindObject(static_cast<int>(id)));
}

bool VisitNpcRun::PartyHasType(int actorType) const {
    const std::vector<IGameObj*>& party = dungeon_.GetMap()->GetParty();
    return std::any_of(party.begin(), party.end(), [actorType](IGameObj* member) {
        const CActor* actor = AsActor(member);
        return actor != nullptr && actor->GetStatus().type == actorType;
    });
}

// The talk goes through the player's own controller, so nothing happens while the map's player is
// of another category or has no controller.
void VisitNpcRun::Talk(CActor& character) {
    CActor* player = GetPlayer();
    if (player != nullptr && player->GetStatus().category == eActorCategory::Player &&
        player->GetController() != nullptr) {
        player->GetController()->TalkToActor(character);
    }
}

void VisitNpcRun::PlayTalkScript(CActor& character, const char* script) {
    CActor* player = GetPlayer();
    IBehaviorActions* queued = GetBehaviorServices().actions;
    if (player != nullptr && queued != nullptr) {
        queued->PushTalk(*player, character, script);
    }
}

// The joining is left to the pushed action; the party roster is not touched here.
void VisitNpcRun::Join(CActor& character) {
    actions_.Push(new CJoinPartnerAction(GetPlayer(), &character));
}

// The farewell voice and log line come before the roster change and do not depend on it, so both
// occur even without a population. A line longer than the buffer is cut to 255 bytes plus the
// terminator.
void VisitNpcRun::Part(CActor& character) {
    character.GetVoice().Play(-1, kFarewellSituation);
    char line[256];
    std::snprintf(line, sizeof line, "%sとわかれた", character.GetDisplayName());
    AddLog(line);
    if (CFloorPopulation* population = dungeon_.GetPopulation()) {
        population->GetParty().RemovePartyMember(character);
    }
}

void VisitNpcRun::SwapPlayer(CActor& character) {
    CFloorPopulation* population = dungeon_.GetPopulation();
    if (population == nullptr) {
        return;
    }
    population->GetParty().SwapPlayer(character);
    // Read again after the swap, so that the voice below belongs to whoever the map now names as
    // player.
    CActor* player = GetPlayer();
    if (player == nullptr) {
        return;
    }
    const VoiceTableRow* row = FindVoiceTableRow(player->GetStatus().type);
    if (AudioSystem* audio = game_.GetAudio(); audio != nullptr && row != nullptr) {
        // All variants of the line are stopped first, since nothing here records which one may
        // still be sounding.
        for (const VoiceVariant& variant : row->situations[kTakeOverSituation]) {
            audio->StopSound(kVoiceChannel, variant.voice);
        }
    }
    player->GetVoice().Play(-1, kTakeOverSituation);
}

void VisitNpcRun::ServeTea() {
    for (IGameObj* member : dungeon_.GetMap()->GetParty()) {
        if (CActor* actor = AsActor(member)) {
            ActorStatus& status = actor->GetStatus();
            // The sum is made in int and clamped before narrowing: 65530 raised by 20 gives 65550,
            // which is stored as 65535, where a bare cast would wrap to 14. Only the base maximum
            // changes here, not the current hit points.
            const int raised = status.baseMaxHitPoints + game_.GetRandom().NextInt(kTeaLeast, kTeaMost);
            status.baseMaxHitPoints = static_cast<std::uint16_t>(std::clamp(raised, 1, 65535));
        }
    }
}

// Draws one food from the floor's own drop table by weight. With no row picked or no item created,
// the player gets nothing.
void VisitNpcRun::GiveSnack() {
    CActor* player = GetPlayer();
    DungeonResources* resources = dungeon_.GetResources();
    if (player == nullptr || resources == nullptr) {
        return;
    }
    ItemRowRefs foods;
    for (const ItemSpawnRow* row : resources->GetPackage().GetFloorDropTable(SpawnItems)) {
        if (row->category == eItemCategory::Food) {
            foods.push_back(row);
        }
    }
    const ItemSpawnRow* row = PickWeighted(foods, game_.GetRandom());
    IItemImpl* snack = row != nullptr ? GetDungeonItemManager()->CreateItemFromRecord(*row) : nullptr;
    if (snack == nullptr) {
        return;
    }
    if (!player->Inventory().IsFull()) {
        player->Inventory().AddItem(snack);
    } else {
        // With a full inventory the snack is not lost: a drop action puts it down from the
        // player's cell.
        actions_.Push(new CDropItemAction(player->GetCellPosition(), snack, 0));
    }
}

std::uint32_t VisitNpcRun::GetMoney() const {
    return game_.GetProgress().head.money;
}

void VisitNpcRun::SetMoney(std::uint32_t money) {
    game_.GetProgress().head.money = money;
}

// A maximum of 1 or less, zero and negatives included, gives 1 without drawing a random number.
int VisitNpcRun::Roll(int maximum) {
    return maximum <= 1 ? 1 : game_.GetRandom().NextInt(1, maximum);
}

void VisitNpcRun::AddLog(std::string_view line) {
    game_.GetMessageLog().AddMessage(std::string(line));
}

// A missing description yields a price of 0, which callers cannot tell from a real price of 0.
int VisitNpcRun::SurpriseBallPrice() const {
    const OtherDesc* desc = GetOtherDesc(eOtherType::SurpriseBall);
    return desc != nullptr ? static_cast<int>(desc->buyPrice) : 0;
}

// The storage manager must already exist, because the result is a reference and has no way to
// report its absence.
StorageItemManager& VisitNpcRun::GetStorage() {
    return *GetStorageItemManager();
}
