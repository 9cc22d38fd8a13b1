#pragma once
// Corlis's meal: hurt, she swallows an unequipped item of the player beside her whole and heals
// fully; a GuardSteal orb keeps the player's things, and an EchigoShort kills her.

#include "rules/attacks/SkillAttack.h"

class Corlis;
class IItemImpl;

class EatAnything final : public CSkillAttack {
public:
    static constexpr int kKind = 151;
    static constexpr int kMostSwallowed = 20;

    explicit EatAnything(Corlis& eater);

    int GetKind() const override { return kKind; }
    // Chooses one of the target's unequipped items (none when it has none); always true.
    bool Prepare() override;
    // Only while hurt, with a stomach holding fewer items than her rank number.
    bool CanUse(CActor* user) const override;
    // Only the player carrying an unequipped item.
    bool CanTarget(CActor* user, IGameObj* target) const override;
    IItemImpl* GetChosenItem() const { return chosen_; }

    // The item leaves the target's bag for her stomach; an EchigoShort is deleted.
    void SwallowItem(IItemImpl* item);
    // Her hit points are refilled.
    void Heal();

protected:
    void ExecuteShown() override;
    void ExecuteHidden() override;

private:
    // The guard's line when the target's GuardSteal orb keeps its things; empty when it does not.
    std::string GuardLine(const CActor& user, const CActor& target) const;
    std::string SwallowLine(const CActor& user) const;

    Corlis& eater_;
    IItemImpl* chosen_ = nullptr;
};
