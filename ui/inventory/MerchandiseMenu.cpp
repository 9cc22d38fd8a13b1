/*
 * Runs the counter's input and deals as a small state machine kept in flags_ and answerWait_.
 * While browsing, the buttons move the cursor, mark rows and change tab or page; a decision sets
 * kSelected, and a second one opens the price question. From then on Update ignores the deal
 * buttons, and HandleAnswer, called from UpdateTransition, closes the message, makes the deal and
 * rebuilds the list. list_ and marked_ hold bare item pointers, so an answered question, a page
 * switch and the end of the closing transition empty or rebuild them.
 */
#include "ui/inventory/MerchandiseMenu.h"

#include <cmath>
#include <cstdio>

#include "actor/Actor.h"
#include "item/carry/Inventory.h"
#include "item/model/ItemImpl.h"
#include "script/enums/ItemEnums.h"
#include "ui/inventory/DisplayToggle.h"
#include "ui/inventory/InventoryMenu.h"
#include "ui/menu/MenuButtons.h"

namespace {

constexpr int kMarkButton = 4;
constexpr int kPageButton = 7;
constexpr int kTabBack = 8;
constexpr int kSelectButton = 9;
constexpr int kTabForward = 10;
constexpr int kTidyButton = 12;

constexpr const char* kBuyQuestion = "その商品のお代は%d円になります。\nよろしいですか？";
constexpr const char* kSellQuestion = "その商品の買いとり価格は%d円になります。\nよろしいですか？";
constexpr int kYes = 1;
constexpr int kNo = 2;
constexpr int kDealSound = 32;
constexpr DisplayFlags<std::uint16_t> kDisplayFlags{CMerchandiseMenu::kShowSukimaList,
                                                    CMerchandiseMenu::kShowOrbDesc};

}  // namespace

CMerchandiseMenu::CMerchandiseMenu(IMenuScreen& screen, MenuManager& manager, IMerchandiseRun& run,
                                   IInventoryWorld& world)
    : screen_(screen), manager_(manager), run_(run), world_(world) {}

// Drops the item pointers kept for the previous owner; the list then stays empty until Open builds
// it.
void CMerchandiseMenu::Bind(CActor* owner) {
    owner_ = owner;
    page_ = MerchandisePage::kWares;
    answerWait_ = kNoAnswer;
    tab_ = 0;
    cursor_ = 0;
    top_ = 0;
    flags_ = 0;
    list_.clear();
    marked_.clear();
    markNumbers_.clear();
    panels_.Clear();
}

void CMerchandiseMenu::Open(int argument) {
    Menu::Open(argument);
    page_ = argument == MerchandisePage::kBelongings ? MerchandisePage::kBelongings : MerchandisePage::kWares;
    answerWait_ = kNoAnswer;
    tab_ = 0;
    const InventorySettings settings = world_.GetSettings();
    // Assigning the whole word also drops a selection, mark or held bit left from the last visit.
    flags_ = kDisplayFlags.From(settings);
    marked_.clear();
    ResetList();
    tabTimer_ = 0;
    selectTimer_ = 0;
    dimTimer_ = 0;
    screen_.SlideGuideBarOut();
    // The decision that opened the counter (a talk) is not taken as a choice of a ware.
    screen_.GetKeys().IgnoreUntilReleased();
}

void CMerchandiseMenu::Close() {
    Menu::Close();
    // The list is not emptied here, since the closing menu can still be drawn; UpdateTransition
    // empties it once the menu is no longer visible.
    kDisplayFlags.Save(world_, flags_);
    screen_.GetKeys().IgnoreUntilReleased();
}

bool CMerchandiseMenu::UpdateTransition(float dt) {
    const bool visible = Menu::UpdateTransition(dt);
    if (!visible) {
        list_.clear();
        marked_.clear();
        markNumbers_.clear();
        return false;
    }
    // Answers are taken here because Update returns early while a message is up.
    HandleAnswer();
    return true;
}

