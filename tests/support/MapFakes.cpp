/*
 * Supplies the item contents and feature rules the map asks for, and puts new objects on a map
 * built from text. Objects are created by the object manager first and then placed, so a test
 * normally calls Layout before adding them.
 */
#include "MapFakes.h"

#include "map/FloorText.h"

IItemImpl* FakeMapWorld::MakeContent(int category, int kind, bool forSale, int price) {
    // A deque keeps its elements in place as it grows at the end, so pointers given out earlier
    // stay valid.
    contents_.push_back({category, kind, forSale, price});
    return reinterpret_cast<IItemImpl*>(&contents_.back());  // read back only through Info
}

FakeMapWorld::Feature FakeMapWorld::Rules(const IGameObj& feature) const {
    const auto found = features.find(feature.GetId());
    // A listed entry replaces the rules whole, kind included: one that sets only allowsActor
    // reports kind 0.
    if (found != features.end()) {
        return found->second;
    }
    Feature rules;
    rules.kind = static_cast<const TestObj&>(feature).creation_.kind;
    return rules;
}

MapParts::MapParts() : objects(classes, textures), map(Services()) {
    // The object manager is constructed before the map, so it can get the cells only here.
    objects.Init(&map.GetCells());
    camera.SetViewSize(30000, 30000);  // everything on screen unless a test narrows the view
    camera.Reset(0, 0);
}

void MapParts::Layout(std::string_view text, std::vector<CRoom> rooms) {
    std::optional<CCellGrid> grid = FloorFromText(text);
    // On unreadable text the assertion returns early and the map keeps the floor it had.
    ASSERT_TRUE(grid.has_value()) << text;
    map.AdoptFloor(std::move(*grid), std::move(rooms));
}

TestObj* MapParts::Actor(TaPoint cell, int category) {
    auto* actor = static_cast<TestObj*>(objects.CreateActor(1, category, 10, 0, 0));
    map.PlaceObject(cell.x, cell.y, *actor);
    return actor;
}

TestObj* MapParts::Item(TaPoint cell, IItemImpl* content) {
    auto* item = static_cast<TestObj*>(objects.CreateItem(content));
    map.PlaceObject(cell.x, cell.y, *item);
    return item;
}

TestObj* MapParts::Landform(TaPoint cell, int kind) {
    auto* feature = static_cast<TestObj*>(objects.CreateLandform(kind));
    map.PlaceObject(cell.x, cell.y, *feature);
    return feature;
}

TestObj* MapParts::Effect(TaPoint cell) {
    auto* effect = static_cast<TestObj*>(objects.CreateEffect(1));
    map.PlaceObject(cell.x, cell.y, *effect);
    return effect;
}
