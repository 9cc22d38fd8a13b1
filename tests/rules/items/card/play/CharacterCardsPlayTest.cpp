// The character cards played headless through the play driver on the first floor of the sample
// dungeon: Floriel (type 51) gets the fortune card and the noon comet from the floor's script tables
// and declares each from the bag with the keys, the fortune showing its cut-in, twenty papers, the
// rank and the outcome, the comet eighteen stars and a damage line; then the script makes Gelda
// (type 40) the player, and both cards do nothing for her. The pictures go to "play-pictures/".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "actor/Actor.h"
#include "actor/ExperienceTable.h"
#include "dungeon/Dungeon.h"
#include "item/model/ItemImpl.h"
#include "map/DungeonMap.h"
#include "map/Effect.h"
#include "map/GameObjManager.h"
#include "persist/GameSetting.h"
#include "script/enums/ItemEnums.h"
#include "support/BagPlay.h"
#include "support/Utf8.h"
#include "ui/inventory/InventoryMenu.h"

namespace {

using namespace bag_keys;

constexpr int kFloriel = 51;
constexpr int kGelda = 40;
constexpr std::uint32_t kFortuneFrom = 500;
constexpr std::uint32_t kCometFrom = kFortuneFrom + 420;
constexpr std::uint32_t kGeldaFrom = kCometFrom + 360;
constexpr std::uint32_t kGeldaCometFrom = kGeldaFrom + 200;
constexpr std::uint32_t kEnd = kGeldaCometFrom + 200;
constexpr int kOmikuji = 278;
constexpr int kStarLaser = 229;
constexpr std::uint32_t kPollFrames = 3;

// What a card's declaration showed, frame by frame: each line the backlog gained, in order, with
// the frame it was first seen at; the first cut-in that played; the most effects of the watched type
// alive at once.
struct Observed {
    std::vector<std::pair<std::uint32_t, std::string>> lines;
    int cutIn = -1;
    long effects = 0;

    // The first line holding the text; lines.end() when none does.
    auto Find(const std::string& text) const {
        return std::find_if(lines.begin(), lines.end(),
                            [&](const auto& line) { return line.second.find(text) != std::string::npos; });
    }
    bool Saw(const std::string& text) const { return Find(text) != lines.end(); }
};

CActor& PlayerOf(CGameManager& game) {
    return *static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
}

class CharacterCardsPlay : public BagPlayTest {
protected:
    // A kappa called by the floor's script onto a free cell of the player's room, for the spells to
    // strike.
    void CallKappaIntoTheRoom() {
        TaPoint cell{-1, -1};
        driver_->OnGameThread([&](CGameManager& game) {
            cell = FreeRunEastInPlayersRoom(*game.GetDungeon()->GetMap(), PlayerOf(game), 1);
        });
        ASSERT_GE(cell.x, 0) << "no free cell in the player's room";
        RunFloorScript(
            "assert(Dungeon.create_actor(eActorCategory.Enemy, eActorType.MobKappa1, eActorRank.Rank01, "
            "1, 0, " +
            std::to_string(cell.x) + ", " + std::to_string(cell.y) + "))");
    }
    // The keys of a card's declaration from the bag: its command list and its first command, Use.
    static void DeclareKeys(std::vector<platform::RecordedKey>& keys, std::uint32_t frame) {
        OpenBag(keys, frame);
        Tap(keys, frame + 45, kDecide);
        Tap(keys, frame + 55, kDecide);
    }
    // Runs the chunk in the visit's Lua state, where the floor's phase functions run.
    void RunFloorScript(const std::string& chunk) {
        driver_->OnGameThread([&](CGameManager& game) {
            ASSERT_TRUE(game.GetDungeon()->GetScripts()->RunChunk(chunk)) << chunk;
        });
    }
    // Puts the cursor on the first card of the kind in the bag, at the frame the keys expect it.
    void PointAtCard(std::uint32_t frame, int kind) {
        At(frame + 40, [kind](CGameManager&, CInventoryMenu& menu) {
            const auto& list = menu.GetList();
            const auto card = std::find_if(list.begin(), list.end(), [kind](const IItemImpl* item) {
                return item->Category() == eItemCategory::Card && item->Kind() == kind;
            });
            ASSERT_NE(card, list.end()) << kind;
            menu.SetCursor(static_cast<int>(card - list.begin()));
        });
    }
    // Plays from the frame to `until`, watching the backlog's new lines, the cut-ins and the effects of
    // the type; the picture is taken `shootAfter` frames after a line holding `shootAt` was seen.
    Observed Watch(std::uint32_t from, std::uint32_t until, int effectType, const std::string& shootAt = {},
                   std::uint32_t shootAfter = 0, const char* picture = nullptr) {
        Observed seen;
        std::size_t known = driver_->BacklogLines().size();
        for (std::uint32_t frame = from; frame <= until; frame += kPollFrames) {
            EXPECT_TRUE(driver_->RunUntilFrame(frame));
            driver_->OnGameThread([&](CGameManager& game) { Note(game, effectType, seen); });
            const std::vector<std::string> lines = driver_->BacklogLines();  // newest first
            for (std::size_t i = lines.size() - known; i-- > 0;) {
                seen.lines.emplace_back(frame, lines[i]);
            }
            known = lines.size();
            const auto shot = picture != nullptr ? seen.Find(shootAt) : seen.lines.end();
            if (shot != seen.lines.end() && frame >= shot->first + shootAfter) {
                Shoot(picture);
                picture = nullptr;
            }
        }
        EXPECT_EQ(picture, nullptr) << "no picture: no line held " << shootAt;
        return seen;
    }
    // The cut-in playing and the effects of the type now.
    static void Note(CGameManager& game, int effectType, Observed& seen) {
        const auto& cutIns = game.GetDungeon()->GetPresentations()->GetCutIns();
        if (seen.cutIn < 0 && cutIns.IsPlaying()) {
            seen.cutIn = cutIns.GetId();
        }
        const auto& effects = game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Effect);
        seen.effects = std::max<long>(
            seen.effects, std::count_if(effects.begin(), effects.end(), [&](const IGameObj* o) {
                return static_cast<const CEffect*>(o)->GetEffectType() == effectType;
            }));
    }
};

