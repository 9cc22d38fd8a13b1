/*
 * Darkens the map around a lit rectangle that moves and resizes between a room and a single cell.
 * FocusRoom and FocusCell set a target, Update eases the centre and size towards it, and Draw
 * surrounds the result with a textured frame and flat darkness. Positions are kept in map pixels,
 * and the scroll is subtracted only when drawing.
 */
#include "map/VisualDimness.h"

#include <algorithm>
#include <cmath>

#include "map/DungeonMap.h"
#include "script/enums/MapEnums.h"

namespace {

constexpr float kCell = 100;
// The dimness picture is cut at 206 and 306 on each axis.
constexpr float kCuts[4] = {0, 206, 306, 512};
// Equal to the width of the frame's outer pieces, 206 - 0 and 512 - 306, so the flat darkness
// begins where the frame ends.
constexpr float kFrameGrowth = 206;
constexpr CanvasColor kDarkness{0, 0, 0, 0.667f};

}  // namespace

float VisualDimness::Duration() const {
    return instant_ ? 0 : kTransitionSeconds;
}

void VisualDimness::StartTransition(State state, Focus focus, std::array<float, 2> centre,
                                    std::array<float, 2> size) {
    // Starting from the current values lets a new focus interrupt a running move without a jump.
    startCentre_ = centre_;
    startSize_ = size_;
    targetCentre_ = centre;
    targetSize_ = size;
    elapsed_ = 0;
    // The duration is read once, so a change of instant_ does not affect a move already under way.
    duration_ = Duration();
    state_ = state;
    focus_ = focus;
}

void VisualDimness::FocusRoom(TaPoint cell) {
    const int index = map_.GetRoomIndex(cell.x, cell.y);
    // Cells outside the rooms and rooms that are mazes light only the cell itself.
    if (index < 0 || index >= static_cast<int>(map_.GetRooms().size()) ||
        map_.GetRooms()[index].kind == eRoomType::Maze) {
        FocusCell(cell);
        return;
    }
    const CRoom& room = map_.GetRooms()[index];
    // The bounds are inclusive, hence the + 1: columns 2 to 5 give a width of 400 and a centre at
    // x = 400.
    const float width = static_cast<float>(room.right - room.left + 1) * kCell;
    const float height = static_cast<float>(room.bottom - room.top + 1) * kCell;
    StartTransition(kMovingToRoom, kRoomFocus, {room.left * kCell + width / 2, room.top * kCell + height / 2},
                    {width, height});
}

void VisualDimness::FocusCell(TaPoint cell) {
    // The 10 pixels downwards match the offset that Update adds while following.
    StartTransition(kMovingToCell, kCellFocus, {cell.x * kCell + 50, cell.y * kCell + 10}, {kCell, kCell});
}

void VisualDimness::FinishTransition() {
    state_ = kResting;
    startSize_ = size_ = targetSize_;
    startCentre_ = centre_ = targetCentre_;
}

void VisualDimness::Update(float dt) {
    if (state_ == kResting) {
        // At rest a cell focus tracks followed_, while a room focus stays put; during a move the
        // target is fixed.
        if (focus_ == kCellFocus) {
            centre_ = {followed_[0], followed_[1] + 10};
        }
        return;
    }
    elapsed_ = std::min(elapsed_ + dt, duration_);
    // A quarter sine wave starts fast and slows down: halfway through the time, t is about 0.71. A
    // duration of zero gives 1 at once and avoids the division.
    const float t = duration_ > 0 ? std::sin(elapsed_ / duration_ * 1.5707964f) : 1.0f;
    for (int i = 0; i < 2; ++i) {
        size_[i] = startSize_[i] + (targetSize_[i] - startSize_[i]) * t;
        centre_[i] = startCentre_[i] + (targetCentre_[i] - startCentre_[i]) * t;
    }
    if (elapsed_ >= duration_) {
        startSize_ = targetSize_;
        startCentre_ = targetCentre_;
        state_ = kResting;
    }
}

void VisualDimness::Draw(IScreenCanvas& canvas, const LayerView& view) const {
    const float ox = view.scrollX;
    const float oy = view.scrollY;
    const float halfWidth = size_[0] / 2;
    const float halfHeight = size_[1] / 2;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (r == 1 && c == 1) {
                continue;  // the lit centre is never drawn
            }
            // Corners keep their texture size, while the side pieces stretch along the lit
            // rectangle.
            const float width = c == 1 ? size_[0] : kCuts[c + 1] - kCuts[c];
            const float height = r == 1 ? size_[1] : kCuts[r + 1] - kCuts[r];
            // Gives the middle of the piece: with a width of 400 and a centre at 500, the left
            // piece is centred at 197 and spans 94 to 300, ending at the lit edge.
            const float x = width * (c - 1) / 2 + centre_[0] + (c - 1) * halfWidth - ox;
            const float y = height * (r - 1) / 2 + centre_[1] + (r - 1) * halfHeight - oy;
            canvas.DrawPiece({x - width / 2, y - height / 2, x + width / 2, y + height / 2},
                             {kCuts[c], kCuts[r], kCuts[c + 1], kCuts[r + 1]});
        }
    }
    // The darkness beyond the frame's outer box, over the whole map and view.
    const float left = std::min(view.rect.left, 0.0f);
    const float top = std::min(view.rect.top, 0.0f);
    const float right = std::max(static_cast<float>(map_.GetWidth()) * kCell, view.rect.right);
    const float bottom = std::max(static_cast<float>(map_.GetHeight()) * kCell, view.rect.bottom);
    const float outerLeft = centre_[0] - halfWidth - kFrameGrowth;
    const float outerTop = centre_[1] - halfHeight - kFrameGrowth;
    const float outerRight = centre_[0] + halfWidth + kFrameGrowth;
    const float outerBottom = centre_[1] + halfHeight + kFrameGrowth;
    const float columns[4] = {left, outerLeft, outerRight, right};
    const float rows[4] = {top, outerTop, outerBottom, bottom};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (r == 1 && c == 1) {
                continue;
            }
            canvas.Fill(kDarkness, {columns[c] - ox, rows[r] - oy, columns[c + 1] - ox, rows[r + 1] - oy});
        }
    }
}
