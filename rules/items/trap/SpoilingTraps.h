#pragma once
// The traps that spoil what the player carries and hurt or hamper anybody else: the incineration
// trap burns (tags, baked food, thawed ice), the curse trap curses an item of the player or lays
// five weakening conditions on others, and the forgetting trap makes the player forget the names
// identified so far and others go berserk. The freeze trap is the fourth of the family.

#include "rules/items/trap/TrapImpl.h"

class CIncinerationTrap final : public CTrapImpl {
public:
    // The actor type that the fire kills outright.
    static constexpr int kFireVulnerableType = 5;

    bool Fire(CCommandController& commands, CActor& victim) override;
    // The bag burns: tags lose charges (empty ones go), food is baked, ice thaws; lines at once.
    void BurnBag(CActor* player);

private:
    static void BurnItems(CActor& player);
};

class CCurseTrap final : public CTrapImpl {
public:
    bool Fire(CCommandController& commands, CActor& victim) override;
    bool ActsAtOnceUnseen() const override { return true; }
    // One carried item of the player is cursed, spoilt or turned worse, unless a seal wards it off;
    // lines at once.
    void CurseBelongings(CActor* player);

private:
    bool CurseUnseen(CActor& victim);
    // The warding amulet: its line, and one time in five it pays by turning into a cursed one.
    static void WardOff(IItemImpl& amulet);
    static void CurseItem(IItemImpl& item, CActor& player);
};

class CForgettingTrap final : public CTrapImpl {
public:
    bool Fire(CCommandController& commands, CActor& victim) override;
    // Every identified kind shows its unidentified name again.
    void ForgetNames();

private:
    static void Present(CCommandController& commands, CActor& victim);
};
