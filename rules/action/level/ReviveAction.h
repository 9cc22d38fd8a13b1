#pragma once
// A fallen actor comes back (type 9): the cell it reappears on is chosen at once (next to its
// reviver, near an anchor, or where it fell), it vanishes and reappears under a burst, and when the
// picture reaches its return it is restored: hit points, no conditions but Revival, its place on
// the map, and no one targeting it any more.

#include "rules/action/Action.h"

class CActor;
class CCell;

class CReviveAction final : public CPresentedAction {
public:
    // The bursts of the vanishing and the return: none, the smoke (effect 47 with sound 21) or the
    // blaze (effect 49 with sound 18).
    enum eStyle : int { NoEffect = 0, Smoke = 1, Blaze = 2 };

    // Revived next to the reviver (with `nextToReviver`, kept only when a reviver is given), saying
    // the substitute line instead of the revival one with `swapMessage`; all hit points back.
    CReviveAction(CActor* revived, CActor* reviver, bool nextToReviver, bool swapMessage);
    // Revived within 4 cells of the anchor (with `nearAnchor`), with that share of the maximum hit
    // points.
    CReviveAction(CActor* revived, CActor* anchor, bool nearAnchor, float hitpointFraction);

    int GetType() const override { return ActionRevive; }
    // Chooses the cell; false (the actor stays fallen) without one. Unseen, the actor returns at once.
    bool Execute() override;
    bool CanRunWithNext() const override { return false; }

    // The revived actor comes back with Invincible (the amulet's Phoenix seal).
    void SetInvincible(bool invincible) { invincible_ = invincible; }
    void SetStyles(int vanish, int appear) {
        vanishStyle_ = vanish;
        appearStyle_ = appear;
    }
    // A seen revival starts its presentation this many seconds late (a revive tag's pause).
    void SetStartDelay(float seconds) { startDelay_ = seconds; }
    CCell* GetTargetCell() const { return target_; }

    // Restores the actor on the chosen cell; run when the picture reaches its return.
    void ApplyRevive(CActor* revived);

    // The fade of the vanishing: a sixth of the smoke's length.
    static constexpr float kFadeTime = 1.0666667f / 6;

private:
    CCell* ChooseCell();
    CCell* CellNextToReviver();
    CCell* CellNearAnchor();
    CCell* CellWhereFallen();
    CCell* RandomRoomCell();
    void PresentVanish();
    void PresentAppear();

    CActor* revived_;
    CActor* reviver_ = nullptr;
    CActor* anchor_ = nullptr;
    CCell* target_ = nullptr;
    float hitpointFraction_ = 1.0f;
    bool nextToReviver_ = false;
    bool swapMessage_ = false;
    bool nearAnchor_ = false;
    bool invincible_ = false;
    float startDelay_ = 0;
    int vanishStyle_ = Smoke;
    int appearStyle_ = Smoke;
};
