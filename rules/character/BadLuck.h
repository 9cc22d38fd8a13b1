#pragma once
// Dorsel's two misfortunes. Both let bad luck pour out of her onto the actor beside her: the
// weakening lowers the player's weapon or shield, the curse curses the player's items or weakens any
// other actor with five conditions. A player's Apotropaic amulet turns either away (and may itself
// turn into a plain amulet); an AntiDeterioration seal leaves the weakening without effect.

#include <vector>

#include "rules/attacks/SkillAttack.h"

class IItemImpl;

class BadLuckSkill : public CSkillAttack {
public:
    static constexpr int kPoseClip = 25;
    // The user's pose starts, and the misfortune lands.
    static constexpr float kPoseTime = 0.26666668f;
    static constexpr float kLandTime = 0.9666667f;

    BadLuckSkill();

    bool Prepare() override { return true; }
    bool IsShown() const override { return IsUserOrTargetVisible(); }
    void Execute() override;

protected:
    // What the misfortune does to the target, shown (commands) or at once (none).
    virtual void Befall(bool shown) = 0;
    // The rank index of the user, Rank01 = 0.
    int UserRank() const;

private:
    // The shared picture: the pose and the bad luck on the user, the curse on the target.
    void PresentOutpour(CActor& user, CActor& target);
};

class BadLuckWeakness final : public BadLuckSkill {
public:
    static constexpr int kKind = 32;

    int GetKind() const override { return kKind; }
    bool CanTarget(CActor* user, IGameObj* target) const override;

    // The weakening's outcome on the player by the user's rank, its lines straight into the log.
    static void Apply(CActor* player, int userRank);

private:
    void Befall(bool shown) override;
};

class BadLuckCurse final : public BadLuckSkill {
public:
    static constexpr int kKind = 33;
    // The strength of the curse's conditions by the user's rank, Rank01 .. Rank06.
    static constexpr int kStrengths[] = {3, 3, 3, 5, 10, 0};

    int GetKind() const override { return kKind; }
    bool CanTarget(CActor* user, IGameObj* target) const override;

    // The player's bag items the curse may reach.
    static std::vector<IItemImpl*> CursableItems(const CActor& player);
    // The player's items cursed by the user's rank, the lines straight into the log.
    static void CurseItems(CActor* player, int userRank);

private:
    void Befall(bool shown) override;
    void CurseActor(bool shown);
};

// An Apotropaic amulet on the actor turns the misfortune away; it may turn into a plain amulet
// (kind 18) then. True when it turned the misfortune away. Lines straight into the log.
bool WardOffByAmulet(CActor& actor);
