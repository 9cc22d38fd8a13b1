#pragma once
// The player's controller: during the player's phase a small state machine over the virtual buttons
// turns input into one action a turn (move, attack, talk, swap, rest, barrage, menus, turning in
// place and dashing). Between turns it applies hunger, regeneration and starvation, and it enforces
// the route's time limit.

#include <cstdint>

#include "actor/ActorParts.h"

class CCell;
class IGameObj;
class VisualDimness;
struct EventRecord;

class CPlayerController final : public IActorController {
public:
    // The states of the input machine.
    enum eState : int { Normal = 0, TurnInPlace = 1, Menu = 2, Dashing = 3, Decided = 4 };
    // The virtual buttons.
    enum eButton : int {
        Up = 0,
        Right = 1,
        Down = 2,
        Left = 3,
        MenuButton = 4,
        Attack = 5,
        Dash = 6,
        Turn = 7,
        Barrage = 8,
        Tactics = 9,
        RoomDash = 10,
        Diagonal = 11,
        MinimapAccent = 12,
        Suspend = 13,
    };
    // Frames a single direction button must be held before it moves.
    static constexpr std::uint32_t kDirectionHold = 4;

    explicit CPlayerController(CActor& player) : player_(player) {}

    // After the basic attack the player's methods are the barrage of each barrage level (straight,
    // spread, burst, transmit; a character's own four when it brings them) and the two counters (plain
    // and CounterGrudge's).
    void OnAttackMethodsChanged() override;
    // Runs the current state each frame; true once an action was decided (or the time ran out).
    bool DecidePlayerAction(float dt) override;
    void OnTurnStart() override;
    int ThinkAttack() override;
    bool ThinkMove() override;
    bool ChooseAction() override;
    // The light of a dim floor follows the player into and out of rooms; a monster house announces
    // itself; the shopkeeper greets the player and sees it off again.
    void OnEnterRoom(int room) override;
    void OnLeaveRoom(int room) override;
    // Resting on a cell, the light of a dim floor follows the figure as drawn: raised by its lift,
    // from the foot of its picture.
    void UpdateSightFocus(float dt) override;
    bool HandleMessage(DelayedMessage& message) override;
    void OnFloorChange() override;
    void TurnUpkeep() override;
    int AddExperience(int amount) override;
    // The level held within 0..99; each level gained adds 3..8 to the base maximum hit points (and
    // as many hit points), each level lost takes as many away.
    void SetLevel(int level) override;
    bool IsDashing() const override { return dashing_ != 0; }
    // Holding dash steps over items without picking them up.
    bool PicksUpOnStep() const override;
    // The worn weapon and shield over the figure, laid out for the player's type and clip.
    void DrawBehind(IActorCanvas& canvas, float x, float y, int frame) override;
    void DrawInFront(IActorCanvas& canvas, float x, float y, int frame) override;

    // The action builders of the states.
    // A step in the direction, or, when it cannot be entered, only a turn (false). Confused, a
    // random free neighbour.
    bool PushMove(int direction);
    // The basic attack on the actor in front (or at nothing); remembers whom it attacked.
    bool PushAttack(CActor* target);
    // Fires the event of the record for the object (the player for a cell's event), facing the
    // partner; false when nothing was queued.
    bool PushEvent(const EventRecord& record, IGameObj* object, IGameObj* partner);
    // Changes places with the partner (or, holding dash, the neutral character) in the direction.
    bool PushSwap(int direction, bool dashHeld);
    // Talks to the actor; a partner or neutral without a talk script only answers, which spends no
    // turn (false).
    bool TalkToActor(CActor& actor) override;
    // The barrage of the chosen level, paid from its power counter.
    bool FireBarrage();

    // Whether a running dash stops before its next step.
    bool MustStopDash() const;
    void StopDash();
    // Starts a dash across the room toward the opening, item or event that lies best in the
    // direction (from a corridor, into the room); false when the first step fails.
    bool StartRoomDash(int direction);
    // The room dash's target cell; null for none.
    const CCell* GetRoomDashTarget() const { return roomDashTarget_; }
    // The player stepped onto a shop's ware: the inventory opens at the items underfoot when the
    // next turn starts, so the shop can ask about buying it.
    void SetShopWarePending() { shopWarePending_ = 1; }

    int GetState() const { return state_; }
    int GetBarrageLevel() const { return barrageLevel_; }
    std::uint8_t GetHungerCounter() const { return hungerCounter; }

private:
    int StateNormal();
    int StateTurnInPlace();
    int StateMenu();
    int StateDash();
    // The step toward the room dash's target, or beside it; −1 when arrived or blocked.
    int RoomDashDirection() const;
    const CCell* FindRoomDashTarget(int direction) const;
    // A found trap (or any on a lit floor) lies on the cell.
    bool HoldsRevealedTrap(const CCell* cell) const;
    // The direction the buttons give (diagonals at once, a single button once held long enough; in
    // place, held exactly that long); −1 for none.
    int DirectionInput(bool exactHold) const;
    int AttackOrTalk();
    // The feature under the player when it takes the attack button, else the one in front when it
    // does; null for none.
    IGameObj* FeatureTakingAttack(const CCell* front) const;
    void StartDash(int direction);
    void ShowRoomDashGuide(bool shown);
    // The sight overlay of a dim floor; null on a lit one.
    VisualDimness* Sight() const;
    // With limited sight, the light moves onto the player's room, or onto its cell.
    void FocusSight(bool onRoom) const;
    void TurnTowardNeighbourFoe();
    void Face(int direction);
    void CheckTimeLimit();
    void UpkeepHunger();
    void UpkeepRegeneration();
    void Starve();
    void Announce(const char* text);
    bool ButtonDown(int button) const;
    bool ButtonPressed(int button) const;
    int RoomDashButton() const;
    int DiagonalButton() const;
    CCell* CellAt(int direction) const;

    CActor& player_;
    int state_ = Normal;
    std::uint8_t stateChanged_ = 0;
    std::uint8_t diagonalOnly_ = 0;
    std::uint8_t dashing_ = 0;
    std::uint8_t directionLock_ = 0;
    std::int8_t dashDirection_ = -1;
    std::uint8_t dashCarriesOver_ = 0;
    std::uint8_t dashStopNext_ = 0;
    std::uint8_t shopWarePending_ = 0;
    const CCell* roomDashTarget_ = nullptr;
    int barrageLevel_ = 0;
    const CCell* lastAttackedCell_ = nullptr;
    std::int32_t lastAttackedId_ = -1;
    float regenCarry_ = 0;
};

// Whether a dash passing the cell meets a branch of the ways around it.
bool IsCorridorJunction(const CCell& cell);
