/*
 * Brings back the party members whose hit points are 0. Declare collects them, finds and marks a
 * cell for each, and appends timed commands; the game state changes later, when the deferred
 * Revive call of each member runs. AppendSpirit ties the two together by scheduling the falling
 * spirit, that call and the member's fade-in on one time line. Times are offsets from the start
 * time t, so a change to one of them has to be checked against the others.
 */
#include "rules/items/card/WarCryOfBoarLord.h"

#include <array>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorParts.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleTexts.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/CommandServices.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "rules/items/card/CardScene.h"
#include "script/enums/EffectType.h"
#include "world/DungeonCamera.h"

namespace {

constexpr int kRevivalRadius = 4;
constexpr int kRevivedVoice = 9;
constexpr int kFacingDown = 4;
// The three offsets overlap on purpose of the picture: the spirit lands at 1.9, Revive runs at
// 2.1, and the spirit has faded out at 2.1667, just after the member stands up.
constexpr float kLanding = 1.9f;
constexpr float kRevival = 2.1f;
constexpr float kSpiritGone = 2.1667f;

// Gives null when no effect could be made, so callers test the result before they append commands
// for it.
IGameObj* NewEffect(int type, float x, float y, std::array<float, 2> anchor, float scaleX, float scaleY) {
    IGameObj* effect = NewCardEffect(type);
    if (effect != nullptr) {
        effect->SetPixelPosition(x, y);
        effect->SetAnchor(anchor[0], anchor[1]);
        effect->SetScale(scaleX, scaleY);
    }
    return effect;
}

// A veil of colour over the whole view, shown from the start to the end time while its alpha
// fades from one value to another over that span (or the given span).
IGameObj* AppendVeil(CCommandController& commands, float start, float end) {
    // Without a camera the veil is placed from the origin (0, 0).
    const CDungeonCamera* camera = GetCommandServices().camera;
    const std::array<float, 2> corner = camera != nullptr ? camera->GetOrigin() : std::array<float, 2>{0, 0};
    IGameObj* veil = NewEffect(eEffectType::color_poly, corner[0] - 1, corner[1] - 1, {0, 0}, 20.5f, 11.5f);
    if (veil != nullptr) {
        commands.Append(new CCmdPlayEffect(veil, nullptr, false, start, end));
    }
    // Returned so the caller can append the fades; the alpha is not set here.
    return veil;
}

// Skips a null object, so the result of AppendVeil can be passed on untested. The alphas are
// narrowed to a byte and must lie in 0 to 255.
void AppendFade(CCommandController& commands, IGameObj* object, int from, int to, float start, float end) {
    if (object != nullptr) {
        commands.Append(new CCmdSetAlpha(object, static_cast<std::uint8_t>(from),
                                         static_cast<std::uint8_t>(to), start, end));
    }
}

}  // namespace

void WarCryOfBoarLord::Declare(CCommandController& commands, CActor& user, IItemImpl*, float t) {
    CDungeonMap* map = GetActorWorld().GetMap();
    if (map == nullptr || map->GetParty().empty()) {
        AppendNothingHappened(commands, t);
        return;
    }
    std::vector<CActor*> fallen;
    for (IGameObj* member : map->GetParty()) {
        CActor* partner = AsActor(member);
        // Members that are not actors are passed over; exactly 0 hit points counts as fallen.
        if (partner != nullptr && partner->GetStatus().hitPoints == 0) {
            fallen.push_back(partner);
        }
    }
    if (fallen.empty()) {
        AppendNothingHappened(commands, t);
        AppendReturnToIdle(commands, user, t);
        return;
    }
    // The backdrop darkens from 0 to 128 by 0.6667, holds, and fades out from 2.7333 to 2.9333,
    // when the members' colours are back as well.
    IGameObj* backdrop = AppendVeil(commands, t, t + 2.9333f);
    AppendFade(commands, backdrop, 0, 128, t, t + 0.6667f);
    AppendFade(commands, backdrop, 128, 0, t + 2.7333f, t + 2.9333f);
    for (CActor* member : fallen) {
        TaPoint cell;
        // A member without a cell stays fallen, while the others are still served.
        if (!FindRevivalCell(*map, *member, user, cell)) {
            continue;
        }
        // Members are placed only when Revive runs, so the map does not yet show this cell as
        // taken. The mark records the choice while the remaining members search; it is OR-ed in to
        // keep the cell's other flags.
        CCell* reserved = map->GetCell(cell.x, cell.y);
        reserved->SetTransientFlags(
            static_cast<std::uint8_t>(reserved->GetTransientFlags() | CellTransitMark));
        AppendSpirit(commands, *member, cell, t);
    }
    // The marks serve only the choice of cells above, so they go before Declare ends.
    map->ClearTransitMarks();
    CardScene scene(commands, user);
    scene.Sound(190, t);
    scene.Sound(191, t + kLanding);
    IGameObj* flash = AppendVeil(commands, t + kLanding, t + kSpiritGone);
    AppendFade(commands, flash, 191, 0, t + kLanding, t + kSpiritGone);
    AppendReturnToIdle(commands, user, t + kSpiritGone);
}

