#pragma once
// The rain of nineteen pillars around the user: a spell that strikes every opponent in sight with
// the skill damage roll (20 to 30 over the skill damage) as its strike power.

#include <string>

#include "rules/attacks/spell/SpellAttackMethod.h"

class ExpandedPillarfallVendra final : public CAttackSpellMethod {
public:
    static constexpr int kKind = 161;

    ExpandedPillarfallVendra() : CAttackSpellMethod(kKind, 1, 0.25f, {20, 30}) {}
    // The user's line "…の柱祭「エクスパンデッド・ピラーズ」！".
    std::string Announcement() const;

    // The announcement first, then the spell.
    void ExecuteShown(float t) override;
    float AppendScene(float t) override;
};
