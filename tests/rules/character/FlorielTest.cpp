// The shooting star on a text-drawn room: her methods by category and rank, the boss's auras, whom
// her rice shower may address, what it heals, cures and blesses, shown and unseen, and the ailments
// of her miracle fruit.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "map/Effect.h"
#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/PlayerController.h"
#include "rules/character/Floriel.h"
#include "rules/character/FlorielSkills.h"
#include "script/enums/ActorEnums.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// Floor cells run from x 1 to 10 and y 1 to 3 inside a ring of wall, the same rectangle that SetUp
// declares as the room.
constexpr const char* kRoom =
    "%%%%%%%%%%%%\n"
    "%..........%\n"
    "%..........%\n"
    "%..........%\n"
    "%%%%%%%%%%%%\n";

// These are method kinds as Kinds reports them and MethodOfKind looks them up. The blessing and
// the berry take theirs from their classes, while the literal numbers have to be kept in step by
// hand.
constexpr int kStrike = 0;
constexpr int kBarrage = 1;
constexpr int kSpread = 2;
constexpr int kBurst = 3;
constexpr int kTransmit = 4;
constexpr int kBlessing = GrainBlessing::kKind;
constexpr int kBerry = WonderBerry::kKind;
constexpr int kComet = 270;
// A draw high enough to miss the blessing rolls below; a queued 0 is its passing counterpart.
constexpr std::uint32_t kFails = 99;