bool WarCryOfBoarLord::FindRevivalCell(CDungeonMap& map, CActor& member, const CActor& user, TaPoint& cell) {
    return map.FindFreeCellAround(cell, member, kRevivalRadius, user.GetCellPosition(), false) ||
           map.PickRandomRoomPlace(cell, &member, 0);
}

// A cell is 100 pixels wide: cell (3, 2) gives px 300 and py 200, so the spirit drops along x 350
// from y −520 to y 200.
void WarCryOfBoarLord::AppendSpirit(CCommandController& commands, CActor& member, TaPoint cell, float t) {
    const float px = static_cast<float>(cell.x * 100);
    const float py = static_cast<float>(cell.y * 100);
    if (IGameObj* spirit = NewEffect(eEffectType::Spiritshout, px + 50, py - 720, {0.5f, 0.8875f}, 1, 1)) {
        commands.Append(new CCmdPlayEffect(spirit, nullptr, false, t, t + kSpiritGone));
        commands.Append(new CCmdMoveLocation(spirit, {px + 50, py - 720}, {px + 50, py}, t, t + kLanding, 1));
        AppendFade(commands, spirit, 255, 0, t + kLanding, t + kSpiritGone);
    }
    for (const auto& [type, scale] :
         {std::pair{eEffectType::Spiritring, 2.2f}, std::pair{eEffectType::Spiritparticule, 3.0f}}) {
        if (IGameObj* burst = NewEffect(type, px + 50, py - 7.6f, {0.5f, 0.5f}, scale, scale)) {
            commands.Append(new CCmdPlayOneShotEffect(burst, t + kLanding));
        }
    }
    // The member fades in black from 2.1 to 2.4667, because Revive tints it black, and gains its
    // colours from 2.6333 to 2.9333. Without the colour command it would keep that tint.
    DeferCall(commands, t + kRevival, &WarCryOfBoarLord::Revive, &member, cell);
    commands.Append(new CCmdSystemVoice(&member, kRevivedVoice, t + kRevival, false, false));
    AppendFade(commands, &member, 0, 255, t + kRevival, t + 2.4667f);
    commands.Append(new CCmdSetColor(&member, {0, 0, 0, 0}, {1, 1, 1, 1}, t + 2.6333f, t + 2.9333f));
}

// Runs at its scheduled time, not while the card is declared, so the member must still exist then
// and the map is fetched anew.
void WarCryOfBoarLord::Revive(CActor* member, TaPoint cell) {
    member->GetStatus().facing = kFacingDown;
    member->ChangeMotion(kFacingDown);
    member->SetTint(0, 0, 0);
    member->GetConditions().ClearAll();
    if (IActorController* controller = member->GetController()) {
        controller->SetLevel(member->GetStatus().level);
    }
    // The maximum is read after the controller has been given the level, so it is the value that
    // stands after that call.
    member->SetHitpoint(member->GetStatus().maxHitPoints);
    member->SetActionPoints(0);
    if (CDungeonMap* map = GetActorWorld().GetMap()) {
        map->PlaceObject(cell.x, cell.y, *member);
    }
    PostMessage(Format("%sは復活した", NameOf(*member)), false);
}
