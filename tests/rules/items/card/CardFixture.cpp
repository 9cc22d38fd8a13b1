/*
 * Builds the small two-room floor and drives card timelines in fixed steps of a 60th of a second.
 * SetUp slips a recording actor service and a recording card world between the commands and the
 * battle fixture. Declare then fills and arms the list, PlayTo advances the clock and the list
 * together, and the counting helpers and IdleTime read back what happened.
 */
#include "CardFixture.h"

#include <algorithm>

#include "item/model/DungeonItemManager.h"
#include "item/model/ItemCommandAdapter.h"
#include "item/model/ItemManagers.h"
#include "map/Room.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/Utf8.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Matches by substring, so a line is counted for whatever part of it is asked, and once even if
// the part occurs twice in it.
int CountIn(const std::vector<std::string>& lines, std::u8string_view text) {
    const std::string part = Utf8(text);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    }));
}

}  // namespace

IItemImpl* RecordingCardWorld::MakeFloorTrap() {
    if (trapsLeft == 0) {
        return nullptr;
    }
    if (trapsLeft > 0) {
        --trapsLeft;
    }
    IItemImpl* trap = GetDungeonItemManager()->CreateItem(eItemCategory::Trap, eTrapType::LandMine);
    traps.push_back(trap);
    return trap;
}

void IdleRecordingActors::ChangeToStandingMotion(IGameObj& actor) {
    idles.push_back({&actor, clock_});
    real_.ChangeToStandingMotion(actor);
}

void CardTest::SetUp() {
    BattleTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    // Starts from a copy of the installed services, so only the actors entry changes and the rest
    // still reaches the battle fixture.
    CommandServices installed = GetCommandServices();
    installed.actors = &idleActors;
    recordingServices_ = std::make_unique<ScopedCommandServices>(installed);
    SetCardWorld(&cardWorld);
    Layout(
        "%%%%%%%%%%%%%%%\n"
        "%.....%%%.....%\n"
        "%.............%\n"
        "%.....%%%.....%\n"
        "%%%%%%%%%%%%%%%\n",
        {MakeRoom(eRoomType::Normal, 1, 1, 5, 3), MakeRoom(eRoomType::Normal, 9, 1, 13, 3)});
    player = Put(0, eActorCategory::Player, {2, 2});
}

// Undoes SetUp in reverse order, while the base's objects still exist.
void CardTest::TearDown() {
    SetCardWorld(nullptr);
    recordingServices_.reset();
    BattleTest::TearDown();
}

CActor* CardTest::Put(int type, int category, TaPoint cell) {
    CActor* actor = Place(type, category, cell);
    world.actors.push_back(actor);
    return actor;
}

IItemImpl& CardTest::Card(int kind) {
    IItemImpl* card = Dungeon().CreateItem(eItemCategory::Card, kind);
    EXPECT_NE(card, nullptr);
    return *card;
}

void CardTest::Declare(IItemImpl& card, CActor& user, IItemImpl* chosen) {
    commands.Clear();
    ControllerItemCommands adapter(commands);
    card.Use(adapter, &user, chosen, 0);
    commands.Arm();
    clock = 0;
}

void CardTest::PlayTo(float time) {
    // The half frame absorbs rounding in the summed clock: for 0.05 it plays three frames and
    // stops, whether the sum lands just under or just over.
    while (clock + kFrame / 2 < time && !commands.IsFinished()) {
        // The clock moves before the update, so an idle recorded during this frame carries the
        // frame's end time.
        clock += kFrame;
        commands.Update(kFrame);
    }
}

void CardTest::ClearLog() {
    log.GetOnScreen().Clear();
    log.GetBacklog().Clear();
}

int CardTest::Lines(std::u8string_view text) {
    return CountIn(BacklogLines(), text);
}

int CardTest::ScreenCount(std::u8string_view text) {
    return CountIn(ScreenLines(), text);
}

void CardTest::ExpectTimeline(IItemImpl& card, CActor& user, IItemImpl* chosen, std::u8string_view line,
                              float call, float idle) {
    ClearLog();
    idleActors.idles.clear();
    Declare(card, user, chosen);
    // Looks 0.05, or three frames, to either side of the call; the idle tolerance of 0.02 is a
    // little more than one frame.
    PlayTo(call - 0.05f);
    EXPECT_EQ(Lines(line), 0) << card.Kind() << " before its call";
    PlayTo(call + 0.05f);
    EXPECT_EQ(Lines(line), 1) << card.Kind() << " at its call";
    PlayAll();
    if (idle < 0) {
        EXPECT_LT(IdleTime(user), 0) << card.Kind();
    } else {
        EXPECT_NEAR(IdleTime(user), idle, 0.02f) << card.Kind();
    }
}

float CardTest::IdleTime(const CActor& actor) const {
    float time = -1;
    for (const auto& idle : idleActors.idles) {
        if (idle.actor == &actor) {
            time = idle.time;
        }
    }
    return time;
}
