/*
 * Turns the held and pressed buttons into the player's action for the turn. OnTurnStart chooses
 * the opening state, and DecidePlayerAction then runs that state's handler on each call; a handler
 * answers -1 to stay or the next state, and Decided ends the choice. Steps, attacks, swaps, talks
 * and events are pushed to the action services rather than carried out here. The dash fields
 * outlive a turn, so a dash goes on until StopDash clears them. The remaining methods keep the
 * sight overlay, attack methods, level and per-floor state in step with the player.
 */
#include "rules/behavior/PlayerController.h"

#include <algorithm>
#include <array>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/ExperienceTable.h"
#include "actor/battle/AttackMethod.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/VisualDimness.h"
#include "rules/attacks/CounterMethod.h"
#include "rules/attacks/StrikeWorld.h"
#include "rules/attacks/barrage/BarrageAttack.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/ControllerRules.h"
#include "rules/behavior/FriendController.h"
#include "rules/behavior/RoomAnnouncements.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/OrbType.h"
#include "talos/InputSystem/VirtualKey.h"
#include "world/DelayedMessageQueue.h"

namespace {

using C = eConditionType;

// The menus the buttons open (eMenuType).
enum eMenuNumber : int { CrossMenu = 0, SuspendMenu = 3, MinimapAccentMenu = 15, OperationSelectMenu = 16 };

constexpr std::size_t kBarrageLevels = 4;
// Indexed by barrageLevel_, like the power counters: each level is paid from its own counter.
constexpr std::array<int, kBarrageLevels> kBarrageCost = {1, 3, 5, 10};
// The methods after the barrages: the two counters.
constexpr int kCounterMethods = 2;
constexpr int kTalkSituation = 14;
constexpr int kDefaultChance = -1;
// The height of an actor's picture: the light follows it from the picture's anchor.
constexpr float kFigureHeight = 170;

// Wraps any number to 0 … 7, so callers can pass a facing plus a turn as it is: 9 becomes 1 and -1
// becomes 7.
eDirectionType::Value Direction(int d) {
    return static_cast<eDirectionType::Value>(((d % 8) + 8) % 8);
}

}  // namespace

// Without a key service each button counts as up.
bool CPlayerController::ButtonDown(int button) const {
    Talos::InputSystem::TaVirtualKey* keys = GetBehaviorServices().keys;
    return keys != nullptr && keys->IsDown(button);
}

bool CPlayerController::ButtonPressed(int button) const {
    Talos::InputSystem::TaVirtualKey* keys = GetBehaviorServices().keys;
    return keys != nullptr && keys->IsPressed(button);
}

// The setting exchanges the room dash and diagonal buttons while walking. StateTurnInPlace reads
// the two buttons directly, so the barrage levels they select do not change places.
int CPlayerController::RoomDashButton() const {
    return GetBehaviorServices().dashSkewSwap ? Diagonal : RoomDash;
}

int CPlayerController::DiagonalButton() const {
    return GetBehaviorServices().dashSkewSwap ? RoomDash : Diagonal;
}

// Null without a map, when the player's cell is outside it, or when no neighbour lies that way;
// callers test for it before looking at occupants.
CCell* CPlayerController::CellAt(int direction) const {
    const CDungeonMap* map = ActorImplOf(player_)->GetMap();
    const TaPoint at = player_.GetCellPosition();
    const CCell* here = map != nullptr ? map->GetCell(at.x, at.y) : nullptr;
    return here != nullptr ? here->GetNeighbour(Direction(direction)) : nullptr;
}

// Facing and motion have to change together, or the picture would go on showing the old direction.
void CPlayerController::Face(int direction) {
    player_.GetStatus().facing = static_cast<std::uint8_t>(Direction(direction));
    player_.ChangeMotion(player_.GetStatus().facing);
}

