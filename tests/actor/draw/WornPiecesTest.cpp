// The worn weapon and shield over the figure: the pictures an actor holds for them, where the
// controllers' draw hooks place them by facing and frame, the blade's glint and the swing effect.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "actor/draw/ActorCanvas.h"
#include "actor/draw/ActorPictures.h"
#include "item/equipment/Equipment.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/EquipmentTexType.h"
#include "script/enums/ItemEnums.h"
#include "support/ActorFixtures.h"

namespace {

using Held = std::map<std::pair<eWornPicture, int>, int>;

// Counts the holds on each picture.
class CountingPictures : public IActorPictures {
public:
    // A first hold creates the entry at zero through operator[] and raises it to 1; a second hold
    // of the same picture and id would read 2, so a piece held twice fails the exact map
    // comparisons below.
    void Hold(eWornPicture picture, int id) override { ++held[{picture, id}]; }
    // The entry goes as soon as its count reaches zero, which lets the tests compare the whole map
    // with a literal or ask whether it is empty. Letting go of something never held leaves an
    // entry at -1, so an unmatched release shows up as well.
    void LetGo(eWornPicture picture, int id) override {
        if (--held[{picture, id}] == 0) {
            held.erase({picture, id});
        }
    }
    Held held;
};

// One recorded DrawWornPiece call, without its source rectangle.
struct Piece {
    eWornPicture picture;
    int id;
    PiecePlacement at;
    ActorTint tint;
};

// Keeps the worn pieces and the glints (cuts of the shadow sheet right of the shadow).
class PieceCanvas : public IActorCanvas {
public:
    // The left edge of the cut is kept because it tells one glint picture from another; cuts of
    // image 0 that start left of 256 are ignored.
    void DrawActorImage(int image, int, const ObjRect& source, const ObjRect&, ActorTint) override {
        if (image == 0 && source.left >= 256) {
            glints.push_back(source.left);
        }
    }
    // Pieces are appended in call order, so a later entry was painted over an earlier one and the
    // tests can check the overlap as well as the presence.
    void DrawWornPiece(eWornPicture picture, int id, const ObjRect&, const PiecePlacement& at,
                       ActorTint tint) override {
        pieces.push_back({picture, id, at, tint});
    }
    void DrawItemImage(const ObjRect&, const ObjRect&, ActorTint) override {}
    void DrawStatusImage(int, const ObjRect&, const ObjRect&, ActorTint) override {}
    void DrawText(std::string_view, float, float, std::uint32_t) override {}

    std::vector<eWornPicture> Pictures() const {
        std::vector<eWornPicture> out;
        for (const Piece& piece : pieces) {
            out.push_back(piece.picture);
        }
        return out;
    }
    std::vector<Piece> pieces;
    std::vector<float> glints;
};

// The sword starts on the first sprite, and a single RankUp moves it to the second.
constexpr int kSword = eWeaponTexType::SwordOfPatroller_1;
constexpr int kSwordRanked = eWeaponTexType::SwordOfPatroller_2;
constexpr int kShield = eShieldTexType::MewlaShield_1;

class WornPieces : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so it has
        // to be looked for here before going on.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        SetActorPictures(&pictures);
    }
    // GoogleTest runs this even after a skipped or failed SetUp. The actors are locals of the test
    // bodies, so they are already gone here and have released their pictures while the counter was
    // still registered. The counter is taken out before the fixture that owns it is destroyed.
    void TearDown() override {
        SetActorPictures(nullptr);
        FreeRetiredActorParts();
        ActorTest::TearDown();
    }

    // A player wearing a sword (a glinting blade with a slash for its swing) and a shield.
    std::unique_ptr<CActor> ArmedPlayer(int type = 0) {
        auto player = Make(type, eActorCategory::Player);
        player->EquipWeapon(&Give(*player, eItemCategory::Weapon, eWeaponType::SwordOfPatroller), true);
        player->EquipShield(&Give(*player, eItemCategory::Shield, eShieldType::MewlaShield), true);
        return player;
    }

    // What the actor's draw hooks lay down behind the figure and in front of it.
    static std::pair<PieceCanvas, PieceCanvas> Layers(CActor& actor, int frame = 0) {
        // Each call starts with two empty canvases, so nothing carries over between calls. The
        // frame is passed straight to the hooks, which lets a test look at any frame of a clip
        // without advancing the actor by Update.
        std::pair<PieceCanvas, PieceCanvas> layers;
        actor.GetController()->DrawBehind(layers.first, 100, 200, frame);
        actor.GetController()->DrawInFront(layers.second, 100, 200, frame);
        return layers;
    }

    CountingPictures pictures;
};

