#pragma once
// The controller of enemies and bosses: conditions first (confusion attacks one turn in four and
// wanders, berserk and silence follow the decision alone), then the behaviour object decides. A
// wandering enemy heads for another entrance of every room it enters.

#include <optional>

#include "actor/ActorParts.h"

class CCell;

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
    // The condition rules of the attack question: under confusion the decision's answer only one
    // turn in four, under berserk or silence the decision's answer; none when no condition rules.
    std::optional<int> ConditionAttack(int willAttack) const;
    // The step the conditions impose: blind at random, confused mostly at random, berserk (and
    // silenced, when that counts) toward the destination; none when no condition rules, a null cell
    // when the ruling condition finds no step.
    std::optional<CCell*> ConditionStep(bool silenceRules) const;

    CActor& actor_;
};
