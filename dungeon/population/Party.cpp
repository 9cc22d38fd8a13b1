/*
 * Keeps two views of the party in step: the partner objects on the map and the type numbers in the
 * progress record's partyTypes. Joining by creation or recruitment sets up level, accessory and
 * tactic before the actor is added to the map's party. Leaving undoes some or all of this,
 * depending on the method. Swapping or changing the player keeps the objects and rebuilds them as
 * other types, then corrects the type list and the player's record. The two views may differ,
 * since a type can stay listed while no partner of it is on the floor.
 */
#include "dungeon/population/Party.h"

#include <algorithm>

#include "dungeon/population/PopulationServices.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "persist/GameData.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/MapEnums.h"

namespace {

// The progress record keeps type 11 under 19.
int EntryType(int type) {
    return type == 11 ? 19 : type;
}

}  // namespace

bool CPartyRoster::IsStronghold() const {
    return services_.map->GetFloorType() == eFloorType::Stronghold;
}

// The player's tactic wins when the run shares tactics and a player exists. Otherwise the stored
// entry for the partner's type is used, and with no such entry the partner keeps the tactic it
// has.
void CPartyRoster::CopyTactic(IGameObj& partner) {
    IPopulationActors& actors = *services_.actors;
    if (services_.run->SharesTactics() && services_.map->GetPlayer() != nullptr) {
        actors.SetTactic(partner, actors.Tactic(*services_.map->GetPlayer()));
        return;
    }
    const ActorEntry* entry =
        services_.progress->FindActorEntry(static_cast<std::int16_t>(EntryType(actors.TypeOf(partner))));
    if (entry != nullptr) {
        actors.SetTactic(partner, entry->tactic);
    }
}

void CPartyRoster::RemoveTypeFromList(int type) {
    std::vector<std::uint16_t>& types = services_.progress->partyTypes;
    const auto found = std::find(types.begin(), types.end(), static_cast<std::uint16_t>(type));
    if (found != types.end()) {
        types.erase(found);
    }
}

void CPartyRoster::LeaveFloor(IGameObj& partner) {
    services_.map->RemoveObject(partner);
}

// The actor is made without a cell first, because the free-cell search needs the actor itself.
// Each later step relies on it having been placed.
IGameObj* CPartyRoster::CreateFriend(int type, int level) {
    if (type < 0 || type > kMaxActorType) {
        return nullptr;
    }
    CDungeonMap& map = *services_.map;
    IGameObj* partner = map.CreateActor(1, type, eActorCategory::Friend, 1, {-1, -1}, 0);
    if (partner == nullptr) {
        return nullptr;
    }
    IGameObj* player = map.GetPlayer();
    TaPoint cell;
    // The larger map side lets the search reach across the map from wherever the player stands: a
    // 40 by 30 map gives radius 40.
    const int radius = std::max(map.GetWidth(), map.GetHeight());
    if (player == nullptr ||
        !map.FindFreeCellAround(cell, *partner, radius, player->GetCellPosition(), true)) {
        // With no player or no free cell, the half-made actor is taken off the map again, before
        // the type list or party has been touched.
        map.InactivateObject(*partner);
        map.RemoveObject(*partner);
        return nullptr;
    }
    map.PlaceObject(cell.x, cell.y, *partner);
    map.MarkSeen(cell, std::nullopt);
    // With level 0 on floor index 4, the partner joins at level 5; a level of 12 is passed on as
    // 12.
    const int joiningLevel = level > 0 ? level : services_.run->FloorIndex() + 1;
    services_.actors->SetUpPartnerLevel(*partner, joiningLevel, IsStronghold(), false);
    if (!services_.run->IsSkinDive()) {
        services_.actors->GiveAccessory(*partner);
    }
    std::vector<std::uint16_t>& types = services_.progress->partyTypes;
    // The type may still be listed from before, for instance after ClearParty, so it is added only
    // when absent to avoid a duplicate entry.
    if (std::find(types.begin(), types.end(), static_cast<std::uint16_t>(type)) == types.end()) {
        services_.progress->AddActorType(static_cast<std::int16_t>(type));
    }
    CopyTactic(*partner);
    map.AddPartyMember(partner);
    return partner;
}

// The type list decides here, not the map's party: a type still listed after ClearParty is refused
// although no such partner is on the floor.
void CPartyRoster::JoinParty(IGameObj& actor) {
    IPopulationActors& actors = *services_.actors;
    const int type = actors.TypeOf(actor);
    std::vector<std::uint16_t>& types = services_.progress->partyTypes;
    if (std::find(types.begin(), types.end(), static_cast<std::uint16_t>(type)) != types.end()) {
        return;
    }
    services_.progress->AddActorType(static_cast<std::int16_t>(type));
    // The category change can give the actor a new controller, so it comes before the level,
    // accessory and tactic are set.
    actors.SetCategory(actor, eActorCategory::Friend);
    actors.SetUpPartnerLevel(actor, services_.run->FloorIndex() + 1, false, true);
    if (IsStronghold()) {
        actors.GiveAccessory(actor);
    } else {
        actors.RemoveEvent(actor);
        // Off the base, the actor stops being a neutral character, so its id must leave the map's
        // handle list as well as its event being removed.
        std::erase(services_.map->NpcHandles(), static_cast<std::uint32_t>(actor.GetId()));
    }
    CopyTactic(actor);
    services_.map->AddPartyMember(&actor);
}

