#pragma once
// The deaths of a phase (type 7): who beat whom, how each victim goes down (the victims of one hit
// fall at their own hit times, stretched), the belongings the beaten drop, the killer's experience
// and the BloodSucker seal's healing, and at its end the counts, the game-over request when the
// party fell and the removal of the dead.

#include <vector>

#include "rules/action/Action.h"
#include "world/DeadInfo.h"

class CActor;

class CDemiseAction final : public CPresentedAction {
public:
    // The gaps between the victims' hit times are stretched by this on screen.
    static constexpr float kStagger = 1.6f;
    static constexpr float kFallLength = 0.4977778f;
    // The down clip of victims that collapse in place.
    static constexpr int kDownClip = 41;

    // The records are real deaths (the revived were taken out); the experience goes to the taker.
    CDemiseAction(const std::vector<DeadInfo>& deaths, CActor* experienceTaker);

    int GetType() const override { return ActionDemise; }
    // The drops start and the presentation is built; false for an empty list.
    bool Execute() override;
    // The counts, the game-over request and the removal of the dead.
    void Finish() override;
    bool CanRunWithNext() const override { return false; }

    bool IsPartyFallen() const { return partyFallen_; }

    // The BloodSucker seal on the taker's amulet heals it a share of its maximum hit points.
    void HealKiller();

private:
    float FallTime(const DeadInfo& death) const;
    void DropInventory(CActor& victim, float delay);
    void BuildPresentation();
    void PresentFall(const DeadInfo& death, CActor& victim, float time);
    void AppendStandardFall(CActor& victim, float time);
    void AppendDownAnimation(CActor& victim, float time);
    void AppendDeathVoice(CActor& victim, int situation, float time);
    void ResolveDeaths();
    void ResolveFallenPartner(CActor& victim, const DeadInfo& death);
    void ResolveBeaten(CActor& victim);
    void RequestGameOver(const DeadInfo& death) const;

    std::vector<DeadInfo> deaths_;
    CActor* experienceTaker_;
    bool staggered_ = true;
    bool partyFallen_ = false;
    float earliest_ = 0;
};
