#pragma once
// A recruited character joins the party (type 27): it becomes a partner when the presentation
// starts, and the recruiter celebrates for three seconds of real time whatever the game speed,
// under the joining's letters and sparkles fixed to the screen, with the joining jingle; the new
// partner speaks at the end. A character whose type joined before may cut the celebration short
// with the attack button.

#include "rules/action/Action.h"

class CActor;

class CJoinPartnerAction final : public CPresentedAction {
public:
    // The celebration's length in seconds of real time.
    static constexpr float kCelebration = 3.0f;

    // Notes now whether the candidate's type is in the partner registry.
    CJoinPartnerAction(CActor* recruiter, CActor* candidate);

    int GetType() const override { return ActionJoinPartner; }
    bool Execute() override;
    // The presentation runs at real time (the frame time divided by the game speed).
    bool Update(float dt) override;
    bool CanRunWithNext() const override { return false; }

    bool IsKnown() const { return known_; }

private:
    // The join itself, when the presentation starts: the candidate loses its conditions, joins, is
    // counted and announced.
    void Confirm();
    void AppendRecruiterPose(CActor& recruiter);
    // The letters (357) and the two sparkles (358 over, 359 under) at one of the three places.
    void AppendLetter(int place);

    CActor* candidate_;
    bool known_;
};
