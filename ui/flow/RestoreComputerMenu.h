#pragma once
// The restore computer of the dungeons (menu 24): it opens the floor's shop, heals the whole party
// for a fee of 1000 + 100 for each standing partner + 500 for each fallen one, or sends the run home.

#include <cstdint>

#include "ui/flow/RestoreRun.h"
#include "ui/flow/TerminalRun.h"
#include "ui/menu/ChoiceBox.h"
#include "ui/menu/DialogWindow.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuScreen.h"

class CRestoreComputerMenu final : public Menu {
public:
    static constexpr int kType = 24;
    static constexpr int kShopMenu = 26;

    enum class Question : std::int32_t {
        kChoosing = 0,
        kAsking = 1,
        kNotice = 2,
    };
    enum Choice : int { kShop = 0, kRecover = 1, kReturn = 2 };

    CRestoreComputerMenu(IMenuScreen& screen, ITerminalRun& run, IRestoreRun& restore);

    int GetType() const override { return kType; }
    bool UpdateTransition(float dt) override;
    void Open(int argument) override;
    void Close() override;
    // Stay, the shop's menu, or CloseAll once the player leaves or an answer acted.
    int Update(float dt) override;
    void Draw() override;

    std::uint32_t GetFee() const { return fee_; }
    Question GetQuestion() const { return question_; }
    const ChoiceBox& GetChoices() const { return choices_; }
    const DialogWindow& GetMessageWindow() const { return messageWindow_; }

private:
    int UpdateChoice();
    int ActOnChoice();
    int UpdateAnswer(float dt);
    int Answered();
    void Ask(const char* text);
    void Notify(const char* text);

    IMenuScreen& screen_;
    ITerminalRun& run_;
    IRestoreRun& restore_;
    ChoiceBox choices_;
    DialogWindow messageWindow_;
    std::uint32_t fee_ = 0;
    Question question_ = Question::kChoosing;
};
