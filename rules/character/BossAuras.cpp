/*
 * Keeps up to two effects and lets the owner draw one before and one after the figure. Wear must
 * come first; until then, or when there is no effect host, updating and drawing do nothing.
 */
#include "rules/character/BossAuras.h"

#include "actor/draw/ActorCanvas.h"
#include "rules/behavior/BehaviorServices.h"
#include "talos/Graphics/SpriteDraw.h"

namespace {

std::unique_ptr<CEffect> MakeAura(int type, float scaleY) {
    IEffectHost* host = GetBehaviorServices().ownedEffects;
    if (host == nullptr) {
        return nullptr;
    }
    auto aura = std::make_unique<CEffect>(type, *host);
    aura->SetAnchor(0.5f, 0.95f);
    aura->SetScale(1.8f, scaleY);
    aura->SetBlendMode(Talos::Graphics::kSpriteBlendScreen);
    // The pointer returned here owns the effect, so a finished pass must not remove it.
    aura->SetRemoveWhenFinished(false);
    aura->SetMotion(0);
    return aura;
}

}  // namespace

// An aura already worn is kept, so a repeat call does not restart it, and one that could not be
// made earlier is tried again.
void BossAuras::Wear() {
    if (front_ == nullptr) {
        front_ = MakeAura(kFrontEffect, 2.5f);
    }
    if (back_ == nullptr) {
        back_ = MakeAura(kBackEffect, 2.4f);
    }
}

void BossAuras::Update(float dt) {
    for (CEffect* aura : {front_.get(), back_.get()}) {
        if (aura != nullptr) {
            aura->Update(dt);
        }
    }
}

void BossAuras::DrawBehind(IActorCanvas& canvas, float x, float y) {
    if (back_ != nullptr) {
        canvas.DrawOwnedObject(*back_, x, y);
    }
}

void BossAuras::DrawInFront(IActorCanvas& canvas, float x, float y) {
    if (front_ != nullptr) {
        canvas.DrawOwnedObject(*front_, x, y);
    }
}
