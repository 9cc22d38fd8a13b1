// The trap test ground played headless: the player walks east over the start room's food, tag, gap
// container, weapon and shield, then steps with the arrow key from the west onto each kind of trap
// in the hall, one after another, the pitfall last; the kinds are shared among four runs of the
// game, each short enough for a loaded machine. Before each step the player is set beside the
// trap with its bag refilled and its health restored, and the enemies called by the traps before are
// taken away; after it the log, the player and the floor show what the kind did. The pictures go to
// "trap-play-pictures/" in the working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "dungeon/DungeonMenus.h"
#include "item/carry/Inventory.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/Cell.h"
#include "map/GameObjManager.h"
#include "platform/Text.h"
#include "rules/items/trap/TrapImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "support/Utf8.h"

namespace {

constexpr int kTrapTestGround = 4;
// A request to leave the base is read once the player has decided a turn: the player steps left and
// back right at the base (and, once there, in the start room) until the walk east starts.
constexpr std::uint32_t kPacingFrom = 100;
constexpr std::uint32_t kPacingStep = 40;
constexpr std::uint32_t kWalkFrom = 1000;
constexpr std::uint32_t kStepHold = 8;
constexpr int kStartRoomItems = 5;
constexpr std::uint32_t kFramesPerWalkStep = 40;
// After the walk, time to look over the hall before the first trap's step.
constexpr std::uint32_t kLookFrames = 200;
constexpr std::uint32_t kTrapsFrom = kWalkFrom + kStartRoomItems * kFramesPerWalkStep + 200 + kLookFrames;
// Long enough for the longest firing, the taboo trap's silence and its arrivals.
constexpr std::uint32_t kFramesPerTrap = 420;
// The player is set beside the next trap this many frames before its step.
constexpr std::uint32_t kSetUpLead = 20;
constexpr std::uint16_t kClearSight = 0x08;
constexpr std::uint32_t kCameraFrames = 60;
constexpr int kHungerFullness = 50;
constexpr int kFewestItemsCarried = 8;

// Where the floor's init lays the trap of the kind: three rows of nine in the hall.
TaPoint TrapCell(int kind) {
    return {6 + 3 * (kind % 9), 11 + 2 * (kind / 9)};
}

// The kinds in the order they are stepped on: eTrapType order, the pitfall (which ends the floor)
// last; each run of the game steps on one group of them.
constexpr int kGroups = 4;

std::vector<int> SteppingOrder(int group) {
    std::vector<int> order;
    for (int kind = 0; kind < eTrapType::MaxTrap; ++kind) {
        if (kind != eTrapType::Pitfall) {
            order.push_back(kind);
        }
    }
    order.push_back(eTrapType::Pitfall);
    const std::size_t size = (order.size() + kGroups - 1) / kGroups;
    const std::size_t first = std::min(order.size(), size * static_cast<std::size_t>(group));
    return {order.begin() + static_cast<std::ptrdiff_t>(first),
            order.begin() + static_cast<std::ptrdiff_t>(std::min(order.size(), first + size))};
}

// What the floor holds for the checks, read on the game thread.
struct Snapshot {
    int floor = -1;
    int phase = -1;
    TaPoint cell{-1, -1};
    int room = -1;
    int hitPoints = 0;
    int fullness = 0;
    int power = 0;
    std::size_t carried = 0;
    int enemies = 0;
    int descended = 0;
    // The trap of the kind under test: still on its cell, and found.
    bool trapLies = false;
    bool trapFound = false;
};

CActor* PlayerOf(CGameManager& game) {
    return dynamic_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
}

CTrapImpl* TrapOn(CDungeonMap& map, TaPoint cell) {
    const CCell* record = map.GetCell(cell.x, cell.y);
    auto* item = record != nullptr ? static_cast<CItem*>(record->GetOccupant(eGameObjType::Item)) : nullptr;
    return item != nullptr ? dynamic_cast<CTrapImpl*>(item->Content()) : nullptr;
}

Snapshot Take(CGameManager& game, int kind) {
    Snapshot shot;
    CDungeon& dungeon = *game.GetDungeon();
    shot.floor = dungeon.GetRecord().floor_index;
    shot.phase = dungeon.GetPhase();
    CDungeonMap& map = *dungeon.GetMap();
    if (const CActor* player = PlayerOf(game)) {
        const ActorStatus& status = player->GetStatus();
        shot.cell = player->GetCellPosition();
        shot.room = map.GetRoomIndex(shot.cell.x, shot.cell.y);
        shot.hitPoints = status.hitPoints;
        shot.fullness = status.fullness;
        shot.power = status.power;
        shot.carried = player->Inventory().Items().size();
    }
    for (IGameObj* object : dungeon.GetObjects()->GetObjects(eGameObjType::Actor)) {
        const ActorStatus& status = static_cast<const CActor*>(object)->GetStatus();
        shot.enemies += status.category == eActorCategory::Enemy;
        shot.descended += status.category == eActorCategory::Enemy && status.type == eActorType::Quisse;
    }
    if (const CTrapImpl* trap = TrapOn(map, TrapCell(kind))) {
        shot.trapLies = trap->Kind() == kind;
        shot.trapFound = shot.trapLies && trap->IsFound();
    }
    return shot;
}

// What a kind is seen to do: a line it writes (null: none asked for) and a change between the
// snapshots before and after its step (null: none asked for).
struct KindEffect {
    int kind;
    const char8_t* line;
    std::function<bool(const Snapshot& before, const Snapshot& after)> effect;
};

bool Hurt(const Snapshot& before, const Snapshot& after) {
    return after.hitPoints < before.hitPoints;
}
bool MovedRoom(const Snapshot& before, const Snapshot& after) {
    return after.room != before.room;
}
bool LostItems(const Snapshot& before, const Snapshot& after) {
    return after.carried < before.carried;
}
bool CalledEnemies(const Snapshot&, const Snapshot& after) {
    return after.enemies > 0;
}

using T = eTrapType;
const std::vector<KindEffect> kEffects = {
    {T::LandMine, u8"は爆発した！", Hurt},
    {T::Hunger, nullptr, [](const Snapshot& b, const Snapshot& a) { return a.fullness == b.fullness - 10; }},
    {T::Poison, nullptr, [](const Snapshot& b, const Snapshot& a) { return a.power == b.power - 1; }},
    {T::Confusion, u8"は変なものが見えるようになった！", nullptr},
    {T::Slow, u8"は鈍足になった！", nullptr},
    {T::Blast, nullptr, MovedRoom},
    {T::Blow, nullptr, [](const Snapshot& b, const Snapshot& a) { return a.cell.x < b.cell.x; }},
    {T::Rotten, u8"はいたんでしまった！", nullptr},
    {T::Pitfall, nullptr, [](const Snapshot& b, const Snapshot& a) { return a.floor == b.floor + 1; }},
    {T::SlipOn, u8"全ての装備がはずれてしまった！", nullptr},
    {T::Rust, u8"力が１さがった！", nullptr},
    {T::Invocation, u8"敵が召喚された！", CalledEnemies},
    {T::Falling, nullptr, Hurt},
    {T::Drunken, u8"は泥酔した！", nullptr},
    {T::Realization, u8"お金に変えられてしまった！", LostItems},
    {T::Incineration, u8"お札が燃えてしまった！", nullptr},
    {T::Sukima, nullptr, LostItems},
    {T::Warp, nullptr, MovedRoom},
    {T::Forgetting, u8"アイテム名を忘れ", nullptr},
    {T::Wonder, nullptr, LostItems},
    {T::Taboo, nullptr, [](const Snapshot&, const Snapshot& a) { return a.descended > 0; }},
    {T::LegHold, u8"は動きをふうじられた！", nullptr},
    {T::Curse, u8"は呪われた！", nullptr},
    {T::Sleep, u8"は寝てしまった！", nullptr},
    {T::Freeze, u8"は氷漬けになった！", nullptr},
    {T::Stair, u8"敵が召喚された！", CalledEnemies},
};

const KindEffect& EffectOf(int kind) {
    return *std::find_if(kEffects.begin(), kEffects.end(), [kind](const KindEffect& e) { return e.kind == kind; });
}

// The things a trap acts on, in the bag: a food, a tag, a gap container, a weapon and a shield worn,
// and enough else for the traps that scatter several.
void RefillBag(CActor& player) {
    CInventory& bag = player.Inventory();
    const auto carries = [&bag](int category, int kind) {
        return std::any_of(bag.Items().begin(), bag.Items().end(), [category, kind](const IItemImpl* item) {
            return item->Category() == category && (kind < 0 || item->Kind() == kind);
        });
    };
    const auto give = [&bag](int category, int kind) {
        if (IItemImpl* item = GetDungeonItemManager()->CreateItem(category, kind)) {
            bag.AddItem(item);
        }
    };
    // {category, kind, whether any kind of the category will do}: a burnt or rotten waffle cannot
    // spoil again, a worn-down weapon still serves.
    const std::array<std::array<int, 3>, 5> needed = {{{eItemCategory::Food, eFoodType::Waffle, 0},
                                                       {eItemCategory::Tag, eTagType::ThunderBoltTag, 0},
                                                       {eItemCategory::Sukima, eSukimaType::StorageSukima, 0},
                                                       {eItemCategory::Weapon, eWeaponType::MagicBroom, 1},
                                                       {eItemCategory::Shield, eShieldType::Umbrella, 1}}};
    for (const auto& [category, kind, anyKind] : needed) {
        if (!carries(category, anyKind != 0 ? -1 : kind)) {
            give(category, kind);
        }
    }
    while (bag.Items().size() < kFewestItemsCarried && !bag.IsFull()) {
        give(eItemCategory::Food, eFoodType::Waffle);
    }
    for (IItemImpl* item : bag.Items()) {
        if (item->Category() == eItemCategory::Weapon && player.Weapon() == nullptr) {
            player.EquipWeapon(item, true);
        } else if (item->Category() == eItemCategory::Shield && player.Shield() == nullptr) {
            player.EquipShield(item, true);
        }
    }
}

// Game thread: the called enemies gone, the player restored, refilled and set on the cell west of
// the kind's trap.
void SetBeside(CGameManager& game, int kind) {
    CDungeonMap& map = *game.GetDungeon()->GetMap();
    std::vector<CActor*> enemies;
    for (IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Actor)) {
        auto* actor = static_cast<CActor*>(object);
        if (actor->GetStatus().category == eActorCategory::Enemy) {
            enemies.push_back(actor);
        }
    }
    for (CActor* enemy : enemies) {
        map.RemoveObject(*enemy);
    }
    CActor& player = *PlayerOf(game);
    player.GetConditions().ClearAll();
    player.SetHitpoint(player.GetStatus().maxHitPoints);
    player.SetFullness(kHungerFullness);
    player.SetPower(player.GetStatus().maxPower);
    RefillBag(player);
    const TaPoint trap = TrapCell(kind);
    map.PlaceObject(trap.x - 1, trap.y, player);
    player.UpdateCurrentRoom();
    map.RefreshSight();
}

