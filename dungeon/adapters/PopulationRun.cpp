#include "dungeon/adapters/PopulationRun.h"

#include "action/EventAction.h"
#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "dungeon/event/EventFiring.h"
#include "media/AudioSystem.h"
#include "script/enums/DungeonEnums.h"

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

bool VisitPopulationRun::SharesTactics() const {
    return dungeon_.SharesTactics();
}

int VisitPopulationRun::EradicatedType() const {
    return dungeon_.GetRecord().eradicated_type;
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

bool VisitPopulationRun::PushEvent(IGameObj& who, std::unique_ptr<IEventImpl> event) {
    if (event == nullptr || actions_ == nullptr ||
        who.GetObjType() != static_cast<int>(eGameObjType::Actor)) {
        return false;
    }
    return actions_->Push(new CEventAction(static_cast<CActor*>(&who), std::move(event), nullptr));
}

void VisitPopulationRun::QueueEvent(IGameObj& who, int kind, int parameter) {
    if (events_ == nullptr) {
        return;
    }
    EventRecord record(kind, eEventMode::OnCell);
    record.argumentB = parameter;
    PushEvent(who, CreateEventImpl(*events_, record, &who));
}

bool VisitPopulationRun::QueueCellEvent(IGameObj& who, TaPoint cell) {
    CDungeonMap* map = dungeon_.GetMap();
    if (events_ == nullptr || map == nullptr) {
        return false;
    }
    return PushEvent(who, CreateCellEvent(*events_, map->GetCell(cell.x, cell.y), who, false));
}

void VisitPopulationRun::QueueTakeItemEvent(IGameObj& item, IGameObj& actor) {
    if (events_ != nullptr) {
        PushEvent(actor, CreateObjectEvent(*events_, item, eEventMode::TakeItem));
    }
}