void CMerchandiseMenu::HandleAnswer() {
    const int answer = manager_.GetMessageWindow().GetResult();
    // Acknowledging a refusal only closes the message; the marks, the cursor and the list stay as
    // they are.
    if (answerWait_ == kRefusalAnswer && answer == kYes) {
        manager_.CloseMessage();
        answerWait_ = kNoAnswer;
        return;
    }
    if (answerWait_ != kPriceAnswer || (answer != kYes && answer != kNo)) {
        return;
    }
    // The message and the wait are cleared before the deal: a Refuse raised during Buy or Sell
    // sets both anew, and clearing them afterwards would wipe that refusal out.
    manager_.CloseMessage();
    answerWait_ = kNoAnswer;
    flags_ &= ~kSelected;
    if (answer == kYes) {
        const bool dealt = page_ == MerchandisePage::kWares ? Buy() : Sell();
        if (dealt) {
            screen_.PlaySe(kDealSound);
        }
    }
    // Reached after no as well as yes, so either answer drops the marks and puts the cursor back
    // on the first row. After a deal the marked pointers may name items that have changed hands,
    // so they go before the list is rebuilt.
    marked_.clear();
    ResetList();
}

void CMerchandiseMenu::ResetList() {
    BuildList();
    cursor_ = 0;
    top_ = 0;
    SetCursor(0);
}

void CMerchandiseMenu::ClearMarks() {
    marked_.clear();
    flags_ &= ~kMarked;
    // One -1 per list row keeps the size equal to list_, which DrawRows relies on.
    markNumbers_.assign(list_.size(), -1);
}

void CMerchandiseMenu::Refuse(const char* text) {
    manager_.ShowMessage(text, DialogWindow::kAcknowledge, true);
    answerWait_ = kRefusalAnswer;
}

int CMerchandiseMenu::Update(float dt) {
    auto& keys = screen_.GetKeys();
    if (keys.IsDown(kSelectButton)) {
        flags_ |= kSelectHeld;
    } else {
        flags_ &= ~kSelectHeld;
    }
    // fmod keeps the remainder, so the pulse does not drift: 0.79 + 0.02 becomes 0.01, not 0. Draw
    // divides by the same period to get a phase below 1.
    tabTimer_ = std::fmod(tabTimer_ + dt, kTabPulseSeconds);
    panels_.seals.Update(screen_, dt);
    // The message window has the buttons while it asks or refuses.
    if (answerWait_ != kNoAnswer) {
        return MenuResult::kStay;
    }
    const int result = IsSelected() ? UpdateSelected(dt) : UpdateBrowsing();
    if (result == MenuResult::kStay) {
        UpdateDisplayToggle();
    }
    return result;
}

int CMerchandiseMenu::UpdateSelected(float dt) {
    auto& keys = screen_.GetKeys();
    // Both timers advance only here, so the effects stand still while the question is open. At 60
    // frames a second the label is full after 8 frames and the dimming after 2.
    selectTimer_ = std::min(selectTimer_ + dt, kSelectSeconds);
    dimTimer_ = std::min(dimTimer_ + dt, kDimSeconds);
    if (keys.IsPressed(MenuButton::kDecide)) {
        screen_.PlaySe(0);
        AskPrice();
    } else if (keys.IsPressed(MenuButton::kCancel)) {
        flags_ &= ~kSelected;
        ClearMarks();
        screen_.PlaySe(1);
    }
    return MenuResult::kStay;
}

void CMerchandiseMenu::AskPrice() {
    const bool buying = page_ == MerchandisePage::kWares;
    // Room enough: the longer question has 27 wide characters, so with the newline, an
    // 11-character int and the terminator it takes at most 94 bytes in UTF-8.
    char text[160];
    std::snprintf(text, sizeof text, buying ? kBuyQuestion : kSellQuestion,
                  buying ? GetBuyTotal() : GetSellTotal());
    manager_.ShowMessage(text, DialogWindow::kYesNo, true);
    answerWait_ = kPriceAnswer;
}