int CPlayerController::DirectionInput(bool exactHold) const {
    const bool up = ButtonDown(Up);
    const bool right = ButtonDown(Right);
    const bool down = ButtonDown(Down);
    const bool left = ButtonDown(Left);
    // Two buttons answer with a diagonal at once, without the hold that a single button needs.
    // With three held the first matching pair wins: up, right and left give north-east.
    if (up && right) {
        return eDirectionType::NorthEast;
    }
    if (down && right) {
        return eDirectionType::SouthEast;
    }
    if (up && left) {
        return eDirectionType::NorthWest;
    }
    if (down && left) {
        return eDirectionType::SouthWest;
    }
    Talos::InputSystem::TaVirtualKey* keys = GetBehaviorServices().keys;
    const auto held = [&](int button) {
        const std::uint32_t frames = keys->GetHeldFrames(button);
        // The hold gives the second button of a diagonal time to arrive before a straight step is
        // taken. The exact form matches only when the count equals the hold, so a button kept down
        // turns the player once and not on every call.
        return ButtonDown(button) && (exactHold ? frames == kDirectionHold : frames >= kDirectionHold);
    };
    const std::pair<int, int> singles[] = {{Up, eDirectionType::North},
                                           {Right, eDirectionType::East},
                                           {Down, eDirectionType::South},
                                           {Left, eDirectionType::West}};
    for (const auto& [button, direction] : singles) {
        if (held(button)) {
            return direction;
        }
    }
    return -1;
}

bool CPlayerController::DecidePlayerAction(float) {
    int next = -1;
    switch (state_) {
        case Normal:
            next = StateNormal();
            break;
        case TurnInPlace:
            next = StateTurnInPlace();
            break;
        case Menu:
            next = StateMenu();
            break;
        case Dashing:
            next = StateDash();
            break;
        default:
            break;
    }
    // A negative answer keeps the state and its stateChanged_ mark. A new state starts with the
    // mark cleared, which StateTurnInPlace relies on to tell a mere tap of the button from a
    // choice.
    if (next >= 0) {
        state_ = next;
        stateChanged_ = 0;
    }
    CheckTimeLimit();
    IPlayerPanel* panel = GetBehaviorServices().panel;
    if (panel != nullptr) {
        panel->ShowDiagonalGuide(state_ == Normal && diagonalOnly_ != 0);
        if (state_ == Decided) {
            panel->ShowRoomDashGuide(dashCarriesOver_ != 0);
            panel->ResetPartyTimers();
        }
    }
    return state_ == Decided;
}

void CPlayerController::ShowRoomDashGuide(bool shown) {
    if (IPlayerPanel* panel = GetBehaviorServices().panel) {
        panel->ShowRoomDashGuide(shown);
    }
}

