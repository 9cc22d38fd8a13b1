#pragma once
// The inventory's tests: a player of the test database with catalogue items in its bag, the menu
// over a fake dungeon screen, and a recording floor that answers what lies underfoot and keeps the
// actions the menu asked for.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "item/model/DungeonItemManager.h"
#include "item/model/PlainItem.h"
#include "script/enums/ItemEnums.h"
#include "support/ActorFixtures.h"
#include "support/MenuFixtures.h"
#include "ui/inventory/InventoryMenu.h"

// An amulet with exactly the given seals and innate abilities and room for `capacity` seals.
class SealedItem : public CPlainItemImpl {
public:
    SealedItem(std::vector<int> seals, std::vector<int> abilities, int capacity = 20)
        : abilities_(std::move(abilities)) {
        SetKind(0, eItemCategory::Amulet);
        SetSealCapacity(capacity);
        MutableSeals().assign(seals.begin(), seals.end());
    }
    void RefreshSealCapacity() override {}
    int GetInnateSealCount() const override { return static_cast<int>(abilities_.size()); }
    int GetInnateSealAt(int index) const override { return abilities_[index]; }

private:
    std::vector<int> abilities_;
};

class RecordingInventoryWorld : public IInventoryWorld {
public:
    IItemImpl* GetFloorItem(const CActor&) const override { return floorItem; }
    bool IsHeavyFloor() const override { return heavy; }
    std::vector<CActor*> GetLivingPartners() const override { return partners; }
    bool PushItemAction(const ItemActionRequest& request) override {
        pushed.push_back(request);
        return true;
    }
    void StepOnTrap(CActor&) override { ++trapSteps; }
    void PickUp(CActor&) override { ++pickUps; }
    std::vector<std::string> FindNamesByPrefix(int category, std::string_view prefix) const override {
        std::vector<std::string> found;
        const auto names = knownNames.find(category);
        if (names != knownNames.end()) {
            for (const std::string& name : names->second) {
                if (name.starts_with(prefix)) {
                    found.push_back(name);
                }
            }
        }
        return found;
    }
    InventorySettings GetSettings() const override { return settings; }
    void SaveDisplayToggles(bool sukimaList, bool orbDesc) override {
        settings.showSukimaList = sukimaList;
        settings.showOrbDesc = orbDesc;
        ++saves;
    }

    IItemImpl* floorItem = nullptr;
    bool heavy = false;
    std::vector<CActor*> partners;
    std::vector<ItemActionRequest> pushed;
    int trapSteps = 0;
    int pickUps = 0;
    std::map<int, std::vector<std::string>> knownNames;
    InventorySettings settings;
    int saves = 0;
};

class InventoryTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        player = Make(0, eActorCategory::Player);
        menu = std::make_unique<CInventoryMenu>(screen, floor);
        menu->Bind(player.get());
    }
    void TearDown() override {
        menu.reset();
        player.reset();
        ActorTest::TearDown();
    }

    IItemImpl& Carry(int category, int kind = 0) {
        IItemImpl& item = Give(*player, category, kind);
        item.Identify();
        return item;
    }
    // A known sealed amulet in the player's bag, owned by the item manager.
    IItemImpl& CarrySealed(std::vector<int> seals, std::vector<int> abilities, int capacity = 20) {
        IItemImpl* item =
            Dungeon().Adopt(std::make_unique<SealedItem>(std::move(seals), std::move(abilities), capacity));
        item->Identify();
        EXPECT_EQ(player->Inventory().AddItem(item), item);
        return *item;
    }
    // A new item of the kind lying on the player's cell.
    IItemImpl& LayUnderfoot(int category, int kind) {
        IItemImpl& item = ItemWorld::Make(category, kind);
        item.SetPlace(ItemLocation::Floor, nullptr);
        floor.floorItem = &item;
        return item;
    }
    // Opens the menu and lets its opening run out.
    void OpenWith(int argument) {
        menu->Open(argument);
        menu->UpdateTransition(0.2f);
        screen.Idle();  // the buttons ignored since a close are released
    }
    // The button held for two frames (a fresh press in the first, the first repeat in the second),
    // then released; the menu's first answer that is not Stay, else Stay.
    int Press(int button) {
        screen.device.down = {button};
        int answer = MenuResult::kStay;
        for (int frame = 0; frame < 2 && answer == MenuResult::kStay; ++frame) {
            screen.keys.Update();
            answer = menu->Update(1.0f / 60);
        }
        screen.Idle();
        return answer;
    }
    // Decides on the item at the cursor and opens its command list; the commands offered.
    std::vector<int> CommandsAt(int row) {
        menu->SetCursor(row);
        menu->BuildCommandList();
        return menu->GetCommands();
    }
    int RowOf(const IItemImpl& item) const {
        const auto& list = menu->GetList();
        const auto found = std::find(list.begin(), list.end(), &item);
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }

    FakeMenuScreen screen;
    RecordingInventoryWorld floor;
    std::unique_ptr<CActor> player;
    std::unique_ptr<CInventoryMenu> menu;
};
