/*
 * Exercises the object manager from creation to destruction, with fake classes, textures and
 * painter in place of the real ones. Objects are made through the manager, live in one list per
 * type, move to a graveyard when removed and are destroyed by the flush. The fakes count texture
 * references and log drawing as numbers, so tests can compare ownership and draw order exactly.
 * Save tests write a section and read it into a second manager, and both must leave the shared id
 * counter as it was. Pointers to removed objects stay usable only until the graveyard is flushed.
 */
#include "map/GameObjManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "map/CellGrid.h"
#include "persist/Serializer.h"
#include "support/GameObjFakes.h"

namespace {

constexpr int kPlayer = 0;
constexpr int kFriend = 1;
constexpr int kEnemy = 3;

// Sets up a manager on an empty grid of 10 by 10 cells. The helpers below cast to TestObj, which
// holds because the fake classes make the objects.
class GameObjManagerTest : public ::testing::Test {
protected:
    GameObjManagerTest() : objects(classes, textures) {
        classes.drawLog = &drawn;
        cells.Create(10, 10);
        objects.Init(&cells);
    }

    // Places the actor and also enters it as the occupant of its cell, which the other helpers do
    // not do. The cell must lie on the grid, because the result of GetCell is used unchecked.
    TestObj* Actor(int category, TaPoint cell) {
        auto* actor = static_cast<TestObj*>(objects.CreateActor(5, category, 10, 0, 0));
        actor->MoveTo(cell);
        cells.GetCell(cell.x, cell.y)->SetOccupant(eGameObjType::Actor, actor);
        return actor;
    }
    TestObj* Item(TaPoint cell) {
        auto* item = static_cast<TestObj*>(objects.CreateItem(nullptr));
        item->MoveTo(cell);
        return item;
    }
    TestObj* Effect(TaPoint cell, eGameObjPriority priority) {
        auto* effect = static_cast<TestObj*>(objects.CreateEffect(1));
        effect->MoveTo(cell);
        effect->SetPriority(priority);
        return effect;
    }
    TestObj* Landform(TaPoint cell) {
        auto* landform = static_cast<TestObj*>(objects.CreateLandform(4));
        landform->MoveTo(cell);
        return landform;
    }
    // Covers the whole grid: a cell is 100 pixels wide and high, so 10 cells make 1000.
    GameObjView View() const {
        GameObjView view;
        view.rect = {0, 0, 1000, 1000};
        return view;
    }
    // Empties the log first, so drawn holds this pass alone. Looks and hidden marks are handed to
    // the painter here, so a test must fill them before the call. The pass must begin and end the
    // painter exactly once.
    void DrawObjects(const GameObjView& view) {
        drawn.clear();
        FakePainter painter(drawn);
        painter.looks = looks;
        painter.hiddenTraps = hiddenTraps;
        painter.hiddenBySight = hiddenBySight;
        objects.DrawObjects(view, painter);
        EXPECT_EQ(painter.begun, 1);
        EXPECT_EQ(painter.ended, 1);
    }

    // The order of these members matters: the manager uses the classes, textures and grid, so it
    // is declared after them and is destroyed before them. Its destructor still gives textures
    // back.
    FakeClasses classes;
    FakeTextures textures;
    CCellGrid cells;
    CGameObjManager objects;
    // A plain id stands for an object's own figure. An added 10000 marks the separate terrain
    // pass, 20000 an item's overlay, 30000 a popup and 40000 an actor's plate.
    std::vector<int> drawn;
    std::map<int, ActorLook> looks;
    std::map<int, bool> hiddenTraps;
    std::map<int, bool> hiddenBySight;
};

// An effect that, when updated, removes two other objects and itself.
class Remover : public TestObj {
public:
    Remover(CGameObjManager& objects, const GameObjCreation& creation)
        : TestObj(creation), objects_(objects) {}
    void Update(float) override {
        ++updates;
        for (IGameObj* victim : victims) {
            objects_.RemoveObject(victim);
        }
        // The object removes itself while its own method is running. This works because removal
        // only moves it to the graveyard; freeing it here would leave the method running on a
        // destroyed object.
        objects_.RemoveObject(this);
    }
    // Plain pointers that are not owned; the test fills them in before the update.
    std::vector<IGameObj*> victims;

private:
    CGameObjManager& objects_;
};

// An effect that, when first updated, has the manager make the next object.
class Spawner : public TestObj {
public:
    Spawner(CGameObjManager& objects, const GameObjCreation& creation)
        : TestObj(creation), objects_(objects) {}
    void Update(float) override {
        // Only the first update makes an object, so later frames leave the list length alone and
        // the test can count on two effects.
        if (++updates == 1) {
            objects_.CreateEffect(0);
        }
    }

private:
    CGameObjManager& objects_;
};

}  // namespace