int CPlayerController::StateNormal() {
    // While the player is confused or blind the guide is left as it is.
    if (!player_.HasCondition(C::Confusion) && !player_.HasCondition(C::Blind)) {
        ShowRoomDashGuide(ButtonDown(RoomDashButton()));
    }
    // A running dash takes no other input: each turn either pushes the next step or ends the dash.
    // After ending it the answer is -1, so the buttons are read afresh on the next call.
    if (dashing_ != 0) {
        if (!MustStopDash() && PushMove(dashDirection_)) {
            return Decided;
        }
        StopDash();
        return -1;
    }
    // StartDash sets this lock. A direction still held when the dash ends would otherwise walk the
    // player on, so nothing else is accepted until all four direction buttons are up.
    if (directionLock_ != 0) {
        if (!ButtonDown(Up) && !ButtonDown(Right) && !ButtonDown(Down) && !ButtonDown(Left)) {
            directionLock_ = 0;
        }
        return -1;
    }
    IPlayerMenus* menus = GetBehaviorServices().menus;
    if (ButtonPressed(MinimapAccent) && menus != nullptr) {
        menus->Open(MinimapAccentMenu);
        return Menu;
    }
    diagonalOnly_ = ButtonDown(DiagonalButton()) ? 1 : 0;
    const bool dashHeld = ButtonDown(Dash);
    // Has to come before the attack branch, which the same button would trigger. With no fullness
    // left the test fails and the two buttons attack instead.
    if (player_.GetStatus().fullness > 0 && ButtonDown(Attack) && ButtonDown(Dash)) {
        player_.ChangeMotion(player_.GetStatus().facing);
        return Decided;  // a rest: the turn passes without an action
    }
    if (ButtonDown(Attack)) {
        const int answer = AttackOrTalk();
        if (answer >= 0) {
            return answer;
        }
    } else if (ButtonDown(Barrage)) {
        if (FireBarrage()) {
            return Decided;
        }
    } else if (diagonalOnly_ == 0 && ButtonDown(Turn)) {
        if (IPlayerPanel* panel = GetBehaviorServices().panel) {
            panel->ScanSurroundings(player_);
        }
        ShowRoomDashGuide(false);
        return TurnInPlace;
    } else if (menus != nullptr && (ButtonDown(MenuButton) || ButtonPressed(Suspend))) {
        menus->Open(ButtonDown(MenuButton) ? CrossMenu : SuspendMenu);
        menus->ClearLog();
        ShowRoomDashGuide(false);
        return Menu;
    }
    const CDungeonMap* map = ActorImplOf(player_)->GetMap();
    if (ButtonPressed(Tactics) && menus != nullptr && map != nullptr && !map->GetParty().empty()) {
        menus->Open(OperationSelectMenu);
        return Menu;
    }
    // Holding the tactics button suppresses walking.
    int direction = ButtonDown(Tactics) ? -1 : DirectionInput(false);
    // Even directions are the straight ones. A missing direction passes unharmed, because -1 % 2
    // is -1 in C++ and not 0.
    if (diagonalOnly_ != 0 && direction % 2 == 0) {
        direction = -1;
    }
    if (direction >= 0) {
        // The swap comes first because a partner's cell cannot be entered by an ordinary step. It
        // answers false when no suitable actor stands there, and the input goes on to a room dash
        // or a step.
        if (PushSwap(direction, dashHeld)) {
            return Decided;
        }
        if (ButtonDown(RoomDashButton())) {
            if (StartRoomDash(direction)) {
                return Decided;
            }
        } else if (PushMove(direction)) {
            // The dash begins only after its first step was pushed, so running into a wall starts
            // none.
            if (dashHeld) {
                StartDash(direction);
            }
            return Decided;
        }
        // Nothing could be pushed that way, so any dash state left over is dropped and the turn
        // stays open.
        StopDash();
    }
    player_.ChangeMotion(player_.GetStatus().facing);
    return -1;
}

int CPlayerController::AttackOrTalk() {
    // A confused player turns at random before the cell in front is looked up, so the attack or
    // talk goes to whoever happens to be there. The mask keeps the draw in 0 … 7.
    if (player_.HasCondition(C::Confusion)) {
        Face(static_cast<int>(GetActorWorld().GetRandom().Next() & 7));
    }
    const CCell* front = CellAt(player_.GetStatus().facing);
    auto* other = front != nullptr ? static_cast<CActor*>(front->GetOccupant(eGameObjType::Actor)) : nullptr;
    const bool talkable = other != nullptr && (other->GetStatus().category == eActorCategory::Friend ||
                                               other->GetStatus().category == eActorCategory::NonPlayer);
    const EventRecord* talkEvent = front != nullptr ? front->GetEvent() : nullptr;
    // The cell's own talk event comes before a feature, and both before the actor standing there.
    // These need a fresh press, while an ordinary attack repeats as long as the button is held.
    if (talkEvent != nullptr && talkEvent->mode == eEventMode::Talk) {
        return ButtonPressed(Attack) && PushEvent(*talkEvent, &player_, nullptr) ? Decided : -1;
    }
    if (IGameObj* feature = FeatureTakingAttack(front)) {
        return ButtonPressed(Attack) && feature->ReactToAttack(&player_) ? Decided : -1;
    }
    if (!talkable) {
        // The turn is spent whatever PushAttack answers, so a swing at an empty cell also costs
        // it.
        PushAttack(other);
        return Decided;
    }
    if (ButtonPressed(Attack)) {
        const EventRecord* actorEvent = other->GetEvent(eEventMode::Actor);
        // An event attached to the actor replaces its ordinary talk.
        if (actorEvent != nullptr ? PushEvent(*actorEvent, other, other) : TalkToActor(*other)) {
            return Decided;
        }
    }
    return -1;  // a talk or event that spent nothing: the buttons go on to movement
}

