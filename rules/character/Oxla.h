#pragma once
// The trident girl: she enters the floor in the looks and name of another enemy of the floor and
// shows herself when she falls or when a direct hit silences her.

#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/ActorImpl.h"

// Her strike: the trident's own sound while she shows herself.
class TridentAttack final : public CStrikeAttack {
public:
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
};

class Oxla final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    // Takes the form of a random enemy row of the floor (never her own type nor the barred one).
    void OnAppear() override;
    void OnResultApplied(const DamageResult& result) override;
    // Shows the picture, scale and name of the type's enemy record at the rank (the last record for a
    // rank beyond the list) for her own category and the level; her numbers and behaviour stay.
    // Nothing changes when she already shows that picture.
    void ChangeForm(int type, int rank, int level);
    // Her own type, rank and level again.
    void Reveal();
    // Whether she shows the picture of her own record.
    bool ShowsOwnForm() const;
};