// The fixture gives each test the small room and puts Floriel and her neighbours into it by
// category, cell and rank. Methods are then run either through the usual path or with their
// display switched off.
class FlorielTest : public CharacterTest {
protected:
    // Adds one script table to those of the base fixture. The same record serves for every
    // category, with the enemy's wrapped in a list, so differences between the forms come from the
    // rules and not from their numbers.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "星", hp = 200, atk = 10, def = 10 })";
        chunks[eActorType::Floriel] = "Status = { player = " + record + ", friend = " + record +
                                      ", enemy = { " + record + " }, boss = " + record + " }";
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        Layout(kRoom, {MakeRoom(eRoomType::Normal, 1, 1, 10, 3)});
    }
    CActor* Star(int category, TaPoint cell, int rank) {
        return PlaceRanked(eActorType::Floriel, category, cell, rank);
    }
    // Serves for opponents as well as allies, as the category decides the side. The maximum is
    // raised and recalculated before the hit points are set, so the requested value is measured
    // against 1000 and a heal of 60 % reads as 600 points.
    CActor* Ally(int category, TaPoint cell, int hitPoints = 1000) {
        CActor* actor = Place(kOther, category, cell);
        actor->SetBaseMaxHitpoint(1000);
        actor->RecalcMaxHitpoint();
        actor->SetHitpoint(hitPoints);
        return actor;
    }
    // This overload hides the base's Use inside the class, so the qualified call is needed to
    // reach the version that takes a method and a target pointer.
    void Use(CActor& user, int kind, IGameObj& target) {
        CharacterTest::Use(user, MethodOfKind(user, kind), &target);
    }
    // Walks through the method's steps by hand, because the shown flag has to be cleared after
    // Prepare and before Execute. A failed Prepare ends this helper, not the test that called it.
    void UseUnseen(CActor& user, int kind, IGameObj& target) {
        CAttackMethod& method = MethodOfKind(user, kind);
        method.Setup(&user, &target, nullptr);
        ASSERT_TRUE(method.Prepare());
        method.shown = 0;
        method.Execute();
    }
    // Counts the lines that contain the piece, not its occurrences: a line holding it twice adds
    // one, and an empty list gives 0.
    static int Count(const std::vector<std::string>& lines, const std::string& piece) {
        int count = 0;
        for (const std::string& line : lines) {
            count += line.find(piece) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    // Takes the actors off the map so that the next round of a loop can put new ones on the same
    // cells.
    void Clear(std::initializer_list<CActor*> actors) {
        for (CActor* actor : actors) {
            map->RemoveObject(*actor);
        }
    }
};

TEST_F(FlorielTest, HerMethodsFollowHerCategoryAndRank) {
    const struct {
        int category;
        int rank;
        // The order matters as well as the content, since the whole vector is compared: a foe's
        // blessing comes before her barrages.
        std::vector<int> kinds;
    } rows[] = {
        {Category::Player, 5, {kStrike, kBarrage, kSpread, kBurst, kTransmit}},
        {Category::Enemy, 0, {kStrike, kBlessing}},
        {Category::Enemy, 1, {kStrike, kBlessing, kBarrage}},
        {Category::NonPlayer, 2, {kStrike, kBlessing, kBerry, kBarrage, kSpread}},
        {Category::Enemy, 4, {kStrike, kBlessing, kBerry, kBarrage, kSpread, kBurst, kTransmit}},
        {Category::Friend, 1, {kStrike, kBlessing}},
        {Category::Friend, 2, {kStrike, kBlessing, kBerry, kBarrage}},
        {Category::Friend, 5, {kStrike, kBlessing, kBerry, kBarrage, kBurst, kTransmit}},
        {Category::Boss, 0, {kStrike, kBlessing, kBerry, kBarrage, kSpread, kBurst, kTransmit, kComet}},
    };
    // Each row gets its own cell along the top of the room. The nine rows fill x 1 to 9, and the
    // room has ten columns, so one more row would still fit.
    int x = 1;
    for (const auto& row : rows) {
        CActor* floriel = Star(row.category, {x++, 1}, row.rank);
        EXPECT_EQ(Kinds(*floriel), row.kinds) << "category " << row.category << ", rank " << row.rank;
    }
    // The method is still in her list at this rank, as the second row shows; it is the rate of 0
    // that keeps it from being chosen.
    EXPECT_EQ(MethodOfKind(*Star(Category::Enemy, {1, 2}, 0), kBlessing).useRate, 0)
        << "a Rank01 foe never heals";
    CActor* boss = Star(Category::Boss, {2, 2}, 2);
    EXPECT_EQ(MethodOfKind(*boss, kBarrage).useRate, 2);
    EXPECT_EQ(MethodOfKind(*boss, kBlessing).range, 5);
    EXPECT_EQ(MethodOfKind(*boss, kBerry).range, 5);

    CActor* player = Star(Category::Player, {3, 2}, 0);
    // The controller rebuilds the leader's list here. The size is asserted before the first five
    // entries are copied out, because the range would run past the end of a shorter list.
    CPlayerController(*player).OnAttackMethodsChanged();
    const std::vector<int> kinds = Kinds(*player);
    ASSERT_EQ(kinds.size(), 7U) << "her own four barrages, then the two counters";
    EXPECT_EQ(std::vector<int>(kinds.begin(), kinds.begin() + 5),
              (std::vector<int>{kStrike, kBarrage, kSpread, kBurst, kTransmit}));
}

// The auras' pictures are never drawn here.
class NoPictures : public IEffectHost {
public:
    void RemoveEffect(IGameObj&) override {}
    void Prepare(int) override {}
    Talos::Graphics::ITalosTexture* TryGetTexture(int) override { return nullptr; }
};

// The services are copied from the current ones and differ in the effect host alone. The host is
// declared before the scope that installs it, so it is destroyed after that scope has ended.
TEST_F(FlorielTest, ARank01BossWearsBothAurasAndARank03BossNone) {
    NoPictures pictures;
    BehaviorServices withAuras = GetBehaviorServices();
    withAuras.ownedEffects = &pictures;
    const ScopedBehaviorServices scoped(withAuras);
    const std::pair<int, bool> bosses[] = {
        {eActorRank::Rank01, true}, {eActorRank::Rank02, true}, {eActorRank::Rank03, false}};
    int x = 1;
    for (const auto& [rank, worn] : bosses) {
        CActor* boss = Star(Category::Boss, {x++, 1}, rank);
        // A new behaviour object, as the game makes one for an actor of this rank.
        Floriel made(*boss);
        // The auras are read from this new object after its own set-up, not from the behaviour
        // that the placed actor already carries.
        made.SetupAttackMethods();
        EXPECT_EQ(made.GetAuras().IsWorn(), worn) << "rank " << rank;
    }
}

// Each row is checked twice, once through the method's own CanTarget and once through the
// behaviour's classification of the ally, so the two answers cannot drift apart. Wounds make an
// ally of her side a target whatever the rank; an unhurt one also needs a blessing it lacks.
TEST_F(FlorielTest, TheShowerAddressesWoundedAlliesAndUnhurtOnesOnlyForAFoeWithABlessingToGive) {
    struct Case {
        int user;
        int rank;
        int ally;
        bool wounded;
        // A condition the ally already has, or -1 for none. At rank 2 Strong rules out an unhurt
        // Boss ally but not an Enemy one, so which blessing counts depends on the ally's category
        // too.
        int has;
        bool target;
    };
    const Case cases[] = {
        {Category::Friend, 0, Category::Player, true, -1, true},
        {Category::Friend, 4, Category::Player, false, -1, false},
        {Category::Enemy, 0, Category::Enemy, true, -1, true},
        {Category::Enemy, 1, Category::Enemy, false, -1, false},
        {Category::Enemy, 2, Category::Boss, false, -1, true},
        {Category::Enemy, 2, Category::Boss, false, eConditionType::Strong, false},
        {Category::Enemy, 2, Category::Enemy, false, eConditionType::Strong, true},
        {Category::Enemy, 3, Category::Boss, false, eConditionType::Quick, false},
        {Category::Enemy, 3, Category::NonPlayer, true, -1, false},
        {Category::Boss, 0, Category::Boss, false, eConditionType::Strong, true},
        {Category::Enemy, 3, Category::Player, true, -1, false},
    };
    for (const Case& c : cases) {
        CActor* floriel = Star(c.user, {2, 2}, c.rank);
        // A wounded ally stands at 500 of 1000 hit points, an unhurt one at its full maximum.
        CActor* ally = Ally(c.ally, {3, 2}, c.wounded ? 500 : 1000);
        if (c.has >= 0) {
            ASSERT_TRUE(ally->GetConditions().SetCondition(c.has, -1));
        }
        EXPECT_EQ(MethodOfKind(*floriel, kBlessing).CanTarget(floriel, ally), c.target)
            << "user " << c.user << ", rank " << c.rank << ", ally " << c.ally << ", wounded " << c.wounded;
        TargetClass kind;
        IActorImpl& impl = *ActorImplOf(*floriel);
        // Her side picks the question: player-side forms classify the actor as an ally, hostile
        // ones go through the enemy classification. The flag is looked at only if that call
        // accepted the actor, and it must then be 1.
        const bool candidate =
            floriel->IsPlayerSide() ? impl.ClassifyAsAlly(kind, *ally) : impl.ClassifyAsEnemy(kind, *ally);
        EXPECT_EQ(candidate && kind.flag == 1, c.target) << "a friendly candidate exactly when addressed";
        Clear({floriel, ally});
    }
}

TEST_F(FlorielTest, ARank04FoesShowerGivesAnUnhurtAllyQuickAndUnhingedAndCuresItWithoutASummary) {
    CActor* floriel = Star(Category::Enemy, {2, 2}, eActorRank::Rank04);
    CActor* ally = Ally(Category::Enemy, {3, 2});
    ASSERT_TRUE(ally->GetConditions().SetCondition(eConditionType::Confusion, -1));
    // Both draws would miss, so the Quick and Unhinged found afterwards cannot be owed to luck.
    world.random.Queue({kFails, kFails});
    Use(*floriel, kBlessing, *ally);
    EXPECT_EQ(ally->GetStatus().hitPoints, 1000);
    EXPECT_TRUE(ally->HasCondition(eConditionType::Quick)) << "an unhurt ally passes every roll";
    EXPECT_TRUE(ally->HasCondition(eConditionType::Unhinged));
    EXPECT_FALSE(ally->HasCondition(eConditionType::Strong));
    EXPECT_FALSE(ally->HasCondition(eConditionType::Confusion));
    const std::vector<std::string> screen = ScreenLines();
    EXPECT_EQ(Count(screen, Utf8(u8"星の恵技「実りの穀雨シャワー」！！")), 1);
    EXPECT_EQ(Count(screen, Utf8(u8"の状態異常は回復した！")), 1) << "a lone ally's lines are on screen";
    // The piece is part of the summary that the next test finds on screen when two allies are
    // healed. With one ally it must be missing from the backlog too.
    EXPECT_EQ(Count(BacklogLines(), Utf8(u8"仲間たちは元気になった")), 0);
}

TEST_F(FlorielTest, ARank05FoeBlessesAWoundedAllyWithStrongAndQuickTogetherOrNeitherAndSumsUpTheAllies) {
    CActor* floriel = Star(Category::Enemy, {2, 2}, eActorRank::Rank05);
    // This ally is created before the unlucky one because the queued draws are used up in object
    // order; swapping the two lines would swap their luck.
    CActor* lucky = Ally(Category::Boss, {3, 2}, 100);
    CActor* unlucky = Ally(Category::Boss, {1, 2}, 100);
    CActor* foe = Ally(Category::Player, {2, 3}, 100);
    // Object order, each ally's roll of both blessings and its roll of Unhinged: the lucky ally's
    // passes, the unlucky one's fails.
    world.random.Queue({0, kFails, kFails, kFails});
    Use(*floriel, kBlessing, *lucky);
    EXPECT_EQ(lucky->GetStatus().hitPoints, 700) << "60 % of the maximum";
    EXPECT_EQ(unlucky->GetStatus().hitPoints, 700);
    // The foe stands next to her like the allies do, so its unchanged 100 shows that side, not
    // distance, decides who is healed.
    EXPECT_EQ(foe->GetStatus().hitPoints, 100);
    // One draw settles both blessings: the 0 gives this ally Strong and Quick together, and the 99
    // leaves the other with neither.
    EXPECT_TRUE(lucky->HasCondition(eConditionType::Strong));
    EXPECT_TRUE(lucky->HasCondition(eConditionType::Quick));
    EXPECT_FALSE(unlucky->HasCondition(eConditionType::Strong));
    EXPECT_FALSE(unlucky->HasCondition(eConditionType::Quick));
    EXPECT_EQ(Count(ScreenLines(), Utf8(u8"星の近くにいる仲間たちは元気になった！")), 1);
    EXPECT_EQ(Count(ScreenLines(), Utf8(u8"回復した")), 0) << "the allies' own lines go to the backlog";
}

// Unseen use heals 30 % of the maximum, here 300 of 1000, so both ranks go from 100 to 400. That
// is half the 60 % a shown shower gives at Rank05.
TEST_F(FlorielTest, TheUnseenShowerHealsThirtyPercentWhateverTheRank) {
    const std::pair<int, int> users[] = {{eActorRank::Rank04, 300}, {eActorRank::Rank01, 300}};
    for (const auto& [rank, healed] : users) {
        CActor* floriel = Star(Category::Enemy, {2, 2}, rank);
        CActor* ally = Ally(Category::Enemy, {3, 2}, 100);
        UseUnseen(*floriel, kBlessing, *ally);
        EXPECT_EQ(ally->GetStatus().hitPoints, 100 + healed) << "rank " << rank;
        EXPECT_TRUE(Logged(Utf8(u8"星の恵技「実りの穀雨シャワー」！！")));
        Clear({floriel, ally});
    }
    CActor* floriel = Star(Category::Enemy, {2, 2}, eActorRank::Rank04);
    CActor* tough = Ally(Category::Enemy, {3, 2}, 100);
    // With a maximum of 200, 30 % would be just 60 points and end at 160. The expected 175 means a
    // heal of 75, so the minimum takes over.
    tough->SetBaseMaxHitpoint(200);
    tough->RecalcMaxHitpoint();
    UseUnseen(*floriel, kBlessing, *tough);
    EXPECT_EQ(tough->GetStatus().hitPoints, 175) << "at least the rank's minimum heal";
}

TEST_F(FlorielTest, TheMiracleFruitLaysAilmentsOnEveryOpponentInReach) {
    struct Case {
        int category;
        int rank;
        // Draws are not fixed ailment numbers: a lone 2 gives the rank 2 foe Drunk, while the
        // friend's draws of 1 to 4 yield a set with Melancholic and no Drunk expected.
        std::vector<std::uint32_t> draws;
        std::vector<int> ailments;
    };
    const Case cases[] = {
        {Category::Enemy, 2, {1}, {eConditionType::Confusion}},
        {Category::Enemy, 2, {2}, {eConditionType::Drunk}},
        {Category::Friend,
         5,
         {1, 2, 3, 4},
         {eConditionType::Confusion, eConditionType::Melancholic, eConditionType::Weaken,
          eConditionType::Soften}},
    };
    for (const Case& c : cases) {
        CActor* floriel = Star(c.category, {2, 2}, c.rank);
        // The opponent is taken from the other side and stands two cells east, with her own ally
        // on the cell between them.
        CActor* opponent = Ally(c.category == Category::Enemy ? Category::Player : Category::Enemy, {4, 2});
        CActor* ally = Ally(c.category, {3, 2});
        for (const std::uint32_t draw : c.draws) {
            world.random.Queue({draw});
        }
        Use(*floriel, kBerry, *opponent);
        for (const int ailment : c.ailments) {
            EXPECT_TRUE(opponent->HasCondition(ailment)) << "ailment " << ailment << ", rank " << c.rank;
        }
        EXPECT_FALSE(ally->HasCondition(c.ailments.front())) << "her own side is spared";
        Clear({floriel, opponent, ally});
    }
    // The backlog runs on through the loop, so the three uses add up to three announcements.
    EXPECT_EQ(Count(BacklogLines(), Utf8(u8"星の奇術「ワンダーベリー」！！")), 3);
}

}  // namespace
