#pragma once
// The behaviour of a terrain feature: one object per feature, made by the factory from the kind. The
// feature forwards every reaction to it inside a landform action, which hands it the action's command
// list to fill; the answer of a reaction tells whether that list is to be played. The queries decide
// movement, item placement and line traces on the map.

#include <vector>

#include "world/DeadInfo.h"

class CCommandController;
class CLandform;
class Deserializer;
class IGameObj;
class IItemImpl;
class Serializer;

class ILandformImpl {
public:
    explicit ILandformImpl(CLandform& owner) : owner_(owner) {}
    ILandformImpl(const ILandformImpl&) = delete;
    ILandformImpl& operator=(const ILandformImpl&) = delete;
    virtual ~ILandformImpl() = default;

    // Sets the tracks' sizes and the kind's state; at creation and before a saved feature is read back.
    virtual void SetupAppearance() = 0;
    // Once, after the map has placed a new feature.
    virtual void Populate() {}
    // The display name of the kind (Shift-JIS).
    virtual const char* GetName() const;
    // The behaviour's own part of the save record; nothing in the base.
    virtual void Serialize(Serializer&) const {}
    virtual bool Deserialize(Deserializer&) { return true; }
    // The round's dead actors have been collected (a behaviour holding one of them lets go).
    virtual void ForgetDead(const std::vector<DeadInfo>& /*dead*/) {}
    // The feature leaves the map: the kinds that undo their effects as they go (a fire, a puddle, a
    // poison swamp, a sanctuary tag) do so and take it off the map themselves; the base takes it off
    // the map (nothing without one).
    virtual void RemoveItself();

    // Reactions: true when something was appended to the commands to be played.
    virtual bool OnItemLanded(CCommandController&, IItemImpl*, IGameObj* /*thrower*/, int /*flightLeft*/,
                              float /*delay*/) {
        return false;
    }
    virtual bool OnSteppedOn(CCommandController&, IGameObj*) { return false; }
    virtual bool OnSteppedOff(CCommandController&, IGameObj*) { return false; }
    virtual bool OnTurnPassed(CCommandController&, IGameObj*) { return false; }
    virtual bool OnAttacked(CCommandController&, IGameObj*) { return false; }
    virtual bool OnCut(CCommandController&, IGameObj*) { return false; }
    virtual bool OnSearched(CCommandController&, IGameObj*) { return false; }

    // Queries (the base answers those of a plain floor).
    virtual bool AllowsActor() const { return true; }
    virtual bool LetsProjectilesPass() const { return true; }
    virtual bool AcceptsItems() const { return true; }
    virtual bool LetsItemsPass() const { return true; }
    virtual bool CatchesItems() const { return false; }
    virtual bool IsStrikeTarget() const { return false; }
    virtual bool IsPlayerAttackTarget() const { return false; }
    virtual bool LetsLinesPass() const { return true; }
    virtual bool CatchesFloaters() const { return false; }
    virtual bool CanBeSearched() const { return false; }

    CLandform& GetOwner() const { return owner_; }

private:
    CLandform& owner_;
};

// The behaviour of a kind whose own class is not built: it answers the queries of its kind in their
// starting state and does not react.
class CTableLandformImpl : public ILandformImpl {
public:
    CTableLandformImpl(CLandform& owner, int kind);

    void SetupAppearance() override {}
    bool AllowsActor() const override;
    bool LetsProjectilesPass() const override;
    bool AcceptsItems() const override;
    bool LetsItemsPass() const override;
    bool CatchesItems() const override;
    bool IsStrikeTarget() const override;
    bool IsPlayerAttackTarget() const override;
    bool LetsLinesPass() const override;
    bool CatchesFloaters() const override;
    bool CanBeSearched() const override;

private:
    int kind_;
};