TEST_F(GameObjManagerTest, CreationSetsTheSharedFieldsPerType) {
    IGameObj* actor = objects.CreateActor(150, kEnemy, 12, -3, 0);
    IGameObj* effect = objects.CreateEffect(4);
    IGameObj* item = objects.CreateItem(nullptr);
    IGameObj* landform = objects.CreateLandform(2);
    // The level 150 is cut to 99 and the rank -3 is raised to 0; further down a level of -5
    // becomes 0.
    const GameObjCreation creation = classes.Describe(*actor);
    EXPECT_EQ(creation.level, 99);
    EXPECT_EQ(creation.rank, 0);
    EXPECT_EQ(actor->GetDrawOffset()[1], 80);
    EXPECT_EQ(actor->GetPriority(), eGameObjPriority::DepthSorted);
    EXPECT_EQ(effect->GetAnchor()[1], 0.5f);
    EXPECT_EQ(item->GetDrawOffset()[1], 100);
    EXPECT_EQ(landform->GetPriority(), eGameObjPriority::Ground);
    EXPECT_EQ(landform->GetAnchor()[1], 1.0f);
    // Stands before the next creation on purpose: four objects exist so far, one of each type.
    EXPECT_EQ(classes.setUps, 4);
    EXPECT_EQ(classes.Describe(*objects.CreateActor(-5, kEnemy, 12, 2, 0)).level, 0);
    EXPECT_EQ(objects.CreateActor(1, kEnemy, -1, 0, 0), nullptr);  // a kind its class cannot make
    // The two successful actors; the refused one was not listed.
    EXPECT_EQ(objects.GetObjects(eGameObjType::Actor).Count(), 2);
    EXPECT_EQ(objects.CountEnemies(), 2);
    EXPECT_EQ((textures.references[{eObjCatalogue::Actor, 199}]), 2);
    EXPECT_EQ((textures.references[{eObjCatalogue::Landform, 1002}]), 1);
}

TEST_F(GameObjManagerTest, FindObjectSearchesEveryListAndRemovingTwiceChangesNothing) {
    IGameObj* actor = objects.CreateActor(1, kEnemy, 1, 0, 0);
    IGameObj* item = objects.CreateItem(nullptr);
    IGameObj* landform = objects.CreateLandform(3);
    EXPECT_EQ(objects.FindObject(item->GetId()), item);
    EXPECT_EQ(objects.FindObject(landform->GetId()), landform);
    // Ids have bit 31 clear and so are never negative, which makes -7 an id that no object can
    // have.
    EXPECT_EQ(objects.FindObject(-7), nullptr);

    objects.RemoveObject(actor);
    // The second removal and the null one must be ignored: the graveyard count of 1 below shows
    // that the actor was not buried twice, which would mean destroying it twice.
    objects.RemoveObject(actor);
    objects.RemoveObject(nullptr);
    // Reading the id through the old pointer is allowed here, since the actor waits in the
    // graveyard and has not been destroyed.
    EXPECT_EQ(objects.FindObject(actor->GetId()), nullptr);
    EXPECT_EQ(objects.GetObjects(eGameObjType::Actor).Count(), 0);
    EXPECT_EQ(objects.GetGraveyard().Count(), 1);
    EXPECT_EQ(objects.GetObjects(eGameObjType::Item).Count(), 1);
}

