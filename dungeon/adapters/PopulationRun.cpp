/*
 * Answers from the dungeon's record and route, and turns the population's orders into actions on
 * the queue given by AttachEvents. The thief chase takes two steps: QueueChase stores it and
 * pushes an action, and PresentChase later runs it with chaseCommands_ set. While that pointer is
 * set, QueueChangeInto and ShowTargetEffect append to the action's commands. Outside that time the
 * first acts at once and the second does nothing.
 */
#include "dungeon/adapters/PopulationRun.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/WaitCommands.h"
#include "dungeon/Dungeon.h"
#include "dungeon/GameServices.h"
#include "media/AudioSystem.h"
#include "persist/GameData.h"
#include "rules/action/CmdAction.h"
#include "rules/action/EventAction.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/death/CutInAction.h"
#include "rules/action/death/JudgementAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/event/EventFiring.h"
#include "script/enums/DungeonEnums.h"

namespace {

// A free function, so that QueueChangeInto can either call it directly or bind it with its
// arguments into a command.
void ChangeInto(CActor* actor, int rank, int level, int type) {
    actor->Metamorphose(rank, level, type);
}

}  // namespace

void VisitPopulationRun::ResetFloor() {
    SetShopDebt(0);
}

bool VisitPopulationRun::IsHeavy() const {
    return (dungeon_.GetRecord().floor_flags & IActorWorld::kHeavyGravity) != 0;
}

bool VisitPopulationRun::IsTheft() const {
    return (dungeon_.GetRecord().floor_flags & kTheftFloorFlag) != 0;
}

void VisitPopulationRun::SetTheft() {
    std::uint16_t& flags = dungeon_.GetRecord().floor_flags;
    // The OR is computed as int, hence the cast back to 16 bits; the floor's other flags are kept.
    flags = static_cast<std::uint16_t>(flags | kTheftFloorFlag);
}

int VisitPopulationRun::ShopDebt() const {
    return static_cast<int>(dungeon_.GetRecord().run_amount);
}

void VisitPopulationRun::SetShopDebt(int debt) {
    // The record's field is unsigned: a debt of -50 is stored as 0, where a plain conversion would
    // wrap to 4294967246.
    dungeon_.GetRecord().run_amount = static_cast<std::uint32_t>(std::max(debt, 0));
}

void VisitPopulationRun::AddMoneyEarned(int amount) {
    // Zero and losses leave the total alone; a negative amount cast to 64 bits unsigned would
    // become a huge gain.
    if (amount > 0) {
        GameData::AddToCounter(game_.GetProgress().GetCurrentPlayerRecord().total_money,
                               static_cast<std::uint64_t>(amount));
    }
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
    // Any negative row is stored as 0xFF, so real rows must stay below 255 to be told apart from
    // it.
    dungeon_.GetRecord().monster_house_row = static_cast<std::uint8_t>(row < 0 ? 0xFF : row);
}

void VisitPopulationRun::StartTheftMusic() {
    // Written even without audio, so the record names the theft music in either case.
    dungeon_.GetRecord().floor_music = kTheftMusic;
    if (AudioSystem* audio = game_.GetAudio()) {
        audio->PlayBgm(kTheftMusic);
        // The keepers' welcome and sales talk stops: they are hunting the thief now.
        for (int voice = kFirstShopVoice; voice <= kLastShopVoice; ++voice) {
            audio->StopSound(AudioSystem::kVoices, voice);
        }
    }
}

void VisitPopulationRun::ClearPlayerTurnFlag() {
    if (IPlayerPanel* panel = GetBehaviorServices().panel) {
        // What this changes is the panel's room dash guide, which is hidden; no turn state is
        // touched here.
        panel->ShowRoomDashGuide(false);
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

void VisitPopulationRun::QueueCutIn(int cutIn, int voice) {
    if (actions_ != nullptr) {
        actions_->Push(new CCutInAction(dungeon_.GetMap()->GetPlayer(), cutIn, voice));
    }
}

void VisitPopulationRun::QueueJudgement(IGameObj& player) {
    // The type is checked before the unchecked cast to CActor; other objects are passed over.
    if (actions_ != nullptr && player.GetObjType() == static_cast<int>(eGameObjType::Actor)) {
        actions_->Push(new CJudgementAction(static_cast<CActor*>(&player)));
    }
}

void VisitPopulationRun::QueueChase(std::function<void()> chase) {
    if (actions_ == nullptr) {
        // Without a queue the chase runs here with chaseCommands_ null, so its enemies change at
        // once and no target effects are shown.
        chase();
        return;
    }
    // There is a single slot, filled before the push so that the action finds it. Queueing again
    // before the presentation replaces the stored chase.
    chase_ = std::move(chase);
    actions_->Push(new CCmdAction<VisitPopulationRun>(dungeon_.GetMap()->GetPlayer(), *this,
                                                      &VisitPopulationRun::PresentChase));
}

bool VisitPopulationRun::PresentChase(CCommandController& commands, IGameObj*) {
    // The slot is emptied before the chase runs, and explicitly, because a moved-from
    // std::function has an unspecified state. A later call then finds nothing and returns false.
    std::function<void()> chase = std::move(chase_);
    chase_ = nullptr;
    if (!chase) {
        return false;
    }
    chaseCommands_ = &commands;
    chase();
    // The commands belong to this action, so the pointer must not outlast the call.
    chaseCommands_ = nullptr;
    return true;
}

void VisitPopulationRun::QueueChangeInto(IGameObj& object, int rank, int level, int type) {
    if (object.GetObjType() != static_cast<int>(eGameObjType::Actor)) {
        return;
    }
    auto* actor = static_cast<CActor*>(&object);
    if (chaseCommands_ == nullptr) {
        ChangeInto(actor, rank, level, type);
        return;
    }
    // The effect goes in ahead of the change, so the commands carry them in that order. The change
    // keeps the bare actor pointer, so the actor must still exist when the command runs.
    PushTargetEffect(*chaseCommands_, actor, 0, false);
    chaseCommands_->Append(new CCmdCallFunction(
        RunnableFunctoin<CActor*, int, int, int>::Create(&ChangeInto, actor, rank, level, type), 0));
}

void VisitPopulationRun::ShowTargetEffect(IGameObj& object) {
    if (chaseCommands_ != nullptr) {
        // Hidden at once, while the command that shows it again waits behind the effect. Outside
        // the chase the object's visibility is left alone.
        object.SetVisible(false);
        PushTargetEffect(*chaseCommands_, &object, 0, false);
        chaseCommands_->Append(new CCmdSetVisibility(&object, true, 0));
    }
}

bool VisitPopulationRun::PushEvent(IGameObj& who, std::unique_ptr<IEventImpl> event) {
    // When this refuses, the event is destroyed with the parameter. Callers can pass on the result
    // of making an event without testing it for null.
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
    PushEvent(who, events_->MakeEvent(record, &who));
}

bool VisitPopulationRun::QueueCellEvent(IGameObj& who, TaPoint cell) {
    CDungeonMap* map = dungeon_.GetMap();
    if (events_ == nullptr || map == nullptr) {
        return false;
    }
    // The result is false both when the cell yields no event and when the queue does not take the
    // action.
    return PushEvent(who, CreateCellEvent(*events_, map->GetCell(cell.x, cell.y), who, false));
}

void VisitPopulationRun::QueueTakeItemEvent(IGameObj& item, IGameObj& actor) {
    if (events_ != nullptr) {
        PushEvent(actor, CreateObjectEvent(*events_, item, eEventMode::TakeItem));
    }
}
