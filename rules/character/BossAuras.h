#pragma once
// The two auras a low-rank boss wears: a glowing quad drawn behind her figure and a rising sparkle
// drawn in front of it, both playing endlessly and following her.

#include <memory>

#include "map/Effect.h"

class IActorCanvas;

class BossAuras {
public:
    static constexpr int kFrontEffect = 361;
    static constexpr int kBackEffect = 362;

    // Makes the auras that are missing (none without the owned effects' host).
    void Wear();
    bool IsWorn() const { return front_ != nullptr && back_ != nullptr; }
    // Both auras deleted.
    void TakeOff() {
        front_.reset();
        back_.reset();
    }
    void Update(float dt);
    void DrawBehind(IActorCanvas& canvas, float x, float y);
    void DrawInFront(IActorCanvas& canvas, float x, float y);

private:
    std::unique_ptr<CEffect> front_;
    std::unique_ptr<CEffect> back_;
};
