#pragma once
// The gamble: even odds, decided when the card is declared, of doubling the party's money or losing
// all of it, shown as a slot of cards across the screen.

#include "rules/items/card/CardImpl.h"

class LastGamble final : public CCardImpl {
public:
    static constexpr std::int64_t kMaxMoney = 999999999;

    // Doubles the money (capped), counting the gain in the record, or takes it all.
    void Settle();
    bool Won() const { return won_; }

protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;

private:
    bool won_ = false;
};