TEST_F(WornPieces, PicturesAreHeldWhilePiecesAreWornAndLetGoWhenTheyComeOff) {
    auto player = ArmedPlayer();
    // The sword accounts for two holds, its own sprite and its swing effect, and the shield for
    // one.
    EXPECT_EQ(pictures.held, (Held{{{eWornPicture::Weapon, kSword}, 1},
                                   {{eWornPicture::SwingEffect, eEffectType::hit_zan}, 1},
                                   {{eWornPicture::Shield, kShield}, 1}}));

    // A stage up is another sprite; the swing stays.
    static_cast<CEquipmentImpl*>(player->GetEquipment(SlotWeapon))->RankUp();
    EXPECT_EQ(pictures.held.count({eWornPicture::Weapon, kSword}), 0u);
    EXPECT_EQ(pictures.held.count({eWornPicture::Weapon, kSwordRanked}), 1u);

    // Taking the weapon off must drop both the ranked sprite and the swing effect, leaving the
    // shield's single hold.
    player->UnequipWeapon(true);
    EXPECT_EQ(pictures.held, (Held{{{eWornPicture::Shield, kShield}, 1}}));
    player.reset();
    EXPECT_TRUE(pictures.held.empty()) << "a gone actor holds nothing";
}

TEST_F(WornPieces, ThePiecesLieInFrontOfOrBehindTheFigureByFacing) {
    auto player = ArmedPlayer();
    using W = eWornPicture;
    // The order inside each list counts: facing 0 lays the shield down before the weapon, facing 4
    // the weapon before the shield.
    const struct {
        int facing;
        std::vector<W> behind;
        std::vector<W> inFront;
    } cases[] = {
        {0, {W::Shield, W::Weapon}, {}},  // facing away
        {2, {W::Shield}, {W::Weapon}},    // the right hand nearer the viewer
        {4, {}, {W::Weapon, W::Shield}},  // facing the viewer
        {6, {W::Weapon}, {W::Shield}},
    };
    // One player is turned through all the cases, so it is left at facing 6 when the loop ends,
    // and the checks after it rely on that.
    for (const auto& c : cases) {
        player->GetStatus().facing = static_cast<std::uint8_t>(c.facing);
        player->ChangeMotion(c.facing);
        const auto [behind, inFront] = Layers(*player);
        EXPECT_EQ(behind.Pictures(), c.behind) << "facing " << c.facing;
        EXPECT_EQ(inFront.Pictures(), c.inFront) << "facing " << c.facing;
        EXPECT_EQ(inFront.glints.size(), c.facing == 2 || c.facing == 4 ? 1u : 0u)
            << "the blade glints where it is turned to the viewer, facing " << c.facing;
    }
    // Facing west the pieces and the glint are mirrored.
    const auto [behind, inFront] = Layers(*player);
    // At facing 6 the weapon is the one piece behind the figure, so index 0 is the sword.
    EXPECT_TRUE(behind.pieces[0].at.mirrored);
    EXPECT_EQ(behind.glints, std::vector<float>{}) << "the blade is behind the figure";
    player->GetStatus().facing = 5;
    player->ChangeMotion(5);
    // At facing 5 the blade is in front again; the comparison asks for exactly one glint, cut from
    // x = 288.
    EXPECT_EQ(Layers(*player).second.glints, std::vector<float>{288});
}

TEST_F(WornPieces, NothingIsDrawnInMochelFormWhileHiddenOrInOtherClips) {
    auto player = ArmedPlayer();
    player->GetStatus().facing = 4;
    player->ChangeMotion(4);
    // Shows that pieces are drawn in this pose to begin with; otherwise the empty results below
    // would prove nothing.
    ASSERT_FALSE(Layers(*player).second.pieces.empty());

    player->SetEquipmentOverlay(false);
    EXPECT_TRUE(Layers(*player).second.pieces.empty()) << "a throwing pose";
    // Each cause is undone before the next is tried, so every empty result comes from one cause
    // alone.
    player->SetEquipmentOverlay(true);
    player->GetStatus().stateFlags |= ActorMochelForm;
    EXPECT_TRUE(Layers(*player).second.pieces.empty());
    player->GetStatus().stateFlags &= ~ActorMochelForm;
    player->SetMotion(20);  // a hurt pose
    EXPECT_TRUE(Layers(*player).second.pieces.empty());
}

