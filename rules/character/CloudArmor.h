#pragma once
// Mabelle's skills around the cloud armour (the condition Armor): her punch, stronger in the armour,
// strips the armour of whoever it hits, and flying fists show it; the kraken strike rains fists down
// a line; the hold wraps the cloud round a target and binds it; the transfer gives the armour to
// the weakest of her side.

#include <vector>

#include "rules/attacks/SkillAttack.h"
#include "rules/attacks/StrikeAttack.h"

// Whether the actor wears the cloud armour.
bool WearsCloud(const CActor* actor);

class GorvaldPunch final : public CStrikeAttack {
public:
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
    bool Prepare() override;
    void ExecuteShown() override;
};

class KrakenStrike final : public CStrikeAttack {
public:
    static constexpr int kKind = 36;
    static constexpr int kUseRate = 10;
    // Seconds of a fist's flight per drawn unit between the user and the target.
    static constexpr float kFlightRate = 0.000625f;

    explicit KrakenStrike(const CActor& owner);

    int GetKind() const override { return kKind; }
    bool CanUse(CActor* user) const override { return WearsCloud(user); }
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
    bool Prepare() override;
    void ExecuteShown() override;
    void ExecuteHidden() override;

    // The strikes of one hit at the rank: twice the rank index, at least 2.
    static int StrikesAt(int rank);

private:
    int ownerStrikes_;
};

class GorvaldHold final : public CSkillAttack {
public:
    static constexpr int kKind = 35;
    static constexpr int kBindTurns = 10;

    GorvaldHold();

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    bool IsShown() const override { return IsUserOrTargetVisible(); }
    // Wearing the armour, beside another living enemy that is neither sheltered nor a scapegoat.
    bool CanUse(CActor* user) const override;
    // Anyone not already held (armoured and bound).
    bool CanTarget(CActor* user, IGameObj* target) const override;

private:
    void ExecuteShown() override;
    void ExecuteHidden() override;
};

class GorvaldTransfer final : public CSkillAttack {
public:
    static constexpr int kKind = 35;
    static constexpr int kUseRate = 25;

    GorvaldTransfer();

    int GetKind() const override { return kKind; }
    bool NeedsNoTarget() const override { return true; }
    bool CanUse(CActor* user) const override;
    // The weakest receivers in sight, by their share of hit points, as many as the rank gives.
    bool Prepare() override;

    // Whether the giver may hand the armour to the receiver.
    static bool MayReceive(const CActor& giver, const CActor& receiver);
    const std::vector<CActor*>& GetChosen() const { return chosen_; }

private:
    void ExecuteShown() override;
    void ExecuteHidden() override;
    std::vector<CActor*> Receivers(CActor& user) const;

    std::vector<CActor*> chosen_;
};
