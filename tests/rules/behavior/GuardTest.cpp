// The shop guard on a drawn shop: its posts, its look-out, its turn on duty, whom it hunts and what
// it saves.
#include <gtest/gtest.h>

#include "BehaviorFloor.h"
#include "actor/battle/DamageRecords.h"
#include "persist/Serializer.h"
#include "rules/character/Guard.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/MapEnums.h"
#include "world/DeadInfo.h"

namespace {

using Category = eActorCategory;
using D = eDirectionType;

// A shop room (1..5, 1..3) with its doorway on the right at (6, 2): the guard blocks (5, 2), and
// keeps (5, 1) or (5, 3) beside it.
constexpr const char* kShop =
    "%%%%%%%%%%%\n"
    "%.....%%%%%\n"
    "%.....+###%\n"
    "%.....%%%%%\n"
    "%%%%%%%%%%%\n";
// The order is the doorway, the main post, then the spare. The first two are one step apart, so a
// guard on either side post can step into the doorway as soon as something is owed.
const GuardPosts kPosts{{5, 2}, {5, 1}, {5, 3}};

class GuardTest : public BehaviorFloor {
protected:
    void SetUp() override {
        BehaviorFloor::SetUp();
        Layout(kShop, {MakeRoom(eRoomType::Shop, 1, 1, 5, 3)});
        player = Place({2, 2}, Category::Player);
    }
    // A robot on duty at the cell with the shop's posts.
    CActor* PostGuard(TaPoint cell, GuardPosts posts = kPosts) {
        CActor* actor = Place(cell, Category::NonPlayer, eActorType::Guard);
        // The posts go in before the choice, because ChooseGuardPost picks among them. It also
        // looks at the debt and at who stands on the main post, so a test sets those up before it
        // calls PostGuard.
        Of(*actor).SetPosts(posts);
        Of(*actor).ChooseGuardPost();
        return actor;
    }
    // The cast is to a reference, so an actor whose behavior is not a Guard throws std::bad_cast
    // here instead of yielding null.
    static Guard& Of(const CActor& actor) { return dynamic_cast<Guard&>(*ActorImplOf(actor)); }
    // Hands OnAttacked a hit built by hand, so a test controls who struck and with what. The
    // defaults describe a plain hit without a condition.
    static void Strike(CActor& guard, CActor& attacker, int damageKind = 0, int condition = -1) {
        AttackInfo info;
        info.attacker = &attacker;
        info.target = &guard;
        info.damageKind = damageKind;
        info.condition = condition;
        DamageResult result;
        result.info = info;
        Of(guard).OnAttacked(info, result);
    }
    // False has two meanings: the other actor is no enemy at all, or it is one in a different
    // group. A false answer therefore only rules out the group asked for.
    static bool Targets(const CActor& guard, const CActor& other, int group) {
        TargetClass out;
        return Of(guard).ClassifyAsEnemy(out, other) && out.group == group;
    }

