/*
 * Checks the shop counter's menu: buying marked wares, selling belongings, the price question with
 * its refusals, paging and category tabs. A fake merchandise run holds the wares and works on the
 * fixture's progress record, so a test sets the wallet and the stock, opens the counter, and reads
 * the outcome from the bag, the record and the list. Deals go through button pushes, where one
 * decide selects, the next asks the price and a third says yes, or straight through Buy and Sell,
 * which skip the question.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "InventoryFixture.h"
#include "item/model/ItemContents.h"
#include "item/model/Wallet.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "ui/inventory/MerchandiseMenu.h"
#include "ui/inventory/MerchandiseSprites.h"
#include "ui/menu/MenuButtons.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kMarkButton = 4;
constexpr int kPageButton = 7;
constexpr int kTabForward = 10;

// The floor's shop as the counter sees it: its wares, bought as the shop buys them, and the
// progress record's wallet through the game's own earning.
class FakeMerchandiseRun : public IMerchandiseRun {
public:
    explicit FakeMerchandiseRun(GameData& progress) : progress_(progress) {}
    const std::vector<IItemImpl*>& GetWares() const override { return wares; }
    // Refuses without changing anything when the ware is not in stock, costs more than the wallet
    // holds or meets a bag of 20. Wares are matched by address, so another item of the same kind
    // does not count. Without the price check the unsigned subtraction below could wrap round to a
    // huge sum.
    bool BuyWare(IItemImpl& ware, CActor& buyer) override {
        const auto found = std::find(wares.begin(), wares.end(), &ware);
        if (found == wares.end() || static_cast<std::uint32_t>(ware.GetBuyPrice()) > GetMoney() ||
            buyer.Inventory().Items().size() >= 20) {
            return false;
        }
        // The vector holds plain pointers, so erasing the entry leaves the item itself alive for
        // the steps that follow.
        wares.erase(found);
        ware.ClearForSale();
        buyer.Inventory().AddItem(&ware);
        progress_.head.money -= static_cast<std::uint32_t>(ware.GetBuyPrice());
        return true;
    }
    std::uint32_t GetMoney() const override { return progress_.head.money; }
    // Goes through EarnMoney instead of adding to the record here, so the cap checked by the sale
    // test is not one the fake made up.
    void EarnFromSale(int amount) override { EarnMoney(amount); }

    std::vector<IItemImpl*> wares;

private:
    // Held by reference, so a test may change progress.head.money at any point and the next
    // GetMoney sees it.
    GameData& progress_;
};

class MerchandiseMenuTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        manager = std::make_unique<MenuManager>(screen);
        // The factory answers nullptr for other types, so the static_cast below can only meet the
        // counter or a null pointer.
        manager->CreateMenus([this](int type) -> std::unique_ptr<Menu> {
            if (type != CMerchandiseMenu::kType) {
                return nullptr;
            }
            return std::make_unique<CMerchandiseMenu>(screen, *manager, run, floor);
        });
        counter = static_cast<CMerchandiseMenu*>(manager->GetMenu(CMerchandiseMenu::kType));
        manager->Bind(player.get());
    }
    void TearDown() override {
        // The manager goes first, while everything the base fixture set up and the menu refers to
        // still exists; counter must not be used after this.
        manager.reset();
        InventoryTest::TearDown();
    }

    // Puts the new item on the shop's side only, not in the bag. The order of calls becomes the
    // merchant's order, which the list checks compare against.
    IItemImpl& Ware(int category, int kind) {
        IItemImpl& ware = ItemWorld::Make(category, kind);
        ware.Identify();
        ware.SetForSale();
        run.wares.push_back(&ware);
        return ware;
    }
    // Empties the bag before filling it, so the result does not depend on what an earlier case
    // left there. The second loop ends only when the bag reaches count, so count must not be more
    // than the bag can hold.
    void FillBag(int count) {
        while (!player->Inventory().Items().empty()) {
            Dungeon().RemoveItem(player->Inventory().Items().back(), false);
        }
        while (static_cast<int>(player->Inventory().Items().size()) < count) {
            Carry(eItemCategory::Food, 0);
        }
    }
    void OpenCounter(int page) {
        manager->Open(CMerchandiseMenu::kType, page);
        manager->Update(0.2f);
        screen.Idle();
    }
    // The button held for two frames through the manager, then released.
    void Push(int button) {
        screen.device.down = {button};
        // The tests count on one Push giving one action although the button is down for two
        // frames; the last update, with nothing held, lets the next Push of the same button count
        // as a new press.
        for (int frame = 0; frame < 2; ++frame) {
            screen.keys.Update();
            manager->Update(1.0f / 60);
        }
        screen.Idle();
        manager->Update(1.0f / 60);
    }
    std::string Message() { return std::string(manager->GetMessageWindow().GetLine(0)); }
    // True for a refusal as well as for the price question, since both stand in the message
    // window; GetAnswerWait or the text tells them apart.
    bool Asking() { return manager->GetMessageWindow().IsShown(); }

    // Declared before manager, so it is built earlier and destroyed later than the menu that is
    // given it.
    FakeMerchandiseRun run{progress};
    std::unique_ptr<MenuManager> manager;
    CMerchandiseMenu* counter = nullptr;
};

TEST_F(MerchandiseMenuTest, MarkedWaresAreBoughtInOneDealAtTheirTotal) {
    IItemImpl& tea = Ware(eItemCategory::Drug, 0);
    IItemImpl& waffle = Ware(eItemCategory::Food, 0);
    IItemImpl& tag = Ware(eItemCategory::Tag, 0);
    progress.head.money = 100000;
    OpenCounter(MerchandisePage::kWares);
    ASSERT_THAT(counter->GetList(), ElementsAre(&tea, &waffle, &tag));
    counter->SetCursor(2);
    Push(kMarkButton);
    counter->SetCursor(0);
    Push(kMarkButton);
    // One number per row: the place in the marking order counted from 0, or -1 for an unmarked
    // row. The tag in row 2 was marked first and gets 0, the tea in row 0 second and gets 1.
    EXPECT_THAT(counter->GetMarkNumbers(), ElementsAre(1, -1, 0));
    Push(MenuButton::kDecide);  // selected
    Push(MenuButton::kDecide);  // the price asked
    const int total = tea.GetBuyPrice() + tag.GetBuyPrice();
    ASSERT_TRUE(Asking());
    EXPECT_EQ(Message(), "その商品のお代は" + std::to_string(total) + "円になります。");
    Push(MenuButton::kDecide);  // yes
    EXPECT_FALSE(Asking());
    EXPECT_THAT(player->Inventory().Items(), ElementsAre(&tag, &tea)) << "bought in marking order";
    EXPECT_FALSE(tag.IsForSale());
    EXPECT_EQ(progress.head.money, 100000u - static_cast<std::uint32_t>(total));
    EXPECT_THAT(counter->GetList(), ElementsAre(&waffle));
    EXPECT_THAT(counter->GetMarked(), IsEmpty());
    EXPECT_EQ(screen.sounds.back(), 32);
}

// A bag one short of full takes the first marked ware; the deal stops at the next, which stays.
// While a deal is asked the page's own confirmation picture stands over the list, and only it.
TEST_F(MerchandiseMenuTest, TheDealAskedShowsTheBuyPictureOnTheWaresAndTheSellPictureOnTheBelongings) {
    using Talos::Graphics::TaRect;
    Ware(eItemCategory::Food, 0);
    // One belonging and one ware give each page a row to choose. The wallet is left alone because
    // funds are checked only at the yes, which this test never gives.
    FillBag(1);
    // Matches a quad by the top left corner of its source and by the fixed place 420, 140; the
    // size is not compared.
    const auto drawn = [this](const TaRect& picture) {
        return std::any_of(screen.Quads().begin(), screen.Quads().end(), [&](const DrawnQuad& quad) {
            return quad.source.left == picture.left && quad.source.top == picture.top &&
                   quad.destination.left == 420 && quad.destination.top == 140;
        });
    };
    struct Case {
        int page;
        TaRect shown, hidden;
    };
    for (const Case& c :
         {Case{MerchandisePage::kWares, merchandise_sprites::kBuyImage, merchandise_sprites::kSellImage},
          Case{MerchandisePage::kBelongings, merchandise_sprites::kSellImage,
               merchandise_sprites::kBuyImage}}) {
        OpenCounter(c.page);
        // The recorded quads pile up over frames, so they are cleared to judge the next Draw
        // alone.
        screen.Quads().clear();
        counter->Draw();
        EXPECT_FALSE(drawn(c.shown)) << "no picture before a choice, page " << c.page;
        Push(MenuButton::kDecide);  // selected
        Push(MenuButton::kDecide);  // the price asked
        ASSERT_TRUE(Asking()) << c.page;
        screen.Quads().clear();
        counter->Draw();
        EXPECT_TRUE(drawn(c.shown)) << c.page;
        EXPECT_FALSE(drawn(c.hidden)) << c.page;
        Push(MenuButton::kCancel);  // no
        EXPECT_FALSE(Asking());
        // Saying no has already dropped the selection, so this second cancel closes the counter
        // and the next case opens it afresh.
        Push(MenuButton::kCancel);  // leaves
    }
}

TEST_F(MerchandiseMenuTest, ABagOfNineteenBuysOneMarkedWareAndTheRestStay) {
    IItemImpl& first = Ware(eItemCategory::Drug, 0);
    IItemImpl& second = Ware(eItemCategory::Food, 0);
    // With 19 carried, the first ware brings the bag to 20 and BuyWare refuses the second. Buy
    // still answers true, and two marks against one free place are no ground for refusing the
    // whole deal.
    FillBag(19);
    progress.head.money = 100000;
    OpenCounter(MerchandisePage::kWares);
    counter->ToggleMark(0);
    counter->ToggleMark(1);
    EXPECT_TRUE(counter->Buy());
    EXPECT_EQ(player->Inventory().Items().size(), 20u);
    EXPECT_EQ(player->Inventory().Items().back(), &first);
    EXPECT_THAT(run.wares, ElementsAre(&second));
}

TEST_F(MerchandiseMenuTest, AFullBagOrAShortWalletRefusesBeforeAnyWareChangesHands) {
    IItemImpl& tea = Ware(eItemCategory::Drug, 0);
    IItemImpl& waffle = Ware(eItemCategory::Food, 0);
    const std::uint32_t both = static_cast<std::uint32_t>(tea.GetBuyPrice() + waffle.GetBuyPrice());
    // Each case leaves a single reason to refuse: a full bag with exactly enough money, then an
    // empty bag with one yen too little. As neither buys anything, both can share the same two
    // wares.
    struct Case {
        int carried;
        std::uint32_t money;
        const char* refusal;
    } const cases[] = {
        {20, both, "持ち物がいっぱいです。"},
        // Enough for either ware alone, not for the two together.
        {0, both - 1, "お金が足りません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        FillBag(c.carried);
        progress.head.money = c.money;
        OpenCounter(MerchandisePage::kWares);
        counter->ToggleMark(0);
        counter->ToggleMark(1);
        Push(MenuButton::kDecide);
        Push(MenuButton::kDecide);
        Push(MenuButton::kDecide);  // yes
        // The window is still up, but now holds the refusal in place of the question, so one more
        // decide is needed to dismiss it.
        ASSERT_TRUE(Asking());
        EXPECT_EQ(Message(), c.refusal);
        EXPECT_EQ(counter->GetAnswerWait(), CMerchandiseMenu::kRefusalAnswer);
        EXPECT_EQ(run.wares.size(), 2u);
        EXPECT_EQ(progress.head.money, c.money);
        Push(MenuButton::kDecide);  // acknowledged
        EXPECT_FALSE(Asking());
        EXPECT_EQ(counter->GetAnswerWait(), CMerchandiseMenu::kNoAnswer);
        // The next case reopens the same menu object, so this one is ended in full first.
        manager->CloseAll();
        counter->Close();
    }
}

TEST_F(MerchandiseMenuTest, NoToThePriceClearsTheMarksAndPutsTheCursorOnTheFirstRow) {
    for (int i = 0; i < 3; ++i) {
        Ware(eItemCategory::Drug, 0);
    }
    progress.head.money = 100000;
    OpenCounter(MerchandisePage::kWares);
    // Starting from the last row makes the check for cursor 0 meaningful, as a cursor that never
    // moved would fail it.
    counter->SetCursor(2);
    Push(kMarkButton);
    Push(MenuButton::kDecide);
    Push(MenuButton::kDecide);
    Push(MenuButton::kCancel);  // no
    EXPECT_FALSE(Asking());
    EXPECT_THAT(counter->GetMarked(), IsEmpty());
    EXPECT_EQ(counter->GetCursor(), 0);
    EXPECT_EQ(counter->GetFlags() & CMerchandiseMenu::kSelected, 0);
    EXPECT_EQ(run.wares.size(), 3u);
}

TEST_F(MerchandiseMenuTest, TheBelongingsLeaveOutWornItemsAndReachIntoOpenContainersOnlyInACategoryTab) {
    IItemImpl& worn = Carry(eItemCategory::Weapon, 1);
    player->EquipWeapon(&worn, true);
    IItemImpl& sword = Carry(eItemCategory::Weapon, 0);
    auto& preserve = dynamic_cast<CSukimaImpl&>(Carry(eItemCategory::Sukima, eSukimaType::PreserveSukima));
    // The capacity is set before InsertItem so that there is room; InsertItem hands back the item
    // it was given when it goes in.
    preserve.SetCapacity(3);
    IItemImpl& kept = ItemWorld::Make(eItemCategory::Weapon, 2);
    kept.Identify();
    ASSERT_EQ(preserve.InsertItem(&kept), &kept);
    OpenCounter(MerchandisePage::kBelongings);
    EXPECT_THAT(counter->GetList(), ElementsAre(&sword, &preserve));
    Push(kTabForward);  // weapons
    // The worn weapon stays out here too, and the container itself drops out as it belongs to
    // another category. The order between bag and container items is left open.
    EXPECT_THAT(counter->GetList(), testing::UnorderedElementsAre(&sword, &kept));
    Push(kPageButton);
    EXPECT_EQ(counter->GetPage(), MerchandisePage::kWares);
    EXPECT_THAT(counter->GetList(), IsEmpty());
}

TEST_F(MerchandiseMenuTest, AnItemInACursedContainerCannotBeChosenOrSold) {
    auto& preserve = dynamic_cast<CSukimaImpl&>(Carry(eItemCategory::Sukima, eSukimaType::PreserveSukima));
    preserve.SetCapacity(3);
    IItemImpl& kept = ItemWorld::Make(eItemCategory::Weapon, 2);
    kept.Identify();
    ASSERT_EQ(preserve.InsertItem(&kept), &kept);
    // Cursed only after the insertion, so that how a cursed container treats an insertion plays no
    // part.
    preserve.SetFlags(ItemFlag::Cursed);
    OpenCounter(MerchandisePage::kBelongings);
    Push(kTabForward);
    ASSERT_THAT(counter->GetList(), ElementsAre(&kept));
    Push(MenuButton::kDecide);
    EXPECT_EQ(counter->GetFlags() & CMerchandiseMenu::kSelected, 0);
    EXPECT_EQ(screen.sounds.back(), 3);
    // Marking directly gets past the refusal the decide button just gave, so Sell itself has to
    // turn the item down.
    counter->ToggleMark(0);
    EXPECT_FALSE(counter->Sell()) << "a marked deal skips it and sells nothing";
    EXPECT_EQ(screen.sounds.back(), 3);
    EXPECT_TRUE(IsLiveItem(&kept));
}

TEST_F(MerchandiseMenuTest, ASaleRemovesTheItemsAndTheWalletAndTheEarnedTotalStopAtTheCap) {
    IItemImpl& sword = Carry(eItemCategory::Weapon, 0);
    IItemImpl& food = Carry(eItemCategory::Food, 0);
    ASSERT_GT(sword.GetSellPrice(), 10);
    // Only 9 is left below the cap of 999999999, and the sword alone brings more than 10, so an
    // uncapped sum would overshoot. The earned total is a separate figure and is set to the same
    // edge.
    progress.head.money = 999999990;
    progress.GetCurrentPlayerRecord().total_money = 999999990;
    OpenCounter(MerchandisePage::kBelongings);
    Push(kMarkButton);
    counter->SetCursor(1);
    Push(kMarkButton);
    Push(MenuButton::kDecide);
    Push(MenuButton::kDecide);
    EXPECT_EQ(Message(), "その商品の買いとり価格は" +
                             std::to_string(sword.GetSellPrice() + food.GetSellPrice()) + "円になります。");
    Push(MenuButton::kDecide);
    // Only the addresses are used from here on: the sale has destroyed both items, so their prices
    // had to be read before it.
    EXPECT_FALSE(IsLiveItem(&sword));
    EXPECT_FALSE(IsLiveItem(&food));
    EXPECT_THAT(player->Inventory().Items(), IsEmpty());
    EXPECT_EQ(progress.head.money, 999999999u);
    EXPECT_EQ(progress.GetCurrentPlayerRecord().total_money, 999999999u);
    EXPECT_THAT(counter->GetList(), IsEmpty());
}

TEST_F(MerchandiseMenuTest, ACategoryTabKeepsTheMerchantsOrderAndCancelLeaves) {
    // Kind 3 comes before kind 0, with a drug between them, so a tab that sorted by kind would
    // fail the check below.
    IItemImpl& firstFood = Ware(eItemCategory::Food, 3);
    Ware(eItemCategory::Drug, 0);
    IItemImpl& secondFood = Ware(eItemCategory::Food, 0);
    OpenCounter(MerchandisePage::kWares);
    // Tab 0 shows everything and category c stands at tab c + 1, so reaching Food takes one push
    // more than its number.
    for (int t = 0; t <= eItemCategory::Food; ++t) {
        Push(kTabForward);
    }
    EXPECT_THAT(counter->GetList(), ElementsAre(&firstFood, &secondFood));
    // The counter is updated directly, not through Push, because the manager would swallow the
    // result being checked.
    screen.device.down = {MenuButton::kCancel};
    screen.keys.Update();
    EXPECT_EQ(counter->Update(1.0f / 60), MenuResult::kCloseAll);
}

}  // namespace
