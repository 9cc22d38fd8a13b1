// What an actor wears, drawn over its figure: the weapon and shield sprites placed by the anchor of
// the facing and frame, a blade's glint cut from the shadow sheet, and the weapon's swing effect
// over an action pose.

#include <cmath>

#include "actor/Actor.h"
#include "actor/draw/ActorCanvas.h"
#include "item/model/ItemCatalogue.h"
#include "map/EffectTable.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kPieceSide = 128;  // the side of a weapon's or shield's sprite
constexpr float kGlintSide = 32;
constexpr float kGlintX = 256;      // in the shadow sheet; mirrored one at 288
constexpr float kTipShare = 0.42f;  // the blade's tip from the sprite's centre, upwards
constexpr float kSwingSide = 96;    // the swing effect's drawn side at scale 1

struct Point {
    float x, y;
};

// The offset turned clockwise on the screen by the angle.
Point Turned(float dx, float dy, float angle) {
    const float s = std::sin(angle);
    const float c = std::cos(angle);
    return {c * dx - s * dy, s * dx + c * dy};
}

float ChannelOf(std::uint32_t argb, int shift) {
    return static_cast<float>((argb >> shift) & 0xFFu) / 255.0f;
}

// The weapon stage's ARGB colour as a tint, its alpha scaled by the figure's.
ActorTint StageTint(std::uint32_t argb, float figureAlpha) {
    return {ChannelOf(argb, 16), ChannelOf(argb, 8), ChannelOf(argb, 0), ChannelOf(argb, 24) * figureAlpha};
}

}  // namespace

float CActor::FigureAlpha() const {
    const float alpha = static_cast<float>(GetAlpha()) / 255.0f;
    const bool faded = HasCondition(eConditionType::Stealth) || HasCondition(eConditionType::StealthEx);
    return faded ? alpha / 3 : alpha;
}

PiecePlacement CActor::PlacePiece(const PieceAnchor& anchor, const OverlayPlacement& layout, float x, float y,
                                  int frame) const {
    const auto& scale = GetScale();
    const int frames = currentClip_ != nullptr ? currentClip_->frameCount : 1;
    const float share = frames > 1 ? static_cast<float>(frame) / static_cast<float>(frames - 1) : 0.0f;
    PiecePlacement at;
    at.x = x + static_cast<float>(anchor.x) * layout.build * scale[0];
    at.y = y + static_cast<float>(anchor.y) * layout.build * scale[1];
    at.width = static_cast<float>(anchor.size) * layout.build * scale[0];
    at.height = static_cast<float>(anchor.size) * layout.build * scale[1];
    at.angle = (static_cast<float>(anchor.angle) + static_cast<float>(anchor.sweep) * share) * kPi / 180;
    at.mirrored = (anchor.flags & PieceMirrorX) != 0;
    return at;
}

void CActor::DrawEquipment(IActorCanvas& canvas, float x, float y, int frame, bool inFront,
                           const OverlayPlacement* layout) const {
    if (layout == nullptr || !overlayShown_ || (status_.stateFlags & ActorMochelForm) != 0) {
        return;
    }
    const FacingAnchors& anchors = (*layout->facings)[static_cast<std::size_t>(status_.facing & 7)];
    const auto drawWeapon = [&] {
        if (worn_.weapon >= 0 && IsInLayer(anchors.weapon, inFront)) {
            DrawWeapon(canvas, PlacePiece(anchors.weapon, *layout, x, y, frame), anchors.weapon);
        }
    };
    const auto drawShield = [&] {
        if (worn_.shield >= 0 && IsInLayer(anchors.shield, inFront)) {
            canvas.DrawWornPiece(eWornPicture::Shield, worn_.shield, {0, 0, kPieceSide, kPieceSide},
                                 PlacePiece(anchors.shield, *layout, x, y, frame), {1, 1, 1, FigureAlpha()});
        }
    };
    if (anchors.shieldFirst) {
        drawShield();
        drawWeapon();
    } else {
        drawWeapon();
        drawShield();
    }
    if (layout->swing && inFront && worn_.swing >= 0) {
        DrawSwing(canvas, PlacePiece(anchors.weapon, *layout, x, y, 0), anchors.weapon);
    }
}

bool CActor::IsInLayer(const PieceAnchor& anchor, bool inFront) {
    return (anchor.flags & PieceHidden) == 0 && ((anchor.flags & PieceInFront) != 0) == inFront;
}

void CActor::DrawWeapon(IActorCanvas& canvas, const PiecePlacement& at, const PieceAnchor& anchor) const {
    const WeaponRankDesc* stage = ShownWeaponStage();
    canvas.DrawWornPiece(eWornPicture::Weapon, worn_.weapon, {0, 0, kPieceSide, kPieceSide}, at,
                         stage != nullptr ? StageTint(stage->swingLook.colour, FigureAlpha())
                                          : ActorTint{1, 1, 1, FigureAlpha()});
    const bool glintless = status_.type == eActorType::Vendra || status_.type == eActorType::Tovelyn;
    if (stage == nullptr || !stage->glint || (anchor.flags & PieceGlints) == 0 || glintless) {
        return;
    }
    const Point tip = Turned(0, -at.height * kTipShare, at.angle);
    const float side = kGlintSide * at.width / static_cast<float>(anchor.size);
    const float left = at.mirrored ? kGlintX + kGlintSide : kGlintX;
    canvas.DrawActorImage(
        0, 0, {left, 0, left + kGlintSide, kGlintSide},
        {at.x + tip.x - side / 2, at.y + tip.y - side / 2, at.x + tip.x + side / 2, at.y + tip.y + side / 2},
        {1, 1, 1, FigureAlpha()});
}

void CActor::DrawSwing(IActorCanvas& canvas, const PiecePlacement& weapon, const PieceAnchor& anchor) const {
    const EffectRow* row = FindEffectRow(worn_.swing);
    const WeaponRankDesc* stage = ShownWeaponStage();
    if (row == nullptr || stage == nullptr || row->FrameCount() == 0 || row->columns <= 0) {
        return;
    }
    const int frame = static_cast<int>(std::floor(static_cast<float>(row->framesPerSecond) * motionTime_));
    if (frame < 0 || frame >= row->FrameCount()) {
        return;  // the swing has played out
    }
    const int cell = row->frames[static_cast<std::size_t>(frame)];
    const float width = row->frameWidth;
    const float height = row->frameHeight;
    const float left = width * static_cast<float>(cell % row->columns);
    const float top = height * static_cast<float>(cell / row->columns);
    // The swing sweeps the space in front of the blade's start, turned with the facing.
    const Point reach = Turned(0, -weapon.height * kTipShare, weapon.angle);
    const float side = kSwingSide * weapon.width / static_cast<float>(anchor.size);
    PiecePlacement at{weapon.x + reach.x, weapon.y + reach.y, side, side, weapon.angle, weapon.mirrored};
    canvas.DrawWornPiece(eWornPicture::SwingEffect, worn_.swing, {left, top, left + width, top + height}, at,
                         StageTint(stage->swingLook.colour, FigureAlpha()));
}
