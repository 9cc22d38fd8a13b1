/*
 * Rolls every shot in advance and then shows the outcome behind a flying projectile. Prepare fills
 * one record per target and one timeline entry per hit, including the times at which the shots
 * land. ExecuteShown launches the projectile first, because its arrival time delays the results,
 * messages and aftermath that follow; ExecuteHidden applies the same stored results without any
 * timing.
 */
#include "rules/attacks/ShootAttack.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "actor/Actor.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "command/WaitCommands.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/Effect.h"
#include "rules/action/damage/DamageBuilders.h"

namespace {

// Each projectile point lies at this offset inside its cell.
constexpr float kPointX = 50;
constexpr float kPointY = 0;

// Cell (3, 2) gives the point (350, 200).
std::array<float, 2> PointIn(TaPoint cell) {
    return {static_cast<float>(cell.x * 100) + kPointX, static_cast<float>(cell.y * 100) + kPointY};
}

}  // namespace

bool CShootAttack::Prepare() {
    const int count = CollectTargets(GetUser(), GetTarget());
    // The records are built from the collected objects, so this has to follow CollectTargets.
    ResetHits(count);
    std::vector<StrikeTarget>& targets = MutableTargets();
    std::vector<StrikeHit>& timeline = MutableTimeline();
    // A negative hit count is raised to 0, as the cast to an unsigned size would turn it into a
    // huge number.
    timeline.assign(static_cast<std::size_t>(std::max(hits, 0)), StrikeHit{});
    const float swing = GetUser() != nullptr ? GetUser()->GetMotionDuration(swingClip) : 0;
    int total = 0;
    float hitStart = 0;
    for (StrikeHit& hit : timeline) {
        hit.start = hitStart;
        float offset = 0;
        float longestImpact = 0;
        for (int j = 0; j < strikes; ++j) {
            for (StrikeTarget& record : targets) {
                CActor* actor = AsActor(record.target);
                // A target that is no actor gets an empty result, which is still stored, so that
                // every record keeps one entry per hit and strike in order.
                DamageResult result = actor != nullptr
                                          ? RollOnActor(*actor, j == strikes - 1, hitStart + offset, true)
                                          : DamageResult{};
                if (result.landed != 0) {
                    ++record.landedHits;
                    // A negative time means that nothing has landed yet; later hits leave the
                    // first time alone.
                    record.firstLanded = record.firstLanded < 0 ? result.time : record.firstLanded;
                    record.damage += result.hitPointsLost;
                    total += result.hitPointsLost;
                    hit.anyLanded = true;
                }
                longestImpact = std::max(longestImpact, ImpactDuration(result.critical != 0));
                record.results.push_back(result);
            }
            offset += kStrikeGap;
        }
        hit.end = hitStart + offset;
        // The next hit waits for the longer of the swing and the last strike with its impact, less
        // an overlap of 0.1 s. Two strikes leave offset at 0.16; with an impact of 0.5 s and a
        // swing of 0.4 s the next hit starts 0.48 s later.
        hitStart += std::max(swing, offset - kStrikeGap + longestImpact) - 0.1f;
    }
    SetTotals(count, total);
    return true;
}

float CShootAttack::PushProjectile(float at) {
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return 0;
    }
    const int facing = user->GetStatus().facing & 7;
    const TaPoint step{kDirectionDx[facing], kDirectionDy[facing]};
    std::vector<IGameObj*> hits;
    const CCell* end = map->TraceLine(hits, user->GetCellPosition(), facing, range, false, true);
    if (end == nullptr) {
        return 0;
    }
    // The seen stretch of the line: unseen cells skipped, then on while the cells are seen.
    std::vector<TaPoint> line;
    // The user's own cell is left out and the end cell is included. The loop stops only on exactly
    // that cell, so the end must lie on the line of the facing.
    for (TaPoint cell = user->GetCellPosition(); cell.x != end->GetX() || cell.y != end->GetY();) {
        cell = {cell.x + step.x, cell.y + step.y};
        line.push_back(cell);
    }
    auto seen =
        std::find_if(line.begin(), line.end(), [&](TaPoint cell) { return map->IsVisible(*user, cell); });
    if (seen == line.end()) {
        return 0;
    }
    TaPoint last = *seen;
    // The flight ends before the first unseen cell, even if cells beyond it are seen again.
    for (auto next = seen + 1; next != line.end() && map->IsVisible(*user, *next); ++next) {
        last = *next;
    }
    // The flight starts in front of the user even when the first seen cell is farther off, so the
    // unseen stretch costs time too. From (3, 2) to (7, 2) it is 400 pixels, or 0.2 s.
    const TaPoint front{user->GetCellPosition().x + step.x, user->GetCellPosition().y + step.y};
    const std::array<float, 2> from = PointIn(front);
    const std::array<float, 2> to = PointIn(last);
    const float arrival = at + std::hypot(to[0] - from[0], to[1] - from[1]) * kFlightPerPixel;
    IGameObj* projectile =
        CreateEffectAt(user->GetCellPosition(), projectileEffect, 1, 50 + 50.0f * step.x, 50.0f * step.y);
    if (projectile != nullptr) {
        // Facing 0 turns the picture by half of π; facing 6 makes a full turn, which fmod folds
        // back to 0.
        projectile->SetRotation(std::fmod(static_cast<float>(facing + 2) * std::numbers::pi_v<float> / 4,
                                          2 * std::numbers::pi_v<float>));
        // The projectile stays hidden until the queued command shows it at launch; another hides
        // it on arrival.
        projectile->SetVisible(false);
        projectile->SetMotion(0);
        if (auto* effect = dynamic_cast<CEffect*>(projectile); effect != nullptr && projectileLoopOff) {
            effect->PlayOnce();
        }
        Append(new CCmdMoveLocation(projectile, {from[0], from[1]}, {to[0], to[1]}, at, arrival, 0));
        Append(new CCmdSetVisibility(projectile, true, at));
        Append(new CCmdSetVisibility(projectile, false, arrival));
    }
    // The sound and the arrival time do not depend on the picture: they stand even if no
    // projectile could be created.
    Append(new CCmdPlaySE(projectileSound, at));
    return arrival;
}

void CShootAttack::ExecuteShown() {
    CActor* user = GetUser();
    FaceTarget(user, GetTarget());
    const float flight = PushProjectile(kSwingLead);
    // With nothing to hit, the faced cell is dealt with only after the projectile's arrival; with
    // targets, it is handled at the swing's contact.
    if (GetTargets().empty()) {
        PushAttackPose(user, false, swingClip, swingSound, 0);
        PushFacedCellCall(flight + kSwingLead);
        return;
    }
    PushFacedCellCall(kSwingLead);
    const bool multi = IsMulti();
    for (const StrikeTarget& record : GetTargets()) {
        // A record has no results when the hit or strike count is 0, and then there is nothing to
        // present.
        if (!record.results.empty()) {
            PresentTarget(record, multi, flight, false);
        }
    }
    for (const StrikeHit& hit : GetTimeline()) {
        PushAttackPose(user, false, swingClip, swingSound, hit.start);
    }
    PushTotalMessages(flight + kSwingLead);
    PushAverageMessage(flight + kSwingLead);
    PushAftermathCall(flight + kSwingLead);
}

bool CShootAttack::IsMulti() const {
    return GetTargets().size() > 1 || hits > 1 || strikes > 1;
}

// Prepare has already rolled everything, so turning the user and applying the results is all that
// remains.
void CShootAttack::ExecuteHidden() {
    FaceTarget(GetUser(), GetTarget());
    ApplyAllAtOnce();
}