IGameObj* CPlayerController::FeatureTakingAttack(const CCell* front) const {
    const IStrikeWorld& world = GetStrikeWorld();
    const CDungeonMap* map = ActorImplOf(player_)->GetMap();
    const TaPoint at = player_.GetCellPosition();
    const CCell* under = map != nullptr ? map->GetCell(at.x, at.y) : nullptr;
    // The player's own cell is tested first, so a feature underfoot wins over one in front.
    for (const CCell* cell : {under, front}) {
        IGameObj* feature = cell != nullptr ? cell->GetOccupant(eGameObjType::Landform) : nullptr;
        if (feature != nullptr && world.ClaimsAttackButton(*feature)) {
            return feature;
        }
    }
    return nullptr;
}

void CPlayerController::StartDash(int direction) {
    dashing_ = 1;
    directionLock_ = 1;
    dashDirection_ = static_cast<std::int8_t>(direction);
}

// Clears everything a dash leaves behind except directionLock_, which StateNormal releases once
// the direction buttons are up.
void CPlayerController::StopDash() {
    dashing_ = 0;
    dashDirection_ = -1;
    dashCarriesOver_ = 0;
    dashStopNext_ = 0;
    roomDashTarget_ = nullptr;
    player_.ChangeMotion(player_.GetStatus().facing);
    ShowRoomDashGuide(false);
}

int CPlayerController::StateTurnInPlace() {
    const int direction = DirectionInput(true);
    if (direction >= 0) {
        Face(direction);
        stateChanged_ = 1;
    }
    // While turning in place these four buttons select the barrage level that FireBarrage later
    // uses, instead of their usual actions.
    const std::pair<int, int> levels[] = {{Barrage, 0}, {RoomDash, 1}, {Tactics, 2}, {Diagonal, 3}};
    for (const auto& [button, level] : levels) {
        if (ButtonPressed(button)) {
            barrageLevel_ = level;
            stateChanged_ = 1;
        }
    }
    // The state lasts while the turn button is held, and pressing attack leaves it early.
    if (ButtonDown(Turn) && !ButtonDown(Attack)) {
        return -1;
    }
    // Turning toward a neighbour happens only if neither a direction nor a level was chosen, so a
    // deliberate choice is not overwritten. A blind player gets no such help.
    if (stateChanged_ == 0 && !player_.HasCondition(C::Blind)) {
        TurnTowardNeighbourFoe();
    }
    if (IPlayerPanel* panel = GetBehaviorServices().panel) {
        panel->HideSurroundings();
    }
    return Normal;
}

void CPlayerController::TurnTowardNeighbourFoe() {
    const bool lit = (GetActorWorld().GetFloorFlags() & 0x08) != 0;
    const int facing = player_.GetStatus().facing;
    int chosen = -1;
    // Starts beside the current facing and does not stop at a match, so the last one round the
    // circle wins: facing 0 with others at 2 and 6 turns to 6. A second tap from there finds the
    // one at 2, so tapping goes back and forth.
    for (int turn = 1; turn < 8; ++turn) {
        const CCell* cell = CellAt(facing + turn);
        const auto* other =
            cell != nullptr ? static_cast<const CActor*>(cell->GetOccupant(eGameObjType::Actor)) : nullptr;
        // The comparison depends on the numbering of the categories: those below NonPlayer are
        // passed over, while NonPlayer itself is accepted. The floor flag reveals Stealth but not
        // StealthEx.
        if (other == nullptr || other->GetStatus().category < eActorCategory::NonPlayer ||
            other->HasCondition(C::StealthEx) || (other->HasCondition(C::Stealth) && !lit)) {
            continue;
        }
        chosen = facing + turn;
    }
    if (chosen >= 0) {
        Face(chosen);
    }
}

