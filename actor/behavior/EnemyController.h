#pragma once
// The controller of enemies and bosses: conditions first (confusion attacks one turn in four and
// wanders, berserk and silence follow the decision alone), then the behaviour object decides. A
// wandering enemy heads for another entrance of every room it enters.

#include "actor/ActorParts.h"

class CEnemyController : public IActorController {
public:
    explicit CEnemyController(CActor& actor) : actor_(actor) {}

    int ThinkAttack() override;
    bool ThinkMove() override;
    bool ChooseAction() override;
    void OnEnterRoom(int room) override;
    void OnLeaveRoom(int room) override;
    // The level (0..99) with the record applied again; a living actor's hit points full.
    void SetLevel(int level) override;
    // Level 0 of the rank (a rank ≤ 0 is 0), no conditions, the record, full hit points and the
    // methods built anew.
    void ResetStatus(int rank) override;

protected:
    CActor& actor_;
};
