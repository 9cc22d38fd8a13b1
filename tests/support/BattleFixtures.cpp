/*
 * Sets up a playable floor for fight tests and decides, object by object, whether a real class or
 * a fake stands behind it. BattleClasses constructs, sets up and describes objects, and its public
 * pointers switch effects and terrain features between the two. The fixture ties the map, object
 * manager, action queue, turn manager, log and command services together by raw pointers, so SetUp
 * builds them in order of need and TearDown drops users before what they point to. A test then
 * lays out a floor, places actors, plays the queue and reads the log back as UTF-8 lines.
 */
#include "support/BattleFixtures.h"

#include <algorithm>

#include "landform/LandformFactory.h"
#include "landform/LandformTable.h"
#include "rules/landforms/LandformActions.h"
#include "rules/landforms/LandformKinds.h"

#include "map/FloorText.h"
#include "map/Room.h"
#include "platform/Text.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/MapEnums.h"

namespace {

// The cast is unchecked, so the map may ask these questions only about objects that really are
// CActor.
const CActor& As(const IGameObj& actor) {
    return static_cast<const CActor&>(actor);
}

// Age 0 is the newest line. Icon and ruby blocks are dropped so that a test compares the base text
// alone, and the blocks are joined before the one conversion from Shift-JIS.
std::vector<std::string> LinesOf(const RichTextBuffer& buffer) {
    std::vector<std::string> lines;
    for (int age = 0; age < buffer.GetCount(); ++age) {
        std::string text;
        for (const TextBlock& block : *buffer.GetLine(age)) {
            if (!block.IsIcon() && !block.IsRuby()) {
                text += block.text;
            }
        }
        lines.push_back(platform::SjisToUtf8(text));
    }
    return lines;
}

}  // namespace

IGameObj* BattleClasses::Construct(const GameObjCreation& creation) {
    switch (creation.objType) {
        case eGameObjType::Actor:
            return ActorClasses::Construct(creation);
        case eGameObjType::Effect:
            // Prepare runs for the kind before the effect of that kind is constructed. Without a
            // host the object is a plain StageObj, which Describe must not treat as a CEffect.
            if (effectHost != nullptr) {
                effectHost->Prepare(creation.kind);
                return new CEffect(creation.kind, *effectHost);
            }
            return new StageObj(eGameObjType::Effect);
        case eGameObjType::Item:
            return new CItem(itemPlace);
        case eGameObjType::Landform:
            if (landformPlace != nullptr) {
                return ConstructLandform(*landformPlace, creation);
            }
            return FakeClasses::Construct(creation);
        default:
            return FakeClasses::Construct(creation);
    }
}

void BattleClasses::SetUp(IGameObj& object, const GameObjCreation& creation) {
    if (creation.objType == eGameObjType::Actor) {
        ActorClasses::SetUp(object, creation);
    } else if (creation.objType == eGameObjType::Item) {
        // The content is attached first, so the item's own SetUp already finds it in place.
        static_cast<CItem&>(object).AttachImpl(creation.content);
        static_cast<CItem&>(object).SetUp();
    } else if (creation.objType == eGameObjType::Landform && landformPlace != nullptr) {
        // The cast holds only for features constructed while landformPlace was set, hence the same
        // test here as in Construct and Describe.
        SetUpLandform(static_cast<CLandform&>(object));
    } else {
        FakeClasses::SetUp(object, creation);
    }
}

GameObjCreation BattleClasses::Describe(const IGameObj& object) const {
    switch (static_cast<eGameObjType>(object.GetObjType())) {
        case eGameObjType::Actor:
            return ActorClasses::Describe(object);
        case eGameObjType::Effect: {
            GameObjCreation creation;
            creation.objType = eGameObjType::Effect;
            // The kind is read only with a host, because without one the object is a StageObj and
            // the cast would be invalid. effectHost must therefore not be switched while effects
            // exist; without a host the kind is described as 0.
            creation.kind = effectHost != nullptr ? static_cast<const CEffect&>(object).GetEffectType() : 0;
            return creation;
        }
        case eGameObjType::Item: {
            GameObjCreation creation;
            creation.objType = eGameObjType::Item;
            creation.content = static_cast<const CItem&>(object).Content();
            return creation;
        }
        case eGameObjType::Landform:
            if (landformPlace != nullptr) {
                return DescribeLandform(static_cast<const CLandform&>(object));
            }
            return FakeClasses::Describe(object);
        default:
            return FakeClasses::Describe(object);
    }
}

// Zero hit points already count as dead.
bool ActorMapSeam::IsAlive(const IGameObj& actor) const {
    return As(actor).GetStatus().hitPoints > 0;
}

bool ActorMapSeam::HasCondition(const IGameObj& actor, int condition) const {
    return As(actor).HasCondition(condition);
}

int ActorMapSeam::CategoryOf(const IGameObj& actor) const {
    return As(actor).GetStatus().category;
}

// A seal is looked up as an orb in the amulet slot.
bool ActorMapSeam::WearsSeal(const IGameObj& actor, int seal) const {
    return As(actor).HasOrb(SlotAmulet, seal);
}

// Every wall gives way: the cell is recorded, becomes floor on the map at once, and the strike is
// told it succeeded. The cell must lie on the map, as the looked-up cell is used without a check.
bool RecordingStrikeWorld::BreakWall(CDungeonMap& map, TaPoint cell) {
    broken.push_back(cell);
    map.GetCell(cell.x, cell.y)->SetKind(eCellType::Floor);
    return true;
}

// Chosen for each feature, not once for the floor, so real features and test objects can stand on
// the same map.
IMapLandforms& BattleLandforms::For(const IGameObj& feature) const {
    if (AsLandform(&feature) != nullptr) {
        return real_;
    }
    return fake_;
}

