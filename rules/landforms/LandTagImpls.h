#pragma once
// Paper tags stuck on the floor: each owns a tag item of its kind, which by default acts on the actor
// that steps on the tag. The thunder tag draws strength from the tags around it, the sanctuary
// raises a barrier for some rounds, the blank tag only vanishes, the revive tag waits for the
// player's fall. The bait trap kills an enemy that comes for the food lying on it.

#include <cstdint>
#include <memory>

#include "landform/LandformImpl.h"

class CActor;

class CLandTagImpl : public ILandformImpl {
public:
    static constexpr int kFirstTagKind = 22;

    explicit CLandTagImpl(CLandform& owner);
    ~CLandTagImpl() override;

    // The ground track, and the tag item of the kind made again.
    void SetupAppearance() override;
    bool OnSteppedOn(CCommandController& commands, IGameObj* who) override;

    IItemImpl* GetTagItem() const { return tag_.get(); }

private:
    std::unique_ptr<IItemImpl> tag_;
};

class CThunderBoldTagImpl final : public CLandTagImpl {
public:
    using CLandTagImpl::CLandTagImpl;
    bool OnSteppedOn(CCommandController& commands, IGameObj* who) override;
};

// Swaps the stepper onto another replace tag of the floor (any cell on a floor with a shop).
class CReplaceTagImpl final : public CLandTagImpl {
public:
    using CLandTagImpl::CLandTagImpl;
    bool OnSteppedOn(CCommandController& commands, IGameObj* who) override;
};

// Blows the stepper back the way it came.
class CBlowOutTagImpl final : public CLandTagImpl {
public:
    using CLandTagImpl::CLandTagImpl;
    bool OnSteppedOn(CCommandController& commands, IGameObj* who) override;
};

// Sets the stepper's surroundings on fire (only actors outside the party set it off).
class CBurnOutTagImpl final : public CLandTagImpl {
public:
    using CLandTagImpl::CLandTagImpl;
    bool OnSteppedOn(CCommandController& commands, IGameObj* who) override;
};

// Sets off the drug or card lying on it, or lets out the enemy hiding in the item, when an enemy
// steps on it.
class CInvokeTagImpl final : public CLandTagImpl {
public:
    using CLandTagImpl::CLandTagImpl;
    bool OnSteppedOn(CCommandController& commands, IGameObj* who) override;
};

// Shakes the carried items out of the player all over the floor, or one item out of another actor
// (partners never set it off).
class CItemDropTagImpl final : public CLandTagImpl {
public:
    static constexpr float kDropDelay = 0.2f;

    using CLandTagImpl::CLandTagImpl;
    bool OnSteppedOn(CCommandController& commands, IGameObj* who) override;

private:
    void ScatterBag(CCommandController& commands, CActor& player);
    void DropOne(CCommandController& commands, CActor& actor);
};

class CWhiteTagImpl final : public CLandTagImpl {
public:
    using CLandTagImpl::CLandTagImpl;
    bool OnSteppedOn(CCommandController& commands, IGameObj* who) override;
};

// The player's fall finds it; stepping on it does nothing.
class CReviveTagImpl final : public CLandTagImpl {
public:
    using CLandTagImpl::CLandTagImpl;
    bool OnSteppedOn(CCommandController&, IGameObj*) override { return false; }
};

class CSanctuaryTagImpl final : public CLandTagImpl {
public:
    using CLandTagImpl::CLandTagImpl;

    void SetupAppearance() override;
    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;
    void RemoveItself() override { End(); }
    bool OnTurnPassed(CCommandController& commands, IGameObj* self) override;
    bool AllowsActor() const override { return barrier_; }
    bool LetsProjectilesPass() const override { return false; }

    // Raised: the eight cells around are barred (their actors blown away); lowered: the tag's own
    // cell is barred (its actor blown away from the user).
    void SetActive(IGameObj* user, bool on);
    // The barrier falls and the tag leaves the map; nothing once it has ended.
    void End();

    bool IsActive() const { return active_; }
    int GetTurns() const { return turns_; }

private:
    bool barrier_ = true;
    bool active_ = false;
    std::int16_t turns_ = 0;
};

class CLandTrapImpl final : public ILandformImpl {
public:
    static constexpr int kAttackId = 346;

    explicit CLandTrapImpl(CLandform& owner) : ILandformImpl(owner) {}

    void SetupAppearance() override;
    bool OnSteppedOn(CCommandController& commands, IGameObj* who) override;
};
