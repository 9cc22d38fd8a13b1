#pragma once
// The cut-in player of the presentation commands, answered by the dungeon visit's cut-in manager.

#include "command/CommandServices.h"

namespace Talos::Graphics {
class CutInManager;
}

class CCutInCommandSeam final : public ICutInPlayer {
public:
    // The manager outlives the seam.
    explicit CCutInCommandSeam(Talos::Graphics::CutInManager& cutIns) : cutIns_(cutIns) {}

    // Replaces the playing cut-in; an id outside the table leaves the one playing as it is.
    void Play(int cutIn) override;
    bool IsFinished() const override;

private:
    Talos::Graphics::CutInManager& cutIns_;
};
