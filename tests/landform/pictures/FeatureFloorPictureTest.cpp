// The terrain feature test floor of the data set (feature_floor.spk) with one feature of each kind,
// put down by its floor script, played for a few rounds with their own behaviours (a basket struck
// open, a pillar cut down onto an enemy, the poison swamp's curse and the thunder tag's lightning, a
// fire spreading) and then until the bamboo has grown, drawn through the
// engine's renderer on the offscreen canvas from the built catalogues. The pictures go to
// "feature-floor-pictures/" in the working folder (FESTA_PICTURE_DIR when set).
#include <gtest/gtest.h>

#include <lua.hpp>

#include <array>
#include <cstdlib>
#include <memory>
#include <set>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CommandServices.h"
#include "command/EffectCommandSeam.h"
#include "landform/Landform.h"
#include "landform/LandformFactory.h"
#include "landform/LandformObjects.h"
#include "map/Cell.h"
#include "rules/action/ActionManager.h"
#include "rules/landforms/LandformActions.h"
#include "rules/landforms/LandformKinds.h"
#include "rules/landforms/LandformOutside.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/MapEnums.h"
#include "support/FloorObjectsDrawing.h"
#include "support/PopulatedFloor.h"
#include "talos/Graphics/GraphicsTestSupport.h"
#include "talos/Graphics/RendererSpriteSink.h"
#include "talos/Graphics/RendererTextureMaker.h"

using namespace graphics_test;

namespace {

constexpr std::uint32_t kBackground = 0xFF101014u;
constexpr float kFrame = 1.0f / 60;
constexpr const char* kPackage =
    "\x05"
    "feature_floor.spk";

// The drop lays the item on the floor at once and the baskets draw from the package's tables; the
// rest of the outside does nothing here.
class LayingOutside final : public ILandformOutside {
public:
    LayingOutside(CDungeonMap& map, const DungeonPackage& package) : map_(map), package_(package) {}
    void PushDrop(TaPoint cell, IItemImpl& item) override { map_.PlaceItem(cell, &item, 0); }
    void CollectItemRows(int landformKind, ItemRowRefs& out) const override {
        package_.CollectLandformItemRows(landformKind, out);
    }

private:
    CDungeonMap& map_;
    const DungeonPackage& package_;
};

// The floor's map and player, so that what the features show is seen and their effects play on the
// floor's objects.
class FloorActorWorld final : public IActorWorld {
public:
    explicit FloorActorWorld(CDungeonMap& map) : map_(map) {}
    CDungeonMap* GetMap() const override { return &map_; }
    CActor* GetPlayer() const override { return static_cast<CActor*>(map_.GetPlayer()); }

private:
    CDungeonMap& map_;
};

// The run's Dungeon.create_landform(kind, flags, x, y) over the floor's map, for the floor's init.
int CreateLandform(lua_State* L) {
    auto* map = static_cast<CDungeonMap*>(lua_touserdata(L, lua_upvalueindex(1)));
    const TaPoint cell{static_cast<int>(luaL_checkinteger(L, 3)), static_cast<int>(luaL_checkinteger(L, 4))};
    lua_pushboolean(L, map->CreateLandform(static_cast<int>(luaL_checkinteger(L, 1)), cell,
                                           static_cast<int>(luaL_checkinteger(L, 2))) != nullptr);
    return 1;
}

class FeatureFloorPicture : public OffscreenGraphics {
protected:
    void SetUp() override {
        OffscreenGraphics::SetUp();
        const char* gameDir = std::getenv("FESTA_GAME_DIR");
        if (gameDir == nullptr) {
            GTEST_SKIP() << "FESTA_GAME_DIR names the build's game directory";
        }
        RegisterLandformBehaviours();
        maker = std::make_unique<TaRendererTextureMaker>(*static_cast<TaRenderer*>(renderer_));
        sink = std::make_unique<TaRendererSpriteSink>(Sprites());
        floor = std::make_unique<PopulatedFloor>(gameDir, maker.get(), kPackage);
        outside = std::make_unique<LayingOutside>(floor->map, floor->package);
        SetLandformOutside(outside.get());
        world = std::make_unique<FloorActorWorld>(floor->map);
        SetActorWorld(world.get());
        // The commands take the effects they played off the floor, as the visit's do.
        effectSeam = std::make_unique<CEffectCommandSeam>(floor->effects);
        CommandServices services;
        services.effects = effectSeam.get();
        services.map = &floor->map;
        commandServices = std::make_unique<ScopedCommandServices>(services);
        queue.SetMap(&floor->map);
        floor->classes.FeaturePlace().queueReaction =
            QueueReactionsAsActions([this](CAction* action) { queue.Push(action); });
    }
    void TearDown() override {
        queue.Clear();
        commandServices.reset();
        effectSeam.reset();
        SetActorWorld(nullptr);
        world.reset();
        floor.reset();
        SetLandformOutside(nullptr);
        for (int kind = 0; kind < eLandformType::MaxLandform; ++kind) {
            RegisterLandformClass(kind, nullptr);
        }
        sink.reset();
        maker.reset();
        OffscreenGraphics::TearDown();
    }

