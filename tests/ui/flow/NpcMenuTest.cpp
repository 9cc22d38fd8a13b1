// The characters' menu: which options a character offers where, what each option runs, the
// questions and notices of its services, and the forge's and the prayer's rules.
#include "ui/flow/NpcMenu.h"

#include <gtest/gtest.h>

#include "FakeNpcRun.h"
#include "item/carry/StorageItemManager.h"
#include "item/equipment/Equipment.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/ActorEnums.h"
#include "ui/flow/NpcServices.h"
#include "ui/inventory/InventoryFixture.h"

namespace {

constexpr int kDown = 2;
constexpr int kDecide = 5;
constexpr int kCancel = 6;
constexpr std::uint32_t kTalk = NpcMenu::kTalk;
constexpr std::uint32_t kService = NpcMenu::kService;
constexpr std::uint32_t kJoin = NpcMenu::kJoin;
constexpr std::uint32_t kPart = NpcMenu::kPart;

class NpcMenuTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        player = Make(0, eActorCategory::Player);
        run.player = player.get();
        menu = std::make_unique<NpcMenu>(screen, run, std::make_unique<CInventoryMenu>(screen, floor));
    }
    void TearDown() override {
        menu.reset();
        characters.clear();
        player.reset();
        ActorTest::TearDown();
    }

    // A character of the actor type and category standing on the floor.
    CActor& Stand(int actorType, int category) {
        characters.push_back(Make(0, category));
        CActor& character = *characters.back();
        character.GetStatus().type = static_cast<std::uint8_t>(actorType);
        run.characters.push_back(&character);
        return character;
    }
    void OpenWith(int argument) {
        menu->Open(argument);
        menu->UpdateTransition(0.2f);
        screen.Idle();
    }
    std::vector<std::uint32_t> Options() const {
        return {menu->GetOptions().begin(), menu->GetOptions().begin() + menu->GetOptionCount()};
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
    // The entry chosen by the cursor's steps down and decided; the menu's answer once the choice
    // has played out.
    int Choose(int steps) {
        for (int step = 0; step < steps; ++step) {
            Press(kDown);
        }
        Press(kDecide);
        menu->UpdateTransition(0.9f);
        return menu->Update(1.0f / 60);
    }
    // The message window answered with the button; the menu's answer.
    int Answer(int button) {
        EXPECT_TRUE(menu->GetMessageWindow().IsShown());
        return Press(button);
    }
    std::string Question() const {
        std::string text;
        for (int line = 0; line < menu->GetMessageWindow().GetLineCount(); ++line) {
            text += std::string(menu->GetMessageWindow().GetLine(line));
        }
        return text;
    }

    FakeMenuScreen screen;
    RecordingInventoryWorld floor;
    FakeNpcRun run;
    std::unique_ptr<CActor> player;
    std::vector<std::unique_ptr<CActor>> characters;
    std::unique_ptr<NpcMenu> menu;
};

TEST_F(NpcMenuTest, TheOptionsFollowTheKindTheFloorThePartyAndTheCategory) {
    struct Case {
        const char* what;
        int kind;
        int actorType;
        bool stronghold;
        bool inParty;
        int category;
        std::vector<std::uint32_t> options;
    };
    const Case cases[] = {
        {"the forge at the base", 1, 18, true, false, eActorCategory::NonPlayer, {kTalk, kService, kJoin}},
        {"no service text", 4, 2, true, false, eActorCategory::NonPlayer, {kTalk, kJoin}},
        {"a partner at the base", 4, 2, true, true, eActorCategory::Friend, {kTalk, kPart}},
        {"in the party but neutral", 1, 18, true, true, eActorCategory::NonPlayer, {kTalk, kService}},
        {"away from the base", 1, 18, false, false, eActorCategory::NonPlayer, {kJoin}},
        {"type 40 away from the base", 13, 40, false, true, eActorCategory::Friend, {kTalk, kService, kPart}},
        {"type 82 away from the base", 14, 82, false, false, eActorCategory::NonPlayer, {kTalk, kJoin}},
    };
    for (const Case& c : cases) {
        run.characters.clear();
        run.stronghold = c.stronghold;
        run.partyTypes = c.inParty ? std::vector<int>{c.actorType} : std::vector<int>{};
        Stand(c.actorType, c.category);
        OpenWith(c.kind);
        EXPECT_EQ(Options(), c.options) << c.what;
        EXPECT_EQ(menu->GetChoices().GetCount(), static_cast<int>(c.options.size())) << c.what;
    }
}