int CPlayerController::StateMenu() {
    IPlayerMenus* menus = GetBehaviorServices().menus;
    if (menus != nullptr && menus->IsOpen()) {
        return -1;
    }
    // A closed menu ends the turn only if it reports something done; otherwise the player goes on
    // choosing.
    return menus != nullptr && menus->TakeDone() ? Decided : Normal;
}

void CPlayerController::OnTurnStart() {
    IPlayerMenus* menus = GetBehaviorServices().menus;
    // The order sets the priority: a pending shop ware interrupts even a dash, a dash comes before
    // reopening the inventory, and only then does the turn start with the buttons.
    if (shopWarePending_ != 0 && menus != nullptr) {
        StopDash();
        menus->OpenInventoryAtFloor();
        shopWarePending_ = 0;
        state_ = Menu;
        return;
    }
    if (dashCarriesOver_ != 0) {
        // A stop noted for the next turn takes effect here, before another dash step could be
        // chosen.
        if (dashStopNext_ != 0) {
            StopDash();
            state_ = Normal;
        } else {
            state_ = Dashing;
        }
        return;
    }
    if (menus != nullptr && menus->ReopenInventory()) {
        state_ = Menu;
        return;
    }
    state_ = Normal;
    const CDungeonMap* map = ActorImplOf(player_)->GetMap();
    if (lastAttackedCell_ != nullptr && map != nullptr) {
        const auto* there = static_cast<const CActor*>(lastAttackedCell_->GetOccupant(eGameObjType::Actor));
        // The target is recognised by its id, because another actor may have moved onto the cell
        // since. Then, or when the cell is empty, the facing stays as it is.
        if (there != nullptr && there->GetId() == lastAttackedId_) {
            const TaPoint a = player_.GetCellPosition();
            const TaPoint b = there->GetCellPosition();
            Face(VectorToDirection(static_cast<float>(b.x - a.x), static_cast<float>(b.y - a.y)));
        }
    }
    // Forgotten after one use, so the player is turned toward a target once per attack and can
    // then face elsewhere.
    lastAttackedCell_ = nullptr;
    lastAttackedId_ = -1;
}

bool CPlayerController::PushMove(int direction) {
    CDungeonMap* map = ActorImplOf(player_)->GetMap();
    if (map == nullptr) {
        return false;
    }
    const TaPoint at = player_.GetCellPosition();
    // Confusion ignores the chosen direction and draws among all cells that can be entered now.
    if (player_.HasCondition(C::Confusion)) {
        std::vector<CCell*> open;
        for (int d = 0; d < 8; ++d) {
            CCell* next = CellAt(d);
            if (CCell::CanEnterFrom(false, player_, *map, next, at)) {
                open.push_back(next);
            }
        }
        // The empty test comes first, since the remainder would otherwise divide by zero; a player
        // shut in on all sides pushes nothing.
        return !open.empty() && PushStep(player_, open[GetActorWorld().GetRandom().Next() % open.size()]);
    }
    CCell* next = CellAt(direction);
    if (CCell::CanEnterFrom(false, player_, *map, next, at)) {
        return PushStep(player_, next);
    }
    // A blocked step still turns the player that way, without spending the turn.
    Face(direction);
    return false;
}

