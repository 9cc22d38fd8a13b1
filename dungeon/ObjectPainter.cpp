/*
 * Hooks the floor's objects into the frame's render queue and answers the object manager's
 * questions while it draws. Queue only stores three callbacks; when the render queue runs them,
 * each builds a fresh view and passes this painter to the object manager, which calls back for
 * state setup, visibility and per-class drawing. The callbacks hold references, so the painter and
 * the objects must live until the queue has run.
 */
#include "dungeon/ObjectPainter.h"

#include "actor/Actor.h"
#include "item/model/FloorItem.h"
#include "landform/LandformObjects.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DrawEnums.h"
#include "talos/Graphics/Renderer.h"
#include "talos/Graphics/SpriteDraw.h"
#include "world/DungeonCamera.h"

using namespace Talos::Graphics;

namespace {

// The state flag of an actor that shows outside the player's sight.
constexpr std::uint16_t kAlwaysShown = 0x1000;

// The cast is unchecked, so the caller must already know that the object is an actor.
const CActor& AsActor(const IGameObj& object) {
    return static_cast<const CActor&>(object);
}

}  // namespace

// Members are initialised in the order of their declaration, so renderer_, sprites_ and sink_ must
// stay in that order in the class: each is derived from the one before it.
CObjectPainter::CObjectPainter(TaRenderQueue& queue, TaRenderer* renderer, const CDungeonCamera& camera,
                               const CDungeonMap& map, const IMapRun& run)
    : queue_(queue),
      renderer_(renderer),
      sprites_(renderer != nullptr ? renderer->GetSpriteDraw() : nullptr),
      sink_(sprites_ != nullptr ? std::make_unique<TaRendererSpriteSink>(*sprites_) : nullptr),
      camera_(camera),
      map_(map),
      run_(run) {}

// Returning early without a sprite drawer is what allows BeginPass, EndPass and the ground and
// overlay drawing to use sprites_ and sink_ without a check.
void CObjectPainter::Queue(CGameObjManager& objects) {
    if (sprites_ == nullptr) {
        return;
    }
    queue_.Push(eDrawPriority::GameObj, [this, &objects] { objects.DrawObjects(View(), *this); });
    queue_.Push(eDrawPriority::DamagePopup, [this, &objects] { objects.DrawPopups(View(), *this); });
    queue_.Push(eDrawPriority::ScreenEffect, [this, &objects] { objects.DrawScreenEffects(View(), *this); });
}

GameObjView CObjectPainter::View() const {
    GameObjView view;
    view.renderer = renderer_;
    view.rect = camera_.GetViewRect();
    view.origin[0] = camera_.GetOrigin()[0];
    view.origin[1] = camera_.GetOrigin()[1];
    view.sightRule = map_.IsDim();
    view.reveal = run_.SeesThrough();
    view.player = map_.GetPlayer();
    // Blindness counts only while there is a player; the null test must come first because the
    // cast dereferences the pointer.
    view.blind = view.player != nullptr && AsActor(*view.player).HasCondition(eConditionType::Blind);
    return view;
}

// The reset comes before the two settings, so that a pass starts from known states and the reset
// does not undo the blend mode and colour operation.
void CObjectPainter::BeginPass() {
    sprites_->ResetStates();
    sprites_->SetBlendMode(kSpriteBlendAlpha);
    sprites_->SetColorOp(kSpriteColorModulate);
}

void CObjectPainter::EndPass() {
    sprites_->ResetStates();
}

bool CObjectPainter::IsVisible(const IGameObj& object, TaPoint cell) const {
    return map_.IsVisible(object, cell);
}

// Condenses an actor into the flags the drawing passes need, so that they can decide how to show
// it without knowing the actor class. Here the player and friends both count as the party's side.
ActorLook CObjectPainter::LookOf(const IGameObj& actor) const {
    const CActor& figure = AsActor(actor);
    const ActorStatus& status = figure.GetStatus();
    ActorLook look;
    look.partySide = status.category == eActorCategory::Player || status.category == eActorCategory::Friend;
    look.alwaysShown = (status.stateFlags & kAlwaysShown) != 0;
    look.stealth = figure.HasCondition(eConditionType::Stealth);
    look.stealthEx = figure.HasCondition(eConditionType::StealthEx);
    return look;
}

bool CObjectPainter::IsHiddenTrap(const IGameObj& item) const {
    return !static_cast<const CItem&>(item).IsRevealed(false);
}

// An object that is not a terrain feature counts as having no track, just as DrawGround skips it.
bool CObjectPainter::HasGroundTrack(const IGameObj& landform) const {
    const CLandform* feature = AsLandform(&landform);
    return feature != nullptr && feature->GroundTrack().active;
}

void CObjectPainter::DrawGround(IGameObj& landform, const GameObjView& view) {
    if (const CLandform* feature = AsLandform(&landform)) {
        feature->DrawGround(*sink_, view.origin);
    }
}

// The item cast is unchecked here as in IsHiddenTrap, so both may be given floor items only.
void CObjectPainter::DrawOverlay(IGameObj& item, const GameObjView& view) {
    static_cast<CItem&>(item).DrawOverlay(*sink_, view.origin);
}

void CObjectPainter::DrawPopups(IGameObj& actor, const GameObjView& view) {
    AsActor(actor).DrawPopups(view.renderer, view.origin);
}

void CObjectPainter::DrawPlate(IGameObj& actor, const GameObjView& view) {
    AsActor(actor).DrawPlate(view.renderer, view.origin);
}