TEST_F(NpcMenuTest, ALoneJoinOrPartRunsAtOnceAndNothingFoundClosesAtOnce) {
    run.stronghold = false;
    CActor& candidate = Stand(25, eActorCategory::NonPlayer);
    OpenWith(15 + 256 * candidate.GetId());
    EXPECT_EQ(menu->GetActorType(), 25);
    EXPECT_EQ(menu->Update(1.0f / 60), MenuResult::kCloseAll);
    run.partyTypes = {18};
    Stand(18, eActorCategory::Friend);
    OpenWith(1);
    EXPECT_EQ(menu->Update(1.0f / 60), MenuResult::kCloseAll);
    EXPECT_EQ(run.calls, (std::vector<std::string>{"join", "part"}));

    // No character of the type, an unknown id, a kind outside 0..16 (a signed byte of 255 is -1).
    for (int argument : {3, 15 + 256 * 9999, 0xFF, 17}) {
        OpenWith(argument);
        EXPECT_EQ(menu->GetOptionMask(), 0u) << argument;
        EXPECT_EQ(menu->Update(1.0f / 60), MenuResult::kCloseAll) << argument;
    }
    EXPECT_EQ(run.calls.size(), 2u);
}

TEST_F(NpcMenuTest, TheChosenEntryRunsItsOptionNeverAServiceItDoesNotHave) {
    Stand(18, eActorCategory::NonPlayer);
    OpenWith(1);
    EXPECT_EQ(Choose(2), MenuResult::kCloseAll);  // the third entry of talk, forge, join
    Stand(2, eActorCategory::NonPlayer);
    OpenWith(4);
    EXPECT_EQ(Choose(1), MenuResult::kCloseAll);  // the second of talk, join
    OpenWith(4);
    EXPECT_EQ(Choose(0), MenuResult::kCloseAll);
    EXPECT_EQ(run.calls, (std::vector<std::string>{"join", "join", "talk"}));
    OpenWith(4);
    EXPECT_EQ(Press(kCancel), MenuResult::kCloseAll);
    EXPECT_EQ(screen.sounds.back(), 1);
    EXPECT_EQ(run.calls.size(), 3u);
}

TEST_F(NpcMenuTest, ATalkAloneStartsTheKindsTalkScript) {
    run.partyTypes = {2};
    Stand(2, eActorCategory::NonPlayer);  // in the party list, yet no partner: nothing to part from
    OpenWith(4);
    EXPECT_EQ(menu->GetOptionMask(), kTalk);
    EXPECT_EQ(menu->Update(1.0f / 60), MenuResult::kCloseAll);
    EXPECT_EQ(run.calls, (std::vector<std::string>{"script talk_minte_newspaper_subscription"}));
}

TEST_F(NpcMenuTest, TheTakeOverAsksFirstAndACancelSwapsNothing) {
    CActor& member = Stand(51, eActorCategory::Friend);
    run.partyTypes = {51};
    OpenWith(16 + 256 * member.GetId());
    EXPECT_EQ(menu->GetOptionMask(), kService);
    EXPECT_EQ(menu->Update(1.0f / 60), MenuResult::kStay);
    EXPECT_EQ(Question(), "プレイヤーを交代しますか？");
    EXPECT_EQ(Answer(kCancel), MenuResult::kCloseAll);
    EXPECT_TRUE(run.calls.empty());
    OpenWith(16 + 256 * member.GetId());
    menu->Update(1.0f / 60);
    EXPECT_EQ(Answer(kDecide), MenuResult::kCloseAll);
    EXPECT_EQ(menu->Update(1.0f / 60), MenuResult::kCloseAll) << "a finished menu acts no more";
    EXPECT_EQ(run.calls, (std::vector<std::string>{"swap"}));
}

