#pragma once
// The controller of neutral characters: the shop guards (Guard, Halvard) decide by their class;
// the others mostly keep their ground, standing still seven turns in ten on a room's floor (nine in
// ten at the home base) and walking otherwise.

#include "actor/ActorParts.h"

class CNpcController : public IActorController {
public:
    explicit CNpcController(CActor& actor) : actor_(actor) {}

    // 1 means standing still for the ordinary characters: their ChooseAction pushes nothing.
    int ThinkAttack() override;
    bool ThinkMove() override;
    bool ChooseAction() override;
    void OnEnterRoom(int room) override;
    void OnLeaveRoom(int room) override;

private:
    bool IsGuard() const;

    CActor& actor_;
};
