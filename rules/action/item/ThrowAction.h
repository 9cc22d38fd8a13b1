#pragma once
// An item thrown along one of the eight directions (type 17): by the player from the bag, by tags
// and traps, by skills and terrain that fling items, by a blow that knocks an item away. Execute
// decides everything: the line the item flies, the actors it meets and what each hit does, a
// deflection, and where the item ends (on a cell, in a terrain feature, broken, lost). The flight,
// the hits and the landing are its presentation; damage, placing and removing the item follow as
// deferred calls when the picture reaches them.

#include <array>
#include <vector>

#include "rules/action/Action.h"

class CActor;
class CCell;
class IItemImpl;

class CThrowAction final : public CPresentedAction {
public:
    static constexpr int kDefaultRange = 10;
    static constexpr int kMaxRange = 127;
    // The thrower's pose before the item leaves its hand.
    static constexpr float kLaunchTime = 0.26f;
    // Seconds per pixel of flight (2000 pixels a second).
    static constexpr float kFlightRate = 0.0005f;
    static constexpr float kLandingArc = 0.15f;
    static constexpr float kBreakDelay = 0.12f;

    // From the thrower's cell over the default range. `motion` is the clip offset of the throwing
    // pose (−1: no pose and no throwing line); `source` the gap container the item comes out of.
    CThrowAction(CActor* thrower, IItemImpl* item, int direction, int motion, IItemImpl* source);
    // From the start cell over the range (held to 0 .. 127), without a pose or a container.
    CThrowAction(CActor* thrower, IItemImpl* item, const TaPoint& start, int direction, int range);

    int GetType() const override { return ActionThrow; }
    bool Execute() override;
    bool CanRunWithNext() const override { return false; }

    // Deferred: the item is deleted and its floor object taken off the map.
    void RemoveThrownItem(IGameObj* object);
    // Deferred: the source container loses a place for good; an unpaid one charges its use fee.
    void ChargeSourceContainer();

private:
    using Pixel = std::array<float, 2>;

    // Steps 1 and 2: the refusals; true when the throw stops.
    bool Refused();
    void PresentPose();
    // The flying object: the item's own floor object or a new one, hidden and not on any cell.
    IGameObj* Launch();
    // The flight picture: start and end points and the arrival time.
    void PresentFlight(const CCell* end);
    bool OfferDeflection(IGameObj& target, int rangeLeft, float time);
    bool HitTarget(IGameObj& target, float time, bool several, int& damageTotal);
    void Land(const CCell* end, bool hitAnyone, bool metAnyone);
    bool LandInFeature(TaPoint cell);
    // A gap container breaks and scatters its contents; false for a shelter that was used up.
    bool Shatter(TaPoint cell, bool hitAnyone);
    void ScatterContents(TaPoint cell, float time);
    void Break(TaPoint cell);
    void DropNear(TaPoint cell);
    void DropItemOnCell(IGameObj& object, TaPoint cell, float time, bool several);
    void LoseItem(IGameObj& object, TaPoint cell, float time);
    void PresentArc(IGameObj& object, TaPoint cell, float time);
    void AppendCommonTail();
    bool IsPiercing() const;

    CActor* thrower_;
    IItemImpl* item_;
    IItemImpl* source_ = nullptr;
    int direction_;
    int range_ = kDefaultRange;
    int motion_ = -1;
    TaPoint start_;
    IGameObj* object_ = nullptr;
    float launch_ = 0;
    float arrival_ = 0;
    Pixel from_{};
    Pixel to_{};
};
