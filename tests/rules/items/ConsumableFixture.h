#pragma once
// A floor for the drug and food suites: two rooms side by side (the left one 5 × 2 cells, the right
// one 3 × 2), the player at (2, 1), and helpers that use or throw a fresh item and play the
// presentation to its end.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "actor/Actor.h"
#include "command/CommandController.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemCommandAdapter.h"
#include "item/model/ItemImpl.h"
#include "map/Room.h"
#include "platform/Text.h"
#include "rules/items/drug/Detonation.h"
#include "rules/items/drug/LevelChange.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/BattleFixtures.h"
#include "support/Utf8.h"

// Records the level changes the items ask for.
class RecordedLevelChanges : public ILevelChanges {
public:
    void Push(CActor& actor, std::int64_t change) override {
        actors.push_back(&actor);
        changes.push_back(change);
    }
    std::vector<CActor*> actors;
    std::vector<std::int64_t> changes;
};

class ConsumableTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        InstallLevelChanges(&levels);
        Layout("%%%%%%%%%%%\n%.....%...%\n%.....%...%\n%%%%%%%%%%%\n",
               {MakeRoom(eRoomType::Normal, 1, 1, 5, 2), MakeRoom(eRoomType::Normal, 7, 1, 9, 2)});
        player = Place(0, eActorCategory::Player, {2, 1});
    }

    void TearDown() override {
        InstallLevelChanges(nullptr);
        InstallDetonations(nullptr);
        BattleTest::TearDown();
    }

    IItemImpl& Item(int category, int kind) {
        IItemImpl* item = Dungeon().CreateItem(category, kind);
        EXPECT_NE(item, nullptr);
        return *item;
    }
    IItemImpl& Drug(int kind) { return Item(eItemCategory::Drug, kind); }
    IItemImpl& Food(int kind) { return Item(eItemCategory::Food, kind); }
    // The item used by the user, its presentation appended (to a fresh list) and played.
    void UseItem(IItemImpl& item, CActor& user) {
        commands.Clear();
        ControllerItemCommands adapter(commands);
        item.Use(adapter, &user, nullptr, 0);
        Play();
    }
    // The item thrown by the thrower (null: nobody) hits the target.
    void Hit(IItemImpl& item, CActor* thrower, CActor& target, bool play = true) {
        commands.Clear();
        ControllerItemCommands adapter(commands);
        item.OnThrownHit(adapter, thrower, &target, 0);
        if (play) {
            Play();
        }
    }
    void Play() {
        commands.Arm();
        for (int i = 0; i < 400 && !commands.IsFinished(); ++i) {
            commands.Update(0.05f);
        }
    }
    void Wear(CActor& actor, std::vector<int> seals) {
        actor.EquipAmulet(&GiveAmulet(actor, std::move(seals)), true);
    }
    static void SetHitpoints(CActor& actor, int hp, int max) {
        actor.GetStatus().baseMaxHitPoints = static_cast<std::uint16_t>(max);
        actor.RecalcMaxHitpoint();
        actor.GetStatus().maxHitPoints = static_cast<std::uint16_t>(max);
        actor.SetHitpoint(hp);
    }
    // How many log lines written since the last mark hold the text.
    int Lines(std::u8string_view text) {
        const std::string part = Utf8(text);
        const std::vector<std::string> lines = BacklogLines();
        const auto fresh =
            lines.begin() + static_cast<std::ptrdiff_t>(lines.size() - std::min(lines.size(), marked));
        return static_cast<int>(std::count_if(lines.begin(), fresh, [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }
    // Lines counts only what follows.
    void MarkLog() { marked = BacklogLines().size(); }

    CActor* player = nullptr;
    CCommandController commands;
    RecordedLevelChanges levels;
    std::size_t marked = 0;
};
