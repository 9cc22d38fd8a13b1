#pragma once
// The characters' menu (menu 28): the player who talks to a character of the base (or a partner
// candidate, or a member who may take over as the player) chooses to talk, to use its service, to
// let it join the party or to let it leave. A service that needs an item picks it from the bag in
// the menu's own list, and one that costs or changes something asks first in the menu's own
// message window. The open argument's low byte is the kind (0..16), for kinds 15 and 16 the bits
// above it the character's object id.

#include <array>
#include <cstdint>
#include <memory>

#include "ui/flow/NpcRun.h"
#include "ui/flow/NpcServiceTable.h"
#include "ui/inventory/InventoryMenu.h"
#include "ui/menu/ChoiceBox.h"
#include "ui/menu/DialogWindow.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuScreen.h"

class CActor;
class IItemImpl;

class NpcMenu final : public Menu {
public:
    static constexpr int kType = 28;
    enum class Phase : std::uint8_t { kChoosing = 1, kItemList = 2, kMessage = 3, kService = 4 };
    // The option bits.
    static constexpr std::uint32_t kTalk = 0x1;
    static constexpr std::uint32_t kService = 0x2;
    static constexpr std::uint32_t kJoin = 0x4;
    static constexpr std::uint32_t kPart = 0x8;
    static constexpr int kNoActorType = 255;

    // The item list is the menu's own, never registered with the menu manager.
    NpcMenu(IMenuScreen& screen, INpcRun& run, std::unique_ptr<CInventoryMenu> itemList);

    int GetType() const override { return kType; }
    int GetSelection() const override { return kind_; }
    bool UpdateTransition(float dt) override;
    void Open(int argument) override;
    void Close() override;
    // -1 while it works, 31 once it is finished.
    int Update(float dt) override;
    void Draw() override;

    Phase GetPhase() const { return phase_; }
    std::uint32_t GetOptionMask() const { return mask_; }
    // The options in the order the choice box shows them.
    const std::array<std::uint32_t, ChoiceBox::kMaxChoices>& GetOptions() const { return options_; }
    int GetOptionCount() const { return optionCount_; }
    const CActor* GetCharacter() const { return character_; }
    int GetActorType() const { return actorType_; }
    const ChoiceBox& GetChoices() const { return choices_; }
    const DialogWindow& GetMessageWindow() const { return messageWindow_; }
    const CInventoryMenu& GetItemList() const { return *itemList_; }

private:
    int Step(float dt);
    void FindTheCharacter(int argument);
    void AddOption(std::uint32_t option, const char* text);
    int UpdateChoosing();
    int RunOption(std::uint32_t option);
    int UpdateItemList(float dt);
    int UpdateMessage(float dt);
    // Joins a character not in the party, else lets it leave.
    void JoinOrPart();
    // Shows the kind's question (about the chosen item); false when the kind has none.
    bool AskConfirmation();
    void ShowNotice(const char* text);
    void OpenItemList();
    // The service step: true when done, false after a notice.
    bool RunService();
    const char* ServiceNotice();

    IMenuScreen& screen_;
    INpcRun& run_;
    std::unique_ptr<CInventoryMenu> itemList_;
    DialogWindow messageWindow_;
    ChoiceBox choices_;
    const NpcService* service_ = nullptr;
    std::int16_t kind_ = 0;
    int cursor_ = 0;
    Phase phase_ = Phase::kChoosing;
    bool notice_ = false;
    bool notInParty_ = false;
    int actorType_ = kNoActorType;
    CActor* character_ = nullptr;
    IItemImpl* chosen_ = nullptr;
    std::uint32_t mask_ = 0;
    std::array<std::uint32_t, ChoiceBox::kMaxChoices> options_{};
    int optionCount_ = 0;
};
