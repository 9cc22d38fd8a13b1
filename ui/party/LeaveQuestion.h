#pragma once
// The base's party menus ask before leaving without their changes: "変更せず戻りますがよろしいですか？"
// in the menu manager's message window, yes to leave.

#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuScreen.h"

namespace leave_question {

// The question shown (menu mode entered for it when needed), with the cancel sound.
void Ask(MenuManager& manager, IMenuScreen& screen);
// Once the question is answered while `asker` is the current menu: the window closed with the cancel
// sound; true for a yes. A menu still closing behind another leaves that one's questions alone.
bool TakeYes(MenuManager& manager, IMenuScreen& screen, const Menu& asker);

}  // namespace leave_question
