/*
 * Fires a ray in one of eight directions and strikes the living actors along it. Prepare fixes the
 * direction, gathers the struck actors and resolves each hit in advance; Execute then only shows
 * or applies those stored results and queues the knock-back. The affected list and results_ run in
 * parallel, so entry i of one belongs to entry i of the other, and neither may be reordered or
 * filtered alone between the two calls.
 */
#include "rules/character/FrozenRay.h"

#include <array>
#include <numbers>

#include "actor/Actor.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/WaitCommands.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/Effect.h"
#include "map/GameObjManager.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/knockback/BlowOutAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/IceBossClips.h"
#include "rules/character/IceMass.h"
#include "script/enums/EffectType.h"
#include "talos/Graphics/SpriteDraw.h"

namespace {

constexpr float kHeldPose = 0.3f;
constexpr float kBeamTime = 0.2f;
constexpr float kStruckTime = 0.3333333f;
constexpr float kImpactTime = 1.0f;
constexpr float kClosingWait = 0.5333334f;
constexpr float kImpactLift = 85;
constexpr float kImpactScale = 1.8f;
constexpr int kBeamSound = 147;
constexpr int kImpactSound = 146;

// The beam's origin beside the boss's figure, by direction (North clockwise).
constexpr std::array<std::array<float, 2>, 8> kRayOrigins = {{
    {0, -114},
    {45, -112},
    {58, -66},
    {50, -34},
    {0, -26},
    {-43, -35},
    {-53, -66},
    {-42, -112},
}};

// Each direction is an eighth turn, starting from 90 degrees for North: East (2) gives 180, West
// (6) gives 360 % 360 = 0. The beam picture therefore points left when unrotated.
float RayRotation(eDirectionType::Value direction) {
    constexpr float kDegree = std::numbers::pi_v<float> / 180;
    return static_cast<float>((90 + 45 * static_cast<int>(direction)) % 360) * kDegree;
}

bool PointsUp(eDirectionType::Value direction) {
    return direction == eDirectionType::North || direction == eDirectionType::NorthEast ||
           direction == eDirectionType::NorthWest;
}

}  // namespace

// The target only supplies the direction. One standing at an offset such as (2, 1) lies on none of
// the eight lines and is not struck itself; the skill fails only when the ray meets nobody.
bool FrozenRay::Prepare() {
    CActor* user = GetUser();
    IGameObj* target = GetTarget();
    const CDungeonMap* map = GetMap();
    Affected().clear();
    results_.clear();
    if (user == nullptr || target == nullptr || map == nullptr) {
        return false;
    }
    const TaPoint from = user->GetCellPosition();
    const TaPoint to = target->GetCellPosition();
    direction_ = VectorToDirection(static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y));
    CollectRayTargets(*map);
    if (GetAffected().empty()) {
        return false;
    }
    for (IGameObj* struck : GetAffected()) {
        DamageResult result;
        result.landed = 1;
        result.attackId = kKind;
        // Visibility is fixed here and later decides whether Execute animates the hit or applies
        // it at once.
        result.visible = map->IsVisible(*struck, struck->GetCellPosition()) ? 1 : 0;
        struck->ResolveAttack(IceHit(*this, user, struck, DamageSkill), result);
        results_.push_back(result);
    }
    return true;
}

// Steps before it looks, so the user's own cell is left out: from (5, 5) facing East with range 3
// it checks (6, 5), (7, 5) and (8, 5). Struck actors do not stop the ray and sides are not
// compared, so allies on the line are hit too. Only a missing cell ends it early.
void FrozenRay::CollectRayTargets(const CDungeonMap& map) {
    TaPoint cell = GetUser()->GetCellPosition();
    for (int step = 0; step < range; ++step) {
        cell = {cell.x + DirectionDx(direction_), cell.y + DirectionDy(direction_)};
        const CCell* place = map.GetCell(cell.x, cell.y);
        if (place == nullptr) {
            break;
        }
        CActor* actor = AsActor(place->GetOccupant(eGameObjType::Actor));
        if (actor != nullptr && actor->GetStatus().hitPoints > 0) {
            Affected().push_back(actor);
        }
    }
}

