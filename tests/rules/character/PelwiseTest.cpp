// The arithmetician on a text-drawn room: her methods by rank, the sound-wave strike's set-up, whom
// the photograph may aim at, and what the picture does to the player's bag (an item identified, an
// item hiding an enemy named as the mimic that replaces it, an empty bag) or to anyone else.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "actor/battle/BattleTexts.h"
#include "item/model/ItemImpl.h"
#include "platform/Text.h"
#include "rules/action/AttackAction.h"
#include "rules/character/FlashAttack.h"
#include "rules/character/Pelwise.h"
#include "rules/character/Psychography.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

class PelwiseTest : public CharacterTest {
protected:
    // The base fixture's chunks stay as they are and one is added for Pelwise. The enemy entry is
    // a list holding a single record, while friend and boss are plain records.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::Pelwise] = R"(Status = {
            friend = { name = "算術師", hp = 200, atk = 10, def = 10 },
            enemy = { { name = "算術師", hp = 200, atk = 10, def = 10 } },
            boss = { name = "算術師", hp = 200, atk = 10, def = 10 } })";
        return chunks;
    }
    CActor* Arithmetician(TaPoint cell, int rank) {
        return PlaceRanked(eActorType::Pelwise, Category::Enemy, cell, rank);
    }
    // Entry 0 is the wave strike and entry 1 the photograph, an order the first test asserts. at()
    // throws on a missing entry instead of reading past the end.
    CAttackMethod& Method(CActor& pelwise, int entry) {
        return *ActorImplOf(pelwise)->GetMethods().at(entry);
    }
    // Goes the way a turn would: the method is wrapped in an action, pushed and played until its
    // effects have happened. A failed ASSERT_TRUE leaves just this helper, so the calling test
    // still runs on to its own expectations.
    void Photograph(CActor& pelwise, IGameObj& target) {
        ASSERT_TRUE(queue.Push(new CAttackAction(&pelwise, &target, &Method(pelwise, 1))));
        PlayQueue(0.01f);
    }
    // The item is flagged Unidentified before it enters the bag, so a later identification can be
    // seen as a change. The pointer check shows that the bag holds this very object, which lets
    // the tests keep the reference. It is an EXPECT because a fatal assertion cannot be used in a
    // function that returns a value.
    IItemImpl& Carry(CActor& owner, int kind) {
        IItemImpl& item = ItemWorld::Make(eItemCategory::Drug, kind);
        item.SetFlags(ItemFlag::Unidentified);
        EXPECT_EQ(owner.Inventory().AddItem(&item), &item);
        return item;
    }
    // Whether a backlog line reads the format with the names (Shift-JIS, as the game holds them), as
    // the log shows it: without colour marks, the rows of a message joined.
    bool Logged(std::u8string_view format, const std::vector<std::string>& names) {
        // Each name takes the first %s still left, so the order of names must follow the order of
        // the format. There must be no more names than places, since replace throws when find
        // comes back with npos.
        std::string text = Utf8(format);
        for (const std::string& name : names) {
            text.replace(text.find("%s"), 2, platform::SjisToUtf8(name));
        }
        std::erase(text, '\n');
        // Marks are removed after the names are put in, so those inside a display name go too. For
        // "<c>ab" the mark is at 0 and its end at 2, so 2 - 0 + 1 = 3 characters are erased and
        // "ab" is left.
        for (std::size_t mark = text.find('<'); mark != std::string::npos; mark = text.find('<')) {
            text.erase(mark, text.find('>', mark) - mark + 1);
        }
        const std::vector<std::string> lines = BacklogLines();
        // The whole line has to match, so a line that merely contains the text does not count.
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
};

TEST_F(PelwiseTest, HerMethodsAreTheWaveStrikeAndThePhotographRatedByRank) {
    // Indexed directly by the rank, so the order of the entries is the order of the ranks: Rank02
    // reads 20, Rank03 reads 15, and the others 0, which still leaves the method in her list.
    const int photographRates[] = {0, 20, 15, 0, 0, 0};  // Rank01 .. Rank06
    for (int rank = eActorRank::Rank01; rank <= eActorRank::Rank06; ++rank) {
        // The column moves with the rank because earlier ones are left standing in the room.
        CActor* pelwise = Arithmetician({1 + rank, 1}, rank);
        const auto& methods = ActorImplOf(*pelwise)->GetMethods();
        ASSERT_EQ(methods.size(), 2u);
        EXPECT_NE(dynamic_cast<FlashAttack*>(methods[0].get()), nullptr);
        EXPECT_EQ(methods[1]->GetKind(), Psychography::kKind);
        EXPECT_EQ(methods[1]->useRate, photographRates[rank]) << "rank " << rank;
    }
    // Row 3 is clear of the six placed above. The shot clip must exist before its cells are
    // compared: eight frames, cells 6 and 7 in turn four times.
    const CActor* pelwise = Arithmetician({1, 3}, eActorRank::Rank02);
    ASSERT_NE(pelwise->GetClip(Psychography::kShotClip), nullptr);
    EXPECT_EQ(pelwise->GetClip(Psychography::kShotClip)->cells,
              (std::vector<std::uint16_t>{6, 7, 6, 7, 6, 7, 6, 7}));
}