// Game thread: the player set on a cell of the hall, to look at the traps around it.
void LookFrom(CGameManager& game, TaPoint cell) {
    CDungeonMap& map = *game.GetDungeon()->GetMap();
    CActor& player = *PlayerOf(game);
    map.PlaceObject(cell.x, cell.y, player);
    player.UpdateCurrentRoom();
    map.RefreshSight();
}

class TrapPlayTest : public BuiltGamePlay, public testing::WithParamInterface<int> {
protected:
    // A step: the arrow key held a little past the player's hold threshold.
    static void Tap(PlayDriver::Options& options, std::uint32_t frame, int key = kRightKey) {
        options.keys.push_back({frame, key, true});
        options.keys.push_back({frame + kStepHold, key, false});
    }

    // Pacing at the base, the walk over the start room's items, then one step a trap. The game runs
    // at speed 1, so that a presentation's second is sixty frames.
    static PlayDriver::Options Steps(std::size_t traps) {
        PlayDriver::Options options;
        options.config = "[Graphics]\nFrameSkip=0\n[GameConfig]\nGameSpeed=1\n";
        for (std::uint32_t frame = kPacingFrom; frame + 2 * kPacingStep < kWalkFrom; frame += 2 * kPacingStep) {
            Tap(options, frame, kLeftKey);
            Tap(options, frame + kPacingStep);
        }
        for (int step = 0; step < kStartRoomItems; ++step) {
            Tap(options, kWalkFrom + static_cast<std::uint32_t>(step) * kFramesPerWalkStep);
        }
        for (std::size_t i = 0; i < traps; ++i) {
            Tap(options, StepFrame(i));
        }
        return options;
    }
    static std::uint32_t StepFrame(std::size_t i) { return kTrapsFrom + static_cast<std::uint32_t>(i) * kFramesPerTrap; }