TEST_F(GameObjManagerTest, AnObjectRemovedDuringUpdateStaysAllocatedUntilTheFlush) {
    auto* actor = Actor(kEnemy, {1, 1});
    GameObjCreation creation;
    creation.objType = eGameObjType::Effect;
    auto* remover = new Remover(objects, creation);
    // The fake hands out nextObject at the next creation and then goes back to making its own, so
    // the items below are ordinary ones. The manager owns the remover from then on.
    classes.nextObject = remover;
    objects.CreateEffect(0);
    auto* item = Item({2, 2});
    auto* later = Item({3, 3});
    remover->victims = {actor, item};
    bool destroyed = false;
    item->destroyed = &destroyed;

    // The lists are walked as actors, effects, items. The actor is updated before the remover
    // takes it away, while the item is taken away before its list is reached.
    objects.Update(0.1f);
    EXPECT_EQ(actor->updates, 1);  // the actors come first
    EXPECT_EQ(remover->updates, 1);
    EXPECT_EQ(item->updates, 0);   // removed before its turn
    EXPECT_EQ(later->updates, 1);  // the walk goes on past the removed ones
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(objects.FindObject(item->GetId()), nullptr);
    // The actor, the item and the remover itself.
    EXPECT_EQ(objects.GetGraveyard().Count(), 3);

    // After this the pointers to the three removed objects dangle; only the local flag may still
    // be read.
    objects.FlushGraveyard(nullptr);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(objects.GetGraveyard().Count(), 0);
}

TEST_F(GameObjManagerTest, AnObjectAddedDuringUpdateIsUpdatedInTheSameFrame) {
    // Regression: the walk went over a copy of the list taken before it began, so an effect made
    // by another effect waited a frame for its first update.
    GameObjCreation creation;
    creation.objType = eGameObjType::Effect;
    classes.nextObject = new Spawner(objects, creation);
    objects.CreateEffect(0);
    auto* spawned = new TestObj(creation);
    // Set after the spawner has been created, so that the spawner's own call to CreateEffect
    // receives it.
    classes.nextObject = spawned;

    // The spawner's first update adds the new effect to the list being walked, and the walk
    // reaches it. In the second frame the spawner adds nothing, so the count stays at 2 and the
    // new effect reaches 2 updates.
    objects.Update(0.1f);
    EXPECT_EQ(objects.GetObjects(eGameObjType::Effect).Count(), 2);
    EXPECT_EQ(spawned->updates, 1);
    objects.Update(0.1f);
    EXPECT_EQ(spawned->updates, 2);
}

TEST_F(GameObjManagerTest, ClearingForTheNextFloorKeepsThePartyOffTheMap) {
    TestObj* player = Actor(kPlayer, {1, 1});
    TestObj* partner = Actor(kFriend, {2, 1});
    TestObj* summoned = Actor(kFriend, {3, 1});
    // A summoned friend counts as part of the floor and is removed with it, although its category
    // is the partner's.
    summoned->summoned = true;
    Actor(kEnemy, {4, 1});
    Actor(kEnemy, {5, 1});
    objects.CreateItem(nullptr);

    objects.Clear(true);
    ASSERT_EQ(objects.GetObjects(eGameObjType::Actor).Count(), 2);
    // The player made first is still the head, so clearing keeps the order of those that stay.
    EXPECT_EQ(objects.GetObjects(eGameObjType::Actor).Head(), player);
    for (TestObj* kept : {player, partner}) {
        EXPECT_EQ(kept->GetCellPosition(), (TaPoint{-1, -1}));
        EXPECT_NE(kept->GetFlags() & GameObjInactive, 0U);
        EXPECT_FALSE(kept->IsVisible());
    }
    // Taking the partner off the map records the cell it left, like an ordinary move.
    EXPECT_EQ(partner->GetPreviousCellPosition(), (TaPoint{2, 1}));
    // The cell must let go of the actor as well, or the grid would still point to somebody who is
    // no longer there.
    EXPECT_EQ(cells.GetCell(1, 1)->GetOccupant(eGameObjType::Actor), nullptr);
    EXPECT_EQ(objects.GetGraveyard().Count(), 4);  // the summoned partner, two enemies and the item
    objects.FlushGraveyard(nullptr);
    EXPECT_EQ(objects.CountEnemies(), 0);
}