// The seconds of play between two lines' first frames at the game's speed (polls are kPollFrames
// apart).
float PlaySeconds(std::uint32_t first, std::uint32_t second, float gameSpeed) {
    return static_cast<float>(static_cast<int>(second) - static_cast<int>(first)) / 60.0f * gameSpeed;
}

TEST_F(CharacterCardsPlay, FlorielDrawsFortunesAndDropsStarsWhileGeldaGetsNothing) {
    PlayDriver::Options options;
    options.config = "[Graphics]\nFrameSkip=1\n";
    DeclareKeys(options.keys, kFortuneFrom);
    DeclareKeys(options.keys, kCometFrom);
    DeclareKeys(options.keys, kGeldaFrom);
    DeclareKeys(options.keys, kGeldaCometFrom);
    ASSERT_TRUE(BootIntoFirstDungeon(std::move(options), kFloriel));

    // The floor's script hands Floriel both cards and raises her to level 5.
    float gameSpeed = 1;
    int levelOneHitPoints = 0;
    driver_->OnGameThread([&](CGameManager& game) {
        gameSpeed = game.GetSettings().gameSpeed;
        const CActor& player = PlayerOf(game);
        EXPECT_EQ(player.GetStatus().type, kFloriel);
        levelOneHitPoints = player.GetStatus().maxHitPoints;
    });
    RunFloorScript(
        "player = Dungeon.get_player_handle()\n"
        "Actor.add_item(player, eItemCategory.Card, eCardType.Fortune)\n"
        "Actor.add_item(player, eItemCategory.Card, eCardType.NoonComet)\n"
        "Actor.set_actor_level(player, 5)");
    driver_->OnGameThread([&](CGameManager& game) {
        const ActorStatus& status = PlayerOf(game).GetStatus();
        EXPECT_EQ(status.level, 5);
        EXPECT_EQ(status.experience, kLevelExperience[4]);
        EXPECT_GT(status.maxHitPoints, levelOneHitPoints) << "four levels of growth";
    });

    CallKappaIntoTheRoom();
    const std::string declared = Utf8(u8"フロリエルはおみくじを続けざまに引いた！！");
    const std::string rank = Utf8(u8"を引いた");
    PointAtCard(kFortuneFrom, eCardType::Fortune);
    const Observed fortune =
        Watch(kFortuneFrom + 56, kCometFrom - 10, kOmikuji, declared, 36, "fortune-card-picture.png");
    EXPECT_EQ(fortune.cutIn, 0);
    EXPECT_EQ(fortune.effects, 20) << "twenty papers";
    const auto declaredLine = fortune.Find(declared);
    const auto rankLine = fortune.Find(rank);
    ASSERT_NE(declaredLine, fortune.lines.end());
    ASSERT_NE(rankLine, fortune.lines.end());
    EXPECT_NEAR(PlaySeconds(declaredLine->first, rankLine->first, gameSpeed), 1.7f, 0.1f);
    // The outcome's line, when the drawn outcome has one, comes with its effect.
    if (const auto outcome = rankLine + 1; outcome != fortune.lines.end()) {
        EXPECT_NEAR(PlaySeconds(declaredLine->first, outcome->first, gameSpeed), 2.0f, 0.1f)
            << outcome->second;
    }

    CallKappaIntoTheRoom();
    const std::string damage = Utf8(u8"のダメージをあたえた");
    PointAtCard(kCometFrom, eCardType::NoonComet);
    const Observed comet =
        Watch(kCometFrom + 56, kGeldaFrom - 10, kStarLaser, damage, 0, "noon-comet-picture.png");
    EXPECT_EQ(comet.cutIn, 0);
    EXPECT_EQ(comet.effects, 18) << "eighteen stars";
    EXPECT_TRUE(comet.Saw(damage));

    // Gelda, made the player by the script, declares both in vain: no cut-in, no show.
    RunFloorScript(
        "Dungeon.change_player(eActorType.Gelda)\n"
        "player = Dungeon.get_player_handle()\n"
        "Actor.add_item(player, eItemCategory.Card, eCardType.Fortune)\n"
        "Actor.add_item(player, eItemCategory.Card, eCardType.NoonComet)");
    driver_->OnGameThread([](CGameManager& game) { EXPECT_EQ(PlayerOf(game).GetStatus().type, kGelda); });
    const std::string nothing = Utf8(u8"しかし何も起きなかった");
    PointAtCard(kGeldaFrom, eCardType::Fortune);
    const Observed vainFortune = Watch(kGeldaFrom + 56, kGeldaCometFrom - 10, kOmikuji);
    EXPECT_EQ(vainFortune.cutIn, -1);
    EXPECT_EQ(vainFortune.effects, 0);
    EXPECT_TRUE(vainFortune.Saw(nothing));
    PointAtCard(kGeldaCometFrom, eCardType::NoonComet);
    const Observed vainComet = Watch(kGeldaCometFrom + 56, kEnd, kStarLaser);
    EXPECT_EQ(vainComet.cutIn, -1);
    EXPECT_EQ(vainComet.effects, 0);
    EXPECT_TRUE(vainComet.Saw(nothing));
}

}  // namespace