    // Boots the game and plays on from the base into the test ground through the route request.
    static bool EnterTestGround(PlayDriver& driver) {
        if (!driver.Boot() || !PlayUntil(driver, 0, 0)) {
            return false;
        }
        driver.OnGameThread([](CGameManager& game) {
            game.GetProgress().head.dungeon_index = kTrapTestGround;
            game.GetDungeon()->GetMenus()->RequestFlags(eGameFlags::NextDungeon);
        });
        return PlayUntil(driver, kTrapTestGround, 0);
    }
    // Plays on until the floor of the dungeon is played; false when it is not within 600 frames.
    static bool PlayUntil(PlayDriver& driver, int dungeonIndex, int floor) {
        for (int chunk = 0; chunk < 60; ++chunk) {
            if (!driver.RunUntilFrame(driver.FramesRun() + 10)) {
                return false;
            }
            bool played = false;
            driver.OnGameThread([&](CGameManager& game) {
                const CDungeon* dungeon = game.GetDungeon();
                played = dungeon != nullptr && dungeon->GetRecord().dungeon_index == dungeonIndex &&
                         dungeon->GetRecord().floor_index == floor && dungeon->GetPhase() == CDungeon::kFloorPlay;
            });
            if (played) {
                return true;
            }
        }
        return false;
    }