    CActor* player = nullptr;
};

TEST_F(GuardTest, ThePostFollowsTheDebtAndTheFreeSideOfTheDoor) {
    struct Case {
        const char* name;
        int unpaid;
        TaPoint guardAt;
        bool mainTaken;
        GuardPosts posts;
        TaPoint kept;
    };
    // The drawn map is 11 by 5 cells, so (40, 40) has no cell and a post there can't be kept.
    const TaPoint off{40, 40};
    const Case cases[] = {
        {"owed: the doorway", 50, {4, 1}, false, kPosts, {5, 2}},
        {"free main post", 0, {4, 1}, false, kPosts, {5, 1}},
        {"main post taken: the spare", 0, {4, 1}, true, kPosts, {5, 3}},
        {"standing on the main post", 0, {5, 1}, false, kPosts, {5, 1}},
        {"main post off the map: the spare", 0, {4, 1}, false, {{5, 2}, off, {5, 3}}, {5, 3}},
        {"both off the map: the doorway", 0, {4, 1}, false, {{5, 2}, off, off}, {5, 2}},
    };
    for (const Case& c : cases) {
        // Each case starts on a newly laid floor. Otherwise the enemy put on (5, 1) for the third
        // case would hold the very cell where the fourth case's guard starts.
        Layout(kShop, {MakeRoom(eRoomType::Shop, 1, 1, 5, 3)});
        player = Place({2, 2}, Category::Player);
        // The debt is set before PostGuard, which chooses the post at once. With 50 owed the guard
        // keeps (5, 2) although (5, 1) is free.
        world.unpaid = c.unpaid;
        if (c.mainTaken) {
            Place({5, 1}, Category::Enemy);
        }
        CActor* guard = PostGuard(c.guardAt, c.posts);
        EXPECT_EQ(Of(*guard).GetCurrentPost(), c.kept) << c.name;
    }
    world.unpaid = 0;
}

TEST_F(GuardTest, ItFacesTheDoorwayOrThePlayerWhoOwesWithItsOwnWalk) {
    CActor* guard = PostGuard({5, 1});
    Of(*guard).FacePost();
    // Rows grow downward, so from (5, 1) the doorway at (5, 2) lies south. The clip is 33 plus the
    // direction.
    EXPECT_EQ(guard->GetStatus().facing, D::South);
    EXPECT_EQ(guard->GetCurrentClip(), 33 + D::South);
    world.unpaid = 10;
    Of(*guard).FacePost();
    // The player is three cells left and one down, about 18 degrees off west, so West is the
    // nearest of the eight directions.
    EXPECT_EQ(guard->GetStatus().facing, D::West) << "toward the player at (2, 2)";
    world.unpaid = 0;
    Walk(*guard, {5, 2});
    Of(*guard).FacePost();
    // West is left over from the turn toward the player. The guard now stands on the cell it would
    // face, which gives no direction to turn to.
    EXPECT_EQ(guard->GetStatus().facing, D::West) << "on the doorway itself nothing turns";

    EXPECT_NEAR(guard->GetClip(33)->Length(), 0.7f, 1e-6f);
    // Eight cells run upward, wrapping from 35 to 0, and six run back, 14 in all. The list ends on
    // 33 because a repeat begins with 32 again, which would otherwise show twice in a row.
    EXPECT_EQ(guard->GetClip(33 + 4)->cells,
              (std::vector<std::uint16_t>{32, 33, 34, 35, 0, 1, 2, 3, 2, 1, 0, 35, 34, 33}));
    EXPECT_EQ(guard->GetClip(33 + 4)->pages, std::vector<std::uint16_t>(14, kCycleSheetPage))
        << "the watch plays the cycle sheet, not the page of the walk and sleep poses";
}

TEST_F(GuardTest, OnDutyItWalksToItsPostAndThenKeepsItWithoutActing) {
    CActor* guard = PostGuard({2, 1});
    // 0 leaves the turn open for walking, and 1 claims it for keeping the post. The claimed turn
    // still queues no action, as the AttackStep check below shows.
    EXPECT_EQ(Of(*guard).DecideAttack(), 0) << "the post is free";
    EXPECT_EQ(Of(*guard).GetDestination(), (TaPoint{5, 1}));
    Walk(*guard, {5, 1});
    EXPECT_EQ(Of(*guard).DecideAttack(), 1);
    EXPECT_FALSE(Of(*guard).AttackStep());
    EXPECT_TRUE(actions.pushed.empty());
    // A ware picked up sends it to the doorway at its next turn; beside a doorway another actor
    // holds, it waits.
    world.unpaid = 10;
    Place({5, 2}, Category::Enemy);
    EXPECT_EQ(Of(*guard).DecideAttack(), 1);
    // The test does not call ChooseGuardPost again after the debt changed, so DecideAttack itself
    // moved the post from (5, 1) to the doorway.
    EXPECT_EQ(Of(*guard).GetCurrentPost(), kPosts.first);
    Walk(*guard, {3, 1});
    // From (3, 1) the doorway is two columns away. An occupied post makes the guard wait only once
    // it is adjacent, so here it still walks.
    EXPECT_EQ(Of(*guard).DecideAttack(), 0) << "not yet beside it";
    world.unpaid = 0;
}

// The strikes build on one another: each expectation depends on the target left by the strikes
// before it, so their order can't be changed freely.
TEST_F(GuardTest, WhomAStruckGuardHunts) {
    CActor* guard = PostGuard({5, 1});
    CActor* partner = Place({3, 2}, Category::Friend);
    CActor* enemy = Place({4, 3}, Category::Enemy);
    CActor* other = Place({1, 3}, Category::Enemy);

    Strike(*guard, *guard, DamageEffectOnly, eConditionType::Melancholic);
    Strike(*guard, *enemy, DamageEffectOnly, eConditionType::Melancholic);
    EXPECT_EQ(guard->GetStatus().category, Category::NonPlayer) << "a melancholy hit is no attack";
    // While the theft flag is up, the player's blow changes nothing. It is cleared afterwards so
    // that the same blow counts further down.
    world.floorFlags = IActorWorld::kShopTheft;
    Strike(*guard, *player);
    EXPECT_EQ(guard->GetStatus().category, Category::NonPlayer) << "the thief is hunted already";
    world.floorFlags = 0;

    Strike(*guard, *enemy);
    EXPECT_EQ(guard->GetStatus().category, Category::Enemy);
    EXPECT_EQ(Of(*guard).GetPursuedTarget(), enemy);
    // Hunting an enemy is silent. The alarm voice sounds only when the player becomes the target,
    // and the list checked below holds it exactly once.
    EXPECT_TRUE(world.voices.empty());
    Strike(*guard, *player);
    EXPECT_EQ(Of(*guard).GetPursuedTarget(), player) << "a hunted enemy gives way";
    EXPECT_EQ(world.voices, std::vector<int>{Guard::kAlarmVoice});
    Strike(*guard, *other);
    EXPECT_EQ(Of(*guard).GetPursuedTarget(), player) << "the player stays hunted";
    // The hunted player falls in group 2, while the scapegoat below is reported in group 1 without
    // being the pursued target.
    EXPECT_TRUE(Targets(*guard, *player, 2));
    EXPECT_FALSE(Targets(*guard, *partner, 2));
    EXPECT_FALSE(Targets(*guard, *other, 1));
    ASSERT_TRUE(other->GetConditions().SetCondition(eConditionType::Scapegoat, -1));
    EXPECT_TRUE(Targets(*guard, *other, 1)) << "a scapegoat draws the hunt of the player's side";

    // The partner is made the target directly, replacing the player. The enemy's blow that follows
    // shows that only a hunted enemy gives way, not a hunted member of the player's side.
    Of(*guard).StartPursuit(partner);
    Strike(*guard, *other);
    EXPECT_EQ(Of(*guard).GetPursuedTarget(), partner) << "an enemy does not take over a partner's hunt";
}

TEST_F(GuardTest, NoOneButAConfusedActorTargetsAGuardWithAPost) {
    CActor* guard = PostGuard({5, 1});
    // A pursuit without a target leaves the posts set, so the refusal below does not depend on the
    // guard being calmly on duty.
    Of(*guard).StartPursuit(nullptr);
    CActor* partner = Place({4, 1}, Category::Friend);
    TargetClass out;
    EXPECT_FALSE(ActorImplOf(*partner)->IsValidTarget(*guard, out));
    // The same pair is asked before and after, so the condition on the partner is the only thing
    // that can turn the answer.
    ASSERT_TRUE(partner->GetConditions().SetCondition(eConditionType::Confusion, -1));
    EXPECT_TRUE(ActorImplOf(*partner)->IsValidTarget(*guard, out));
}

TEST_F(GuardTest, TheHuntEndsWithItsTargetAndTheGuardReturnsToDuty) {
    CActor* guard = PostGuard({4, 1});
    CActor* enemy = Place({4, 3}, Category::Enemy);
    Of(*guard).StartPursuit(enemy);
    std::vector<DeadInfo> playerDeath{DeadInfo{player}};
    // The list names the player, who is not the target, so the hunt goes on. Only the death of the
    // pursued actor ends it.
    Of(*guard).ForgetTarget(playerDeath);
    EXPECT_EQ(guard->GetStatus().category, Category::Enemy);
    std::vector<DeadInfo> enemyDeath{DeadInfo{enemy}};
    Of(*guard).ForgetTarget(enemyDeath);
    EXPECT_EQ(guard->GetStatus().category, Category::NonPlayer);
    // Ending the hunt also chooses a post again: nothing is owed and (5, 1) is free, so the main
    // post is kept.
    EXPECT_EQ(Of(*guard).GetCurrentPost(), (TaPoint{5, 1}));

    EXPECT_TRUE(Of(*guard).OnDying(DeadInfo{}));
    // The single entry comes from the guard's own death, so neither starting the hunt of an enemy
    // nor ending it made a sound.
    EXPECT_EQ(world.voices, std::vector<int>{Guard::kAlarmVoice});
    EXPECT_EQ(world.releasedGuards, std::vector<CActor*>{guard});
}

TEST_F(GuardTest, TheHuntAndThePostsSurviveASave) {
    CActor* guard = PostGuard({4, 1});
    CActor* enemy = Place({4, 3}, Category::Enemy);
    Of(*guard).StartPursuit(enemy);
    Serializer out;
    Of(*guard).Serialize(out);
    ASSERT_EQ(out.Size(), static_cast<std::size_t>(IActorImpl::kRecordSize + 28));

    // The copy has another actor type, yet its behavior is a Guard too, or the cast in Of would
    // throw.
    CActor* copy = Place({2, 3}, Category::Enemy, eActorType::Halvard);
    Deserializer in(out.Data());
    ASSERT_TRUE(Of(*copy).Deserialize(in));
    EXPECT_EQ(Of(*copy).GetPosts().spare, kPosts.spare);
    EXPECT_EQ(Of(*copy).GetPursuedTarget(), nullptr) << "resolved by the shop";
    // Loading is done in two steps. Deserialize only remembers which actor was hunted, and the
    // pointer stays null until this call looks it up on the floor.
    EXPECT_TRUE(Of(*copy).ResolvePendingTarget());
    EXPECT_EQ(Of(*copy).GetPursuedTarget(), enemy);

    // A target no longer on the floor, and a record without the guard's part.
    std::vector<std::uint8_t> gone = out.Data();
    // The hunted target's number opens the guard's part of the record, so changing its first byte
    // makes it name an actor that isn't there.
    gone[IActorImpl::kRecordSize] = 0x7f;
    Deserializer goneIn(gone);
    ASSERT_TRUE(Of(*copy).Deserialize(goneIn));
    // True says that a target was waiting to be looked up, not that it was found; the pointer is
    // still null afterwards.
    EXPECT_TRUE(Of(*copy).ResolvePendingTarget());
    EXPECT_EQ(Of(*copy).GetPursuedTarget(), nullptr);
    Deserializer cut(
        std::vector<std::uint8_t>(out.Data().begin(), out.Data().begin() + IActorImpl::kRecordSize));
    // A record that ends after the common part still loads. The posts from the earlier load must
    // be dropped and no lookup may stay pending, hence the two false answers.
    ASSERT_TRUE(Of(*copy).Deserialize(cut));
    EXPECT_FALSE(Of(*copy).HasPost());
    EXPECT_FALSE(Of(*copy).ResolvePendingTarget());
}

}  // namespace