void FrozenRay::Execute() {
    CActor* user = GetUser();
    for (IGameObj* struck : GetAffected()) {
        Append(new CCmdIdleAnim(struck, 0, true));
        PushStopDashCall(struck, 0);
    }
    SetRayClips(*user);
    PushCameraFollow(user, 0);
    Append(new CCmdSystemVoice(user, 0, 0, false, false));
    Append(new CCmdPlayAnim(user, kThrowClip, false, 0));
    Append(new CCmdPlayAnim(user, kHeldClip, false, kHeldPose));
    PushBeam(kBeamTime);
    Append(new CCmdIdleAnim(user, kImpactTime, true));
    PushCameraFollow(GetMap() != nullptr ? GetMap()->GetPlayer() : nullptr, kImpactTime);
    bool anySeen = false;
    for (std::size_t i = 0; i < results_.size(); ++i) {
        IGameObj* struck = GetAffected()[i];
        if (results_[i].visible != 0) {
            anySeen = true;
            Append(new CCmdDamageAnim(struck, false, kStruckTime));
            PushTargetImpact(struck, results_[i], kImpactTime);
        } else {
            // Nobody sees this hit, so it takes effect now instead of waiting for the impact time.
            ApplyResultToTarget(struck, results_[i]);
        }
    }
    // Holds the scene until the impacts have played; with no visible hit there is nothing to wait
    // for.
    if (anySeen) {
        Append(new CCmdWait(true, kImpactTime + kClosingWait));
    }
    PushKnockBack();
}

// Beam and flash start at the same point and share one priority, which depends on whether the ray
// points up.
void FrozenRay::PushBeam(float at) {
    CActor* user = GetUser();
    const TaPoint cell = user->GetCellPosition();
    const std::array<float, 2> origin = kRayOrigins[static_cast<std::size_t>(direction_)];
    const std::array<float, 2> pixel = user->GetPixelPosition();
    const auto priority = static_cast<eGameObjPriority>(PointsUp(direction_) ? 1 : 2);
    const TaPoint above{cell.x, cell.y - 1};
    // The effect belongs to the cell above the user, so that cell's corner, at 100 pixels per
    // cell, is subtracted. With the user in column 3 at pixel x 350 facing East, 350 + 58 - 300 =
    // 108.
    const float offsetX = pixel[0] + origin[0] - static_cast<float>(above.x * 100);
    const float offsetY = pixel[1] + origin[1] - static_cast<float>(above.y * 100);
    if (IGameObj* beam = CreateEffectAt(above, eEffectType::Frozen_ray, 1, offsetX, offsetY)) {
        // The anchor lies towards the right end of the left-pointing picture, so the beam turns
        // about its origin and not its middle.
        beam->SetAnchor(0.7265625f, 0.5f);
        beam->SetScale(8, 2.5f);
        beam->SetRotation(RayRotation(direction_));
        beam->SetPriority(priority);
        Append(new CCmdPlayOneShotEffect(beam, at));
    }
    if (IGameObj* flash = CreateEffectAt(above, eEffectType::Frozen_ray_material, 10, offsetX, offsetY)) {
        flash->SetAnchor(0.5f, 0.5f);
        flash->SetPriority(priority);
        if (auto* effect = dynamic_cast<CEffect*>(flash)) {
            effect->SetBlendMode(Talos::Graphics::kSpriteBlendScreen);
        }
        Append(new CCmdPlayOneShotEffect(flash, at));
    }
    Append(new CCmdPlaySE(kBeamSound, at));
}

void FrozenRay::PushTargetImpact(IGameObj* target, const DamageResult& result, float at) {
    if (IGameObj* impact = CreateEffectOn(*target, eEffectType::speca_Hit, kImpactScale, 50, 50)) {
        const std::array<float, 2> pixel = target->GetPixelPosition();
        impact->SetAnchor(0.5f, 0.5f);
        // Replaces the position given at creation: a target at pixel y 600 gets its impact at 515.
        impact->SetPixelPosition(pixel[0], pixel[1] - kImpactLift);
        Append(new CCmdPlayOneShotEffect(impact, at));
    }
    Append(new CCmdSystemVoice(target, 1, at, false, false));
    Append(new CCmdPlaySE(kImpactSound, at));
    PushDamageCall(target, result, at);
}

// Throws everyone struck, seen or not, as one queued action with the user's cell as its starting
// point.
void FrozenRay::PushKnockBack() {
    auto* knockBack = new CBlowOutAction(GetUser(), GetUser()->GetCellPosition(), GetAffected(), true);
    knockBack->reach = kKnockBackCells;
    knockBack->hitKind = hitKind;
    knockBack->attackId = kKind;
    knockBack->wallDamage = true;
    knockBack->knockOffSeal = true;
    QueueBehaviorAction(knockBack);
}
