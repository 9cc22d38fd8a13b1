#pragma once
// The fortune card of its own character: twenty fortune papers fly over a darkened screen, one of
// four ranks is drawn, and 2 s after the start the rank's outcome falls on the player, the party,
// the enemies, the equipment, the bag or the floor. Anyone else declares it for nothing.

#include <memory>

#include "rules/items/card/CardImpl.h"

enum class FortuneRank : int { Great = 0, Middle = 1, Small = 2, Bad = 3 };

// The rank of a roll 1 .. 100: 96 and up Great, 66 and up Middle, 6 and up Small, else Bad.
FortuneRank FortuneRankOf(int roll);

class Fortune final : public CCardImpl {
public:
    Fortune();
    ~Fortune() override;

    // The outcome drawn inside the rank and the money drawn with it, once announced.
    int Outcome() const { return outcome_; }
    int Money() const { return money_; }

    // The player's and every living partner's hit points rise by the fraction of their maximum
    // (rounded half away from zero), at once and without a line.
    static void RestorePartyHitPoints(CActor& player, double fraction);
    // The partners of the floor's party with hit points left.
    static int CountLivingPartyMembers();

protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;

private:
    // The flying papers, the fireworks and the rank's emblem, sound and line.
    void AppendDraw(CCommandController& commands, const CActor& user, FortuneRank rank, float t);
    // Each draws the outcome and appends the rank's lines at t + the reveal delay.
    void AnnounceGreat(CCommandController& commands, const CActor& user, float t);
    void AnnounceMiddle(CCommandController& commands, const CActor& user, float t);
    void AnnounceSmall(CCommandController& commands, const CActor& user, float t);
    void AnnounceBad(CCommandController& commands, CActor& user, IItemImpl* chosen, float t);
    // Run when the picture reaches the reveal: the outcome falls on the player and the floor.
    void ApplyGreat();
    void ApplyMiddle();
    void ApplySmall();
    void ApplyBad();
    // Up to three unworn items of the player's bag (never this card) turn into water in place.
    void MeltBelongings(CActor& player);

    int outcome_ = 0;
    float revealDelay_ = 2.0f;
    int money_ = 0;
    int fullnessLost_ = 0;
    // The misfortune card whose own use the worst outcome runs.
    std::unique_ptr<IItemImpl> misfortuneCard_;
};
