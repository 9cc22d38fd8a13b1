#pragma once
// Sorbeth's five riddles. None deals damage: each changes the floor. The trap field scatters the
// floor's traps, the metamorphosis turns every enemy into another of the floor's enemies, the
// relocation moves the floor's items (stairs too) to new cells, the memory disorder makes the player
// forget the map, and "enemy zero" hides one side. Every riddle opens with the same line and the
// same pose.

#include <string>
#include <utility>
#include <vector>

#include "rules/attacks/SkillAttack.h"

class CCommandController;
class CDungeonMap;

class Riddle : public CSkillAttack {
public:
    static constexpr int kPoseClip = 25;
    static constexpr float kPoseTime = 0.26666668f;

    // The use rate, range and range type every riddle takes at the rank (Rank01 = 0).
    void SetRank(int rank);

    bool Prepare() override { return true; }
    // Turns the user toward the target, then unfolds the riddle: shown from the end of the pose
    // (when the pose plays), or at once with the opening line written to the log.
    void Execute() override;

protected:
    // "…は【五つの試練】のひとつを選定した".
    std::string Announcement() const;
    // Whether the shown riddle opens with the user's pose.
    virtual bool PlaysPose() const;
    // The shown riddle from the time its pose ends (0 without a pose).
    virtual void Unfold(float t) = 0;
    // Everything at once, after the opening line.
    virtual void UnfoldAtOnce() = 0;

private:
    // The pose's effect, clip and voice; the time it ends.
    float PushPose();
};

class RiddleTrapField final : public Riddle {
public:
    static constexpr int kKind = 39;
    static constexpr int kFewestTraps = 8;
    static constexpr int kMostTraps = 15;

    int GetKind() const override { return kKind; }
    bool IsShown() const override { return true; }

    // Places 8 to 15 traps of the floor's trap table at random places, revealed when the user is on
    // the player's side; they are listed for the smoke that marks them.
    void PlaceTraps();
    // Smoke on every listed trap the player sees; false when there is none to show.
    bool PresentPlacedTraps(CCommandController& commands, IGameObj* who);
    const std::vector<IGameObj*>& PlacedTraps() const { return placed_; }

private:
    bool PlaysPose() const override;
    void Unfold(float t) override;
    void UnfoldAtOnce() override;
    void PushParallelSmoke();

    std::vector<IGameObj*> placed_;
};

class RiddleMetamorphose final : public Riddle {
public:
    static constexpr int kKind = 40;

    int GetKind() const override { return kKind; }
    bool CanUse(CActor* user) const override;
    bool IsShown() const override;

    // The enemies the riddle changes: every targetable Enemy but the user, in list order.
    std::vector<CActor*> Changelings() const;

private:
    void Unfold(float t) override;
    void UnfoldAtOnce() override;
    // The enemy table row each changeling becomes, in the same order; empty when the table weighs
    // nothing (the eradicated type weighs nothing).
    std::vector<int> DrawRows(std::size_t count) const;
};

class RiddleRellocation final : public Riddle {
public:
    static constexpr int kKind = 41;
    // A moved item, its old and its new cell.
    struct Move {
        IGameObj* item;
        TaPoint from;
        TaPoint to;
    };

    int GetKind() const override { return kKind; }
    bool CanUse(CActor* user) const override;
    bool IsShown() const override;

    // The new cells of the floor's movable items (stairs first, then traps, then the rest); an item
    // for which no cell is left stays and is not listed.
    static std::vector<Move> PlanMoves(CDungeonMap& map);
    // Every moved item lifted off its cell, then put down on its new one.
    static void LiftItems(std::vector<Move> moves);
    static void PutItemsDown(std::vector<Move> moves);

private:
    void Unfold(float t) override;
    void UnfoldAtOnce() override;
};

class RiddleMemoryDisorder final : public Riddle {
public:
    static constexpr int kKind = 42;
    static constexpr int kHitKind = 42;

    int GetKind() const override { return kKind; }
    // Only the player.
    bool CanTarget(CActor* user, IGameObj* target) const override;

    // Forgets the whole map when the player now suffers amnesia.
    static void ForgetMapIfAmnesiac(CActor* player);

private:
    void Unfold(float t) override;
    void UnfoldAtOnce() override;
    // A Recording seal on the target's shield, or a floor that keeps its map, keeps the map: said,
    // and true.
    bool KeepsTheMap() const;
};

class RiddleEnemyZero final : public Riddle {
public:
    static constexpr int kKind = 43;
    static constexpr int kStealthTurns = 6;
    static constexpr float kVanishDelay = 0.4f;

    int GetKind() const override { return kKind; }

    // An enemy's riddle hides every living enemy and boss; a riddle of the player's side hides up
    // to 2 × rank of the player and its partners who are not hidden yet.
    static void Vanish(CActor* user);

private:
    void Unfold(float t) override;
    void UnfoldAtOnce() override;
};
