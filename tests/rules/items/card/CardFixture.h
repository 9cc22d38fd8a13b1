#pragma once
// A floor for the card tests: the battle fixture's map, queue and log with a small floor of two rooms
// joined by a corridor, a card world that records what reaches the run, and helpers that declare a
// card and play its timeline on a clock the test reads.

#include <string>
#include <string_view>
#include <vector>

#include "command/CommandController.h"
#include "command/CommandServices.h"
#include "item/model/ItemCommandAdapter.h"
#include "map/Cell.h"
#include "rules/items/card/CardImpl.h"
#include "rules/items/card/CardWorld.h"
#include "support/BattleFixtures.h"

class RecordingCardWorld : public ICardWorld {
public:
    explicit RecordingCardWorld(CActionManager& queue) : queue_(queue) {}
    void MergeIntoOneRoom() override { ++merges; }
    IItemImpl* MakeFloorTrap() override;
    void StopVoice(int id) override { stoppedVoices.push_back(id); }
    void Push(CAction* action) override { queue_.Push(action); }
    void RequestNextFloor() override { ++nextFloors; }
    void SetEradicatedType(int type) override { eradicated = type; }
    bool IsOnGuardDuty(const CActor& actor) const override { return &actor == guard; }
    void ReleaseGuard(CActor& actor) override { released.push_back(&actor); }

    int merges = 0;
    int nextFloors = 0;
    int eradicated = -1;
    const CActor* guard = nullptr;
    std::vector<CActor*> released;
    // How many traps the floor's list still gives (negative: any number).
    int trapsLeft = -1;
    std::vector<IItemImpl*> traps;
    std::vector<int> stoppedVoices;

private:
    CActionManager& queue_;
};

// The actor seam of the battle fixture that also notes when an actor returns to its idle pose.
class IdleRecordingActors : public ICommandActors {
public:
    IdleRecordingActors(ICommandActors& real, const float& clock) : real_(real), clock_(clock) {}
    int GetFacing(const IGameObj& actor) const override { return real_.GetFacing(actor); }
    void SetFacing(IGameObj& actor, int facing) override { real_.SetFacing(actor, facing); }
    bool IsPlayer(const IGameObj& actor) const override { return real_.IsPlayer(actor); }
    int GetHitpoint(const IGameObj& actor) const override { return real_.GetHitpoint(actor); }
    bool IsAsleep(const IGameObj& actor) const override { return real_.IsAsleep(actor); }
    float GetFloatHeight(const IGameObj& actor) const override { return real_.GetFloatHeight(actor); }
    void ChangeToStandingMotion(IGameObj& actor) override;
    void PlaySystemVoice(IGameObj& actor, int situation) override { real_.PlaySystemVoice(actor, situation); }

    struct Idle {
        const IGameObj* actor;
        float time;
    };
    std::vector<Idle> idles;

private:
    ICommandActors& real_;
    const float& clock_;
};

class CardTest : public BattleTest {
protected:
    // The floor: the left room (1, 1)–(5, 3), the right room (9, 1)–(13, 3), joined by the corridor
    // at row 2; the player stands at (2, 2).
    void SetUp() override;
    void TearDown() override;

    // A new actor on the cell, counted among the floor's actors.
    CActor* Put(int type, int category, TaPoint cell);
    // A new card of the kind.
    IItemImpl& Card(int kind);
    // The card's timeline appended to a fresh list for the user (and chosen item); the clock at 0.
    void Declare(IItemImpl& card, CActor& user, IItemImpl* chosen = nullptr);
    // Plays the list until the clock reaches the time, or to its end.
    void PlayTo(float time);
    void PlayAll() { PlayTo(1000); }
    // Declares and plays to the end.
    void DeclareAndPlay(IItemImpl& card, CActor& user, IItemImpl* chosen = nullptr) {
        Declare(card, user, chosen);
        PlayAll();
    }
    // The lines written since the log was last cleared that hold the text: in the backlog (every
    // line), or on screen (the lines not meant for the backlog only).
    int Lines(std::u8string_view text);
    int ScreenCount(std::u8string_view text);
    void ClearLog();
    // The card's call writes the line exactly at `call` (absent just before, there just after), and
    // the user returns to idle at `idle` (−1: never).
    void ExpectTimeline(IItemImpl& card, CActor& user, IItemImpl* chosen, std::u8string_view line, float call,
                        float idle);
    // When the user last returned to its idle pose; −1 for never.
    float IdleTime(const CActor& actor) const;

    CActor* player = nullptr;
    CCommandController commands;
    RecordingCardWorld cardWorld{queue};
    float clock = 0;
    IdleRecordingActors idleActors{actorSeam, clock};

private:
    std::unique_ptr<ScopedCommandServices> recordingServices_;
};