// Searches the partners on the map, not the type list, so a listed type can still give null.
IGameObj* CPartyRoster::FindPartyMember(int type) const {
    for (IGameObj* partner : services_.map->GetParty()) {
        if (services_.actors->TypeOf(*partner) == type) {
            return partner;
        }
    }
    return nullptr;
}

void CPartyRoster::RemoveFriendByType(int type) {
    IGameObj* partner = FindPartyMember(type);
    if (partner == nullptr) {
        return;
    }
    // The pointer leaves the party before the object leaves the floor, so the party never holds a
    // removed partner. The accessory is returned while the actor is still on the map.
    std::erase(services_.map->MutableParty(), partner);
    RemoveTypeFromList(type);
    services_.actors->ReturnAccessory(*partner);
    LeaveFloor(*partner);
}

void CPartyRoster::RemovePartyMember(IGameObj& actor) {
    std::vector<IGameObj*>& party = services_.map->MutableParty();
    if (std::find(party.begin(), party.end(), &actor) != party.end()) {
        std::erase(party, &actor);
        RemoveTypeFromList(services_.actors->TypeOf(actor));
        services_.actors->ReturnAccessory(actor);
    }
    // Applies to an actor outside the party too; the list and accessory steps above are for
    // members.
    services_.actors->SetCategory(actor, eActorCategory::NonPlayer);
}

void CPartyRoster::ClearParty() {
    // A copy is walked, so changes to the map's own party during removal cannot disturb the loop.
    std::vector<IGameObj*> party = services_.map->GetParty();
    for (IGameObj* partner : party) {
        services_.actors->ReturnAccessory(*partner);
        LeaveFloor(*partner);
    }
    services_.map->MutableParty().clear();
}

// Since the type list is emptied too, JoinParty accepts these types again afterwards, unlike after
// ClearParty.
void CPartyRoster::EliminatePartners() {
    std::vector<IGameObj*> party = services_.map->GetParty();
    for (IGameObj* partner : party) {
        LeaveFloor(*partner);
    }
    services_.map->MutableParty().clear();
    services_.progress->partyTypes.clear();
}

bool CPartyRoster::IsListed(int type) const {
    const std::vector<std::uint16_t>& types = services_.progress->partyTypes;
    return std::find(types.begin(), types.end(), static_cast<std::uint16_t>(type)) != types.end();
}

// The player record takes the plain type while the actor entry takes the mapped one: type 11
// selects record 11 and makes sure entry 19 exists.
void CPartyRoster::TellPlayerType(int type) {
    services_.progress->SelectPlayerRecord(static_cast<std::int16_t>(type));
    services_.progress->GetOrAddActorEntry(static_cast<std::int16_t>(EntryType(type)));
}

void CPartyRoster::AfterPlayerChange() {
    services_.map->GetServices().objects->RefreshMimicName();
}

void CPartyRoster::SwapPlayer(IGameObj& partner) {
    IGameObj* player = services_.map->GetPlayer();
    IPopulationActors& actors = *services_.actors;
    if (player == nullptr || &partner == player || actors.CategoryOf(partner) == eActorCategory::Player) {
        return;
    }
    if (actors.CategoryOf(partner) == eActorCategory::Friend) {
        std::erase(services_.map->MutableParty(), &partner);
        actors.ReturnAccessory(partner);
    }
    // Both types are read before either rebuild, because RebuildAs changes what TypeOf returns.
    const int oldType = actors.TypeOf(*player);
    const int newType = actors.TypeOf(partner);
    actors.RebuildAs(*player, newType);
    actors.RebuildAs(partner, oldType);
    // The list names partners, so the new player's type gives way to the old one. With player 3,
    // partner 5 and types 5 and 8 listed, 5 goes and 3 is added.
    if (IsListed(newType)) {
        RemoveTypeFromList(newType);
        services_.progress->AddActorType(static_cast<std::int16_t>(oldType));
        CopyTactic(partner);
    }
    TellPlayerType(newType);
    if (IsStronghold()) {
        actors.ResetOnBase(*player);
    }
    AfterPlayerChange();
}

void CPartyRoster::ChangePlayerType(int type) {
    IGameObj* player = services_.map->GetPlayer();
    IPopulationActors& actors = *services_.actors;
    if (player == nullptr || actors.TypeOf(*player) == type) {
        return;
    }
    const int oldType = actors.TypeOf(*player);
    if (IsListed(type)) {
        // A listed type may have no partner on the floor; then the list alone is changed.
        if (IGameObj* partner = FindPartyMember(type)) {
            actors.RebuildAs(*partner, oldType);
        }
        // Replacing in place keeps the list's order: player 3 changing to 5 turns 5, 8 into 3, 8.
        std::replace(services_.progress->partyTypes.begin(), services_.progress->partyTypes.end(),
                     static_cast<std::uint16_t>(type), static_cast<std::uint16_t>(oldType));
    }
    actors.RebuildAs(*player, type);
    TellPlayerType(type);
    if (IsStronghold() || services_.run->FloorIndex() == 0) {
        actors.ResetOnBase(*player);
    }
    AfterPlayerChange();
}