TEST_F(WornPieces, TheSwingTurnsTheWeaponAndShowsItsEffectInTheStagesColour) {
    auto player = ArmedPlayer();
    player->GetStatus().facing = 4;
    // Action poses are numbered 8 plus the facing, so facing 4 gives 12.
    player->SetMotion(12);  // the action pose facing south
    const PieceCanvas first = Layers(*player, 0).second;
    const PieceCanvas last = Layers(*player, 7).second;
    ASSERT_THAT(first.Pictures(),
                testing::ElementsAre(eWornPicture::Weapon, eWornPicture::Shield, eWornPicture::SwingEffect));
    // Index 0 is the weapon. Between frames 0 and 7 its angle grows by 120 degrees, about 2.094
    // radians.
    EXPECT_NEAR(last.pieces[0].at.angle - first.pieces[0].at.angle, 120 * 3.14159265f / 180, 1e-4f)
        << "the blade turns through its swing";
    EXPECT_EQ(first.pieces[2].id, eEffectType::hit_zan);
    EXPECT_FLOAT_EQ(first.pieces[2].tint.a, 1.0f) << "the stage's opaque white";

    // The player's plain swing (no weapon flags) turns the blade without the effect.
    player->SetMotion(29);
    EXPECT_THAT(Layers(*player).second.Pictures(),
                testing::Not(testing::Contains(eWornPicture::SwingEffect)));
}

TEST_F(WornPieces, TheWornWeaponTakesItsStagesTintFadedWithTheFigure) {
    auto player = Make(0, eActorCategory::Player);
    // No shield is given, so the weapon is the single piece in front and index 0 is safe to read.
    player->EquipWeapon(&Give(*player, eItemCategory::Weapon, eWeaponType::EmberBrand), true);
    player->GetStatus().facing = 4;
    player->ChangeMotion(4);
    const PieceCanvas fiery = Layers(*player).second;
    ASSERT_THAT(fiery.Pictures(), testing::ElementsAre(eWornPicture::Weapon));
    const ActorTint tint = fiery.pieces[0].tint;
    EXPECT_FLOAT_EQ(tint.r, 1.0f);
    // The expected tint is 255, 160, 96 in bytes, scaled to the range 0 to 1.
    EXPECT_FLOAT_EQ(tint.g, 160 / 255.0f);
    EXPECT_FLOAT_EQ(tint.b, 96 / 255.0f);
    EXPECT_FLOAT_EQ(tint.a, 1.0f);

    player->GetConditions().SetCondition(eConditionType::Stealth, -1);
    // The weapon's own alpha was 1, so the third seen here comes entirely from the figure's
    // fading.
    EXPECT_FLOAT_EQ(Layers(*player).second.pieces[0].tint.a, 1 / 3.0f) << "faded with a stealthy figure";
}

TEST_F(WornPieces, SmallCharactersNeverGlintAndAPartnerShowsTheWeaponOfItsOwn) {
    auto small = ArmedPlayer(eActorType::Tovelyn);
    small->GetStatus().facing = 4;
    small->ChangeMotion(4);
    const auto [behind, inFront] = Layers(*small);
    ASSERT_FALSE(inFront.pieces.empty());
    EXPECT_TRUE(inFront.glints.empty());
    EXPECT_LT(inFront.pieces[0].at.width, 72.0f) << "laid out for a smaller build";
    // The small player must be gone before the next check, or its sword, swing and shield would
    // still be in the map.
    small.reset();

    auto floriel = Make(eActorType::Floriel, eActorCategory::Friend);
    // The rod is held from the moment the partner is made, with no EquipWeapon call, and no swing
    // effect is held with it.
    EXPECT_EQ(pictures.held, (Held{{{eWornPicture::Weapon, eWeaponTexType::MiracleRod_2}, 1}}));
    floriel->ChangeMotion(4);
    EXPECT_TRUE(Layers(*floriel).second.pieces.empty()) << "shown only in the action poses";
    floriel->SetMotion(12);
    EXPECT_THAT(Layers(*floriel).second.Pictures(), testing::ElementsAre(eWornPicture::Weapon));

    auto other = Make(0, eActorCategory::Friend);
    other->SetMotion(12);
    EXPECT_TRUE(Layers(*other).second.pieces.empty()) << "a partner without a weapon of its own";
    // Both partners are still alive here, so the release comes from the change of category and not
    // from a destructor.
    floriel->SetCategory(eActorCategory::Enemy);
    EXPECT_TRUE(pictures.held.empty()) << "no longer a partner, it lets the weapon go";
}

}  // namespace