TEST_F(GameObjManagerTest, TheFlushGivesBackEveryTextureAndDropsTheMessagesOfActorsAndTerrain) {
    IGameObj* actor = Actor(kEnemy, {1, 1});
    IGameObj* survivor = Actor(kPlayer, {2, 1});
    IGameObj* landform = Landform({3, 3});
    // Used as an opaque mark, to see that the very same pointer comes back when the item is
    // destroyed.
    IItemImpl* content = reinterpret_cast<IItemImpl*>(0x1234);  // never dereferenced by the fakes
    IGameObj* item = objects.CreateItem(content);
    objects.CreateEffect(6);
    // The effect made above gets no message, so exactly four are posted.
    DelayedMessageQueue queue(objects);
    for (IGameObj* target : {actor, survivor, landform, item}) {
        ASSERT_TRUE(queue.Post(target->GetId(), -1, MessageInterrupt, 5, 0));
    }

    objects.Clear(true);
    objects.FlushGraveyard(&queue);
    // Of the four messages, those of the enemy and the terrain are dropped. The item's stays,
    // although the item itself has been destroyed.
    EXPECT_EQ(queue.Count(), 2U);  // the survivor's and the item's
    EXPECT_EQ(classes.releasedContents, std::vector<IItemImpl*>{content});
    // With false the party goes too. Only then can the references balance, since the survivor held
    // its texture through the first flush.
    objects.Clear(false);
    objects.FlushGraveyard(nullptr);
    EXPECT_TRUE(textures.Balanced());
}

TEST_F(GameObjManagerTest, AManagerDeletedWithObjectsLeftDestroysThem) {
    FakeClasses ownClasses;
    FakeTextures ownTextures;
    bool destroyed = false;
    {
        CGameObjManager owner(ownClasses, ownTextures);
        static_cast<TestObj*>(owner.CreateActor(1, kEnemy, 1, 0, 0))->destroyed = &destroyed;
        // One object is left in a list and one in the graveyard, so the destructor has to deal
        // with both. The flag follows the actor; the item shows in the texture balance.
        owner.RemoveObject(owner.CreateItem(nullptr));
    }
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(ownTextures.Balanced());
}

TEST_F(GameObjManagerTest, ASavedSectionReadsBackTheSameObjectsAndKeepsTheCounter) {
    Actor(kPlayer, {1, 1});
    auto* enemy = Actor(kEnemy, {4, 5});
    enemy->SetRotation(2.0f);
    for (int i = 0; i < 3; ++i) {
        Item({i, 7});
    }
    Landform({6, 6});
    Serializer out;
    objects.Serialize(out);

    // Separate fakes keep the restored manager's counts apart from the first one's.
    FakeClasses otherClasses;
    otherClasses.playerName = "Rival";
    FakeTextures otherTextures;
    CGameObjManager restored(otherClasses, otherTextures);
    restored.Init(nullptr);
    // Making objects draws ids from the shared counter, though the saved ids then replace them.
    // Reading must therefore put the counter back, or loading would use up ids.
    const std::uint32_t counter = GetGameObjIdCounter();
    Deserializer in(out.Data());
    ASSERT_TRUE(restored.Deserialize(in));
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(GetGameObjIdCounter(), counter);
    EXPECT_EQ(restored.GetObjects(eGameObjType::Effect).Count(), 0);
    EXPECT_EQ(restored.GetObjects(eGameObjType::Item).Count(), 3);
    // The two actors; the three items and the terrain are not relinked.
    EXPECT_EQ(otherClasses.relinked, 2);
    EXPECT_EQ(restored.FindObject(enemy->GetId())->GetRotation(), 2.0f);
    EXPECT_EQ(otherClasses.Describe(*restored.FindObject(enemy->GetId())).sprite, 110);
    Serializer again;
    restored.Serialize(again);
    // Writing the restored objects again and comparing the bytes covers the saved fields that are
    // not checked one by one, and the order of the lists.
    EXPECT_EQ(again.Data(), out.Data());

    restored.Clear(false);
    restored.FlushGraveyard(nullptr);
    EXPECT_TRUE(otherTextures.Balanced());
}

