#pragma once
// The commanding boss's four formations: ShipuuJin (speed), Hajyoutate (defence), Kyougeki (attack)
// and Haisui (everything at once). Each cries its battle cry under a large banner and reaches every
// living ally in sight. A partner's formation buffs its allies; the boss's regroups them: they are
// lifted off the map (foes beside her knocked away), and a follow-up action sets them down on the free
// cells nearest to her, strips the other formations' buffs and gives them the new formation's. Haisui
// first moves the boss to the northernmost free row (only the first time) and knocks no one away.

#include <array>
#include <string>
#include <vector>

#include "rules/character/BresselSkill.h"

class CCell;

class FormationChange : public BresselSkill {
public:
    static constexpr int kBanner = 371;
    static constexpr float kBannerStart = 0.4867f;

    FormationChange();
    // 0 ShipuuJin, 1 Hajyoutate, 2 Kyougeki, 3 Haisui.
    virtual int GetFormation() const = 0;
    // A commanding boss, or a partner one that has not used this formation on the floor.
    bool CanUse(CActor* user) const override;
    // Every living ally in sight, shuffled; always true, also with none.
    bool Prepare() override;
    // The cry and its presentation, then the formation begins.
    void Execute() override;
    // A partner's buffs, or the boss's regrouping, from the delay on.
    virtual void BeginFormation(float delay);

    // The allies off the map and the foes beside the user knocked away.
    void GatherTroops();
    // Every ally onto the nearest free cell around the user; one that finds none falls.
    void PlaceTroops();
    // The buffs of the other formations end on every ally.
    void ClearOtherBuffs();
    // The follow-up action's step: the allies set down and given the formation's buffs; true when shown.
    bool ApplyFormation(CCommandController& commands, IGameObj* who);

    // The cry of the formation with the user's name.
    std::string CryOf(const CActor& user) const;

protected:
    // The partner's buffs (parameter 6) on every ally, with their lines.
    void BuffAllies(float delay);
    // Queues the follow-up action of the boss's regrouping.
    void QueueRegrouping();

private:
    void PushBanner();
    void PushFormationEffect(int type, float at, int sound);
};

class ShipuuJin final : public FormationChange {
public:
    static constexpr int kKind = 176;
    int GetKind() const override { return kKind; }
    int GetFormation() const override { return 0; }
};

class Hajyoutate final : public FormationChange {
public:
    static constexpr int kKind = 177;
    int GetKind() const override { return kKind; }
    int GetFormation() const override { return 1; }
};

class Kyougeki final : public FormationChange {
public:
    static constexpr int kKind = 178;
    int GetKind() const override { return kKind; }
    int GetFormation() const override { return 2; }
};

class Haisui final : public FormationChange {
public:
    static constexpr int kKind = 179;
    int GetKind() const override { return kKind; }
    int GetFormation() const override { return 3; }
    // Only the boss's own rules queue it.
    bool CanUse(CActor*) const override { return false; }
    // The rear cell the first time a boss uses it, then the allies.
    bool Prepare() override;
    bool IsShown() const override;
    void BeginFormation(float delay) override;
    // The boss onto the rear cell, which reacts to her as to a step.
    void MoveUserToRearCell();

    const CCell* GetRearCell() const { return rearCell_; }

private:
    // A random cell of the northernmost row (row 0 left out) the user could stand on; null for none.
    CCell* ChooseRearCell() const;

    CCell* rearCell_ = nullptr;
};
