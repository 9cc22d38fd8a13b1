/*
 * Shows the leave question and later collects its answer; callers poll TakeYes, which stays false
 * while the result is 0.
 */
#include "ui/party/LeaveQuestion.h"

#include "ui/menu/DialogWindow.h"

namespace leave_question {

void Ask(MenuManager& manager, IMenuScreen& screen) {
    manager.ShowMessage("変更せず戻りますがよろしいですか？", DialogWindow::kYesNo, false);
    screen.PlaySe(1);
}

bool TakeYes(MenuManager& manager, IMenuScreen& screen, const Menu& asker) {
    DialogWindow& window = manager.GetMessageWindow();
    if (manager.GetCurrentMenu() != &asker || !window.IsShown() || window.GetResult() == 0) {
        return false;
    }
    // Read before CloseMessage; any answer other than 1 also closes the window but returns false.
    const bool yes = window.GetResult() == 1;
    screen.PlaySe(1);
    manager.CloseMessage();
    return yes;
}

}  // namespace leave_question
