#pragma once
// The merchant's counter (menu 26): the merchant's wares to buy and the player's belongings to sell,
// each page in eleven category tabs, with a cursor, paging and marks for several items traded in
// one deal. A deal asks first, in the menu manager's message window, with the total price.

#include <cstdint>
#include <vector>

#include "ui/inventory/InventoryWorld.h"
#include "ui/inventory/ItemSidePanels.h"
#include "ui/inventory/MerchandiseRun.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuScreen.h"

namespace MerchandisePage {
inline constexpr int kWares = 0;
inline constexpr int kBelongings = 1;
}  // namespace MerchandisePage

class CMerchandiseMenu final : public Menu {
public:
    static constexpr int kType = 26;
    static constexpr int kRows = 8;
    static constexpr int kTabs = 11;
    static constexpr int kBagLimit = 20;
    static constexpr float kTabPulseSeconds = 0.8f;
    static constexpr float kSelectSeconds = 0.125f;
    static constexpr float kDimSeconds = 0.02f;

    // Flags.
    static constexpr std::uint16_t kMarked = 0x01;
    static constexpr std::uint16_t kSelected = 0x02;
    static constexpr std::uint16_t kShowSukimaList = 0x04;
    static constexpr std::uint16_t kShowOrbDesc = 0x08;
    static constexpr std::uint16_t kSelectHeld = 0x10;

    // What the menu waits for in the message window.
    static constexpr int kNoAnswer = 0;
    static constexpr int kPriceAnswer = 1;
    static constexpr int kRefusalAnswer = 2;

    // The settings' display toggles come through the inventory's world.
    CMerchandiseMenu(IMenuScreen& screen, MenuManager& manager, IMerchandiseRun& run, IInventoryWorld& world);

    void Bind(CActor* owner) override;
    int GetType() const override { return kType; }
    bool UpdateTransition(float dt) override;
    void Draw() override;
    // The argument is the first page (anything but 1 the wares).
    void Open(int argument) override;
    void Close() override;
    int Update(float dt) override;

    int GetPage() const { return page_; }
    int GetTab() const { return tab_; }
    int GetCursor() const { return cursor_; }
    int GetTop() const { return top_; }
    int GetAnswerWait() const { return answerWait_; }
    std::uint16_t GetFlags() const { return flags_; }
    const std::vector<IItemImpl*>& GetList() const { return list_; }
    const std::vector<IItemImpl*>& GetMarked() const { return marked_; }
    // Per list row: the row's position among the marked items, -1 when not marked.
    const std::vector<int>& GetMarkNumbers() const { return markNumbers_; }
    IItemImpl* GetCurrentItem() const;

    // Rebuilds the list of the page and tab, and the mark numbers.
    void BuildList();
    void SetCursor(int row);
    void ScrollPage(int step);
    // Marks or unmarks the row's item; refused while an item is selected.
    void ToggleMark(int row);
    // The price of the marked items, else of the item at the cursor.
    int GetBuyTotal() const;
    int GetSellTotal() const;
    // The deals; true when something changed hands.
    bool Buy();
    bool Sell();

private:
    int ItemCount() const { return static_cast<int>(list_.size()); }
    bool IsSelected() const { return (flags_ & kSelected) != 0; }
    // The marked items, else the item at the cursor.
    std::vector<IItemImpl*> DealItems() const;
    void BuildBelongings();
    void ResetList();
    void ClearMarks();
    void Refuse(const char* text);
    void ChangeTab(int step);
    void SwitchPage();
    void Tidy();
    void Select();
    void AskPrice();
    void HandleAnswer();
    int UpdateSelected(float dt);
    int UpdateBrowsing();
    void UpdateDisplayToggle();

    void DrawRows(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint);
    void DrawCount(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint);
    void DrawGuides(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint);
    void DrawPanels(const ItemEntryCanvas& canvas, const Talos::Graphics::DrawColor& tint);

    IMenuScreen& screen_;
    MenuManager& manager_;
    IMerchandiseRun& run_;
    IInventoryWorld& world_;
    CActor* owner_ = nullptr;
    int page_ = MerchandisePage::kWares;
    int answerWait_ = kNoAnswer;
    int tab_ = 0;
    int cursor_ = 0;
    int top_ = 0;
    std::uint16_t flags_ = 0;
    std::vector<IItemImpl*> list_;
    std::vector<IItemImpl*> marked_;
    std::vector<int> markNumbers_;
    float tabTimer_ = 0;
    float selectTimer_ = 0;
    float dimTimer_ = 0;
    // The rows' names, read once per list so that a frame reads none.
    ItemEntryTexts rowTexts_;
    ItemSidePanels panels_;
};

// Whether the item lies inside a gap container it cannot be taken out of: a cursed or frozen
// container, or a kind without RETRIEVE.
bool IsLockedInContainer(const IItemImpl& item);
