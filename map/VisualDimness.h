#pragma once
// The sight overlay of floors with dimness: everything outside the lit area (the player's room, or
// the cell around the player in corridors) is darkened. The lit rectangle moves to a new room or
// cell along a quarter sine in 0.26 s (at once while transitions are instant), and the dimness
// picture's eight outer pieces frame it softly.

#include <array>
#include <cstdint>

#include "map/Layer.h"
#include "map/ScreenCanvas.h"
#include "talos/Primitive/Point.h"

class CDungeonMap;

class VisualDimness {
public:
    enum State : std::int32_t { kResting = 0, kMovingToRoom = 1, kMovingToCell = 2 };
    enum Focus : std::int32_t { kNoFocus = 0, kRoomFocus = 1, kCellFocus = 2 };
    static constexpr float kTransitionSeconds = 0.26f;

    // The map outlives the overlay.
    explicit VisualDimness(const CDungeonMap& map) : map_(map) {}

    // Lights the room of the cell (a maze room lights the cell only).
    void FocusRoom(TaPoint cell);
    void FocusCell(TaPoint cell);
    // Ends a transition at its target.
    void FinishTransition();
    void Update(float dt);
    // The frame around the lit rectangle and the darkness beyond it, seen through the view.
    void Draw(IScreenCanvas& canvas, const LayerView& view) const;

    // While set, the lit rectangle jumps to its target (the minimap accent's switch).
    void SetInstantTransitions(bool instant) { instant_ = instant; }
    // Resting on a cell, the lit rectangle follows this point (map pixels).
    void SetFollowedPoint(float x, float y) { followed_ = {x, y}; }

    State GetState() const { return state_; }
    const std::array<float, 2>& GetCentre() const { return centre_; }
    const std::array<float, 2>& GetSize() const { return size_; }

private:
    void StartTransition(State state, Focus focus, std::array<float, 2> centre, std::array<float, 2> size);
    float Duration() const;

    const CDungeonMap& map_;
    State state_ = kResting;
    Focus focus_ = kNoFocus;
    float elapsed_ = 0;
    float duration_ = 0;
    std::array<float, 2> centre_{};
    std::array<float, 2> startCentre_{};
    std::array<float, 2> targetCentre_{};
    std::array<float, 2> size_{};
    std::array<float, 2> startSize_{};
    std::array<float, 2> targetSize_{};
    std::array<float, 2> followed_{};
    bool instant_ = false;
};
