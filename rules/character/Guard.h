#pragma once
// The shop guards (the guard robot and Halvard): on duty they keep a post beside a shop's entrance,
// step onto the entrance while the player owes and face the player; struck, or robbed, they hunt.

#include <cstdint>

#include "rules/behavior/ActorImpl.h"
#include "rules/character/GuardDuty.h"

class Guard : public IActorImpl, public IGuardDuty {
public:
    // The voice of a guard struck by the player, and of a guard on duty that falls.
    static constexpr int kAlarmVoice = 1524;

    using IActorImpl::IActorImpl;

    // The base record, then the pursued target's id (−1 for none) and the three posts.
    void Serialize(Serializer& out) const override;
    // The saved target id waits for ResolvePendingTarget; a record without the guard's part reads
    // as no posts.
    bool Deserialize(Deserializer& in) override;
    void SetupAttackMethods() override;
    int DecideAttack() override;
    bool AttackStep() override;
    std::optional<TaPoint> GetDestination() override;
    bool OnDying(const DeadInfo& death) override;
    void ForgetTarget(std::vector<DeadInfo>& deaths) override;
    void OnAttacked(const AttackInfo& info, DamageResult& result) override;
    // A guard with a post is no one's target (the player may still strike it by hand).
    bool IsUntargetable() const override { return HasPost(); }
    bool IsGuard() const override { return true; }
    bool ClassifyAsEnemy(TargetClass& out, const CActor& other) const override;
    bool HasOwnTargetRule() const override { return true; }

    void SetPosts(const GuardPosts& posts) override;
    const GuardPosts& GetPosts() const override { return posts_; }
    TaPoint GetCurrentPost() const override {
        return heading_ == Heading::First ? posts_.first : posts_.main;
    }
    void ChooseGuardPost() override;
    void FacePost() override;
    void StartPursuit(IGameObj* target) override;
    bool IsPursuing() const override;
    bool ResolvePendingTarget() override;
    // Back on duty as a NonPlayer, hunting no one.
    void StopPursuit();

    bool HasPost() const { return posts_.first.x >= 0 && posts_.first.y >= 0; }
    // The hunted actor; null when there is none (or it is gone from the floor).
    CActor* GetPursuedTarget() const;

private:
    enum class Heading : std::uint8_t { First, Main };

    bool StandsOnCurrentPost() const;
    bool CanEnterPost(TaPoint post) const;
    bool Owed() const;

    GuardPosts posts_;
    Heading heading_ = Heading::First;
    std::int32_t pursuedId_ = -1;
    std::int32_t pendingId_ = -1;
};

// The same guard under its own actor type.
class Halvard : public Guard {
public:
    using Guard::Guard;
};

// Whether the actor is a shop guard that holds a post.
bool IsOnGuardDuty(const CActor& actor);
