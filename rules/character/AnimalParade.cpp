// The picture of Thorvild's great summons: the view tinted, the animals called up around her, their
// circling and leaving, then each of them rushing the target at its hit time, the impacts, the
// shakes and the animals' portraits pinned around the target until the summary.
#include <array>
#include <cmath>

#include "actor/Actor.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/CommandServices.h"
#include "command/EffectCommands.h"
#include "command/ShakeCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/AnimalAttack.h"
#include "rules/character/SheetClips.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"

namespace {

constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
constexpr int kTidecrawler = AnimalAttack::kAnimals - 1;
// The same value as the index above, but here a count: slots 0 to 7 circle the summoner, and the
// Tidecrawler joins only in the rush.
constexpr int kCirclingAnimals = AnimalAttack::kAnimals - 1;
// The slot is added to this, so the portraits use frames 8 to 16.
constexpr int kPortraitFrame = 8;
constexpr float kPi = 3.14159265f;
constexpr float kSummonTime = 0.26666668f;
constexpr float kTintTime = 0.2333f;
constexpr float kFirstArrival = 0.5667f;
constexpr float kArrivalSpacing = 0.0667f;
constexpr float kFadeIn = 0.2f;
constexpr float kLeftBy = 2.1f;
constexpr float kConvergence = 1.5f;
constexpr float kTargetHurt = 2.2333f;
constexpr float kCameraOnTarget = 2.2667f;
constexpr float kRush = 0.3f;
constexpr float kGrowFrom = 4.3f;
constexpr float kPortraitGrowth = 1.6f;
constexpr float kShakeSeconds = 0.6f;
constexpr float kCircleRadius = 260;
constexpr float kScreenReach = 900;
constexpr float kPortraitsX = 470;
constexpr float kPortraitsY = 230;

using Point = std::array<float, 2>;

// The animal's place on an ellipse around a point, the animals evenly spread.
Point AroundEllipse(int slot, float radiusX, float radiusY) {
    // Eight slots make a full turn, 45 degrees apart, and higher slots wrap round. Slot 2 on a
    // circle of 260 lies at (0, 260), and slot 8 falls on the same place as slot 0.
    const float angle = 2 * kPi * static_cast<float>(slot) / static_cast<float>(kCirclingAnimals);
    return {radiusX * std::cos(angle), radiusY * std::sin(angle)};
}

Point AroundCircle(int slot, float radius) {
    return AroundEllipse(slot, radius, radius);
}

Point Offset(const Point& at, const Point& by) {
    return {at[0] + by[0], at[1] + by[1]};
}

// Builds the whole show before any of it plays: its methods create effects and append commands
// timed on the same clock as kHitTimes. Pixel positions are read during the building, so the
// places are fixed ahead of playback. It holds references and is needed only while PushParade
// runs.
class Parade {
public:
    Parade(CCommandController& commands, CActor& user, IGameObj& target)
        : commands_(commands), user_(user), target_(target) {}

    void Summon();
    void CallAnimals();
    void RushTarget();

private:
    // A new effect at the pixel point, hidden until its command plays it.
    IGameObj* EffectAt(int type, const Point& pixel, float scaleX, float scaleY) const;
    IGameObj* Tint(const Point& centre, std::array<float, 4> times, std::array<int, 2> alphas);
    void Shake(float strength, float at);
    void PinPortrait(int slot, float at);