bool CPlayerController::PushAttack(CActor* target) {
    IActorImpl& impl = *ActorImplOf(player_);
    IBehaviorActions* actions = GetBehaviorServices().actions;
    if (target != nullptr) {
        const TaPoint at = target->GetCellPosition();
        // Remembered so that OnTurnStart can face the same target again. An attack without a
        // target leaves the earlier memory in place.
        lastAttackedCell_ = impl.GetMap()->GetCell(at.x, at.y);
        lastAttackedId_ = target->GetId();
    }
    // The first method is the basic attack; barrages and counters come after it.
    return !impl.GetMethods().empty() && actions != nullptr &&
           actions->PushAttack(player_, target, *impl.GetMethods().front());
}

bool CPlayerController::PushEvent(const EventRecord& record, IGameObj* object, IGameObj* partner) {
    IBehaviorActions* actions = GetBehaviorServices().actions;
    return actions != nullptr && actions->PushEvent(player_, record, object, partner);
}

bool CPlayerController::PushSwap(int direction, bool dashHeld) {
    CDungeonMap* map = ActorImplOf(player_)->GetMap();
    CCell* next = CellAt(direction);
    auto* other = next != nullptr ? static_cast<CActor*>(next->GetOccupant(eGameObjType::Actor)) : nullptr;
    if (map == nullptr || other == nullptr) {
        return false;
    }
    const int category = other->GetStatus().category;
    // Partners change places at any time, neutral characters only while the dash button is held.
    if (category != eActorCategory::Friend && !(dashHeld && category == eActorCategory::NonPlayer)) {
        return false;
    }
    // A shop's guard does not give up its place while goods are unpaid.
    if (const IActorImpl* impl = ActorImplOf(*other);
        impl != nullptr && impl->IsGuard() && GetActorWorld().GetUnpaidTotal() != 0) {
        return false;
    }
    const TaPoint at = player_.GetCellPosition();
    const CCell* here = map->GetCell(at.x, at.y);
    // Both sides must be able to stand on the other's cell, or a swap could put one of them on
    // terrain it cannot enter. The first argument is true here and false for steps, as both cells
    // are occupied by the pair that is changing places.
    if (!CCell::CanEnterFrom(true, player_, *map, next, at) ||
        !CCell::CanEnterFrom(true, *other, *map, here, other->GetCellPosition())) {
        return false;
    }
    IBehaviorActions* actions = GetBehaviorServices().actions;
    return actions != nullptr && actions->PushSwap(player_, *other);
}

bool CPlayerController::TalkToActor(CActor& actor) {
    // Being silenced costs no turn: the message is shown and the false answer leaves the choice
    // open.
    if (player_.HasCondition(C::Silence)) {
        char text[128];
        std::snprintf(text, sizeof text, "%sは口が使えない！", player_.GetDisplayName());
        PostMessage(text, false);
        return false;
    }
    IBehaviorActions* actions = GetBehaviorServices().actions;
    // A guard keeping the shop's counter trades; an actor with a talk script talks.
    if (const IActorImpl* impl = ActorImplOf(actor); impl != nullptr && impl->IsUntargetable()) {
        return actions != nullptr && actions->PushShop(player_, actor);
    }
    if (!actor.GetTalkScript().empty()) {
        return actions != nullptr && actions->PushTalk(player_, actor, actor.GetTalkScript());
    }
    // A partner or neutral character without a talk script only answers.
    const int category = actor.GetStatus().category;
    if (category != eActorCategory::Friend && category != eActorCategory::NonPlayer) {
        return false;
    }
    actor.GetVoice().Play(kDefaultChance, kTalkSituation);
    const TaPoint a = actor.GetCellPosition();
    const TaPoint b = player_.GetCellPosition();
    // The vector runs from the actor to the player, so the actor turns to face the speaker.
    actor.GetStatus().facing = static_cast<std::uint8_t>(
        VectorToDirection(static_cast<float>(b.x - a.x), static_cast<float>(b.y - a.y)));
    actor.ChangeMotion(actor.GetStatus().facing);
    // The voice and the turn of the head cost nothing, so the player may still act.
    return false;
}

