/*
 * Connects the party menus to the visit: voices, log, progress, random numbers and changes to who
 * stands on the floor. Voice calls first resolve the actor's type and situation to a list of
 * variants, then stop or play entries of that list. Actor searches go through the actor world,
 * while changes of player and new characters go through the floor population, which may be absent.
 */
#include "dungeon/PartyRun.h"

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "dungeon/Dungeon.h"
#include "dungeon/GameServices.h"
#include "dungeon/population/FloorPopulation.h"
#include "map/DungeonMap.h"
#include "media/AudioSystem.h"
#include "media/VoiceTable.h"
#include "script/enums/ActorEnums.h"
#include "talos/Random/RandomGenerator.h"
#include "text/LogWindow.h"
#include "ui/hud/FloorParty.h"

namespace {

// The voice lines of the actor type's situation; none for a type that does not speak.
const std::vector<VoiceVariant>* VoiceList(const CActor& actor, int situation) {
    const VoiceTableRow* row = FindVoiceTableRow(actor.GetStatus().type);
    // The range is checked on the signed value, before the cast turns a negative situation into a
    // huge index.
    if (row == nullptr || situation < 0 || situation >= VoiceTableRow::kSituationCount) {
        return nullptr;
    }
    return &row->situations[static_cast<std::size_t>(situation)];
}

}  // namespace

std::vector<CActor*> VisitPartyRun::GetPartners() const {
    // The menus must have a current party at this moment, since the pointer is used unchecked.
    return party_->GetPartners();
}

GameData& VisitPartyRun::GetProgress() {
    return game_.GetProgress();
}

void VisitPartyRun::SetSharesTactics(bool shared) {
    dungeon_.SetSharesTactics(shared);
}

void VisitPartyRun::AddLogLine(std::string_view text) {
    game_.GetMessageLog().AddMessage(text);
}

void VisitPartyRun::StopVoices(const CActor& player, int situation) {
    AudioSystem* audio = game_.GetAudio();
    const std::vector<VoiceVariant>* voices = VoiceList(player, situation);
    if (audio == nullptr || voices == nullptr) {
        return;
    }
    // Stops the whole list because the variant last played is not remembered.
    for (const VoiceVariant& variant : *voices) {
        audio->StopSound(AudioSystem::kVoices, variant.voice);
    }
}

void VisitPartyRun::PlayVoice(const CActor& player, int situation, int variant) {
    AudioSystem* audio = game_.GetAudio();
    const std::vector<VoiceVariant>* voices = VoiceList(player, situation);
    if (audio != nullptr && voices != nullptr && variant >= 0 &&
        static_cast<std::size_t>(variant) < voices->size()) {
        audio->PlayVoice((*voices)[static_cast<std::size_t>(variant)].voice);
    }
}

bool VisitPartyRun::FlipCoin() {
    return game_.GetRandom().NextBool();
}

// Takes the first actor of the type with hit points left, so a fallen one is passed over even if
// it comes earlier.
CActor* VisitPartyRun::FindStandingActor(int type) const {
    for (CActor* actor : GetActorWorld().GetActors()) {
        if (actor->GetStatus().type == type && actor->GetStatus().hitPoints > 0) {
            return actor;
        }
    }
    return nullptr;
}

void VisitPartyRun::MakePlayer(CActor& actor) {
    if (CFloorPopulation* population = dungeon_.GetPopulation()) {
        population->GetParty().SwapPlayer(actor);
    }
}

// Selects by category alone; unlike FindStandingActor, it does not look at hit points.
std::vector<CActor*> VisitPartyRun::GetNonPlayers() const {
    std::vector<CActor*> standing;
    for (CActor* actor : GetActorWorld().GetActors()) {
        if (actor->GetStatus().category == eActorCategory::NonPlayer) {
            standing.push_back(actor);
        }
    }
    return standing;
}

void VisitPartyRun::RemoveFromFloor(CActor& actor) {
    if (CDungeonMap* map = dungeon_.GetMap()) {
        map->RemoveObject(actor);
    }
}

// A character placed at the base offers to join the party when talked to, as one met on a floor.
bool VisitPartyRun::StandOnFloor(int type) {
    CFloorPopulation* population = dungeon_.GetPopulation();
    // A missing population and a spawn that yields no actor are both reported as false.
    return population != nullptr && population->SpawnPartnerNpc(type, {-1, -1}) != nullptr;
}