TEST_F(NpcMenuTest, TeaAndTheSnackAreAskedForThenServed) {
    Stand(50, eActorCategory::NonPlayer);
    Stand(58, eActorCategory::NonPlayer);
    for (int kind : {3, 0}) {
        OpenWith(kind);
        EXPECT_EQ(Choose(1), MenuResult::kStay);
        EXPECT_EQ(menu->GetPhase(), NpcMenu::Phase::kMessage);
        EXPECT_EQ(Answer(kDecide), MenuResult::kCloseAll);
    }
    EXPECT_EQ(run.calls, (std::vector<std::string>{"tea", "snack"}));
}

TEST_F(NpcMenuTest, AForgeRefusedAtTheMaximumReturnsToTheListWhoseCancelClosesTheMenu) {
    Stand(18, eActorCategory::NonPlayer);
    auto& sword = static_cast<CEquipmentImpl&>(Give(*player, eItemCategory::Weapon));
    sword.Identify();
    sword.SetCorrection(sword.GetMaxCorrection());
    OpenWith(1);
    EXPECT_EQ(Choose(1), MenuResult::kStay);
    ASSERT_EQ(menu->GetPhase(), NpcMenu::Phase::kItemList);
    EXPECT_EQ(menu->GetItemList().GetSelection(), InventoryListMode::kWeaponShield);
    Press(kDecide);
    EXPECT_EQ(Question().find("を 鍛えますか？") != std::string::npos, true) << Question();
    Answer(kDecide);
    EXPECT_EQ(menu->Update(1.0f / 60), MenuResult::kStay);
    EXPECT_EQ(Question(), kForgeAtMaximum);
    Answer(kDecide);
    EXPECT_EQ(menu->GetPhase(), NpcMenu::Phase::kItemList);
    EXPECT_EQ(sword.Correction(), sword.GetMaxCorrection());
    menu->GetItemList();
    EXPECT_EQ(Press(kCancel), MenuResult::kCloseAll);
}

TEST_F(NpcMenuTest, ThePrayerAsksWithItsFee) {
    Stand(45, eActorCategory::NonPlayer);
    IItemImpl& sword = Give(*player, eItemCategory::Weapon);
    sword.Identify();
    for (const auto& [cursed, fee] : {std::pair{true, "100円"}, std::pair{false, "500円"}}) {
        if (cursed) {
            sword.SetFlags(ItemFlag::Cursed);
        } else {
            sword.ClearFlags(ItemFlag::Cursed);
        }
        OpenWith(9);
        Choose(1);
        Press(kDecide);
        EXPECT_NE(Question().find(fee), std::string::npos) << Question();
    }
}

class NpcServicesTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        player = Make(0, eActorCategory::Player);
        run.storage = &Storage();
    }
    void TearDown() override {
        player.reset();
        ActorTest::TearDown();
    }
    CEquipmentImpl& Carry(int category) {
        auto& item = static_cast<CEquipmentImpl&>(Give(*player, category));
        item.Identify();
        return item;
    }

    FakeNpcRun run;
    std::unique_ptr<CActor> player;
};

TEST_F(NpcServicesTest, TheForgeRaisesByThreeTwoOrOneByItsRoll) {
    const std::pair<int, int> rises[] = {{1, 3}, {4, 3}, {5, 2}, {19, 2}, {20, 1}, {100, 1}};
    for (const auto& [roll, rise] : rises) {
        CEquipmentImpl& sword = Carry(eItemCategory::Weapon);
        sword.SetCorrection(0);
        run.rolls = {roll};
        EXPECT_EQ(ForgeEquipment(sword, run), nullptr);
        EXPECT_EQ(sword.Correction(), std::min(rise, sword.GetMaxCorrection())) << roll;
        EXPECT_NE(run.log.back().find("攻撃力が" + std::to_string(rise) + "あがった"), std::string::npos);
    }
    CEquipmentImpl& shield = Carry(eItemCategory::Shield);
    run.rolls = {50};
    ForgeEquipment(shield, run);
    EXPECT_NE(run.log.back().find("防御力が1あがった"), std::string::npos);
    shield.SetCorrection(shield.GetMaxCorrection());
    EXPECT_STREQ(ForgeEquipment(shield, run), kForgeAtMaximum);
}