TEST_F(GameObjManagerTest, ACorruptSectionIsRefusedAndLeavesNoObjectBehind) {
    Actor(kPlayer, {1, 1});
    Item({2, 2});
    Landform({6, 6});
    Serializer out;
    objects.Serialize(out);
    // The actor count takes 4 bytes, the single actor 20 plus its record, and the effect count,
    // which is 0, another 4. The items' part starts at this offset.
    const std::size_t firstItem = 4 + 20 + IGameObj::kRecordSize + 4;  // actors, then the effects' count

    std::vector<std::vector<std::uint8_t>> corrupt;
    corrupt.emplace_back(out.Data().begin(), out.Data().end() - 1);  // the last record cut short
    corrupt.emplace_back(out.Data().begin(),
                         out.Data().begin() + firstItem);  // ends after the effects' count
    corrupt.push_back(out.Data());
    // The terrain is the last object, so its kind is the 4 bytes just before the final record. Low
    // byte first, FE FF FF FF reads as -2.
    corrupt.back()[out.Size() - IGameObj::kRecordSize - 4] = 0xFE;  // a terrain kind its class cannot make
    corrupt.back()[out.Size() - IGameObj::kRecordSize - 3] = 0xFF;
    corrupt.back()[out.Size() - IGameObj::kRecordSize - 2] = 0xFF;
    corrupt.back()[out.Size() - IGameObj::kRecordSize - 1] = 0xFF;
    corrupt.push_back(out.Data());
    corrupt.back()[0] = 0x40;  // 64 actors in a section that holds one

    for (const auto& bytes : corrupt) {
        FakeClasses otherClasses;
        FakeTextures otherTextures;
        CGameObjManager restored(otherClasses, otherTextures);
        const std::uint32_t counter = GetGameObjIdCounter();
        Deserializer in(bytes);
        // The first and third sections fail at the terrain, when the actor and the item have
        // already been read, so a refusal has to undo finished work too.
        EXPECT_FALSE(restored.Deserialize(in));
        EXPECT_EQ(GetGameObjIdCounter(), counter);
        for (int type = 0; type < MaxGameObjType; ++type) {
            EXPECT_TRUE(restored.GetObjects(static_cast<eGameObjType>(type)).IsEmpty());
        }
        // No flush is called here: a refused read must give back by itself the textures it took.
        EXPECT_TRUE(otherTextures.Balanced());
        // Relinking waits until the whole section has been read, so a refused one never gets that
        // far.
        EXPECT_EQ(otherClasses.relinked, 0);
    }
}

