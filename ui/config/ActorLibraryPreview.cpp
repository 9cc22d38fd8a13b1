/*
 * Keeps one enemy actor alive, poses it for the character library and draws it through a canvas
 * over the sprite sink. Create builds the actor and takes two catalogue references, one on its
 * picture and one on the shadow sheet; Release gives both back before the actor goes. SetRank and
 * SetAction alter the living actor, Tick advances its clip and Draw paints it. Without an actor
 * these four do nothing, and SetAction returns false.
 */
#include "ui/config/ActorLibraryPreview.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/ActorObjects.h"
#include "actor/draw/RendererActorCanvas.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr int kSouth = 4;
constexpr int kAttackClips = 8;
constexpr float kScale = 1.5f;
constexpr int kShadowPicture = 0;
// The figure's feet stand at this point of the actor's own plane; the panel shows that plane
// moved by the view's origin.
constexpr float kFeetX = 112;
constexpr float kFeetY = 250;
constexpr float kViewOrigin[2] = {-550, -230};
// A clip that ends by itself starts again this long after its end.
constexpr float kReplayPause = 0.5f;

}  // namespace

ActorLibraryPreview::ActorLibraryPreview(IGameObjTextures& textures) : textures_(textures) {}

ActorLibraryPreview::~ActorLibraryPreview() {
    Release();
}

// The id is kept apart from the actor's status, because applying a record can change the status
// texture later and the release must name the id that was acquired.
void ActorLibraryPreview::HoldPicture() {
    heldPicture_ = actor_->GetStatus().texture;
    textures_.Acquire(eObjCatalogue::Actor, heldPicture_);
}

void ActorLibraryPreview::LetGoOfPicture() {
    if (heldPicture_ >= 0) {
        textures_.Release(eObjCatalogue::Actor, heldPicture_);
        heldPicture_ = -1;
    }
}

void ActorLibraryPreview::Create(int type, int rank) {
    Release();
    GameObjCreation creation;
    creation.category = eActorCategory::Enemy;
    creation.kind = type;
    creation.rank = std::max(0, rank);
    actor_.reset(ConstructActor(creation));
    // Nothing has been acquired yet, so a failed construction leaves the preview empty and a later
    // Release returns at once.
    if (actor_ == nullptr) {
        return;
    }
    SetUpActor(*actor_, creation);
    CActor& actor = *actor_;
    actor.GetConditions().ClearAll();
    actor.GetStatus().ResetTemporary(actor);
    actor.GetStatus().ApplyRecord(actor);
    actor.RecalcStats();
    actor.LoadDefaultClips();
    actor.RecalcSpeed();
    actor.ChangeMotion(kSouth);
    actor.SetScale(kScale, kScale);
    actor.SetPixelPosition(kFeetX, kFeetY);
    actor.GetStatus().stateFlags |= ActorShadow | ActorNoGauge;
    textures_.Acquire(eObjCatalogue::Actor, kShadowPicture);
    HoldPicture();
    action_ = kWalk;
    clipTime_ = 0;
}

void ActorLibraryPreview::Release() {
    if (actor_ == nullptr) {
        return;
    }
    LetGoOfPicture();
    textures_.Release(eObjCatalogue::Actor, kShadowPicture);
    actor_.reset();
}

void ActorLibraryPreview::SetRank(int rank) {
    if (actor_ == nullptr) {
        return;
    }
    CActor& actor = *actor_;
    actor.GetStatus().rank = static_cast<std::uint8_t>(std::max(0, rank));
    actor.GetStatus().ApplyRecord(actor);
    actor.SetScale(kScale, kScale);
    for (const int condition : {eConditionType::StealthEx, eConditionType::Float}) {
        if (actor.HasCondition(condition)) {
            actor.GetConditions().RemoveCondition(condition);
        }
    }
    // Another rank can bring another picture. The reference is swapped when the id differs; with
    // the same id the one held still serves.
    if (actor.GetStatus().texture != heldPicture_) {
        LetGoOfPicture();
        HoldPicture();
    }
}

bool ActorLibraryPreview::SetAction(int action) {
    if (actor_ == nullptr) {
        return false;
    }
    CActor& actor = *actor_;
    // Sleep is a condition on the actor and not just a clip, so every other action has to take it
    // off again.
    if (action == kSleep) {
        actor.GetConditions().SetCondition(eConditionType::Sleep, -1);
    } else if (actor.HasCondition(eConditionType::Sleep)) {
        actor.GetConditions().RemoveCondition(eConditionType::Sleep);
    }
    if (action == kAttack) {
        actor.SetMotion(kSouth + kAttackClips);
    } else if (action == kIdle) {
        // The standing pose is the clip a hurt actor shows (16 + facing).
        actor.PlayHurtClip(kSouth);
    } else {
        actor.ChangeMotion(kSouth);
    }
    action_ = action;
    clipTime_ = 0;
    return actor.IsClipDrawable(actor.GetCurrentClip());
}

void ActorLibraryPreview::Tick(float dt) {
    if (actor_ == nullptr) {
        return;
    }
    CActor& actor = *actor_;
    const ClipRecord* clip = actor.GetCurrentClipRecord();
    // A clip with a negative repeat is left to run. Any other starts over once its time exceeds
    // its length plus the pause: a clip of 1.2 seconds restarts after 1.7.
    if (clip != nullptr && clip->repeat >= 0 && clipTime_ > clip->Length() + kReplayPause) {
        actor.SetMotion(actor.GetCurrentClip());
        clipTime_ = 0;
    }
    clipTime_ += dt;
    actor.Update(dt);
}

void ActorLibraryPreview::Draw(Talos::Graphics::ISpriteSink& sprites, float alpha) {
    if (actor_ == nullptr) {
        return;
    }
    actor_->SetAlpha(static_cast<int>(std::clamp(alpha, 0.0f, 1.0f) * 255));
    RendererActorCanvas canvas(sprites, GetActorPictures());
    actor_->DrawTo(canvas, kViewOrigin);
}
