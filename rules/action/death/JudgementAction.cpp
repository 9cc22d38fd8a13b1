/*
 * Plays a timed picture sequence over one actor and kills that actor partway through it. Execute
 * builds two sprite tracks, holds their images on the installed canvas and queues the commands,
 * the last of which calls Strike. Update advances the tracks beside the commands, and SubmitDraw
 * hands them to the canvas. Strike only registers the death; the fall is presented elsewhere.
 */
#include "rules/action/death/JudgementAction.h"

#include "actor/Actor.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "rules/action/ActorNotices.h"
#include "rules/action/damage/DamageBuilders.h"
#include "talos/System/Delegator.h"
#include "world/DeadInfo.h"
#include "world/DelayedMessageQueue.h"

namespace {

using Talos::Graphics::SpriteLayer;
namespace G = Talos::Graphics;

constexpr int kStrokeEffect = 113;
constexpr int kStrokeSound = 96;
constexpr int kJudgementHit = 16;
constexpr int kJudgementAttackId = 73;

IJudgementCanvas* installedCanvas = nullptr;

// The initial values of a track: position, scale, rotation and alpha, held from the start.
void Initial(SpriteLayer& track, float x, float y, float scale) {
    const float values[G::kTweenTargetCount] = {x, y, scale, scale, 0, 1.0f};
    for (int target = 0; target < G::kTweenTargetCount; ++target) {
        track.AddTween(static_cast<std::uint8_t>(target), G::kCurveHeld, values[target], 0, 0);
    }
    track.flags |= SpriteLayer::kHasTweens;
}

}  // namespace

void SetJudgementCanvas(IJudgementCanvas* canvas) {
    installedCanvas = canvas;
}

CJudgementAction::CJudgementAction(CActor* actor) : CPresentedAction(actor), actor_(actor) {}

CJudgementAction::~CJudgementAction() {
    // canvas_ stays null until Execute, so an action that never ran releases nothing. It is the
    // action's own copy of the pointer, so Hold and Release reach the same canvas even if another
    // is installed meanwhile.
    if (canvas_ != nullptr) {
        for (int image : kImages) {
            canvas_->Release(image);
        }
    }
}

void CJudgementAction::BuildTracks() {
    SpriteLayer& blade = tracks_[0];
    Initial(blade, 0, -640, 1.25f);
    // Tween values are changes added to the held start: y goes from -640 to 40 by 1.83 s, then on
    // to 720, the screen's height, by 4.5 s. The stroke at 1.8 s falls within the fast first drop.
    blade.AddTween(G::kTweenY, G::kCurveLinear, 680, 1.6666667f, 1.8333334f);
    blade.AddTween(G::kTweenY, G::kCurveLinear, 680, 1.8333334f, 4.5f);
    SpriteLayer& figure = tracks_[1];
    Initial(figure, 1280, 0, 0.703125f);
    figure.AddTween(G::kTweenX, G::kCurveEaseIn, -451, 0, 1.0666667f);
    figure.AddTween(G::kTweenAlpha, G::kCurveLinear, -1.0f, 4.5f, 5.0333338f);
}

bool CJudgementAction::Execute() {
    ClearCommands();
    if (actor_ == nullptr) {
        return false;
    }
    NotifyNow(*actor_);
    BuildTracks();
    canvas_ = installedCanvas;
    if (canvas_ != nullptr) {
        for (int image : kImages) {
            canvas_->Hold(image);
        }
    }
    Append(new CCmdIdleAnim(actor_, 0, true));
    Append(new CCmdDamageAnim(actor_, false, kStrikeTime));
    if (IGameObj* stroke = CreateEffectOn(*actor_, kStrokeEffect, 3, 50, 80)) {
        Append(new CCmdPlayOneShotEffect(stroke, kStrikeTime));
    }
    Append(new CCmdPlaySE(kStrokeSound, kStrikeTime));
    Append(new CCmdCallFunction(RunnableMethod<CJudgementAction>::Create(this, &CJudgementAction::Strike),
                                kStrikeTime));
    return true;
}

bool CJudgementAction::Update(float dt) {
    const bool presented = CPresentedAction::Update(dt);
    bool running = false;
    for (SpriteLayer& track : tracks_) {
        // Both tracks advance even after the commands have run out; the figure's fade ends last,
        // at about 5.03 s.
        track.Update(dt);
        running = running || track.IsRunning();
    }
    return presented && !running;
}

void CJudgementAction::SubmitDraw() {
    if (canvas_ != nullptr) {
        canvas_->Draw(kImages, tracks_);
    }
}

void CJudgementAction::Strike() {
    // Set directly, with no damage calculation that could leave the actor alive.
    actor_->SetHitpoint(0);
    DeadInfo death;
    death.victim = actor_;
    death.visible = 1;
    death.attackKind = kJudgementHit;
    death.attackId = kJudgementAttackId;
    death.flags = 1;
    death.forced = 1;
    RegisterDeath(death);
}