    CCommandController& commands_;
    CActor& user_;
    IGameObj& target_;
};

IGameObj* Parade::EffectAt(int type, const Point& pixel, float scaleX, float scaleY) const {
    // The effect is created on the summoner even when it belongs elsewhere, and then moved to its
    // pixel point. It can be null, so callers check it before appending commands that use it.
    IGameObj* effect = CreateEffectOn(user_, type, 1, 0, 0);
    if (effect != nullptr) {
        effect->SetPixelPosition(pixel[0], pixel[1]);
        effect->SetScale(scaleX, scaleY);
    }
    return effect;
}

// The view's colour over the whole screen: up to the first alpha by times[1], to the second between
// times[1] and times[2], out from times[2] to times[3].
IGameObj* Parade::Tint(const Point& centre, std::array<float, 4> times, std::array<int, 2> alphas) {
    IGameObj* tint = EffectAt(eEffectType::color_poly, centre, 25.5f, 17.5f);
    if (tint == nullptr) {
        return nullptr;
    }
    // Starting transparent keeps the tint from flashing up before its first fade. Each fade below
    // starts from the alpha and time at which the one before it ends.
    tint->SetAlpha(0);
    commands_.Append(new CCmdPlayEffect(tint, nullptr, false, times[0], times[3]));
    commands_.Append(new CCmdSetAlpha(tint, 0, static_cast<std::uint8_t>(alphas[0]), times[0], times[1]));
    commands_.Append(new CCmdSetAlpha(tint, static_cast<std::uint8_t>(alphas[0]),
                                      static_cast<std::uint8_t>(alphas[1]), times[1], times[2]));
    commands_.Append(new CCmdSetAlpha(tint, static_cast<std::uint8_t>(alphas[1]), 0, times[2], times[3]));
    return tint;
}

void Parade::Shake(float strength, float at) {
    commands_.Append(new CCmdShakeCamera(GetCommandServices().camera, strength, kShakeSeconds, 6, at, false));
}

// The summoner's pose, the tint over the view and the calling circle.
void Parade::Summon() {
    const Point userAt = user_.GetPixelPosition();
    // This tint rises to 76 by 0.5667 seconds, deepens to 153 by 1.4 and then fades away until
    // 4.5, the time of the summary.
    if (IGameObj* tint = Tint(userAt, {kTintTime, kFirstArrival, 1.4f, 4.5f}, {76, 153})) {
        const Point targetAt = target_.GetPixelPosition();
        // Equal points and equal times make this a jump, not a glide. It takes the tint to the
        // target at 2.2333, just before PushParade's camera cut at 2.2667, so the colour still
        // covers the view there.
        commands_.Append(new CCmdMoveLocation(tint, targetAt, targetAt, kTargetHurt, kTargetHurt, 0));
    }
    if (IGameObj* deployment = EffectAt(eEffectType::Animals_DeploymentEffects, userAt, 5.22f, 5.24f)) {
        commands_.Append(new CCmdPlayOneShotEffect(deployment, kTintTime));
    }
    commands_.Append(new CCmdPlayAnim(&user_, AnimalAttack::kSummonClip, false, kSummonTime));
    // The held pose starts as the summoning clip ends, so its time follows the clip's own length.
    commands_.Append(new CCmdPlayAnim(&user_, AnimalAttack::kHeldClip, false,
                                      kSummonTime + ClipSeconds(user_, AnimalAttack::kSummonClip)));
    commands_.Append(new CCmdSystemVoice(&user_, kSkillVoice, kSummonTime, false, false));
    commands_.Append(new CCmdPlaySE(eSEType::SE0348, kSummonTime));
    // The two middle times are equal, so there is no holding phase: the alpha climbs to 204 by
    // 1.8667 and is gone by 2.0667. This tint needs no move to the target because it ends before
    // the view changes.
    Tint(userAt, {1.1333f, 1.8667f, 1.8667f, 2.0667f}, {204, 204});
    if (IGameObj* convergence = EffectAt(eEffectType::Animals_ConvergenceEffects, userAt, 5.22f, 5.24f)) {
        commands_.Append(new CCmdPlayOneShotEffect(convergence, kConvergence));
    }
    Shake(30, kConvergence);
}

// The eight animals appear one by one around the summoner, circle her and leave the screen.
void Parade::CallAnimals() {
    const Point userAt = user_.GetPixelPosition();
    for (int slot = 0; slot < kCirclingAnimals; ++slot) {
        // Slot 0 appears at 0.5667 seconds and slot 7 at about 1.0336.
        const float appear = kFirstArrival + kArrivalSpacing * static_cast<float>(slot);
        const Point place = Offset(userAt, AroundCircle(slot, kCircleRadius));
        IGameObj* animal = EffectAt(eEffectType::Animals_Texture, place, 1, 1);
        // A missing effect drops this one animal, and the others keep their places and times.
        if (animal == nullptr) {
            continue;
        }
        animal->SetAlpha(0);
        commands_.Append(new CCmdPlayEffectPause(animal, appear, kLeftBy, slot));
        commands_.Append(new CCmdSetAlpha(animal, 0, 255, appear, appear + kFadeIn));
        // Two slots further on is a quarter turn around the summoner. The next point is another
        // eighth on, but at 900 pixels, which takes the animal out of view.
        const Point turned = Offset(userAt, AroundCircle(slot + 2, kCircleRadius));
        const Point gone = Offset(userAt, AroundCircle(slot + 3, kScreenReach));
        // Halfway between full visibility and leaving, so both legs take equally long. Slot 0
        // turns outward at about 1.43 seconds and slot 7 at about 1.67, yet they are all gone at
        // 2.1.
        const float circled = (appear + kFadeIn + kLeftBy) / 2;
        commands_.Append(new CCmdMoveLocation(animal, place, turned, appear + kFadeIn, circled, 0));
        commands_.Append(new CCmdMoveLocation(animal, turned, gone, circled, kLeftBy, 0));
    }
}

// Each animal rushes the target from the edge of the view and lands at its hit time; its portrait
// stays pinned around the target until the summary.
void Parade::RushTarget() {
    const Point targetAt = target_.GetPixelPosition();
    // The target plays its hurt pose and voice once, at 2.2333 seconds, ahead of the first
    // animal's hit at about 2.87.
    commands_.Append(new CCmdDamageAnim(&target_, false, kTargetHurt));
    commands_.Append(new CCmdSystemVoice(&target_, kHurtVoice, kTargetHurt, false, false));
    for (int slot = 0; slot < AnimalAttack::kAnimals; ++slot) {
        const float hit = AnimalAttack::kHitTimes[static_cast<std::size_t>(slot)];
        const bool rising = slot == kTidecrawler;
        // An animal sets out 0.3 seconds before its hit, the dog at about 2.57. The Tidecrawler
        // moves from 3.6 to 4.1 instead, so its hit at 3.9 falls within its movement.
        const float start = rising ? 3.6f : hit - kRush;
        const float end = rising ? 4.1f : hit;
        const Point from =
            rising ? Offset(targetAt, {0, kScreenReach}) : Offset(targetAt, AroundCircle(slot, kScreenReach));
        if (IGameObj* animal = EffectAt(eEffectType::Animals_Texture, from, 1, 1)) {
            commands_.Append(new CCmdPlayEffectPause(animal, start, end, slot));
            commands_.Append(new CCmdMoveLocation(animal, from, targetAt, start, end, 0));
        }
        // The Tidecrawler's three impacts follow at 3.9, 3.9333 and 3.9667 seconds.
        const int impacts = rising ? 3 : 1;
        for (int n = 0; n < impacts; ++n) {
            if (IGameObj* impact = EffectAt(eEffectType::Animals_HitEffects, targetAt, 2, 2)) {
                commands_.Append(new CCmdPlayOneShotEffect(impact, hit + 0.0333f * static_cast<float>(n)));
            }
        }
        // The shaking grows with the slot, from 30 for the dog to 110 for the Tidecrawler.
        Shake(30 + 10 * static_cast<float>(slot), hit);
        PinPortrait(slot, hit);
    }
}

void Parade::PinPortrait(int slot, float at) {
    // The ellipse is wider than it is high, 470 by 230, so the portraits leave the middle with the
    // target free.
    const Point place = Offset(target_.GetPixelPosition(), AroundEllipse(slot, kPortraitsX, kPortraitsY));
    IGameObj* portrait = EffectAt(eEffectType::Animals_Texture_02, place, 1, 1);
    if (portrait == nullptr) {
        return;
    }
    commands_.Append(
        new CCmdPlayEffectPause(portrait, at, AnimalAttack::kSummaryTime, kPortraitFrame + slot));
    // In the last 0.2 seconds before the summary the portrait swells to 1.6 times its size, and it
    // ends with that growth.
    commands_.Append(new CCmdScaling(portrait, {1, 1}, {kPortraitGrowth, kPortraitGrowth}, kGrowFrom,
                                     AnimalAttack::kSummaryTime, 0));
}

}  // namespace

// User, target and command controller must not be null; Execute checks this before the call. It
// also calls this before the strikes, so the pictures are queued ahead of the hits they accompany.
void AnimalAttack::PushParade() {
    CActor* user = GetUser();
    IGameObj* target = GetTarget();
    PushActorHitEffect(*GetCommands(), user, eEffectType::hatsudoY, 0);
    PushStopDashCall(target, 0);
    PushCameraFollow(user, 0);
    Parade parade(*GetCommands(), *user, *target);
    parade.Summon();
    parade.CallAnimals();
    // The view changes between the circling animals' exit at 2.1 seconds and the first rush at
    // about 2.57.
    PushCameraFollow(target, kCameraOnTarget);
    parade.RushTarget();
}
