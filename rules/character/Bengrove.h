#pragma once
// The treasure hunter: she draws a seal orb out of a foe (once a foe) or pulls a seal off the
// equipment of the other side into an orb (OrbAbsorber), then warps away to look for the next
// treasure. An enemy of hers takes as many seals as her rank index; the count goes with her into
// the suspend save.

#include <cstdint>

#include "rules/attacks/SkillAttack.h"
#include "rules/behavior/ActorImpl.h"

class IItemImpl;

class OrbAbsorber final : public CSkillAttack {
public:
    static constexpr int kKind = 122;
    static constexpr int kCastingClip = 25;
    // A seal the amulet carries that keeps every seal of its wearer from her.
    static constexpr int kGuardingSeal = 278;

    int GetKind() const override { return kKind; }
    void Execute() override;
    bool CanUse(CActor* user) const override;
    bool CanTarget(CActor* user, IGameObj* target) const override;
    bool IsShown() const override { return IsUserOrTargetVisible(); }

    // The seal at the position leaves the item as an orb in the user's bag (lost with a full bag),
    // with its line, and the user warps away.
    void AbsorbSeal(IItemImpl* item, int position);
    // The orb's line; the user warps to a room cell outside treasure rooms (any cell when none) and
    // the orb drops where she lands, after the delay.
    void BringOrb(IItemImpl* orb, float delay);

private:
    // What the target yields: an orb made from the floor's orb rows, or a seal of its equipment.
    struct Treasure {
        IItemImpl* orb = nullptr;
        IItemImpl* sealed = nullptr;
        int position = -1;
    };

    Treasure FindTreasure(CActor& target) const;
    void PresentSearch(CActor& user, CActor& target, const Treasure& treasure);
    // The target turns to the user, and what was found is taken.
    void TakeTreasure(Treasure treasure);
    void LogOrb(IItemImpl& orb) const;
    void WarpUser(CActor& user, const TaPoint* cell) const;
};

class Bengrove final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;

    // How many seals she has taken; it only grows.
    std::uint32_t GetSealsTaken() const { return sealsTaken_; }
    void CountSeal() { ++sealsTaken_; }

private:
    std::uint32_t sealsTaken_ = 0;
};