TEST_F(PelwiseTest, TheWaveStrikesFromWhereSheStandsAndIgnoresDefenceUpToRank03) {
    struct Case {
        int rank;
        bool ignoresDefence;
    };
    // Rank03 and Rank04 stand on either side of the limit, and Rank01 shows that the rule holds
    // from the bottom.
    for (const Case c :
         {Case{eActorRank::Rank01, true}, Case{eActorRank::Rank03, true}, Case{eActorRank::Rank04, false}}) {
        CActor* pelwise = Arithmetician({1 + c.rank, 1}, c.rank);
        // The cast is unchecked and relies on entry 0 being a FlashAttack, which the first test
        // proves with a dynamic_cast.
        auto& wave = static_cast<FlashAttack&>(Method(*pelwise, 0));
        // Set up without a target, as the fields read below depend on her alone. The flags differ
        // by rank, while noRush and the impact effect are the same in all three cases.
        wave.Setup(pelwise, nullptr, nullptr);
        EXPECT_TRUE(wave.noRush);
        EXPECT_EQ(wave.normalImpact.effect, eEffectType::onpa);
        EXPECT_EQ((wave.flags & MethodIgnoresDefence) != 0, c.ignoresDefence) << "rank " << c.rank;
    }
}

TEST_F(PelwiseTest, ThePhotographAimsAtAnyActorButAPlayerWithAnEmptyBag) {
    CActor* pelwise = Arithmetician({2, 2}, eActorRank::Rank02);
    CActor* player = Place(3, Category::Player, {3, 2});
    CActor* enemy = Place(3, Category::Enemy, {1, 2});
    const CAttackMethod& photograph = Method(*pelwise, 1);
    EXPECT_TRUE(photograph.CanTarget(pelwise, enemy));
    EXPECT_FALSE(photograph.CanTarget(pelwise, player));
    EXPECT_FALSE(photograph.CanTarget(nullptr, enemy));
    // Nothing but the bag changes between the two questions about the player, so the answer
    // turning from false to true is due to the item.
    Carry(*player, 0);
    EXPECT_TRUE(photograph.CanTarget(pelwise, player));
}

TEST_F(PelwiseTest, APictureOfThePlayerIdentifiesOneItemOfItsBag) {
    CActor* pelwise = Arithmetician({2, 2}, eActorRank::Rank02);
    CActor* player = Place(3, Category::Player, {3, 2});
    std::vector<IItemImpl*> carried = {&Carry(*player, 0), &Carry(*player, 1)};
    // The names are taken before the picture, because identifying an item changes what it is
    // called and the log line quotes both the old name and the new one.
    std::vector<std::string> before;
    for (IItemImpl* item : carried) {
        before.push_back(item->BuildDisplayName());
    }
    Photograph(*pelwise, *player);
    // The test does not assume which of the two items is picked: it looks for the one that lost
    // its flag, then counts to make sure the other kept it.
    const auto known = std::find_if(carried.begin(), carried.end(),
                                    [](const IItemImpl* item) { return !item->IsUnidentified(); });
    ASSERT_NE(known, carried.end());
    EXPECT_EQ(std::count_if(carried.begin(), carried.end(),
                            [](const IItemImpl* item) { return !item->IsUnidentified(); }),
              1);
    // carried and before run in parallel, so the position of the identified item also finds its
    // old name.
    const std::size_t index = static_cast<std::size_t>(known - carried.begin());
    EXPECT_TRUE(Logged(u8"%sは%sを念写した\nもしかして：%s",
                       {NameOf(*pelwise), before[index], (*known)->BuildDisplayName()}));
}

TEST_F(PelwiseTest, APictureOfAnItemHidingAnEnemyNamesTheMimicThatTakesItsPlace) {
    CActor* pelwise = Arithmetician({2, 2}, eActorRank::Rank02);
    CActor* player = Place(3, Category::Player, {3, 2});
    IItemImpl& disguise = Carry(*player, 0);
    disguise.SetHiddenEnemy(3, 1);
    // Read now because the item is replaced by the picture. Afterwards the test goes through the
    // bag and no longer touches the reference.
    const std::string before = disguise.BuildDisplayName();
    Photograph(*pelwise, *player);
    const auto& bag = player->Inventory().Items();
    // Still one item: the mimic takes the place of the disguise and is not added beside it. The
    // check also guards bag[0] below.
    ASSERT_EQ(bag.size(), 1u);
    ASSERT_TRUE(IsItemOf(*bag[0], eItemCategory::Other, eOtherType::Mimic));
    EXPECT_TRUE(
        Logged(u8"%sは%sを念写した\nもしかして：%s", {NameOf(*pelwise), before, bag[0]->BuildDisplayName()}));
}

TEST_F(PelwiseTest, AnEmptyBagFailsThePictureAndAnyoneElseOnlyBlushes) {
    CActor* pelwise = Arithmetician({2, 2}, eActorRank::Rank02);
    CActor* player = Place(3, Category::Player, {3, 2});
    CActor* enemy = Place(3, Category::Enemy, {1, 2});
    // Called directly, since CanTarget turns down a player with an empty bag and the failure line
    // is written by the picture itself.
    Psychography::Photograph(pelwise, player);
    EXPECT_TRUE(Logged(u8"%sは念写に失敗した", {NameOf(*pelwise)}));
    Photograph(*pelwise, *enemy);
    // The enemy's name fills two places, as the one pictured and as the one who blushes.
    EXPECT_TRUE(Logged(u8"%sは%sを念写した\n%sは照れた", {NameOf(*pelwise), NameOf(*enemy), NameOf(*enemy)}));
}

}  // namespace