    // The backlog's lines written since it held `before` lines, oldest first.
    static std::vector<std::string> LinesSince(PlayDriver& driver, std::size_t before) {
        std::vector<std::string> lines = driver.BacklogLines();
        lines.resize(lines.size() > before ? lines.size() - before : 0);
        std::reverse(lines.begin(), lines.end());
        return lines;
    }
    static bool AnyHolds(const std::vector<std::string>& lines, const std::string& part) {
        return std::any_of(lines.begin(), lines.end(),
                           [&part](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    // Runs in short stretches until a new line says the player was caught, at most to the frame.
    static bool RunUntilCaught(PlayDriver& driver, std::size_t before, std::uint32_t until) {
        const std::string caught = Utf8(u8"にかかった！！");
        while (driver.FramesRun() + 5 <= until) {
            if (!driver.RunUntilFrame(driver.FramesRun() + 5)) {
                return false;
            }
            if (AnyHolds(LinesSince(driver, before), caught)) {
                return true;
            }
        }
        return false;
    }

    // Pictures taken this many frames after the caught line, by kind.
    struct Picture {
        int kind;
        std::uint32_t after;
        const char* name;
    };
    static constexpr std::array<Picture, 5> kPictures = {{{eTrapType::LandMine, 30, "mine-0.5s.png"},
                                                          {eTrapType::LandMine, 72, "mine-1.2s.png"},
                                                          {eTrapType::Slow, 60, "slow-overlay.png"},
                                                          {eTrapType::Blast, 90, "blast-spin.png"},
                                                          {eTrapType::Taboo, 60, "taboo-silence.png"}}};

    // The hall from the east and the west: the hidden traps are not drawn until clear sight shows
    // every one, which is lifted again (the camera catches up with the player within a second).
    void LookOverTheHall(PlayDriver& driver) const {
        driver.OnGameThread([](CGameManager& game) { LookFrom(game, {25, 14}); });
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + kCameraFrames));
        EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "hall-east-hidden.png"));
        driver.OnGameThread([](CGameManager& game) { game.GetDungeon()->GetRecord().floor_flags |= kClearSight; });
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 5));
        EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "hall-east-clear-sight.png"));
        driver.OnGameThread([](CGameManager& game) { LookFrom(game, {11, 14}); });
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + kCameraFrames));
        EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "hall-west-clear-sight.png"));
        driver.OnGameThread([](CGameManager& game) {
            game.GetDungeon()->GetRecord().floor_flags &= static_cast<std::uint16_t>(~kClearSight);
        });
    }

    const std::filesystem::path pictures_ = std::filesystem::absolute("trap-play-pictures");
};

