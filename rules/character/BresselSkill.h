#pragma once
// What the commanding boss's skills share: shown on a Boss floor or when the user or any actor they
// reach is seen, and the casting opening (the text, the camera on the user, the cast effect, then the
// casting pose with the skill voice) with effects drawn over the user's cell.

#include <functional>
#include <string>

#include "rules/attacks/SkillAttack.h"

class BresselSkill : public CSkillAttack {
public:
    static constexpr float kCastStart = 0.2667f;
    static constexpr int kCastClip = 25;
    static constexpr int kHeldClip = 26;

    // True on a Boss floor, when the player sees the user, or when it sees any affected actor.
    bool IsShown() const override;

protected:
    // The affected list becomes every living actor of the floor but the user that passes the test, in
    // the floor's order.
    void CollectLivingActors(const std::function<bool(const CActor& user, const CActor& other)>& test);
    // At 0 the text, the camera on the user and the cast effect; at the cast start the casting pose and
    // the skill voice.
    void PushCastOpening(const std::string& text, int castEffect);
    // A new effect over the user's cell (offset 50, 5, drawn above the actors) at the scale; null when
    // none can be made.
    IGameObj* UserCellEffect(int type, float scale) const;
    // The cast start plus the length of the user's casting pose.
    float CastEnd() const;
    // The camera back on the player at the time.
    void PushCameraToPlayer(float at);
};
