#pragma once
// The head butt: a critical blow that sends the target flying up to ten cells in the user's facing,
// hurts the actor it crashes into, and shakes items out of the target's bag onto the cells around
// where it lands. A dropped gap container may burst, a dropped detonating powder may go off.

#include <vector>

#include "rules/attacks/SkillAttack.h"
#include "talos/Primitive/Point.h"

class CCell;
class IItemImpl;

class HeadButt final : public CSkillAttack {
public:
    static constexpr int kKind = 29;
    static constexpr int kMaxFlight = 10;

    HeadButt();

    int GetKind() const override { return kKind; }
    // Turns the user toward the target and traces the flight.
    bool Prepare() override;
    void Execute() override;
    bool IsShown() const override;
    bool CanTarget(CActor*, IGameObj*) const override { return true; }

    // The victim on the landing cell, and the items its landing shakes out of its bag.
    void Land(CActor* victim);
    // The marked items still lying on the floor burst.
    bool BurstDroppedItems(CCommandController& commands, IGameObj* who);

    // The cell the target lands on (none when it does not fly) and the actor it crashes into.
    const CCell* GetLandingCell() const { return landing_; }
    IGameObj* GetStruckActor() const { return struck_; }

private:
    // Whether the flight stops before the next cell in direction d.
    bool StopsBefore(const CActor& target, const CCell& current, const CCell* next, int d);
    void Resolve(CActor& user);
    void ExecuteShown() override;
    void ExecuteHidden() override;
    void PresentFlight(CActor& victim, float at);
    void PresentStruckActor(float at);
    void DropItems(CActor& victim);
    void Burst(CCommandController& commands, IGameObj& object);

    const CCell* landing_ = nullptr;
    IGameObj* struck_ = nullptr;
    IGameObj* victim_ = nullptr;
    DamageResult first_;
    DamageResult second_;
    std::vector<IItemImpl*> bursting_;
};
