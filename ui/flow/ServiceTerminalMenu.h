#pragma once
// What the service terminals (the restore computer, the warp service) share: a narrow choice box of
// their entries over the status panel they hide while open, and a message window for the question a
// chosen entry asks or the notice it gives. Choosing: up and down move the cursor, decide chooses,
// cancel leaves; once the choice has played out the entry acts. A question's yes acts, its no
// leaves; an acknowledged notice leaves.

#include <cstdint>
#include <initializer_list>

#include "ui/flow/TerminalRun.h"
#include "ui/menu/ChoiceBox.h"
#include "ui/menu/DialogWindow.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuScreen.h"

class ServiceTerminalMenu : public Menu {
public:
    enum class Question : std::int32_t {
        kChoosing = 0,
        kAsking = 1,
        kNotice = 2,
    };

    bool UpdateTransition(float dt) override;
    // The status panel shown again.
    void Close() override;
    int Update(float dt) override;
    void Draw() override;

    Question GetQuestion() const { return question_; }
    const ChoiceBox& GetChoices() const { return choices_; }
    const DialogWindow& GetMessageWindow() const { return messageWindow_; }

protected:
    ServiceTerminalMenu(IMenuScreen& screen, ITerminalRun& run);

    // Opens on the entries, the cursor on the first, input ignored until released and the status
    // panel hidden.
    void OpenOn(int argument, std::initializer_list<const char*> entries);
    // The entry under the cursor, once chosen: Stay (after Ask or Notify) or the menu's answer.
    virtual int ActOnChoice() = 0;
    // Yes to the question the entry under the cursor asked: Stay (after Notify) or the answer.
    virtual int Answered() = 0;
    void Ask(const char* text);
    void Notify(const char* text);

    IMenuScreen& screen_;
    ITerminalRun& run_;
    ChoiceBox choices_;

private:
    int UpdateChoice();
    int UpdateAnswer(float dt);

    DialogWindow messageWindow_;
    Question question_ = Question::kChoosing;
};
