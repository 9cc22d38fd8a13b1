/*
 * Changes the background picture on top of what the image base class does. SetPending stores the
 * next picture, StartTransition sets the mode and clock, Update runs the clock and Draw picks a
 * path by mode. A transition that runs out, or is cut short by CommitTweens or Finish, ends in
 * CompleteTransition, which moves the pending slot and rectangle into the image; Reset drops both
 * instead. Pending and rule slots each carry their own cache reference, so they must change
 * through Hold.
 */
#include "rules/story/AdvBackground.h"

#include <algorithm>

using Talos::Graphics::IDeviceTexture;
using Talos::Graphics::ISpriteSink;
using Talos::Graphics::TaRect;

CAdvBackground::~CAdvBackground() {
    Hold(pending_, nullptr);
    Hold(rule_, nullptr);
}

void CAdvBackground::Hold(AdvTextureSlot*& held, AdvTextureSlot* slot) {
    if (slot != nullptr) {
        // The new reference is taken before the old one is dropped, so holding the same slot again
        // does not leave it unreferenced in between.
        AdvTextureCache::AddReference(*slot);
    }
    Cache().DropReference(held);
    held = slot;
}

void CAdvBackground::SetPending(AdvTextureSlot* slot, const TaRect& pendingSource) {
    Hold(pending_, slot);
    pendingSource_ = pendingSource;
}

void CAdvBackground::StartTransition(eTransition mode, float seconds, AdvTextureSlot* rule, float vague) {
    mode_ = mode;
    duration_ = seconds;
    elapsed_ = 0;
    // Only a rule transition keeps the rule; any other mode releases one left from before.
    Hold(rule_, mode == kRuleTransition ? rule : nullptr);
    vagueness_ = vague;
}

void CAdvBackground::CompleteTransition() {
    // Without a transition the pending picture stays pending. This also makes a second call
    // harmless, as when the base Finish reaches CommitTweens and Finish then calls here again.
    if (mode_ == kNoTransition) {
        return;
    }
    mode_ = kNoTransition;
    if (pending_ != nullptr) {
        // The image takes its own reference to the slot before the pending one is given up.
        SetSlot(pending_);
        source = pendingSource_;
        Hold(pending_, nullptr);
    }
    Hold(rule_, nullptr);
    SetFlag(kPendingDrawn, false);
}

void CAdvBackground::Reset() {
    CAdvImage::Reset();
    Hold(pending_, nullptr);
    Hold(rule_, nullptr);
    pendingSource_ = {};
    mode_ = kNoTransition;
    duration_ = elapsed_ = vagueness_ = 0;
    ruleScaleU = ruleScaleV = 1;
}

void CAdvBackground::CommitTweens() {
    // The base folds its source shift into the old rectangle first; completing afterwards replaces
    // that rectangle with the pending one.
    CAdvImage::CommitTweens();
    CompleteTransition();
}

void CAdvBackground::Finish() {
    CAdvImage::Finish();
    CompleteTransition();
}

bool CAdvBackground::IsAnimating() const {
    return CAdvImage::IsAnimating() || mode_ != kNoTransition;
}

bool CAdvBackground::IsAnimatingOnce() const {
    return CAdvImage::IsAnimatingOnce() || mode_ != kNoTransition;
}

void CAdvBackground::Update(float dt) {
    CAdvImage::Update(dt);
    if (mode_ == kNoTransition) {
        return;
    }
    elapsed_ += dt;
    // With a duration of 0.5 and steps of 0.2 the clock reads 0.2, 0.4, 0.6, so the third update
    // completes the change.
    if (elapsed_ >= duration_) {
        CompleteTransition();
    }
}

float CAdvBackground::Progress() const {
    return duration_ > 0 ? std::min(elapsed_ / duration_, 1.0f) : 1.0f;
}

void CAdvBackground::DrawPendingUnderneath(ISpriteSink& sink) {
    // The pending picture first appears once the image animates; kPendingDrawn then keeps it drawn
    // after the animation has stopped.
    if (pending_ == nullptr || !(Has(kPendingDrawn) || IsAnimating())) {
        return;
    }
    if (const IDeviceTexture* texture = Cache().GetTexture(*pending_)) {
        // Placed without tween offsets, so it stays put while the current image moves or fades
        // above it.
        DrawPlaced(sink, *texture, pendingSource_, Placement(false));
        SetFlag(kPendingDrawn, true);
    }
}

void CAdvBackground::DrawCrossFade(ISpriteSink& sink) {
    CAdvImage::Draw(sink);
    const IDeviceTexture* texture = pending_ != nullptr ? Cache().GetTexture(*pending_) : nullptr;
    if (texture == nullptr) {
        return;
    }
    AdvPlacement placement = Placement(true);
    // The old image stays at its own alpha below; at 0.25 s of 1 s, a placement alpha of 0.8 gives
    // the pending picture 0.2.
    placement.color.a *= Progress();
    DrawPlaced(sink, *texture, pendingSource_, placement);
}

void CAdvBackground::DrawRuleTransition(ISpriteSink& sink) {
    const IDeviceTexture* pending = pending_ != nullptr ? Cache().GetTexture(*pending_) : nullptr;
    const IDeviceTexture* rule = rule_ != nullptr ? Cache().GetTexture(*rule_) : nullptr;
    // Apply must come before the draw it affects, and SwitchOff after it, so that later sprites
    // are drawn plainly.
    const bool applied = shader_ != nullptr && pending != nullptr && rule != nullptr &&
                         shader_->Apply(*pending, *rule, vagueness_, Progress(), ruleScaleU, ruleScaleV);
    CAdvImage::Draw(sink);
    if (applied) {
        shader_->SwitchOff();
    }
}

void CAdvBackground::Draw(ISpriteSink& sink) {
    if (GetSlot() == nullptr || !Has(kVisible)) {
        return;
    }
    switch (mode_) {
        case kCrossFade:
            DrawCrossFade(sink);
            return;
        case kRuleTransition:
            DrawRuleTransition(sink);
            return;
        default:
            DrawPendingUnderneath(sink);
            CAdvImage::Draw(sink);
    }
}
