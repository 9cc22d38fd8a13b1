#pragma once
// Fights for the tests: real actors of the test database on a floor laid out as text, with the
// object manager, the turn manager and action queue, the command services over the real actors and
// a message log whose lines a test reads back.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actor/ActorCommandSeam.h"
#include "command/CommandServices.h"
#include "dungeon/turn/TurnManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemMapServices.h"
#include "landform/LandformObjects.h"
#include "map/DungeonMap.h"
#include "map/Effect.h"
#include "map/GameObjManager.h"
#include "rules/action/ActionManager.h"
#include "rules/attacks/StrikeWorld.h"
#include "support/ActorFixtures.h"
#include "support/CommandFakes.h"
#include "support/FontFixtures.h"
#include "support/MapFakes.h"
#include "text/LogWindow.h"

// The map's questions about actors, answered by the real actors.
class ActorMapSeam : public IMapActors {
public:
    bool IsAlive(const IGameObj& actor) const override;
    bool HasCondition(const IGameObj& actor, int condition) const override;
    int CategoryOf(const IGameObj& actor) const override;
    bool WearsSeal(const IGameObj& actor, int seal) const override;
    void OnCreated(IGameObj&, bool, bool) override {}
};

// Records what a strike asks of the run: broken walls; weapons show a chosen look.
class RecordingStrikeWorld : public IStrikeWorld {
public:
    bool BreakWall(CDungeonMap& map, TaPoint cell) override;
    bool AllowsHandDigging() const override { return handDigging; }

    std::vector<TaPoint> broken;
    bool handDigging = false;
};

// Real actors and floor items; real effects over a host when one is given, else effects whose clip
// plays (command fakes); terrain features as the map suites' test objects.
// The map's questions about a feature: a real terrain feature answers by its behaviour, a test
// object by the fake world's rules.
class BattleLandforms final : public IMapLandforms {
public:
    explicit BattleLandforms(FakeMapWorld& fake) : fake_(fake) {}
    int KindOf(const IGameObj& feature) const override { return For(feature).KindOf(feature); }
    bool AllowsActor(const IGameObj& feature) const override { return For(feature).AllowsActor(feature); }
    bool AcceptsItems(const IGameObj& feature) const override { return For(feature).AcceptsItems(feature); }
    bool LetsItemsPass(const IGameObj& feature) const override { return For(feature).LetsItemsPass(feature); }
    bool LetsLinesPass(const IGameObj& feature) const override { return For(feature).LetsLinesPass(feature); }
    void Populate(IGameObj& feature) override { For(feature).Populate(feature); }
    void RemoveItself(IGameObj& feature) override { For(feature).RemoveItself(feature); }

private:
    IMapLandforms& For(const IGameObj& feature) const;

    FakeMapWorld& fake_;
    mutable LandformMapServices real_;
};

// Real effects without pictures (BattleClasses::effectHost): a finished effect leaves the objects.
// Remove the effects (RemoveEffects) before their host goes.
class PlainEffectHost : public IEffectHost {
public:
    explicit PlainEffectHost(CGameObjManager& objects) : objects_(objects) {}
    void RemoveEffect(IGameObj& effect) override { objects_.RemoveObject(&effect); }
    // Every effect still on the objects, removed and freed.
    void RemoveEffects() {
        std::vector<IGameObj*> effects;
        for (IGameObj* effect : objects_.GetObjects(eGameObjType::Effect)) {
            effects.push_back(effect);
        }
        for (IGameObj* effect : effects) {
            objects_.RemoveObject(effect);
        }
        objects_.FlushGraveyard(nullptr);
    }
    void Prepare(int) override {}
    Talos::Graphics::ITalosTexture* TryGetTexture(int) override { return nullptr; }

private:
    CGameObjManager& objects_;
};

class BattleClasses : public ActorClasses {
public:
    IGameObj* Construct(const GameObjCreation& creation) override;
    void SetUp(IGameObj& object, const GameObjCreation& creation) override;
    GameObjCreation Describe(const IGameObj& object) const override;
    // A floor item hands its content to the item manager itself when it goes.
    void ReleaseContent(IGameObj&) override {}

    IEffectHost* effectHost = nullptr;
    FloorItemPlace itemPlace;
    // Real terrain features when set (else the map suites' test objects).
    const LandformPlace* landformPlace = nullptr;
};

class BattleTest : public ActorTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adopts the layout (map/FloorText.h) with the rooms.
    void Layout(std::string_view text, std::vector<CRoom> rooms = {});
    // A 10 x 5 floor: walls round one normal room of 8 x 3 cells, (1, 1) to (8, 3).
    void LayoutOneRoom();
    // A new actor of the test database standing on the cell; the first Player made is the map's
    // and the world's player.
    CActor* Place(int type, int category, TaPoint cell);
    // The message log's lines, newest first, as UTF-8: on screen, or the whole backlog.
    std::vector<std::string> ScreenLines();
    std::vector<std::string> BacklogLines();
    // The backlog's lines that hold the piece (UTF-8).
    int CountBacklogLines(const std::string& piece);
    // Whether a line of the backlog holds the text (UTF-8).
    bool Logged(const std::string& text);
    // Updates the queue with dt until it is idle; the number of updates (limit + 1 when it never was).
    int PlayQueue(float dt, int limit = 10000);
    // The commands reach the effects through this seam from now on.
    void InstallEffects(ICommandEffects& seam);
    // Terrain features made from now on are the real ones, every kind's behaviour registered, until
    // the test ends.
    void UseRealLandforms();

    BattleClasses classes;
    FakeTextures textures;
    std::unique_ptr<CGameObjManager> objects;
    ActorMapSeam mapActors;
    ItemMapServices mapItems;
    FakeMapWorld mapWorld;
    BattleLandforms mapLandforms{mapWorld};
    CountingRandom mapRandom{7};
    std::unique_ptr<CDungeonMap> map;
    CActionManager queue;
    std::uint32_t gameFlags = 0;
    std::unique_ptr<TurnManager> turns;
    CActorCommandSeam actorSeam;
    FakeEffects effects;
    LoadedFonts fonts;
    LogWindow log;
    RecordingStrikeWorld strikeWorld;
    std::unique_ptr<ScopedCommandServices> services;
    LandformPlace landformPlace;
};