TEST_F(GameObjManagerTest, TheObjectPassDrawsItsGroupsInOrder) {
    TestObj* landform = Landform({1, 5});
    TestObj* overlayItem = Item({1, 4});
    TestObj* groundEffect = Effect({1, 1}, eGameObjPriority::Ground);
    TestObj* lowActor = Actor(kEnemy, {2, 6});   // pixel y 680
    TestObj* highActor = Actor(kEnemy, {2, 2});  // pixel y 280
    TestObj* topActor = Actor(kEnemy, {3, 3});
    topActor->SetPriority(eGameObjPriority::Top);
    TestObj* topItem = Item({4, 4});
    topItem->SetPriority(eGameObjPriority::Top);
    TestObj* topEffect = Effect({5, 5}, eGameObjPriority::Top);
    TestObj* screenEffect = Effect({5, 5}, eGameObjPriority::Screen);

    DrawObjects(View());
    // Terrain and item overlays come first, then ground effects and plates, the depth-sorted
    // figures, and the top group. Figures sort by pixel y for actors and by row * 100 + 85 for
    // items and terrain: 280, 485, 585, 680. Plates keep list order instead, so the lower actor's
    // comes first. The top actor has no plate, and the screen effect is left to its own pass.
    const std::vector<int> order = {
        10000 + landform->GetId(), 20000 + overlayItem->GetId(), groundEffect->GetId(),
        40000 + lowActor->GetId(), 40000 + highActor->GetId(),  // the plates, under every figure
        highActor->GetId(),                                     // y 280
        overlayItem->GetId(),                                   // key 485
        landform->GetId(),                                      // key 585
        lowActor->GetId(),                                      // y 680
        topActor->GetId(),         20000 + topItem->GetId(),     topItem->GetId(),
        topEffect->GetId(),
    };
    EXPECT_EQ(drawn, order);

    drawn.clear();
    FakePainter painter(drawn);
    objects.DrawScreenEffects(View(), painter);
    EXPECT_EQ(drawn, std::vector<int>{screenEffect->GetId()});
    EXPECT_EQ(painter.ended, 1);
}

TEST_F(GameObjManagerTest, ActorsOnOneRowDrawByXAndBeforeAnItemOnTheirRow) {
    TestObj* item = Item({2, 4});
    TestObj* right = Actor(kEnemy, {5, 4});
    TestObj* left = Actor(kEnemy, {1, 4});
    DrawObjects(View());
    // Plates follow creation order, right before left, while figures on one row go from the
    // smaller x to the larger. The item comes last because its key 485 is above the actors' 480.
    EXPECT_EQ(drawn, (std::vector<int>{20000 + item->GetId(), 40000 + right->GetId(), 40000 + left->GetId(),
                                       left->GetId(), right->GetId(), item->GetId()}));
}

TEST_F(GameObjManagerTest, BlindnessShowsOnlyThePlayerInBothPasses) {
    TestObj* player = Actor(kPlayer, {1, 1});
    TestObj* enemy = Actor(kEnemy, {2, 2});
    Item({3, 3});
    Landform({4, 4});
    GameObjView view = View();
    view.blind = true;
    // Blindness spares the figure that view.player points to, so it has to be set together with
    // blind.
    view.player = player;
    DrawObjects(view);
    // Not even the player's plate is drawn, nor the overlay and base of the item and terrain.
    EXPECT_EQ(drawn, std::vector<int>{player->GetId()});

    drawn.clear();
    FakePainter painter(drawn);
    objects.DrawPopups(view, painter);
    EXPECT_EQ(drawn, std::vector<int>{30000 + player->GetId()});
    view.blind = false;
    drawn.clear();
    objects.DrawPopups(view, painter);
    EXPECT_EQ(drawn, (std::vector<int>{30000 + player->GetId(), 30000 + enemy->GetId()}));
}

