#pragma once
// The minimap: a plan of the cells the player has seen, ten pixels a cell, with markers for the
// objects the player knows of. Small floors are centred by the MinimapPosition setting; floors
// wider than 60 or taller than 40 cells scroll to keep the player's room or cell in view.

#include <cstdint>

#include "map/ScreenCanvas.h"

class CDungeonMap;
class IGameObj;

class CMiniMap {
public:
    // Minimap tiles (10 x 10, 8 to a row).
    static constexpr int kPlayerTile = 30;
    static constexpr int kPartnerTile = 31;
    static constexpr int kNeutralTile = 32;
    static constexpr int kEnemyTile = 33;
    static constexpr int kItemTile = 34;
    static constexpr int kTrapTile = 35;
    static constexpr int kStairTile = 36;
    static constexpr int kLandformTile = 37;
    static constexpr int kCorridorTiles = 15;  // added to a corridor or entrance cell's pattern

    // The map (which outlives the minimap) with its cells as they are now.
    explicit CMiniMap(const CDungeonMap& map);

    // Looks over every cell for the seen ones again and places their plan by the MinimapPosition
    // setting.
    void Layout();
    // A cell has just been seen: the plan's bounds take it in without looking over the whole map
    // again (Refresh then places the plan by them).
    void NoteSeen(int x, int y);
    // Cells were seen or forgotten in bulk: the plan's bounds are found again over every cell.
    void RescanSeen();
    // Large floors: moves the plan so that the player's room (or cell) stays away from the edges;
    // with keepIfVisible a room already in view leaves it where it is.
    void ScrollToPlayer(bool keepIfVisible);
    // ScrollToPlayer on floors wider than 60 or taller than 40 cells; on the others the plan placed
    // by the bounds of the seen cells as noted.
    void Refresh(bool keepIfVisible);
    // After a settings change.
    void Relayout();
    // The plan and the markers from the minimap atlas.
    void Draw(IScreenCanvas& canvas) const;

    // The marker tile of an object, -1 for none.
    int GetMarkerTile(const IGameObj& object, bool hallucinating) const;
    // The tile of a seen floor-like cell by the walls around it (0-14).
    static int WallPatternTile(int mask);

    bool IsShown() const { return shown_; }
    void SetShown(bool shown) { shown_ = shown; }
    void SetDimBackground(bool dim) { dimBackground_ = dim; }
    void SetShowAllMarkers(bool all) { showAllMarkers_ = all; }
    int GetOriginX() const { return originX_; }
    int GetOriginY() const { return originY_; }

private:
    bool IsLargeMap() const { return width_ > 60 || height_ > 40; }
    // The origin for the seen cells' bounds by the MinimapPosition setting.
    void PlaceSeenPlan();
    int WallMask(int x, int y) const;
    void DrawCells(IScreenCanvas& canvas) const;
    void DrawMarkers(IScreenCanvas& canvas) const;
    void DrawTile(IScreenCanvas& canvas, int tile, int x, int y) const;
    // Whether the player knows of the object (or every marker is shown).
    bool IsKnown(const IGameObj& object) const;
    bool IsKnownItem(const IGameObj& item) const;
    bool IsKnownActor(const IGameObj& actor) const;

    const CDungeonMap& map_;
    int width_ = 0;
    int height_ = 0;
    int originX_ = 0;
    int originY_ = 0;
    // The bounds of the seen cells; right < left while none is seen.
    int seenLeft_ = 0;
    int seenTop_ = 0;
    int seenRight_ = 0;
    int seenBottom_ = 0;
    bool shown_ = true;
    bool dimBackground_ = false;
    bool showAllMarkers_ = false;
};
