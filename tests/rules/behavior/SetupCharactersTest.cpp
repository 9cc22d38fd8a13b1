/*
 * Pins down how a character's type and rank shape its clips, attack methods and movement, along
 * with the draws ShuffleForward makes and the visibility check of a skill. The fixture tests lay
 * out a text map first, because Enemy places its actor on cell (1,1). They then read the result
 * through GetClip, GetMethods or the CCell entry checks. The shuffle test stands apart and needs
 * no floor.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "BehaviorFloor.h"
#include "map/Cell.h"
#include "map/Shuffle.h"
#include "rules/character/SetupCharacters.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"
#include "support/ScriptedRandom.h"

namespace {

// Column 3 is water in both rows, so (2,1) is dry land one step from the water at (3,1) and
// diagonal to (3,2).
constexpr const char* kPond =
    "%%%%%%%\n"
    "%..~..%\n"
    "%..~..%\n"
    "%%%%%%%\n";

class SetupCharactersTest : public BehaviorFloor {
protected:
    void UsePond() { Layout(kPond, {MakeRoom(eRoomType::Normal, 1, 1, 5, 2)}); }
    CActor* Enemy(int type, int rank = eActorRank::Rank01) {
        CActor* actor = Place({1, 1}, eActorCategory::Enemy, type);
        // The rank has to be in place before ChangeType, because nothing rebuilds the actor
        // afterwards and Ulvana's clips depend on the rank they are set up with.
        actor->GetStatus().rank = static_cast<std::uint8_t>(rank);
        actor->ChangeType(type, true);
        return actor;
    }
};

TEST(Shuffle, TwoElementsDrawOnceAndSwapOnAnOddDraw) {
    for (std::uint32_t draw : {4u, 7u}) {
        ScriptedRandom random{draw};
        std::array<int, 2> list{1, 2};
        ShuffleForward(std::span<int>(list), random);
        EXPECT_EQ(random.draws, 1);
        EXPECT_EQ(list[0], draw % 2 == 1 ? 2 : 1);
    }
    for (std::size_t count : {0u, 1u}) {
        ScriptedRandom random;
        std::vector<int*> pointers(count, nullptr);
        ShuffleForward(std::span<int*>(pointers), random);
        EXPECT_EQ(random.draws, 0);
    }
    // Four elements take three draws. Read as offsets from the current position, 0 leaves index 0
    // alone, 1 swaps indices 1 and 2, and 0 leaves index 2 alone, which gives {0, 2, 1, 3}.
    ScriptedRandom random{0, 1, 0};
    std::array<int, 4> list{0, 1, 2, 3};
    ShuffleForward(std::span<int>(list), random);
    EXPECT_EQ(random.draws, 3);
    EXPECT_EQ(list, (std::array<int, 4>{0, 2, 1, 3}));
}

TEST_F(SetupCharactersTest, UlvanaWearsHerOwnSheetOnlyAtRankSix) {
    UsePond();
    CActor* plain = Enemy(eActorType::Ulvana, eActorRank::Rank05);
    for (int clip = 0; clip < 8; ++clip) {
        EXPECT_EQ(plain->GetClip(clip)->fps, 30);
        EXPECT_EQ(plain->GetClip(clip)->cells, DefaultClips()[static_cast<std::size_t>(clip)].cells);
    }
    CActor* own = Enemy(eActorType::Ulvana, eActorRank::Rank06);
    // Eight cells a clip on a cycle of 36: clip 4 starts at 4 * 8 = 32 and wraps to 0 after 35,
    // while clip 7 starts at 56 - 36 = 20.
    const std::vector<std::uint16_t> wrapped{32, 33, 34, 35, 0, 1, 2, 3};
    EXPECT_EQ(own->GetClip(4)->cells, wrapped);
    EXPECT_EQ(own->GetClip(7)->cells, (std::vector<std::uint16_t>{20, 21, 22, 23, 24, 25, 26, 27}));
    EXPECT_EQ(own->GetClip(7)->pages, std::vector<std::uint16_t>(8, kCycleSheetPage));
    EXPECT_EQ(own->GetClip(0)->repeat, -1);
    EXPECT_EQ(own->GetClip(0)->frameCount, 8);
    EXPECT_EQ(own->GetClip(0)->fps, 15);
    EXPECT_EQ(own->GetClip(8)->cells, DefaultClips()[8].cells);
    EXPECT_EQ(Enemy(eActorType::Gorvald)->GetClip(3)->fps, 17);
}

TEST_F(SetupCharactersTest, ACategoryChangeRebuildsOneStrike) {
    UsePond();
    for (int type : {eActorType::NPCOmbeline, eActorType::Ulvana, eActorType::Bressel}) {
        CActor* actor = Enemy(type, eActorRank::Rank06);
        actor->SetCategory(eActorCategory::NonPlayer);
        ASSERT_EQ(ActorImplOf(*actor)->GetMethods().size(), 1u) << type;
        EXPECT_EQ(ActorImplOf(*actor)->GetMethods()[0]->GetKind(), 0);
    }
}

TEST_F(SetupCharactersTest, OnlyTheTidecrawlerWadesIntoWater) {
    UsePond();
    const CCell* water = floor->map.GetCell(3, 1);
    for (int type : {eActorType::Tidecrawler, eActorType::Gorvald}) {
        CActor* actor = Enemy(type);
        Walk(*actor, {2, 1});
        const bool wades = type == eActorType::Tidecrawler;
        EXPECT_EQ(CCell::CanEnter(water, *actor, floor->map, false), wades);
        EXPECT_EQ(CCell::CanEnterFrom(false, *actor, floor->map, floor->map.GetCell(3, 2), {2, 1}), wades);
        // Frees (2,1) for the next type, which walks to the same cell.
        floor->map.RemoveObject(*actor);
    }
}

TEST_F(SetupCharactersTest, UserOrTargetVisibleIgnoresWhoseSkillItIs) {
    Layout(
        "%%%%%%%%%%%\n"
        "%...%%%%%%%\n"
        "%...######%\n"
        "%...%%%%%%%\n"
        "%%%%%%%%%%%\n",
        {MakeRoom(eRoomType::Normal, 1, 1, 3, 3)});
    floor->map.SetDimness(true);
    CActor* player = Place({2, 2}, eActorCategory::Player);
    // Both enemies stand in the dim corridor well beyond the room, so the result hangs on whether
    // the player is user or target.
    CActor* far = Place({8, 2}, eActorCategory::Enemy);
    CActor* farther = Place({9, 2}, eActorCategory::Enemy);
    TestMethod method;
    method.Setup(player, far, nullptr);
    EXPECT_TRUE(method.IsUserOrTargetVisible());
    method.Setup(far, player, nullptr);
    EXPECT_TRUE(method.IsUserOrTargetVisible());
    method.Setup(far, farther, nullptr);
    EXPECT_FALSE(method.IsUserOrTargetVisible());
    method.Setup(far, nullptr, nullptr);
    EXPECT_FALSE(method.IsUserOrTargetVisible());
}

}  // namespace
