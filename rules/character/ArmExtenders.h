#pragma once
// Gelda's stretching arm: thrown along her line it grabs the first actor or item it meets and pulls
// it back to her (striking a foe), and swept round her it strikes everyone near and blows them
// away. The leader's CannonShot seals lengthen the arm and let it pass walls; her fourth barrage
// stock lengthens the sweep.

#include <optional>

#include "rules/attacks/SkillAttack.h"
#include "talos/Primitive/Point.h"

class IItemImpl;

class ArmExtender final : public CSkillAttack {
public:
    static constexpr int kKind = 77;
    static constexpr int kVoiceLine = 2887;

    ArmExtender();
    int GetKind() const override { return kKind; }
    // Walks the arm out and settles what it grabs and where that lands; always true.
    bool Prepare() override;
    bool IsShown() const override;

    // The grabbed actor lands on the cell: put there, its room and sight refreshed, queued as stepped.
    void FinishActorPull(CActor& actor, TaPoint landing);
    // The grabbed floor item at the landing cell: an unpaid ware leaving the shop is owed (unless a
    // near guard looks away), a trap is broken, anything else drops there.
    static void FinishItemPull(IGameObj* item, TaPoint landing);

    IGameObj* GetGrabbed() const { return grabbed_; }
    std::optional<TaPoint> GetReachedCell() const { return reached_; }
    std::optional<TaPoint> GetLandingCell() const { return landing_; }

protected:
    void ExecuteShown() override;
    void ExecuteHidden() override;

private:
    bool TryGrabActor(CActor& actor, TaPoint cell, int direction);
    bool TryGrabItem(IGameObj& item, TaPoint cell, int direction);
    // Whether the pull strikes: a foe of the user's side.
    bool Strikes(const CActor& target) const;
    bool IsGrabbedTrap() const;
    void Finish();

    IGameObj* grabbed_ = nullptr;
    std::optional<TaPoint> reached_;
    std::optional<TaPoint> landing_;
    bool passesWalls_ = false;
};

class RollingArmExtender final : public CSkillAttack {
public:
    static constexpr int kKind = 78;

    RollingArmExtender();
    int GetKind() const override { return kKind; }
    // The foes of the user's side within the diamond (the leader's reach grown by her stock).
    bool Prepare() override;
    // The user or a collected target is seen.
    bool IsShown() const override { return IsAreaShown(); }

protected:
    void ExecuteShown() override;
    void ExecuteHidden() override;

private:
    void PushKnockBack();
};