    // The floor built and filled, then its init run with create_landform bound to its map.
    void BuildFeatureFloor() {
        ASSERT_TRUE(floor->Build(0));
        floor->Populate();
        lua_State* L = floor->dungeonScripts.GetState();
        lua_newtable(L);
        lua_pushlightuserdata(L, &floor->map);
        lua_pushcclosure(L, CreateLandform, 1);
        lua_setfield(L, -2, "create_landform");
        lua_setglobal(L, "Dungeon");
        lua_getglobal(L, "init");
        ASSERT_EQ(lua_pcall(L, 0, 0, 0), 0) << lua_tostring(L, -1);
        // The camera takes in the whole floor, which the four views show together: whatever happens on
        // it is seen and presented.
        const CDungeonMap& map = floor->map;
        floor->camera.SetViewSize(map.GetWidth() * 100, map.GetHeight() * 100);
        floor->camera.Reset(map.GetWidth() * 50.0f, map.GetHeight() * 50.0f);
    }

    CLandform* FeatureOf(int kind) const {
        for (IGameObj* object : floor->objects.GetObjects(eGameObjType::Landform)) {
            if (AsLandform(object)->GetKind() == kind) {
                return AsLandform(object);
            }
        }
        return nullptr;
    }
    int CountOf(int kind) const {
        int count = 0;
        for (IGameObj* object : floor->objects.GetObjects(eGameObjType::Landform)) {
            count += AsLandform(object)->GetKind() == kind;
        }
        return count;
    }
    CActor& Player() const { return *static_cast<CActor*>(floor->map.GetPlayer()); }

    void PlayFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            queue.Update(kFrame);
            floor->objects.Update(kFrame);
        }
    }
    int EffectCount() const { return floor->objects.GetObjects(eGameObjType::Effect).Count(); }

    // The queue's actions and their pictures played out, the objects' animations with them, until the
    // last effect has played and gone.
    void Settle() {
        for (int frame = 0; frame < 2000 && (queue.HasPendingActions() || EffectCount() > 0); ++frame) {
            queue.Update(kFrame);
            floor->objects.Update(kFrame);
        }
        ClearActionsAndFlushGraveyard(queue, floor->objects, nullptr);
    }
    void EndRounds(int rounds) {
        for (int round = 0; round < rounds; ++round) {
            std::vector<CLandform*> landforms;
            for (IGameObj* object : floor->objects.GetObjects(eGameObjType::Landform)) {
                landforms.push_back(AsLandform(object));
            }
            for (CLandform* landform : landforms) {
                landform->OnTurnPassed();
            }
            Settle();
        }
    }

    // The floor is wider and taller than the canvas: it is drawn in four overlapping views, one from
    // each of its corners, saved as NAME-nw, -ne, -sw and -se.
    void DrawAndSave(const std::string& name) {
        const CDungeonMap& map = floor->map;
        const float right = static_cast<float>(map.GetWidth() * 100 - 1280);
        const float bottom = static_cast<float>(map.GetHeight() * 100 - 720);
        const std::pair<const char*, std::array<float, 2>> views[] = {
            {"nw", {0, 0}}, {"ne", {right, 0}}, {"sw", {0, bottom}}, {"se", {right, bottom}}};
        for (const auto& [corner, origin] : views) {
            DrawView(origin.data());
            SaveCanvas(PicturePath("feature-floor-pictures", name + "-" + corner));
        }
    }
    void DrawView(const float origin[2]) {
        const CDungeonMap& map = floor->map;
        static constexpr CellTint kWall = {0.2f, 0.18f, 0.22f, 1};
        static constexpr CellTint kFloor = {0.42f, 0.45f, 0.48f, 1};
        BeginFrame(kBackground);
        FillFloorCells(map, Sprites(), origin,
                       [](const CCell& cell) { return cell.IsFloor() ? kFloor : kWall; });
        DrawFloorObjects(floor->objects, *sink, *static_cast<TaRenderer*>(renderer_), origin);
        EndFrame();
    }

    std::unique_ptr<TaRendererTextureMaker> maker;
    std::unique_ptr<TaRendererSpriteSink> sink;
    std::unique_ptr<PopulatedFloor> floor;
    std::unique_ptr<LayingOutside> outside;
    std::unique_ptr<FloorActorWorld> world;
    std::unique_ptr<CEffectCommandSeam> effectSeam;
    std::unique_ptr<ScopedCommandServices> commandServices;
    CActionManager queue;
};

