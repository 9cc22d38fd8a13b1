#pragma once
// A change of experience and levels (type 8): the party's share of a kill, the experience or levels
// an item, tag, trap or skill gives or takes, and the level drift of the Happiness and Misery
// seals. Execute works out what every taker gains and the level it reaches; seen takers gain when
// the presentation reaches them (an enemy that rises or falls under a burst of smoke), unseen ones
// at once.

#include <vector>

#include "rules/action/Action.h"
#include "rules/action/level/ExperienceShare.h"
#include "world/DeadInfo.h"

class CActor;

class CLevelUpAction final : public CPresentedAction {
public:
    // A direct change: experience points for the player and partners, level steps for the others
    // (negative lowers).
    CLevelUpAction(CActor* actor, int amount);
    // The experience of the kills in the death list for the killer's side; no takers when no
    // victim counts.
    CLevelUpAction(CActor* killer, const std::vector<DeadInfo>& deaths);

    int GetType() const override { return ActionLevelUp; }
    // Works out the changes; false (everything applied at once) when no taker is seen.
    bool Execute() override;
    bool CanRunWithNext() const override { return false; }

    const std::vector<ExpTakerInfo>& GetTakers() const { return takers_; }

    // The taker's gain: its experience line and experience, then the jingle and the level change.
    static void ApplyTaker(ExpTakerInfo taker);

    // The enemy's burst of smoke lasts this long; it takes its new level a third of a second in.
    static constexpr float kSmokeLength = 1.0666667f;
    static constexpr float kEnemyChangeTime = 0.33333334f;

private:
    // Replaces the takers with those of the value and count (MakeExpTakers).
    void AddTakers(CActor& actor, int value, int count);
    // The rates and level changes; the TakeExp events of the takers that carry one are pushed.
    void ComputeChanges();
    void PresentTaker(const ExpTakerInfo& taker, float time);

    std::vector<ExpTakerInfo> takers_;
};