TEST_F(NpcServicesTest, ThePrayerLiftsACurseForAHundredOrBlessesForFiveHundred) {
    CEquipmentImpl& sword = Carry(eItemCategory::Weapon);
    sword.SetFlags(ItemFlag::Cursed);
    run.money = 100;
    run.rolls = {100};  // at most the fee: a level
    const int level = sword.Level();
    EXPECT_EQ(Pray(sword, run), nullptr);
    EXPECT_EQ(run.money, 0u);
    EXPECT_FALSE(sword.HasFlag(ItemFlag::Cursed));
    EXPECT_EQ(sword.Level(), level + 1);
    EXPECT_EQ(run.rollMaximums.back(), 1000);

    run.money = 499;
    EXPECT_STREQ(Pray(sword, run), kNotEnoughMoney);
    EXPECT_EQ(run.money, 499u);
    EXPECT_FALSE(sword.HasFlag(ItemFlag::Protected));

    run.money = 500;
    run.rolls = {501};          // past the fee: no level
    run.surpriseBallPrice = 0;  // a price below 1 counts as 1
    EXPECT_EQ(Pray(sword, run), nullptr);
    EXPECT_EQ(run.money, 0u);
    EXPECT_TRUE(sword.HasFlag(ItemFlag::Protected));
    EXPECT_EQ(sword.Level(), level + 1);
    EXPECT_EQ(run.rollMaximums.back(), 1);
}

TEST_F(NpcServicesTest, TheSealRemoverSendsTheSealsAndTheItemWithWhatItHoldsToTheWarehouse) {
    CEquipmentImpl& sword = Carry(eItemCategory::Weapon);
    SetSeals(sword, {94, 94});
    player->EquipWeapon(&sword, true);
    auto& container =
        dynamic_cast<CSukimaImpl&>(Give(*player, eItemCategory::Sukima, eSukimaType::PreserveSukima));
    container.SetCapacity(3);
    IItemImpl& kept = ItemWorld::Make(eItemCategory::Weapon, 0);
    SetSeals(kept, {95});
    ASSERT_EQ(container.InsertItem(&kept), &kept);

    EXPECT_EQ(RemoveSealsToStorage(sword, run), nullptr);
    EXPECT_EQ(RemoveSealsToStorage(container, run), nullptr);
    const auto& entries = Storage().Entries();
    ASSERT_EQ(entries.size(), 4u);
    auto entry = entries.begin();
    EXPECT_EQ(entry->item->Kind(), 94);
    EXPECT_EQ(entry->count, 2u) << "equal orbs share an entry";
    EXPECT_EQ((++entry)->item, &sword);
    EXPECT_FALSE(sword.HasFlag(ItemFlag::Equipped));
    EXPECT_TRUE(sword.Seals().empty());
    EXPECT_EQ((++entry)->item->Kind(), 95) << "the seals of what the container holds";
    EXPECT_TRUE(kept.Seals().empty());
    EXPECT_EQ((++entry)->item, &container);
    EXPECT_TRUE(player->Inventory().Items().empty());
}

TEST_F(NpcServicesTest, TheSealRemoverRefusesAnUnpaidWareAndAFullWarehouseWithNothingTaken) {
    CEquipmentImpl& sword = Carry(eItemCategory::Weapon);
    SetSeals(sword, {94});
    sword.SetForSale();
    EXPECT_STREQ(RemoveSealsToStorage(sword, run), kUnpaidWare);
    sword.ClearForSale();
    // Cursed entries take no more: each food stored is an entry of its own.
    while (Storage().Entries().size() < StorageItemManager::kMaxEntries) {
        StorageDatum* entry = Storage().AddNewItem(eItemCategory::Food, 0);
        ASSERT_NE(entry, nullptr);
        entry->item->SetFlags(ItemFlag::Cursed);
    }
    EXPECT_STREQ(RemoveSealsToStorage(sword, run), kWarehouseFull);
    EXPECT_EQ(sword.Seals().size(), 1u);
    EXPECT_EQ(player->Inventory().Items().size(), 1u);
}

}  // namespace
