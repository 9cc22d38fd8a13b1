#pragma once
// The sleeping thief: she fires prism beams through walls (all three as a leader, one by her rank
// otherwise), steals an item and warps away with it, and as a boss charges before every beam. Her
// flags (stolen, charged) are saved after the base record.

#include <cstdint>
#include <vector>

#include "actor/ActorClips.h"
#include "rules/attacks/SkillAttack.h"
#include "rules/behavior/ActorImpl.h"

class Snatch final : public CSkillAttack {
public:
    static constexpr int kKind = 168;

    Snatch();
    int GetKind() const override { return kKind; }
    // A Tovelyn who has stolen nothing yet.
    bool CanUse(CActor* user) const override;
    // A foe with something to take: the player a loose bag item, a partner an amulet seal, anyone
    // else not yet robbed.
    bool CanTarget(CActor* user, IGameObj* target) const override;
    bool Prepare() override { return true; }
    bool IsShown() const override { return IsUserOrTargetVisible(); }
    void Execute() override;
    // Takes the item and warps away with it (a partner drops it where she lands).
    void Steal(IGameObj* target);
};

class BeamCharge final : public CSkillAttack {
public:
    static constexpr int kKind = 169;

    BeamCharge();
    int GetKind() const override { return kKind; }
    // A Tovelyn not yet charged.
    bool CanUse(CActor* user) const override;
    bool Prepare() override { return true; }
    bool IsShown() const override { return true; }
    void Execute() override;
};

class Tovelyn final : public IActorImpl {
public:
    static constexpr int kBeamPoseClip = 25;
    static constexpr int kChargeClip = 33;
    static constexpr int kPlayerBeamClip = 59;

    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;
    // Holds the charge pose while charged.
    void Update(float dt) override;
    // Charged, she attacks.
    int DecideAttack() override;
    // A new floor: the theft is forgotten (the charge stays).
    void ResetDecision() override;
    // A disabling condition hit ends the charge.
    void OnAttacked(const AttackInfo& attack, DamageResult& result) override;
    // Leading, her three beams are her barrages.
    bool BringsOwnBarrages() const override;

    bool IsCharged() const { return (flags_ & kCharged) != 0; }
    bool HasStolen() const { return (flags_ & kStolen) != 0; }
    void SetCharged(bool charged);
    // The charge lands: the flag and the pose for her facing.
    void OnCharged();
    // The theft landed: the flag and the thief's clips.
    void OnStolen();

private:
    static constexpr std::uint8_t kStolen = 0x1;
    static constexpr std::uint8_t kCharged = 0x2;

    void InstallWalkClips(bool thief);

    std::uint8_t flags_ = 0;
    // Her own walking clips 0–7, kept for when the thief's give way to them.
    std::vector<ClipRecord> walkClips_;
};