void BattleTest::SetUp() {
    ActorTest::SetUp();
    objects = std::make_unique<CGameObjManager>(classes, textures);
    // The map is handed the object manager's pointer, so the manager is made before it; Init then
    // gives the manager the map's cells, which closes the circle.
    map = std::make_unique<CDungeonMap>(
        MapServices{&mapRandom, objects.get(), nullptr, &mapActors, &mapItems, &mapLandforms, &mapWorld});
    objects->Init(&map->GetCells());
    classes.itemPlace.map = map.get();
    classes.itemPlace.objects = objects.get();
    world.map = map.get();
    queue.SetMap(map.get());
    turns = std::make_unique<TurnManager>(*objects, queue, nullptr, &gameFlags);
    const std::u16string chars = AsciiChars();
    fonts.Load(0, UniformFont(10, 12, chars, 10));
    fonts.Load(1, UniformFont(20, 24, chars, 20));
    fonts.Load(2, UniformFont(5, 8, chars, 5));
    // The log is handed the fonts, so all three sizes are loaded before it. A failed Init ends
    // SetUp here, before effects and strike world are installed.
    ASSERT_TRUE(log.Init(fonts.fonts, GameSetting{}));
    InstallEffects(effects);
    SetStrikeWorld(&strikeWorld);
}

void BattleTest::InstallEffects(ICommandEffects& seam) {
    // The old scope ends before the new one starts. Assigning over a live pointer would construct
    // the new services first and destroy the old ones afterwards, so the old scope's end would
    // follow the new scope's start.
    services.reset();
    CommandServices installed;
    installed.actors = &actorSeam;
    installed.effects = &seam;
    installed.log = &log;
    installed.map = map.get();
    services = std::make_unique<ScopedCommandServices>(installed);
}

void BattleTest::UseRealLandforms() {
    RegisterLandformBehaviours();
    landformPlace.map = map.get();
    landformPlace.random = &mapRandom;
    // A feature's reactions become actions on the fixture's queue, so they run when the test plays
    // it. The lambda captures this and must not outlive the fixture.
    landformPlace.queueReaction = QueueReactionsAsActions([this](CAction* action) { queue.Push(action); });
    // From here Construct, SetUp and Describe take the real branch. Call this before any feature
    // is made, since a fake made earlier would then be cast to CLandform.
    classes.landformPlace = &landformPlace;
}

void BattleTest::TearDown() {
    // The strike world and the services are withdrawn while the map, log and effects they point to
    // still exist.
    SetStrikeWorld(nullptr);
    services.reset();
    // Waiting actions go before the actors they point to are freed.
    queue.Clear();
    turns.reset();
    world.map = nullptr;
    world.player = nullptr;
    // Real terrain features are still described by their own class while the graveyard is flushed.
    objects->Clear(false);
    objects->FlushGraveyard(nullptr);
    // True only after UseRealLandforms. Each kind from 0 to kLandformKindCount - 1 loses its
    // registration, so none carries over into the next test.
    if (classes.landformPlace == &landformPlace) {
        for (int kind = 0; kind < kLandformKindCount; ++kind) {
            RegisterLandformClass(kind, nullptr);
        }
        classes.landformPlace = nullptr;
    }
    // The map holds a pointer to the object manager, so it goes first.
    map.reset();
    objects.reset();
    ActorTest::TearDown();
}

void BattleTest::Layout(std::string_view text, std::vector<CRoom> rooms) {
    std::optional<CCellGrid> grid = FloorFromText(text);
    // Text that makes no floor fails the test and prints the layout; the map then keeps the floor
    // it had.
    ASSERT_TRUE(grid.has_value()) << text;
    map->AdoptFloor(std::move(*grid), std::move(rooms));
}

void BattleTest::LayoutOneRoom() {
    constexpr const char* kOneRoom =
        "%%%%%%%%%%\n"
        "%........%\n"
        "%........%\n"
        "%........%\n"
        "%%%%%%%%%%\n";
    Layout(kOneRoom, {MakeRoom(eRoomType::Normal, 1, 1, 8, 3)});
}

// Only the first Player becomes the map's and the world's player. A second one merely stands on
// its cell and does not join the party either, as only Friend does that.
CActor* BattleTest::Place(int type, int category, TaPoint cell) {
    auto* actor = static_cast<CActor*>(objects->CreateActor(1, category, type, 0, 0));
    map->PlaceObject(cell.x, cell.y, *actor);
    if (category == eActorCategory::Player && map->GetPlayer() == nullptr) {
        map->SetPlayer(actor);
        world.player = actor;
    } else if (category == eActorCategory::Friend) {
        map->AddPartyMember(actor);
    }
    return actor;
}

std::vector<std::string> BattleTest::ScreenLines() {
    return LinesOf(log.GetOnScreen());
}

std::vector<std::string> BattleTest::BacklogLines() {
    return LinesOf(log.GetBacklog());
}

// Counts lines, not occurrences: a line holding the piece twice adds 1, and an empty piece matches
// each line.
int BattleTest::CountBacklogLines(const std::string& piece) {
    int count = 0;
    for (const std::string& line : BacklogLines()) {
        count += line.find(piece) != std::string::npos ? 1 : 0;
    }
    return count;
}

bool BattleTest::Logged(const std::string& text) {
    const std::vector<std::string> lines = BacklogLines();
    return std::any_of(lines.begin(), lines.end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Update returns true once the queue is idle, and that update is counted: idle on the third call
// gives 3. With the limit 10000 a queue that never rests gives 10001, so a result above the limit
// means it did not finish.
int BattleTest::PlayQueue(float dt, int limit) {
    for (int updates = 1; updates <= limit; ++updates) {
        if (queue.Update(dt)) {
            return updates;
        }
    }
    return limit + 1;
}
