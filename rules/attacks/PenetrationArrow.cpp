/*
 * Walks the cells from the user to the edge of the map, gathers the living actors and the seen
 * stretch, and gives each of those actors the full number of arrows. Execute turns the user first,
 * because the trace follows its facing. Unseen, the hits and deaths are applied in line order;
 * shown, they are queued at times that grow with each actor's distance.
 */
#include "rules/attacks/PenetrationArrow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "command/SoundCommands.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"

namespace {

constexpr int kShotSound = 8;

}  // namespace

// kRange is this class's 127, which hides the 10 of the base class.
PenetrationArrow::PenetrationArrow(int userRank) : ArrowAttack(userRank) {
    range = kRange;
    flags = MethodIgnoresCorners;
    reach = kReach;
}

bool PenetrationArrow::IsShown() const {
    const CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr || GetTarget() == nullptr) {
        return false;
    }
    const TaPoint from = user->GetCellPosition();
    const TaPoint to = GetTarget()->GetCellPosition();
    // The direction comes from the target's position and not from the facing, since the user is
    // turned only in Execute.
    const auto direction =
        VectorToDirection(static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y));
    for (const CCell* cell = map->GetCell(from.x, from.y); cell != nullptr;
         cell = cell->GetNeighbour(direction)) {
        if (map->IsVisible(*user, {cell->GetX(), cell->GetY()})) {
            return true;
        }
    }
    return false;
}

PenetrationArrow::Line PenetrationArrow::TraceLine(int facing) const {
    Line line;
    const CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return line;
    }
    TaPoint previous = user->GetCellPosition();
    const CCell* cell = map->GetCell(previous.x, previous.y);
    for (cell = cell != nullptr ? cell->GetNeighbour(static_cast<eDirectionType::Value>(facing & 7))
                                : nullptr;
         cell != nullptr; cell = cell->GetNeighbour(static_cast<eDirectionType::Value>(facing & 7))) {
        const TaPoint at{cell->GetX(), cell->GetY()};
        if (map->IsVisible(*user, at)) {
            // value_or keeps the first entry while lastSeen is overwritten, so unseen gaps are
            // bridged. With the user on cell 0 and cells 3 and 5 seen, the stretch runs from 2 to
            // 5.
            line.flight.firstSeen = line.flight.firstSeen.value_or(previous);
            line.flight.lastSeen = at;
        }
        CActor* actor = AsActor(cell->GetOccupant(eGameObjType::Actor));
        if (actor != nullptr && actor->GetStatus().hitPoints > 0) {
            line.actors.push_back(actor);
        }
        previous = at;
    }
    return line;
}

void PenetrationArrow::Execute() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    FaceTarget(user, GetTarget());
    const int facing = user->GetStatus().facing & 7;
    const Line line = TraceLine(facing);
    const int shots = ShotCount();
    // Several actors or several arrows send the single hit lines to the backlog. Several actors
    // also silence the total line of each, as one average line stands for them all.
    const bool multi = line.actors.size() > 1;
    const bool volley = multi || shots > 1;
    const std::string fired = Format("%sは矢をはなった", NameOf(*user));
    int total = 0;
    if (!IsShownFlag()) {
        FaceIfAdjacent(false);
        PostMessage(fired, false);
        for (CActor* actor : line.actors) {
            total += LogVolley(actor, shots, volley, multi);
            ReportDeathNow(actor);
        }
        if (multi && total > 0) {
            // The division drops the fraction: 50 points over 3 actors are reported as 16. multi
            // guarantees a divisor of at least 2.
            PostMessage(AverageDamageLine(total / static_cast<int>(line.actors.size())), false);
        }
        return;
    }
    FaceIfAdjacent(true);
    const float at = PushShootingPose(false);
    PushLogMessage(fired, false, at);
    Append(new CCmdPlaySE(kShotSound, at));
    if (line.flight.lastSeen) {
        // The far border of the last seen cell.
        const TaPoint last = *line.flight.lastSeen;
        // For the last cell (4, 2) and a step of (1, 0) the end point is (500, 215): half a cell
        // to the middle, then half a cell on to the border.
        const std::array<float, 2> border{static_cast<float>(last.x * 100 + 50 * kDirectionDx[facing] + 50),
                                          static_cast<float>(last.y * 100 + 50 * kDirectionDy[facing] + 15)};
        PushFlight(line.flight, facing, border, at, true);
    }
    // Distances are measured from the cell before the seen stretch, or from the user when no cell
    // of the line is seen.
    const std::array<float, 2> base =
        line.flight.firstSeen ? std::array<float, 2>{static_cast<float>(line.flight.firstSeen->x * 100),
                                                     static_cast<float>(line.flight.firstSeen->y * 100)}
                              : user->GetPixelPosition();
    float last = at;
    for (CActor* actor : line.actors) {
        const std::array<float, 2>& pixel = actor->GetPixelPosition();
        // An actor 300 pixels from the base is hit 0.15 s after the shot. PushVolley takes hitAt
        // by reference and moves it on, so the death report comes after all of this actor's
        // arrows.
        float hitAt = at + std::hypot(pixel[0] - base[0], pixel[1] - base[1]) * kFlightPerPixel;
        last = std::max(last, hitAt);
        total += PushVolley(actor, shots, hitAt, volley, multi);
        PushReportDeath(actor, hitAt);
    }
    if (multi && total > 0) {
        PushLogMessage(AverageDamageLine(total / static_cast<int>(line.actors.size())), false, last);
    }
}
