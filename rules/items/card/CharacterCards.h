#pragma once
// The cards that belong to one character each (kinds 24 to 31): declared by their own character
// they show its cut-in first; six of them cast that character's spell attack, which any actor but
// the player may also cast, and one puts the user's side to hibernate.

#include "rules/items/card/CardImpl.h"

// The character a card kind belongs to, the cut-in of its declaration and the spell attack it
// casts (−1: none of the set).
struct CharacterCardRow {
    int kind;
    int actorType;
    int cutIn;
    int spell;
};
// The row of the kind; null for a card that belongs to no character.
const CharacterCardRow* FindCharacterCard(int kind);

// The declaration's cut-in, for the use action to show before its declaration line: when the user
// is the card's own character, sound 173, the card's cut-in and a blocking wait of 0.7 s from the
// time on. Answers the time after it (the time itself for any other user or item).
float AppendDeclarationCutIn(CCommandController& commands, const CActor& user, const IItemImpl& card,
                             float t);

// A card that casts its character's spell attack from the run's set.
class CCharacterSpellCard final : public CCardImpl {
protected:
    // The player of another type gets "しかし何も起きなかった"; a spell that finds no use appends
    // nothing at all.
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;
};

// Hibernation for the user and its side around it; only its own character can use it.
class EndlessSlumber final : public CCardImpl {
protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;
};
