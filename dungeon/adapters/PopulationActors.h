#pragma once
// What the floor population asks of the actors, answered by the actor objects (every object of type
// actor on a visit's floor is a CActor). The partners' stored accessories wait for the warehouse's
// wiring: those calls do nothing yet.

#include "dungeon/population/PopulationServices.h"

class ActorPopulationServices final : public IPopulationActors {
public:
    int TypeOf(const IGameObj& actor) const override;
    IGuardDuty* GuardDutyOf(IGameObj& actor) const override;
    int CategoryOf(const IGameObj& actor) const override;
    int HitPoints(const IGameObj& actor) const override;
    int DozingRate(const IGameObj& actor) const override;
    bool HasCondition(const IGameObj& actor, int condition) const override;
    void AddCondition(IGameObj& actor, int condition) override;
    void Face(IGameObj& actor, int direction) override;
    void UpdateCurrentRoom(IGameObj& actor) override;
    void NotifyEnteredRoom(IGameObj& player, int room) override;
    void RefreshCurrentRoom(IGameObj& actor) override;
    void SetCategory(IGameObj& actor, int category) override;
    void SetUpPartnerLevel(IGameObj& actor, int floorNumber, bool stronghold, bool joining) override;
    int Tactic(const IGameObj& actor) const override;
    void SetTactic(IGameObj& actor, int tactic) override;
    void GiveAccessory(IGameObj&) override {}
    void ReturnAccessory(IGameObj&) override {}
    void SetPartnerEvent(IGameObj& actor) override;
    void RemoveEvent(IGameObj& actor) override;
    void RebuildAs(IGameObj& actor, int type) override;
    void ResetOnBase(IGameObj& player) override;
    std::vector<IItemImpl*> BagItems(const IGameObj& actor) const override;
    bool AddToBag(IGameObj& actor, IItemImpl& item) override;
    bool CarriesOrb(const IGameObj& actor, int orb) const override;
    void ShowMoneyPopup(IGameObj& actor, int amount) override;
    // Virtual button 6 of the installed behaviour services' keys.
    bool IsStepOverHeld(const IGameObj& player) const override;
    // The player's controller opens the items underfoot when its next turn starts.
    void SetBuyPrompt(IGameObj& player) override;
};
