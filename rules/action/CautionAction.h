#pragma once
// The floor's time limit (type 20): level 0 warns that the time runs short; level 1, the time-up,
// throws the party onward to the next floor and scatters part of the player's belongings. Both say
// their line with the player's voice, stop a dash and turn the player to face the screen.

#include "rules/action/Action.h"

class CActor;

class CCautionAction final : public CPresentedAction {
public:
    // The warning, and the time-up.
    enum eLevel : int { Warning = 0, TimeUp = 1 };
    // A time-up loses this many of the unequipped belongings (at most all of them).
    static constexpr int kFewestLost = 5;
    static constexpr int kMostLost = 10;

    CCautionAction(CActor* player, int level);

    int GetType() const override { return ActionCaution; }
    // The time-up's changes happen here; the presentation is the voice, the log line and a pause.
    bool Execute() override;
    bool CanRunWithNext() const override { return false; }

    // Unpaid shop wares and a random 5 … 10 of the other unequipped items fall, each with a log
    // line, and are deleted; what is worn stays.
    static void LoseBelongings(CActor& player);

private:
    CActor* player_;
    int level_;
};