TEST_F(GameObjManagerTest, TrapsStealthSightAndTheScreenDecideWhatIsShown) {
    TestObj* trap = Item({1, 1});
    TestObj* stealthy = Actor(kEnemy, {2, 2});
    TestObj* vanished = Actor(kEnemy, {3, 3});
    TestObj* sneakingPartner = Actor(kFriend, {4, 4});
    TestObj* outOfSight = Actor(kEnemy, {5, 5});
    TestObj* alwaysShown = Actor(kEnemy, {6, 6});
    TestObj* offScreen = Actor(kEnemy, {9, 9});
    hiddenTraps[trap->GetId()] = true;
    // The values go by position: the first exempts an actor from the third and fourth, as the
    // partner shows; the second exempts it from the sight rule; the third hides it unless
    // revealed; the fourth hides it even then.
    looks[stealthy->GetId()] = {false, false, true, false};
    looks[vanished->GetId()] = {false, false, false, true};
    looks[sneakingPartner->GetId()] = {true, false, true, true};
    looks[outOfSight->GetId()] = {false, false, false, false};
    looks[alwaysShown->GetId()] = {false, true, false, false};
    hiddenBySight[outOfSight->GetId()] = true;
    hiddenBySight[alwaysShown->GetId()] = true;

    GameObjView view = View();
    // An actor in row 9 has pixel y 9 * 100 + 80 = 980, beyond the lower edge at 800.
    view.rect = {0, 0, 800, 800};  // (9, 9) stands below it
    view.sightRule = true;
    DrawObjects(view);
    EXPECT_EQ(drawn, (std::vector<int>{40000 + sneakingPartner->GetId(), 40000 + alwaysShown->GetId(),
                                       sneakingPartner->GetId(), alwaysShown->GetId()}))
        << "only the figures shown carry their plates";

    // Reveal brings back the trap, with its overlay, and the stealthy enemy. The vanished enemy,
    // the one out of sight and the one off the screen stay hidden.
    view.reveal = true;
    DrawObjects(view);
    EXPECT_EQ(drawn,
              (std::vector<int>{20000 + trap->GetId(), 40000 + stealthy->GetId(),
                                40000 + sneakingPartner->GetId(), 40000 + alwaysShown->GetId(), trap->GetId(),
                                stealthy->GetId(), sneakingPartner->GetId(), alwaysShown->GetId()}));
    (void)offScreen;
}

// Regression: the depth-sorted pass used a fixed heap of 1023 objects, and more overran it.
TEST_F(GameObjManagerTest, TheDepthSortedPassHoldsMoreThan1023Objects) {
    // Steps of 7 modulo 10 visit the rows as 0, 7, 4, 1, 8 and so on, so the items arrive
    // unsorted, with 150 in each row.
    for (int i = 0; i < 1500; ++i) {
        Item({i % 10, (i * 7) % 10});
    }
    DrawObjects(View());
    std::vector<int> rows;
    for (int id : drawn) {
        // Keeps the figures and skips the overlays, which are logged from 20000 up.
        if (id < 10000) {
            rows.push_back(objects.FindObject(id)->GetCellPosition().y);
        }
    }
    // The count comes first because an empty or shortened list could pass the sorted check.
    ASSERT_EQ(rows.size(), 1500U);
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
}

// A new player character: the mimic name, and every actor's reference to the character's image,
// removed actors' too, so each gives back the image it holds.
TEST_F(GameObjManagerTest, TheMimicNameAndImageFollowThePlayerCharacter) {
    EXPECT_EQ(objects.GetMimicName(), "Heroモドキ");
    Actor(kPlayer, {1, 1});
    IGameObj* fallen = Actor(kEnemy, {2, 1});
    // The fallen actor stays in the graveyard with its reference, which is why the count below is
    // 2 and not 1.
    objects.RemoveObject(fallen);
    // Copies the sprite number, so it still names the old image after playerSprite changes below.
    const std::pair<eObjCatalogue, int> heroImage{eObjCatalogue::Actor, classes.playerSprite};
    ASSERT_EQ(textures.references[heroImage], 2);

    classes.playerName = "Rival";
    classes.playerSprite = 9;
    // Both references move from the old image to the new one. If the buried actor were passed
    // over, the old image would keep a count of 1 and the later flush would not balance.
    objects.RefreshMimicName();
    EXPECT_EQ(objects.GetMimicName(), "Rivalモドキ");
    EXPECT_EQ(objects.GetMimicSprite(), 9);
    EXPECT_EQ(textures.references[heroImage], 0);
    EXPECT_EQ((textures.references[{eObjCatalogue::Actor, 9}]), 2);

    objects.RefreshMimicName();
    EXPECT_EQ((textures.references[{eObjCatalogue::Actor, 9}]), 2) << "the same image is not taken again";
    objects.Clear(false);
    objects.FlushGraveyard(nullptr);
    EXPECT_TRUE(textures.Balanced());
}