bool CPlayerController::FireBarrage() {
    IActorImpl& impl = *ActorImplOf(player_);
    const int methodCount = static_cast<int>(impl.GetMethods().size());
    // Without a barrage method there is nothing to fire, and nothing is spent.
    if (methodCount - 1 - kCounterMethods < 1) {
        return false;
    }
    const int level = std::clamp(barrageLevel_, 0, 3);
    std::uint16_t& counter = player_.GetStatus().powerCounters[static_cast<std::size_t>(level)];
    const char* refusal = nullptr;
    // Checked before anything is deducted, so a refused barrage leaves the counter as it was.
    if (counter < kBarrageCost[static_cast<std::size_t>(level)]) {
        refusal = "パワーがたりなくて弾幕が撃てない！";
    } else if (player_.CountOrb(SlotAll, eOrbType::Misfire) > 0) {
        refusal = "不発印の影響で弾幕が撃てない！";
    }
    if (refusal != nullptr) {
        PostMessage(refusal, false);
        if (Talos::InputSystem::TaVirtualKey* keys = GetBehaviorServices().keys) {
            // The barrage button is read as held, so without this the refusal would be posted
            // again on each call until it is released.
            keys->IgnoreUntilReleased();
        }
        return false;
    }
    // The price is taken before the attack is pushed. A counter of 12 at level 3 pays 10 and keeps
    // 2; the result is also held to at most 300.
    counter = static_cast<std::uint16_t>(
        std::clamp(counter - kBarrageCost[static_cast<std::size_t>(level)], 0, 300));
    // Barrages start at index 1 and the last one sits just before the two counters. With seven
    // methods level 3 takes index 4; with five it takes min(4, 2) = 2, the last barrage there is,
    // still at the price of level 3.
    CAttackMethod& barrage =
        *impl.GetMethods()[static_cast<std::size_t>(std::min(level + 1, methodCount - 3))];
    IBehaviorActions* actions = GetBehaviorServices().actions;
    return actions != nullptr && actions->PushAttack(player_, nullptr, barrage);
}

int CPlayerController::ThinkAttack() {
    return ActorImplOf(player_)->WillAttack();
}

bool CPlayerController::ThinkMove() {
    return ActorImplOf(player_)->MoveStep();
}

bool CPlayerController::ChooseAction() {
    return ChooseAndPushAttack(*ActorImplOf(player_));
}

void CPlayerController::OnEnterRoom(int room) {
    FocusSight(true);
    AnnounceRoomToPlayer(player_, room);
}

void CPlayerController::OnLeaveRoom(int room) {
    // The wander cell belonged to the room being left, so it is dropped before the sight narrows
    // from the room to the player's cell.
    ActorImplOf(player_)->SetWanderCell(nullptr);
    FocusSight(false);
    SeePlayerOffFromRoom(player_, room);
}

// Null on floors that are not dim, so the focus methods do nothing there.
VisualDimness* CPlayerController::Sight() const {
    const CDungeonMap* map = ActorImplOf(player_)->GetMap();
    return map != nullptr && map->IsDim() ? map->GetSightOverlay() : nullptr;
}

void CPlayerController::FocusSight(bool onRoom) const {
    VisualDimness* sight = Sight();
    if (sight == nullptr) {
        return;
    }
    if (onRoom) {
        sight->FocusRoom(player_.GetCellPosition());
    } else {
        sight->FocusCell(player_.GetCellPosition());
    }
}

void CPlayerController::UpdateSightFocus(float) {
    VisualDimness* sight = Sight();
    if (sight == nullptr) {
        return;
    }
    const std::array<float, 2>& at = player_.GetPixelPosition();
    // Lift raises the point and the anchor moves it within the picture: at y 300 with lift 20 and
    // anchor 0.5 it is 300 - 20 + 85 = 365.
    sight->SetFollowedPoint(at[0], at[1] - player_.GetLift() + (1 - player_.GetAnchor()[1]) * kFigureHeight);
}

