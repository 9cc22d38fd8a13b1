#pragma once
// The cards that change items: a chosen item becomes a waffle, is identified, strengthened,
// protected or enlarged; the curses of the user's belongings lift.

#include "rules/items/card/CardImpl.h"

// Turns the chosen item into a big waffle (one time in ten into the rare short cake).
class EchigoShort final : public CCardImpl {
public:
    // The food of the kind takes the chosen item's place, which leaves the game; an unpaid ware is
    // charged first. Nothing when no food can be made.
    static void TurnIntoFood(IItemImpl* card, IItemImpl* chosen, int foodKind);

protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;
};

// Lifts the curse of everything the user carries; never cursed itself.
class RiverPurge final : public CCardImpl {
public:
    bool CanBeCursed() const override { return false; }
    static void LiftCurses(CActor* user);

protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;
};

// Identifies the chosen item, or unmasks the enemy hiding in it.
class Seeker final : public CCardImpl {
public:
    static void Identify(IItemImpl* chosen);

protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;
};

// Raises the correction of a chosen weapon (BuildUp) or shield (Metalization) by 1 to 3 up to its
// limit, and lifts its curse.
class CStrengtheningCard : public CCardImpl {
public:
    static void Strengthen(IItemImpl* chosen);

protected:
    struct Look {
        int category;
        int effect;
        float dy;
        float scale;
        float end;
    };
    explicit CStrengtheningCard(Look look) : look_(look) {}
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;

private:
    Look look_;
};

class BuildUp final : public CStrengtheningCard {
public:
    BuildUp();
};

class Metalization final : public CStrengtheningCard {
public:
    Metalization();
};

// Protects the chosen item: its curse lifts and no curse takes it again; never cursed itself.
class SardineHead final : public CCardImpl {
public:
    bool CanBeCursed() const override { return false; }
    static void Protect(IItemImpl* chosen);

protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;
};

// Gives a chosen gap container one place more, up to 10.
class PylorusExpander final : public CCardImpl {
public:
    static void Enlarge(IItemImpl* container);

protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;
};
