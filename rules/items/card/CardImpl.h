#pragma once
// The base of every spell card. A card is declared from the bag and then does one thing to the
// floor, the party, the opponents or a chosen item; its Use appends a timeline of presentation
// commands whose deferred calls change the game when the picture reaches them. The base holds the
// catalogue operations and the steps the kinds share: a hit of a list of targets with the outcome
// shown, the step after each hit, and the user's return to its idle pose.

#include <utility>
#include <vector>

#include "actor/battle/DamageRecords.h"

#include "rules/items/effects/ConsumableItem.h"

class CActor;
class CCommandController;
class IGameObj;

class CCardImpl : public CConsumableImpl {
public:
    std::string GetReading() const override;
    std::string GetDescription() const override;
    // The row's price, halved when cursed, then 1000 more when protected; 0 without a row.
    int GetBuyPrice() const override;
    int GetSellPrice() const override;
    // Casts the user and the presentation list, then hands them to Declare; nothing without either.
    void Use(ItemCommandList& commands, IItemOwner* user, IItemImpl* target, float delay) override;

    // Hits every actor among the targets with the card, trying to inflict the condition (−1 for
    // none), and presents the outcome at the time: per target its result applied, its damage or
    // condition line (one average or group line in place of several, theirs then backlog-only), and
    // the after-hit step 0.3 s later. "しかし何も起きなかった" when no hit landed.
    void HitTargets(CCommandController& commands, CActor& user, const std::vector<IGameObj*>& targets,
                    int condition, float time);
    // The two halves of HitTargets: the hits resolved now on the actors among the targets (the
    // landed ones, each with the object it was aimed at), and their presentation.
    using LandedHits = std::vector<std::pair<DamageResult, IGameObj*>>;
    LandedHits LandHits(CActor& user, const std::vector<IGameObj*>& targets, int condition);
    static void PresentHits(CCommandController& commands, CActor& user, const LandedHits& landed,
                            int condition, float time);
    // After a presented hit: a target still standing returns to its basic motion, a fallen one is
    // handed to the turn manager once, with the hit's attacker as killer, at the result's delay + time.
    static void AfterHit(DamageResult result, float time);
    // The user's idle pose at the time; nothing for a user without hit points.
    static void AppendReturnToIdle(CCommandController& commands, CActor& user, float time);
    // The refusal every card shares: "しかし何も起きなかった" at the time.
    static void AppendNothingHappened(CCommandController& commands, float time);

protected:
    // The kind's timeline, appended from the start time on.
    virtual void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) = 0;
    // The price of the kind's row (buy or sell), −1 without a row.
    int RowPrice(bool buy) const;
};

// Whether the card's kind is unknown to the player (unidentified, unappraised or its name hidden).
bool IsCardKindHidden(const IItemImpl& card);

// The attack id of a card kind's hits and deaths.
inline constexpr int kCardAttackIdBase = 233;