bool CPlayerController::HandleMessage(DelayedMessage& message) {
    switch (message.kind) {
        case 0:
            // The message counts as handled only if there was a dash to stop.
            if (dashing_ == 0 && dashCarriesOver_ == 0) {
                return false;
            }
            StopDash();
            return true;
        case 2: {
            IBehaviorActions* actions = GetBehaviorServices().actions;
            return actions != nullptr && actions->PushCaution(player_, message.payload);
        }
        default:
            return false;
    }
}

void CPlayerController::OnFloorChange() {
    if (IPlayerPanel* panel = GetBehaviorServices().panel) {
        panel->HideSurroundings();
        panel->ShowDiagonalGuide(false);
        panel->ShowRoomDashGuide(false);
    }
    state_ = Normal;
    stateChanged_ = diagonalOnly_ = dashing_ = directionLock_ = dashCarriesOver_ = dashStopNext_ = 0;
    shopWarePending_ = 0;
    // This cell and the last attacked one belong to the floor being left and must not be followed
    // on the new one. The chosen barrage level is not reset.
    roomDashTarget_ = nullptr;
    dashDirection_ = -1;
    lastAttackedCell_ = nullptr;
    lastAttackedId_ = -1;
    hungerCounter = 0;
    regenCarry_ = 0;
}

void CPlayerController::OnAttackMethodsChanged() {
    IActorImpl* impl = ActorImplOf(player_);
    if (impl == nullptr) {
        return;
    }
    // A character that brings barrages of its own keeps them as the methods after the basic attack.
    if (!impl->BringsOwnBarrages()) {
        // The order matters: FireBarrage finds the method for level 0 at index 1, level 1 at index
        // 2 and so on.
        impl->AddMethod(std::make_unique<CBarrageAttack>(&player_));
        impl->AddMethod(std::make_unique<CSpreadBarrageAttack>(&player_));
        impl->AddMethod(std::make_unique<CBurstBarrageAttack>(&player_));
        impl->AddMethod(std::make_unique<CTransmitBarrageAttack>(&player_));
    }
    // The counters have to be added last, because FireBarrage leaves out the final two methods
    // when it counts barrages.
    impl->AddMethod(std::make_unique<CPhysicalCounterMethod>(CPhysicalCounterMethod::kPlainCounter));
    impl->AddMethod(std::make_unique<CPhysicalCounterMethod>(CPhysicalCounterMethod::kGrudgeCounter));
}

int CPlayerController::AddExperience(int amount) {
    // Returns the level reached without applying it; the growth in hit points comes with SetLevel.
    return AddExperienceTo(player_.GetStatus(), amount);
}

void CPlayerController::SetLevel(int level) {
    ActorStatus& status = player_.GetStatus();
    const int next = std::clamp(level, 0, kMaxActorLevel);
    const int change = next - status.level;
    status.level = static_cast<std::uint8_t>(next);
    // Setting the same level again must not draw a random number or change the hit points.
    if (change == 0) {
        return;
    }
    // The bounds scale with the levels gained: two levels up draws between 6 and 16.
    const int growth = GetActorWorld().GetRandom().NextInt(3 * change, 8 * change);
    player_.SetBaseMaxHitpoint(std::clamp(status.baseMaxHitPoints + growth, 1, 65535));
    // Has to run before the hit points are raised, since they are capped at the maximum it
    // recalculates; status is a reference and sees the new value.
    player_.RecalcMaxHitpoint();
    // The player gains as many current hit points as the base maximum grew by, so a level up does
    // not heal fully.
    if (growth > 0) {
        player_.SetHitpoint(std::min(status.hitPoints + growth, static_cast<int>(status.maxHitPoints)));
    }
}

bool CPlayerController::PicksUpOnStep() const {
    // Holding the dash button lets the player step onto a cell without picking up what lies there.
    return !ButtonDown(Dash);
}
