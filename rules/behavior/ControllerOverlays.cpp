// The pieces the player's and the partners' controllers draw over their figures: the worn weapon
// and shield, or the weapon stage a partner carries of its own.

#include "actor/Actor.h"
#include "actor/draw/EquipmentPlacement.h"
#include "rules/behavior/FriendController.h"
#include "rules/behavior/PlayerController.h"

void CPlayerController::DrawBehind(IActorCanvas& canvas, float x, float y, int frame) {
    player_.DrawEquipment(canvas, x, y, frame, false,
                          PlayerOverlayPlacement(player_.GetStatus().type, player_.GetCurrentClip()));
}

void CPlayerController::DrawInFront(IActorCanvas& canvas, float x, float y, int frame) {
    player_.DrawEquipment(canvas, x, y, frame, true,
                          PlayerOverlayPlacement(player_.GetStatus().type, player_.GetCurrentClip()));
}

void CFriendController::OnAttackMethodsChanged() {
    actor_.ShowWeaponStage(PartnerWeaponOf(actor_.GetStatus().type));
}

void CFriendController::DrawBehind(IActorCanvas& canvas, float x, float y, int frame) {
    actor_.DrawEquipment(canvas, x, y, frame, false,
                         PartnerOverlayPlacement(actor_.GetStatus().type, actor_.GetCurrentClip()));
}

void CFriendController::DrawInFront(IActorCanvas& canvas, float x, float y, int frame) {
    actor_.DrawEquipment(canvas, x, y, frame, true,
                         PartnerOverlayPlacement(actor_.GetStatus().type, actor_.GetCurrentClip()));
}
