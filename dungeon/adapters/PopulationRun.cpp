#include "dungeon/adapters/PopulationRun.h"

#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "media/AudioSystem.h"

void VisitPopulationRun::ResetFloor() {
    theft_ = false;
    debt_ = 0;
}

int VisitPopulationRun::DungeonIndex() const {
    return dungeon_.GetRecord().dungeon_index;
}

int VisitPopulationRun::FloorIndex() const {
    return dungeon_.GetRecord().floor_index;
}

bool VisitPopulationRun::IsSoloRoute() const {
    const RouteDesc* route = dungeon_.GetRouteDesc();
    return route != nullptr && route->solo;
}

bool VisitPopulationRun::CollectsPartners() const {
    const RouteDesc* route = dungeon_.GetRouteDesc();
    return route != nullptr && route->collectPartner;
}

bool VisitPopulationRun::IsSkinDive() const {
    const RouteDesc* route = dungeon_.GetRouteDesc();
    return route != nullptr && route->skinDive;
}

int VisitPopulationRun::RouteMimicRate() const {
    const RouteDesc* route = dungeon_.GetRouteDesc();
    return route != nullptr ? route->mimicRate : 0;
}

int VisitPopulationRun::EradicatedType() const {
    return dungeon_.GetRecord().marker_06;
}

void VisitPopulationRun::SetMonsterHouseRow(int row) {
    dungeon_.GetRecord().monster_house_row = static_cast<std::uint8_t>(row < 0 ? 0xFF : row);
}

void VisitPopulationRun::StartTheftMusic() {
    if (AudioSystem* audio = game_.GetAudio()) {
        audio->PlayBgm(kTheftMusic);
    }
}

void VisitPopulationRun::WriteLog(const std::string& text) {
    game_.GetMessageLog().AddMessage(text);
}

void VisitPopulationRun::PlaySound(int soundEffect) {
    if (AudioSystem* audio = game_.GetAudio()) {
        audio->PlaySe(soundEffect);
    }
}
