#pragma once
// The controller of partners: the enemy's condition rules, then the party's tactics (follow the
// leader, follow unless a target is known, act freely, stay), hit-point regeneration each round and
// growth with the level, whose rank changes at levels 25 and 50.

#include "rules/behavior/EnemyController.h"

class CCell;

class CFriendController : public CEnemyController {
public:
    using CEnemyController::CEnemyController;

    // In follow tactics a partner away from a leader it sees moves toward it rather than attack.
    int ThinkAttack() override;
    bool ThinkMove() override;
    void OnFloorChange() override;
    // A new wander destination, and a monster house entered first announces itself.
    void OnEnterRoom(int room) override;
    // Regains 1 % of its maximum hit points a round (at most 1.8, doubled by VitalityUp), the
    // fraction carried over; nothing at the home base or under Debility.
    void TurnUpkeep() override;
    int AddExperience(int amount) override;
    void SetLevel(int level) override { ApplyLevel(level, false); }
    // The partners that carry a weapon of their own show its stage.
    void OnAttackMethodsChanged() override;
    // That weapon over the action poses (Odalys's also while she stands).
    void DrawBehind(IActorCanvas& canvas, float x, float y, int frame) override;
    void DrawInFront(IActorCanvas& canvas, float x, float y, int frame) override;
    // The level with the rank it brings; the behaviour object is made anew when forced or when the
    // rank changes. Gains beyond the growth curve (from drugs) survive.
    void ApplyLevel(int level, bool force);

    // The step that keeps the partner beside the leader; null to keep its place.
    CCell* FollowStep();
    // At most one cell from the leader and in its room, or able to step onto its cell.
    bool IsCloseToLeader(const CCell& cell) const;

private:
    CActor* Leader() const;
    bool SeesLeader() const;

    float regenCarry_ = 0;
};

struct ActorStatus;

// The level that the experience reaches (1 … 99).
int LevelForExperience(std::uint32_t experience);
// Adds to the experience (held to 0 … its cap); the level it reaches, the level itself unchanged.
int AddExperienceTo(ActorStatus& status, int amount);
