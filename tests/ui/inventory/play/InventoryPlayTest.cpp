// The inventory played headless through the play driver on the first floor of the sample
// dungeon: the bag stocked with real kinds, the player pages, switches tabs, tidies, looks at the
// command list and underfoot, inserts two marked items into a container, takes them out again
// through the spare container, renames an unknown kind and then issues every command of the item
// menu, each logging its action and ending the turn. The pictures go to "play-pictures/".
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "dungeon/turn/TurnManager.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "item/model/ItemOwner.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "platform/File.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "rules/items/tag/TagImpl.h"
#include "script/enums/ItemEnums.h"
#include "support/BagPlay.h"
#include "support/Utf8.h"
#include "ui/inventory/InventoryMenu.h"

namespace {

using namespace bag_keys;

constexpr std::uint32_t kKeys = 500;  // the frame the tour begins at, once the first floor plays
constexpr int kEast = 2;
constexpr int kGelda = 40;

// One command of the item menu, issued in a slot of its own: the bag (or the underfoot view) is
// opened with the keys, the cursor put on the item, the command chosen `downs` rows down the
// command list, and for a use that asks for a second item, that item chosen in the list. The action
// logs `line` and the turn ends.
struct CommandStep {
    int command;
    const char* item;  // nullptr: the underfoot view
    int downs;
    const char* target;
    const char8_t* line;
};
constexpr std::uint32_t kCommandsFrom = kKeys + 620;
constexpr std::uint32_t kSlotFrames = 180;

namespace Cmd = InventoryCommand;
// The eleven commands the first part of the tour left, in their order of play; the walk east onto
// the trap comes before the last.
const CommandStep kCommandSteps[] = {
    {Cmd::kEquip, "sword", 0, nullptr, u8"を装備した"},
    {Cmd::kRemove, "shield", 0, nullptr, u8"をはずした"},
    {Cmd::kEat, "waffle", 0, nullptr, u8"を食べた"},
    {Cmd::kDrink, "drug", 0, nullptr, u8"を飲んだ"},
    {Cmd::kUse, "orb", 0, "sword", u8"を使った"},
    {Cmd::kExchange, "talisman", 3, nullptr, u8"をひろって"},
    {Cmd::kPickUp, nullptr, 0, nullptr, u8"をひろった"},
    {Cmd::kPut, "ball", 2, nullptr, u8"をおいた"},
    {Cmd::kThrow, "underfoot", 1, nullptr, u8"をなげた"},
    {Cmd::kStick, "tag", 1, nullptr, u8"を地面に貼りつけた"},
    {Cmd::kStepOn, nullptr, 0, nullptr, u8"にかかった"},
};
constexpr std::size_t kWalkBefore = std::size(kCommandSteps) - 1;

std::uint32_t SlotOf(std::size_t step) {
    return kCommandsFrom + kSlotFrames * static_cast<std::uint32_t>(step + (step >= kWalkBefore ? 1 : 0));
}

class InventoryPlay : public BagPlayTest {
protected:
    // The keys of a command's slot; the cursor is put on the item at frame + 40 (CheckCommand).
    static void IssueCommand(std::vector<platform::RecordedKey>& keys, std::uint32_t frame,
                             const CommandStep& step) {
        if (step.item != nullptr) {
            OpenBag(keys, frame);
        } else {
            OpenUnderfoot(keys, frame);
        }
        Tap(keys, frame + 45, 5);  // the command list
        std::uint32_t at = frame + 55;
        for (int i = 0; i < step.downs; ++i, at += 8) {
            Tap(keys, at, 2);
        }
        Tap(keys, at + 5, 5);  // the command
        if (step.target != nullptr) {
            Tap(keys, at + 25, 5);  // the second item, put under the cursor at at + 20
        }
    }
    // Plays a command's slot: puts the cursor on the item (and on the target once the list asks
    // for it) and checks, at the slot's end, that the command was the one chosen, that its line was
    // written and that the turn has passed.
    void CheckCommand(std::size_t index, std::map<std::string, IItemImpl*>& item) {
        const CommandStep& step = kCommandSteps[index];
        const std::uint32_t frame = SlotOf(index);
        const std::size_t linesBefore = driver_->BacklogLines().size();
        int turnsBefore = 0;
        At(frame + 40, [&](CGameManager& game, CInventoryMenu& menu) {
            turnsBefore = game.GetDungeon()->GetTurnManager()->GetTurnCount();
            ASSERT_EQ(game.GetDungeon()->GetMenus()->GetManager().GetCurrentMenu(), &menu) << step.command;
            if (step.item != nullptr) {
                menu.SetCursor(RowOf(menu, item[step.item]));
                ASSERT_EQ(menu.GetCurrentItem(), item[step.item]) << step.item;
            } else {
                EXPECT_EQ(menu.GetSelection(), InventoryListMode::kFloor);
            }
        });
        const std::uint32_t chosen = frame + 55 + 8 * static_cast<std::uint32_t>(step.downs);
        At(chosen, [&](CGameManager&, CInventoryMenu& menu) {
            const std::vector<int> commands = menu.GetCommands();
            ASSERT_LT(menu.GetCommandCursor(), static_cast<int>(commands.size())) << step.command;
            EXPECT_EQ(commands[static_cast<std::size_t>(menu.GetCommandCursor())], step.command)
                << step.command;
        });
        if (step.target != nullptr) {
            At(chosen + 20, [&](CGameManager&, CInventoryMenu& menu) {
                EXPECT_EQ(menu.GetSelection(), InventoryListMode::kBag);
                menu.SetCursor(RowOf(menu, item[step.target]));
                EXPECT_EQ(menu.GetCurrentItem(), item[step.target]) << step.target;
            });
        }
        At(frame + kSlotFrames - 5, [&](CGameManager& game, CInventoryMenu&) {
            EXPECT_EQ(game.GetDungeon()->GetMenus()->GetManager().GetCurrentMenu(), nullptr) << step.command;
            EXPECT_GT(game.GetDungeon()->GetTurnManager()->GetTurnCount(), turnsBefore) << step.command;
        });
        const std::string expected = Utf8(step.line);
        const std::vector<std::string> lines = driver_->BacklogLines();
        const std::vector<std::string> written(lines.begin(),
                                               lines.begin() + static_cast<long>(lines.size() - linesBefore));
        EXPECT_TRUE(
            std::any_of(written.begin(), written.end(),
                        [&](const std::string& line) { return line.find(expected) != std::string::npos; }))
            << expected << " not among: " << testing::PrintToString(written);
    }
};

TEST_F(InventoryPlay, TheBagIsPagedTidiedFilledEmptiedRenamedAndEveryCommandIssued) {
    PlayDriver::Options options;
    // Three frames in four go undrawn, which keeps the long tour quick; the pictures are taken
    // where the screen stands still.
    options.config = "[Graphics]\nFrameSkip=3\n";
    auto& keys = options.keys;
    OpenBag(keys, kKeys);
    Tap(keys, kKeys + 45, 1);   // a page on
    Tap(keys, kKeys + 65, 10);  // the weapon tab
    Tap(keys, kKeys + 80, 8);   // back to all
    Tap(keys, kKeys + 95, 12);  // tidy
    Tap(keys, kKeys + 115, 5);  // the command list of the cursor's item
    Tap(keys, kKeys + 140, 6);  // closed again
    Tap(keys, kKeys + 150, 7);  // underfoot
    Tap(keys, kKeys + 175, 7);  // the bag again
    Tap(keys, kKeys + 190, 4);  // mark (the cursor is put on the items between)
    Tap(keys, kKeys + 205, 4);
    Tap(keys, kKeys + 215, 5);   // Insert, the only command
    Tap(keys, kKeys + 225, 5);   // chooses the container list
    Tap(keys, kKeys + 240, 5);   // into the container at the cursor
    OpenBag(keys, kKeys + 300);  // once the turn has passed
    Tap(keys, kKeys + 345, 5);   // the spare container's commands
    Tap(keys, kKeys + 355, 5);   // look inside
    Tap(keys, kKeys + 370, 4);   // mark both
    Tap(keys, kKeys + 380, 4);
    Tap(keys, kKeys + 390, 5);  // TakeOut, the only command
    Tap(keys, kKeys + 400, 5);
    OpenBag(keys, kKeys + 460);
    Tap(keys, kKeys + 500, 13);  // rename the drug
    Tap(keys, kKeys + 515, 5);   // enters あ
    Tap(keys, kKeys + 535, 13);  // finish
    Tap(keys, kKeys + 560, 11);  // the contents panel switched off on a container
    Tap(keys, kKeys + 570, 6);   // and the bag closed
    for (std::size_t i = 0; i < std::size(kCommandSteps); ++i) {
        IssueCommand(keys, SlotOf(i), kCommandSteps[i]);
    }
    // The step east onto the trap: the right arrow held until the step has begun.
    keys.push_back({SlotOf(kWalkBefore) - kSlotFrames + 10, kButtonKeys[1], true});
    keys.push_back({SlotOf(kWalkBefore) - kSlotFrames + 20, kButtonKeys[1], false});
    ASSERT_TRUE(BootIntoFirstDungeon(std::move(options), kGelda));

    std::map<std::string, IItemImpl*> item;
    TaPoint trapCell{-1, -1};
    driver_->OnGameThread([&](CGameManager& game) {
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        auto& player = *static_cast<CActor*>(map.GetPlayer());
        CDungeonItemManager& items = *GetDungeonItemManager();
        items.ForgetKinds();
        player.Inventory().Clear();
        const auto carry = [&](const char* name, int category, int kind) {
            IItemImpl* made = items.CreateItem(category, kind);
            ASSERT_EQ(player.Inventory().AddItem(made), made) << name;
            item[name] = made;
        };
        carry("sword", eItemCategory::Weapon, eWeaponType::SwordOfPatroller);
        carry("shield", eItemCategory::Shield, eShieldType::MewlaShield);
        carry("talisman", eItemCategory::Amulet, eAmuletType::AntibodyTalisman);
        carry("drug", eItemCategory::Drug, 0);
        carry("shimenawa", eItemCategory::Amulet, eAmuletType::Shimenawa);
        carry("waffle", eItemCategory::Food, eFoodType::Waffle);
        carry("seeker", eItemCategory::Card, eCardType::Seeker);
        carry("tag", eItemCategory::Tag, eTagType::AccelerateTag);
        carry("orb", eItemCategory::Orb, 94);
        carry("preserve", eItemCategory::Sukima, eSukimaType::PreserveSukima);
        carry("spare", eItemCategory::Sukima, eSukimaType::SpareSukima);
        carry("shelter", eItemCategory::Sukima, eSukimaType::ShelterSukima);
        carry("ball", eItemCategory::Other, eOtherType::SurpriseBall);
        item["sword"]->Identify();
        item["shield"]->Identify();
        item["shield"]->Equip();
        dynamic_cast<CTagImpl&>(*item["tag"]).AddCharges(3);
        dynamic_cast<CSukimaImpl&>(*item["preserve"]).SetCapacity(4);
        dynamic_cast<CSukimaImpl&>(*item["spare"]).SetCapacity(5);
        dynamic_cast<CSukimaImpl&>(*item["shelter"]).SetCapacity(3);
        // The player stands on the BigWaffle, facing the trap on the cell east of it.
        const TaPoint at = FreeRunEastInPlayersRoom(map, player, 2);
        ASSERT_GE(at.x, 0) << "no two free cells side by side in the player's room";
        map.PlaceObject(at.x, at.y, player);
        player.GetStatus().facing = kEast;
        item["underfoot"] = items.CreateItem(eItemCategory::Food, eFoodType::BigWaffle);
        ASSERT_NE(map.PlaceItem(at, item["underfoot"], 0), nullptr);
        trapCell = {at.x + 1, at.y};
        item["trap"] = items.CreateItem(eItemCategory::Trap, eTrapType::Falling);
        ASSERT_NE(map.PlaceItem(trapCell, item["trap"], 0), nullptr);
        // Hit points for the trap's two falls, through the floor's script tables.
        ASSERT_TRUE(game.GetDungeon()->GetScripts()->RunChunk(
            "Actor.set_max_hitpoint(Dungeon.get_player_handle(), 60)"));
    });

    At(kKeys + 40, [&](CGameManager& game, CInventoryMenu& menu) {
        EXPECT_EQ(game.GetDungeon()->GetMenus()->GetManager().GetCurrentMenu(), &menu);
        EXPECT_EQ(menu.GetSelection(), InventoryListMode::kBag);
        EXPECT_EQ(menu.GetList().size(), 13u);
        EXPECT_EQ(menu.GetCurrentItem(), item["sword"]);
    });
    Shoot("inventory-bag-picture.png");
    At(kKeys + 60, [&](CGameManager&, CInventoryMenu& menu) {
        EXPECT_EQ(menu.GetTop(), 5);
        EXPECT_EQ(menu.GetCursor(), 5);
    });
    At(kKeys + 75, [&](CGameManager&, CInventoryMenu& menu) {
        EXPECT_EQ(menu.GetTab(), 1);
        EXPECT_EQ(menu.GetList(), std::vector<IItemImpl*>{item["sword"]});
    });
    At(kKeys + 110, [&](CGameManager&, CInventoryMenu& menu) {
        EXPECT_EQ(menu.GetTab(), 0);
        // Tidied: the equipped shield first, then by category.
        const auto& bag = item["sword"]->OwnerActor()->Inventory().Items();
        EXPECT_EQ(bag.front(), item["shield"]);
        EXPECT_EQ(bag[1], item["sword"]);
        menu.SetCursor(RowOf(menu, item["waffle"]));
    });
    At(kKeys + 135, [&](CGameManager&, CInventoryMenu& menu) {
        EXPECT_EQ(menu.GetCommands(),
                  (std::vector<int>{InventoryCommand::kEat, InventoryCommand::kThrow, InventoryCommand::kPut,
                                    InventoryCommand::kExchange, InventoryCommand::kInsert}));
    });
    Shoot("inventory-commands-picture.png");
    At(kKeys + 170, [&](CGameManager&, CInventoryMenu& menu) {
        EXPECT_EQ(menu.GetSelection(), InventoryListMode::kFloor);
        EXPECT_EQ(menu.GetCurrentItem(), item["underfoot"]);
    });
    Shoot("inventory-underfoot-picture.png");
    At(kKeys + 188, [&](CGameManager&, CInventoryMenu& menu) {
        EXPECT_EQ(menu.GetSelection(), InventoryListMode::kBag);
        menu.SetCursor(RowOf(menu, item["waffle"]));
    });
    At(kKeys + 200, [&](CGameManager&, CInventoryMenu& menu) { menu.SetCursor(RowOf(menu, item["tag"])); });
    At(kKeys + 235, [&](CGameManager&, CInventoryMenu& menu) {
        EXPECT_EQ(menu.GetMarked(), (std::vector<IItemImpl*>{item["waffle"], item["tag"]}));
        EXPECT_EQ(menu.GetSelection(), InventoryListMode::kInsertTarget);
        menu.SetCursor(RowOf(menu, item["preserve"]));
    });
    At(kKeys + 340, [&](CGameManager& game, CInventoryMenu& menu) {
        // The turn has passed with the insertion, and the bag is open again.
        EXPECT_EQ(item["preserve"]->Contents()->Items(),
                  (std::vector<IItemImpl*>{item["waffle"], item["tag"]}));
        EXPECT_EQ(game.GetDungeon()->GetMenus()->GetManager().GetCurrentMenu(), &menu);
        EXPECT_EQ(menu.GetSelection(), InventoryListMode::kBag);
        menu.SetCursor(RowOf(menu, item["spare"]));
    });
    At(kKeys + 368, [&](CGameManager&, CInventoryMenu& menu) {
        EXPECT_EQ(menu.GetSelection(), InventoryListMode::kSukima);
        EXPECT_EQ(menu.GetList(), (std::vector<IItemImpl*>{item["waffle"], item["tag"]}));
        menu.SetCursor(0);
    });
    Shoot("inventory-gap-picture.png");
    At(kKeys + 377, [&](CGameManager&, CInventoryMenu& menu) { menu.SetCursor(1); });
    At(kKeys + 495, [&](CGameManager&, CInventoryMenu& menu) {
        // Both taken out through the spare container, which lost a place for each: 5, then 3.
        const auto& bag = item["sword"]->OwnerActor()->Inventory().Items();
        EXPECT_NE(std::find(bag.begin(), bag.end(), item["waffle"]), bag.end());
        EXPECT_NE(std::find(bag.begin(), bag.end(), item["tag"]), bag.end());
        EXPECT_EQ(dynamic_cast<CSukimaImpl&>(*item["spare"]).Capacity(), 3);
        EXPECT_EQ(menu.GetSelection(), InventoryListMode::kBag);
        menu.SetCursor(RowOf(menu, item["drug"]));
    });
    At(kKeys + 525, [&](CGameManager&, CInventoryMenu& menu) {
        EXPECT_EQ(menu.GetSelection(), InventoryListMode::kNameInput);
    });
    Shoot("inventory-rename-picture.png");
    At(kKeys + 550, [&](CGameManager&, CInventoryMenu& menu) {
        EXPECT_EQ(menu.GetSelection(), InventoryListMode::kBag);
        const char* name = GetDungeonItemManager()->Identification().GetPlayerName(eItemCategory::Drug, 0);
        ASSERT_NE(name, nullptr);
        EXPECT_STREQ(name, "あ");
        EXPECT_TRUE(menu.GetFlags() & CInventoryMenu::kShowSukimaList);
        menu.SetCursor(RowOf(menu, item["preserve"]));
    });
    // The toggle is written to the settings file as the bag closes.
    At(kKeys + 590, [&](CGameManager& game, CInventoryMenu&) {
        EXPECT_EQ(game.GetDungeon()->GetMenus()->GetManager().GetCurrentMenu(), nullptr);
        const std::optional<std::vector<std::uint8_t>> config =
            platform::ReadWholeFile((driver_->GameFolder() / "config.ini").string());
        ASSERT_TRUE(config.has_value());
        const std::string text(config->begin(), config->end());
        EXPECT_NE(text.find("ShowSukimaList=False"), std::string::npos) << text;
    });

    for (std::size_t i = 0; i < std::size(kCommandSteps); ++i) {
        if (i == kWalkBefore) {
            // The player has stepped onto the trap, which a fall does not remove.
            At(SlotOf(i) - 5, [&](CGameManager& game, CInventoryMenu&) {
                CDungeonMap& map = *game.GetDungeon()->GetMap();
                const TaPoint at = map.GetPlayer()->GetCellPosition();
                EXPECT_EQ(map.GetCell(trapCell.x, trapCell.y)->GetOccupant(eGameObjType::Actor),
                          map.GetPlayer());
                EXPECT_EQ(at.x, trapCell.x);
                EXPECT_EQ(at.y, trapCell.y);
                EXPECT_TRUE(IsLiveItem(item["trap"]));
            });
        }
        CheckCommand(i, item);
    }
}

}  // namespace