TEST_F(FeatureFloorPicture, EveryKindStandsOnTheFloorAndPlaysItsRounds) {
    BuildFeatureFloor();
    for (int kind = 0; kind < eLandformType::MaxLandform; ++kind) {
        EXPECT_EQ(CountOf(kind), 1) << "kind " << kind;
    }
    DrawAndSave("laid");

    // A basket struck open drops its item; a pillar cut by the player beside it falls away from it.
    CLandform* basket = FeatureOf(eLandformType::ClearSkyBasket);
    ASSERT_NE(basket, nullptr);
    const int items = floor->objects.GetObjects(eGameObjType::Item).Count();
    basket->ReactToAttack(&Player());
    Settle();
    EXPECT_EQ(CountOf(eLandformType::ClearSkyBasket), 0);
    EXPECT_EQ(floor->objects.GetObjects(eGameObjType::Item).Count(), items + 1);
    CLandform* pillar = FeatureOf(eLandformType::GreatPillar);
    ASSERT_NE(pillar, nullptr);
    const TaPoint standing = pillar->GetCellPosition();
    floor->map.PlaceObject(standing.x - 1, standing.y, Player());
    Player().GetStatus().facing = eDirectionType::East;
    // An enemy down the pillar's row takes its blow.
    ASSERT_NE(floor->map.CreateActor(0, eActorType::Moonhop1, eActorCategory::Enemy, 1,
                                     {standing.x + 6, standing.y}, 0),
              nullptr);
    pillar->OnCut(&Player());
    PlayFrames(8);
    EXPECT_GT(EffectCount(), 0) << "the pillar flies as an effect";
    DrawAndSave("pillar-falling");
    PlayFrames(12);
    DrawAndSave("pillar-hit");
    Settle();
    EXPECT_EQ(CountOf(eLandformType::GreatPillar), 0) << "the cut pillar fell";
    EXPECT_EQ(EffectCount(), 0) << "the endless flight ends with the fall";

    // The player steps into the poison swamp and an enemy onto the thunder tag: the curse rises over
    // the one, the lightning strikes the other.
    CLandform* swamp = FeatureOf(eLandformType::Poisonswamp);
    CLandform* thunder = FeatureOf(eLandformType::ThunderBoldTag);
    ASSERT_NE(swamp, nullptr);
    ASSERT_NE(thunder, nullptr);
    const TaPoint swampCell = swamp->GetCellPosition();
    floor->map.PlaceObject(swampCell.x, swampCell.y, Player());
    swamp->OnSteppedOn(&Player());
    auto* struck = static_cast<CActor*>(floor->map.CreateActor(0, eActorType::Moonhop1, eActorCategory::Enemy,
                                                               1, thunder->GetCellPosition(), 0));
    ASSERT_NE(struck, nullptr);
    thunder->OnSteppedOn(struck);
    PlayFrames(10);
    EXPECT_GE(EffectCount(), 2) << "the curse and the lightning play";
    DrawAndSave("curse-and-lightning");
    Settle();

    // The fire burns on for a few rounds and warms the cells around it.
    EndRounds(3);
    const CLandform* fire = FeatureOf(eLandformType::Fire);
    ASSERT_NE(fire, nullptr);
    const TaPoint burning = fire->GetCellPosition();
    EXPECT_NE(floor->map.GetCell(burning.x + 1, burning.y + 1)->GetBorderFlags() & CellNextToFire, 0);
    DrawAndSave("after-rounds");

    // A shoot grows into bamboo.
    EndRounds(250);
    EXPECT_EQ(CountOf(eLandformType::BambooShootChild), 0);
    DrawAndSave("bamboo-grown");
}

}  // namespace
