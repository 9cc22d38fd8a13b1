/*
 * Answers which layout of worn pieces goes with an actor type and a clip. Two tables of anchors,
 * one for standing and one for action poses, serve all types; a build only scales them about the
 * feet. The clip's number picks the table and whether the swing effect shows, and a null answer
 * makes CActor::DrawEquipment draw nothing. The tables are indexed by facing, so the order of
 * their rows must stay as it is.
 */
#include "actor/draw/EquipmentPlacement.h"

#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"

namespace {

// Drawn sides at build 1; the 128 pixel sprites are shrunk to them.
constexpr std::uint8_t kWeaponSide = 72;
constexpr std::uint8_t kShieldSide = 56;
constexpr std::uint8_t Front = PieceInFront;
constexpr std::uint8_t Mirror = PieceMirrorX;

// The weapon in the right hand, the shield on the left arm, facings North clockwise. Facing away
// both lie behind the figure, facing the viewer both in front; sideways the near arm's piece is in
// front. A blade glints only where it faces the viewer.
constexpr std::array<FacingAnchors, 8> kStanding{{
    {{34, -56, kWeaponSide, 15, 0, 0}, {-34, -56, kShieldSide, 0, 0, 0}, true},
    {{38, -50, kWeaponSide, 25, 0, 0}, {-20, -64, kShieldSide, 0, 0, 0}, true},
    {{8, -48, kWeaponSide, 30, 0, Front | PieceGlints}, {26, -62, kShieldSide, 0, 0, 0}, false},
    {{-18, -50, kWeaponSide, -15, 0, Front | PieceGlints}, {34, -56, kShieldSide, 0, 0, Front}, true},
    {{-36, -54, kWeaponSide, -15, 0, Front | PieceGlints}, {36, -54, kShieldSide, 0, 0, Front}, false},
    {{-34, -56, kWeaponSide, 15, 0, Front | Mirror | PieceGlints},
     {18, -50, kShieldSide, 0, 0, Front | Mirror},
     false},
    {{-26, -62, kWeaponSide, -30, 0, Mirror}, {-8, -48, kShieldSide, 0, 0, Front | Mirror}, false},
    {{20, -64, kWeaponSide, -25, 0, Mirror}, {-38, -50, kShieldSide, 0, 0, Mirror}, false},
}};

// The swing: the weapon is raised behind the shoulder and brought down towards the facing over
// the clip's frames, its near side in front; the shield stays on the arm.
constexpr std::array<FacingAnchors, 8> kAction{{
    {{20, -84, kWeaponSide, -70, 120, 0}, {-34, -56, kShieldSide, 0, 0, 0}, true},
    {{40, -76, kWeaponSide, -40, 120, 0}, {-20, -64, kShieldSide, 0, 0, 0}, true},
    {{44, -60, kWeaponSide, -30, 120, Front | PieceGlints}, {22, -62, kShieldSide, 0, 0, 0}, false},
    {{30, -46, kWeaponSide, 0, 120, Front | PieceGlints}, {34, -56, kShieldSide, 0, 0, Front}, true},
    {{-10, -40, kWeaponSide, -60, 120, Front | PieceGlints}, {36, -54, kShieldSide, 0, 0, Front}, false},
    {{-30, -46, kWeaponSide, 0, -120, Front | Mirror | PieceGlints},
     {18, -50, kShieldSide, 0, 0, Front | Mirror},
     false},
    {{-44, -60, kWeaponSide, 30, -120, Front | Mirror | PieceGlints},
     {-8, -48, kShieldSide, 0, 0, Front | Mirror},
     false},
    {{-40, -76, kWeaponSide, 40, -120, Mirror}, {-38, -50, kShieldSide, 0, 0, Mirror}, false},
}};

// The action and swing layouts share the kAction anchors and differ only in the flag that shows
// the swing effect.
struct Build {
    OverlayPlacement standing;
    OverlayPlacement action;
    OverlayPlacement swing;
};

// The layouts point into constant tables, so the pointers handed out below stay valid for the
// whole run.
constexpr Build MakeBuild(float scale) {
    return {{&kStanding, scale, false}, {&kAction, scale, false}, {&kAction, scale, true}};
}

// At 0.8 a weapon anchored at x = 34 with side 72 sits at 27.2 and is drawn 57.6 pixels wide,
// before the actor's own scale.
constexpr Build kSmall = MakeBuild(0.8f);  // Vendra and Tovelyn
constexpr Build kGelda = MakeBuild(1.05f);
constexpr Build kOdalys = MakeBuild(1.1f);
constexpr Build kDefault = MakeBuild(1.0f);

const Build& BuildOf(int type) {
    switch (type) {
        case eActorType::Vendra:
        case eActorType::Tovelyn:
            return kSmall;
        case eActorType::Gelda:
            return kGelda;
        case eActorType::Odalys:
            return kOdalys;
        default:
            return kDefault;
    }
}

// Clips come in groups of eight: a first of 25 covers 25 to 32.
bool InRange(int clip, int first) {
    return clip >= first && clip < first + 8;
}

// Vendra's empty entry keeps kind -1, the same answer as for a type that is not listed.
constexpr struct {
    int type;
    ShownWeapon weapon;
} kPartnerWeapons[] = {
    {eActorType::Floriel, {eWeaponType::MiracleRod, 1}}, {eActorType::Odalys, {eWeaponType::PlasmaBlade, 1}},
    {eActorType::Ombeline, {eWeaponType::HulaHoop, 2}},  {eActorType::Vendra, {}},
    {eActorType::Zephra, {eWeaponType::RituallyRod, 1}}, {eActorType::Tovelyn, {eWeaponType::MagicBroom, 0}},
};

}  // namespace

const OverlayPlacement* PlayerOverlayPlacement(int type, int clip) {
    const Build& build = BuildOf(type);
    if (InRange(clip, 0) || InRange(clip, 33)) {
        return &build.standing;
    }
    if (InRange(clip, 8) || InRange(clip, 51)) {
        return &build.swing;
    }
    // Clips 25 to 32 move the weapon like a swing but show no effect.
    return InRange(clip, 25) ? &build.action : nullptr;
}

// The weapon test comes first, so a partner without one gets null for every clip. Unlike the
// player's, clips from 16 up have no layout here.
const OverlayPlacement* PartnerOverlayPlacement(int type, int clip) {
    if (PartnerWeaponOf(type).kind < 0) {
        return nullptr;
    }
    const Build& build = BuildOf(type);
    if (InRange(clip, 8)) {
        return &build.swing;
    }
    return type == eActorType::Odalys && InRange(clip, 0) ? &build.standing : nullptr;
}

ShownWeapon PartnerWeaponOf(int type) {
    for (const auto& row : kPartnerWeapons) {
        if (row.type == type) {
            return row.weapon;
        }
    }
    return {};
}
