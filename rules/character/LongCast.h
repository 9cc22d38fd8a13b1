#pragma once
// Oskara's throw: she grabs an actor beside her and hurls it at another actor, onto a trap, or
// hurls her target at someone in reach. Both actors of a collision are hurt, the thrown one bounces
// onto a free cell nearby; a trap under a thrown actor fires even when hidden.

#include <array>
#include <optional>

#include "actor/battle/AttackMethod.h"

class CCell;

class LongCast final : public CAttackMethod {
public:
    static constexpr int kKind = 142;
    static constexpr int kThrowClip = 25;

    // One throw: who flies, at what, and where it comes to rest (none: somewhere else). The
    // presentation's deferred calls carry their own copy, so that a later use cannot change them.
    struct Throw {
        CActor* thrown = nullptr;
        IGameObj* destination = nullptr;
        std::optional<TaPoint> landing;
    };

    // The reach (square range and nearness limit) of the user's rank.
    explicit LongCast(int rank);
    static int ReachOfRank(int rank);

    int GetKind() const override { return kKind; }
    // Chooses the throw; false when nothing can be thrown.
    bool Prepare() override;
    void Execute() override;
    // True when the player sees the user's, the thrown actor's, the destination's or the landing cell.
    bool IsShown() const override;
    bool CanTarget(CActor* user, IGameObj* target) const override;

    // Whether the actor may be grabbed or hit by a throw of the user.
    static bool IsThrowCandidate(const CActor& actor, const CActor& user);
    // Stores the throw: the thrown object becomes the method's target and the landing cell is chosen.
    void SetThrow(IGameObj* destination, CActor* thrown);
    const Throw& GetThrow() const { return throw_; }

    // Ends the flight on the map: the landing cell, else a warp; an actor landing after a collision
    // is reported as having stepped, one thrown onto a trap sets it off.
    void Land(Throw flight);

private:
    struct Choices;
    Choices Collect(const CActor& user, const CActor& target) const;
    bool ChooseThrow(Choices& choices, CActor& target);
    std::optional<TaPoint> FindLanding(const IGameObj& destination, const CActor& thrown) const;
    bool IsTooHeavyToLift(const CActor& thrown) const;

    void ExecuteShown(CActor& user, CActor& thrown);
    void PresentFlight(CActor& thrown, bool toActor);
    // The two hits of a collision and the bounce; true when the thrown actor falls.
    bool PresentCollision(CActor& thrown, CActor& struck, const std::array<float, 2>& end);
    void PresentRandomLanding(CActor& thrown, const std::array<float, 2>& end, float at);
    void PushSmokeEffect(const std::array<float, 2>& position, float at);
    void ExecuteHidden(CActor& user, CActor& thrown);
    // The power-10 hit on the target, measured against the thrown actor's defence.
    DamageResult ResolveCollisionHit(CActor& target, CActor& thrown, float at);

    Throw throw_;
};