int CMerchandiseMenu::UpdateBrowsing() {
    auto& keys = screen_.GetKeys();
    const bool selecting = keys.IsDown(kSelectButton);
    // One chain, so at most one branch runs per frame and earlier tests win. Holding button 9
    // takes Up and Down away from the list, because the seal panel steps its own cursor with them.
    if (!selecting && (keys.IsRepeated(MenuButton::kUp) || keys.IsRepeated(MenuButton::kDown))) {
        if (!list_.empty()) {
            // At the ends this passes -1 or the item count, so SetCursor has to settle values
            // outside the list.
            SetCursor(cursor_ + (keys.IsRepeated(MenuButton::kUp) ? -1 : 1));
            // Holding the mark button while moving marks row after row; it follows SetCursor, so
            // the row arrived at is toggled, not the one left.
            if (keys.IsDown(kMarkButton)) {
                ToggleMark(cursor_);
            }
            screen_.PlaySe(2);
        }
    } else if (keys.IsRepeated(MenuButton::kLeft) || keys.IsRepeated(MenuButton::kRight)) {
        if (!list_.empty()) {
            ScrollPage(keys.IsRepeated(MenuButton::kLeft) ? -kRows : kRows);
            screen_.PlaySe(2);
        }
    } else if (!keys.IsDown(kMarkButton) && (keys.IsRepeated(kTabBack) || keys.IsRepeated(kTabForward))) {
        ChangeTab(keys.IsRepeated(kTabBack) ? -1 : 1);
    } else if (keys.IsPressed(MenuButton::kDecide)) {
        Select();
    } else if (keys.IsPressed(kMarkButton)) {
        ToggleMark(cursor_);
    } else if (keys.IsPressed(kTidyButton)) {
        Tidy();
    } else if (keys.IsPressed(kPageButton)) {
        SwitchPage();
    } else if (keys.IsPressed(MenuButton::kCancel)) {
        screen_.PlaySe(1);
        return MenuResult::kCloseAll;
    }
    return MenuResult::kStay;
}

void CMerchandiseMenu::Select() {
    const IItemImpl* item = GetCurrentItem();
    if (item == nullptr) {
        return;
    }
    // The test looks at the cursor's item, which is the deal only when nothing is marked.
    if (marked_.empty() && IsLockedInContainer(*item)) {
        screen_.PlaySe(3);
        return;
    }
    flags_ |= kSelected;
    selectTimer_ = 0;
    dimTimer_ = 0;
    screen_.PlaySe(0);
}

void CMerchandiseMenu::ChangeTab(int step) {
    // Adding kTabs keeps the remainder from going negative: from tab 0 a step of -1 gives 10, and
    // from 10 a step of 1 gives 0. marked_ is not cleared here, unlike in SwitchPage.
    tab_ = (tab_ + step + kTabs) % kTabs;
    ResetList();
    tabTimer_ = 0;
    screen_.PlaySe(2);
}

void CMerchandiseMenu::SwitchPage() {
    page_ = page_ == MerchandisePage::kWares ? MerchandisePage::kBelongings : MerchandisePage::kWares;
    // Marks belong to one page: a marked ware must not end up in a sale. The tab is kept.
    marked_.clear();
    ResetList();
    screen_.PlaySe(0);
}

void CMerchandiseMenu::Tidy() {
    if (page_ != MerchandisePage::kBelongings || owner_ == nullptr) {
        return;
    }
    owner_->Inventory().SortByName();
    BuildList();
    // The cursor keeps its row, not its item, which the sort may have moved. For an empty list the
    // inner max turns -1 into 0.
    SetCursor(std::min(cursor_, std::max(ItemCount() - 1, 0)));
    screen_.PlaySe(0);
}

void CMerchandiseMenu::UpdateDisplayToggle() {
    kDisplayFlags.ToggleOnButton(screen_, GetCurrentItem(), flags_);
}
