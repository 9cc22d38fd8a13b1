/*
 * Checks how actors choose and refuse voice lines and how the numbers that pop up over them
 * behave. The voice tests run in a world that records the ids it is asked to play, and its queued
 * draws steer the choice between variants and lenders. The popup tests advance an actor with
 * Update in small time steps, then read the popups directly or draw them to a canvas that keeps
 * the texts.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "actor/draw/ActorCanvas.h"
#include "media/VoiceTable.h"
#include "script/enums/ActorEnums.h"
#include "support/ActorFixtures.h"
#include "talos/System/Delegator.h"

namespace {

using C = eConditionType;

// A floor that records the voices started.
class VoiceWorld : public TestWorld {
public:
    int PlayVoice(int id) override {
        played.push_back(id);
        return id;
    }
    std::vector<int> played;
};

class Voices : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        // This replaces the world the base set-up installed, so it must come after it. Draws for
        // these tests are therefore queued in voices.random and not in world.random.
        SetActorWorld(&voices);
    }
    std::map<int, std::string> Chunks() const override {
        auto chunks = ActorTest::Chunks();
        // Type 51 is made both as a friend and as an enemy below, so its chunk has an entry for
        // each.
        chunks[51] = R"(Status = { friend = { name = "話し手" }, enemy = { { name = "話し手" } } })";
        return chunks;
    }

    VoiceWorld voices;
};

TEST(VoiceTable, EveryRowHoldsTheWeightsOfItsSituations) {
    const VoiceTableRow* first = FindVoiceTableRow(51);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->situations[0].front().voice, 1583);
    EXPECT_EQ(first->situations[1].back().voice, 1598);
    EXPECT_EQ(first->situations[6].front().voice, 1969);
    EXPECT_EQ(first->situations[14].front().voice, 1964);
    EXPECT_EQ(FindVoiceTableRow(0), nullptr);
    // Types 11 and 19 have separate rows that open with the same voice.
    EXPECT_EQ(FindVoiceTableRow(11)->situations[0].front().voice,
              FindVoiceTableRow(19)->situations[0].front().voice);
    for (const VoiceTableRow& row : GetVoiceTable()) {
        for (const auto& variants : row.situations) {
            // The weights are percentages, so each list has to add up to 100. An empty list would
            // sum to 0 and fail as well.
            int sum = 0;
            for (const VoiceVariant& variant : variants) {
                sum += variant.weight;
            }
            EXPECT_EQ(sum, 100) << row.actorType;
        }
    }
}

TEST_F(Voices, TwoEvenVariantsAlternateStrictly) {
    auto partner = Make(51, eActorCategory::Friend);
    const auto& variants = FindVoiceTableRow(51)->situations[2];
    // Whatever the draws, a line never repeats the one before it.
    voices.random.Queue({0, 99, 42, 7, 0, 0});
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(partner->GetVoice().Play(-1, 2));
    }
    ASSERT_EQ(voices.played.size(), 6u);
    for (std::size_t i = 1; i < voices.played.size(); ++i) {
        EXPECT_NE(voices.played[i], voices.played[i - 1]);
    }
    // The first line depends on the draw, so either variant may open; the alternation is what the
    // test fixes.
    EXPECT_TRUE(voices.played[0] == variants[0].voice || voices.played[0] == variants[1].voice);
}

TEST_F(Voices, AVariantOfFullWeightRestsEveryOtherTime) {
    auto partner = Make(51, eActorCategory::Friend);
    EXPECT_TRUE(partner->GetVoice().Play(-1, 11));
    // The one variant was just spoken, so this call stays silent. The silence frees it again, and
    // the third call succeeds: three calls, two records of 1613.
    EXPECT_FALSE(partner->GetVoice().Play(-1, 11));
    EXPECT_TRUE(partner->GetVoice().Play(-1, 11));
    EXPECT_EQ(voices.played, (std::vector<int>{1613, 1613}));
    EXPECT_FALSE(partner->GetVoice().Play(-1, 15));
}

TEST_F(Voices, EnemiesAndSilencedActorsNeverSpeak) {
    auto enemy = Make(51, eActorCategory::Enemy);
    EXPECT_FALSE(enemy->GetVoice().Play(100, 2));
    for (int condition : {C::Silence, C::Mochel, C::Berserk}) {
        auto partner = Make(51, eActorCategory::Friend);
        partner->GetConditions().SetCondition(condition, -1);
        EXPECT_FALSE(partner->GetVoice().Play(100, 2)) << condition;
    }
    EXPECT_TRUE(voices.played.empty());
}

TEST_F(Voices, AVoiceLineByIdSpeaksOnlyFromAnActorThatMaySpeak) {
    auto partner = Make(51, eActorCategory::Friend);
    auto enemy = Make(51, eActorCategory::Enemy);
    // The runnable keeps a plain pointer to the partner. It is declared after the partner and so
    // is destroyed first, never outliving the actor it would call.
    std::unique_ptr<Delegator> later(
        RunnableMethod<CActor, int>::Create(partner.get(), &CActor::PlayVoiceLine, 727));
    EXPECT_TRUE(voices.played.empty()) << "the deferred line waits for its run";
    later->Run();
    // kLastVoiceLine itself is still a valid id; one more, or a negative id, is refused.
    EXPECT_TRUE(partner->PlayVoiceLine(ActorVoice::kLastVoiceLine));
    EXPECT_FALSE(partner->PlayVoiceLine(ActorVoice::kLastVoiceLine + 1));
    EXPECT_FALSE(partner->PlayVoiceLine(-1));
    EXPECT_FALSE(enemy->PlayVoiceLine(727));
    partner->GetConditions().SetCondition(C::Berserk, -1);
    EXPECT_FALSE(partner->PlayVoiceLine(727));
    // Five refused or deferred steps leave no trace: the list holds the deferred line once it had
    // run, then the last valid one.
    EXPECT_EQ(voices.played, (std::vector<int>{727, ActorVoice::kLastVoiceLine}));
}

TEST_F(Voices, ThePlayerBorrowsTheVoicesItsSealsLend) {
    auto player = Make(0, eActorCategory::Player);
    EXPECT_FALSE(player->GetVoice().Play(100, 2)) << "type 0 has no row of its own";
    // VoiceChange03 lends type 45's voices, VoiceChange10 type 25's.
    IItemImpl& amulet = GiveAmulet(*player, {145, 152});
    player->EquipAmulet(&amulet, true);
    // Draw 0 leads to the lender of type 45 and draw 1 to that of type 25, following the order of
    // the seals on the amulet.
    voices.random.Queue({0, 1});
    ASSERT_TRUE(player->GetVoice().Play(100, 6));
    ASSERT_TRUE(player->GetVoice().Play(100, 6));
    EXPECT_EQ(voices.played[0], FindVoiceTableRow(45)->situations[6][0].voice);
    EXPECT_EQ(voices.played[1], FindVoiceTableRow(25)->situations[6][0].voice);
}

// The damage popup waits 0.5 s and then lives for 1 s, while the other two start at once. After
// updates of 0.25, 0.25 and 0.5 s the undelayed ones have reached their full second and are gone,
// and the damage popup is half-way through its own.
TEST_F(Voices, PopupsShowAfterTheirDelayRiseAndLeave) {
    auto enemy = Make(3, eActorCategory::Enemy);
    enemy->AddPopup(PopupDamage, 12, 0.5f);
    enemy->AddPopup(PopupMiss, 0, 0);
    // INT_MIN gives the longest text an int can produce, so this also checks that the popup's text
    // has room for the sign, ten digits and the currency mark.
    enemy->AddPopup(PopupMoney, INT_MIN, 0);
    const CDamagePopup& damage = enemy->GetPopups().front();
    EXPECT_STREQ(damage.text, "12");
    EXPECT_FLOAT_EQ(damage.width, 20);
    EXPECT_STREQ(enemy->GetPopups()[1].text, "ミス");
    EXPECT_STREQ(enemy->GetPopups()[2].text, "￥-2147483648");
    enemy->Update(0.25f);
    EXPECT_FALSE(enemy->GetPopups().front().IsShown());
    enemy->Update(0.25f);
    EXPECT_TRUE(enemy->GetPopups().front().IsShown());
    EXPECT_FLOAT_EQ(enemy->GetPopups().front().Rise(), 0);
    enemy->Update(0.5f);
    EXPECT_EQ(enemy->GetPopups().size(), 1u) << "the undelayed ones left after a second";
    // The heights fit 40 * (1 - (1 - t)^2): 0 at the start, 30 at t = 0.5 and 39.996 at t = 0.99,
    // which is why the later check allows 0.01. The opacity at t = 0.5 is 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(enemy->GetPopups().front().Rise(), 30);
    EXPECT_FLOAT_EQ(enemy->GetPopups().front().Alpha(), 0.75f);
    enemy->Update(0.49f);
    EXPECT_NEAR(enemy->GetPopups().front().Rise(), 40, 0.01);
    enemy->Update(0.01f);
    EXPECT_TRUE(enemy->GetPopups().empty());
}

// Keeps the texts drawn.
class TextCanvas : public IActorCanvas {
public:
    struct Text {
        std::string text;
        float x, y;
        std::uint32_t argb;
    };
    void DrawActorImage(int, int, const ObjRect&, const ObjRect&, ActorTint) override {}
    void DrawWornPiece(eWornPicture, int, const ObjRect&, const PiecePlacement&, ActorTint) override {}
    void DrawItemImage(const ObjRect&, const ObjRect&, ActorTint) override {}
    void DrawStatusImage(int, const ObjRect&, const ObjRect&, ActorTint) override {}
    void DrawText(std::string_view text, float x, float y, std::uint32_t argb) override {
        // The view is copied into a string, because the popup that owns the characters may be gone
        // when the test reads them.
        texts.push_back({std::string(text), x, y, argb});
    }
    std::vector<Text> texts;
};

TEST_F(Voices, PopupsAreDrawnOverTheHeadInTheirColourAsTheyFade) {
    auto enemy = Make(3, eActorCategory::Enemy);
    enemy->SetPixelPosition(450, 390);
    enemy->AddPopup(PopupHeal, 7, 0.5f);
    enemy->AddPopup(PopupPower, 3, 0);
    const float origin[2] = {100, 40};
    TextCanvas before;
    enemy->Update(0.25f);
    enemy->DrawPopupsTo(before, origin);
    ASSERT_EQ(before.texts.size(), 1u) << "the delayed one waits";
    EXPECT_EQ(before.texts[0].text, "3P");
    // One second has now passed in all: the power popup has finished, and the heal popup, delayed
    // by 0.5 s, is at t = 0.5.
    enemy->Update(0.75f);
    // A fresh canvas is used because texts add up and are never cleared.
    TextCanvas after;
    enemy->DrawPopupsTo(after, origin);
    ASSERT_EQ(after.texts.size(), 1u) << "the power gain has gone after its second";
    const TextCanvas::Text& heal = after.texts[0];
    EXPECT_EQ(heal.text, "7");
    // The actor stands at 450 - 100 = 350 on the canvas, and a single character is 10 wide, so the
    // text begins at 340.
    EXPECT_FLOAT_EQ(heal.x, 350 - 10) << "it ends at the actor";
    // The actor's 390 - 40 = 350 less the head height of 170 and the rise of 30 gives 150.
    EXPECT_FLOAT_EQ(heal.y, 350 - 170 - 30) << "half-way up its 40 pixels at t = 0.5";
    // The top byte is the fade: 0.75 * 255 = 191.25, cut to 191, which is 0xBF.
    EXPECT_EQ(heal.argb, 0xBF8DF5A1u) << "its green at 1 - t * t = 0.75";
}

}  // namespace