TEST_P(TrapPlayTest, ThePlayerStepsOnEachKindOfItsGroupAndSeesWhatItDoes) {
    const std::vector<int> order = SteppingOrder(GetParam());
    PlayDriver driver(Steps(order.size()));
    ASSERT_TRUE(EnterTestGround(driver));
    ASSERT_LT(driver.FramesRun(), kWalkFrom) << "the walk would start before the floor is played";
    std::filesystem::create_directories(pictures_);

    // The start room: the player picks up what lies on its way east.
    std::size_t carried = 0;
    ASSERT_TRUE(driver.RunUntilFrame(kTrapsFrom - kLookFrames));
    driver.OnGameThread([&carried](CGameManager& game) { carried = PlayerOf(game)->Inventory().Items().size(); });
    EXPECT_GE(carried, static_cast<std::size_t>(kStartRoomItems)) << "the start room's items were picked up";

    if (GetParam() == 0) {
        LookOverTheHall(driver);
    }

    for (std::size_t i = 0; i < order.size(); ++i) {
        const int kind = order[i];
        SCOPED_TRACE(testing::Message() << "trap kind " << kind);
        ASSERT_LE(driver.FramesRun(), StepFrame(i) - kSetUpLead) << "the last firing ran past its frames";
        ASSERT_TRUE(driver.RunUntilFrame(StepFrame(i) - kSetUpLead));
        Snapshot before;
        std::string name;
        driver.OnGameThread([&](CGameManager& game) {
            SetBeside(game, kind);
            before = Take(game, kind);
            if (const CTrapImpl* trap = TrapOn(*game.GetDungeon()->GetMap(), TrapCell(kind))) {
                name = platform::SjisToUtf8(trap->GetName());
            }
        });
        ASSERT_TRUE(before.trapLies) << "the floor's init laid the trap at its cell";
        const std::size_t logged = driver.BacklogLines().size();

        const std::uint32_t end = StepFrame(i + 1) - kSetUpLead - 5;
        ASSERT_TRUE(RunUntilCaught(driver, logged, end)) << "the step set the trap off";
        const std::uint32_t caughtAt = driver.FramesRun();
        for (const Picture& picture : kPictures) {
            if (picture.kind == kind) {
                ASSERT_TRUE(driver.RunUntilFrame(caughtAt + picture.after));
                EXPECT_TRUE(driver.SaveScreenshot(pictures_ / picture.name));
            }
        }
        const bool lastFloor = kind == eTrapType::Pitfall;
        ASSERT_TRUE(lastFloor ? PlayUntil(driver, kTrapTestGround, before.floor + 1) : driver.RunUntilFrame(end));
        if (kind != eTrapType::LandMine && kind != eTrapType::Slow && kind != eTrapType::Blast) {
            EXPECT_TRUE(driver.SaveScreenshot(pictures_ / ("after-kind-" + std::to_string(kind) + ".png")));
        }

        Snapshot after;
        driver.OnGameThread([&](CGameManager& game) { after = Take(game, kind); });
        const std::vector<std::string> lines = LinesSince(driver, logged);
        EXPECT_TRUE(AnyHolds(lines, name + Utf8(u8"にかかった！！"))) << "the caught line names " << name;
        const KindEffect& effect = EffectOf(kind);
        if (effect.line != nullptr) {
            EXPECT_TRUE(AnyHolds(lines, Utf8(effect.line))) << Utf8(effect.line);
        }
        if (effect.effect) {
            EXPECT_TRUE(effect.effect(before, after)) << "the effect landed";
        }
        if (lastFloor) {
            continue;
        }
        // Stepped on, a trap is found; it stays or goes by its kind.
        EXPECT_TRUE(!after.trapLies || after.trapFound);
        if (CTrapImpl::RemovalRate(kind) == 100) {
            EXPECT_FALSE(after.trapLies) << "a kind that always vanishes";
        } else if (kind == eTrapType::Warp) {
            EXPECT_TRUE(after.trapLies) << "a warp trap is never removed";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, TrapPlayTest, testing::Range(0, kGroups));

}  // namespace
