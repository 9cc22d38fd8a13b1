/*
 * Offers the warp to the recorded floor or the deletion of that record, each behind a question.
 * ActOnChoice picks the question and Answered reads the same choice cursor again to know which one
 * was confirmed.
 */
#include "ui/flow/WarpServiceMenu.h"

#include <cstdio>

CWarpServiceMenu::CWarpServiceMenu(IMenuScreen& screen, ITerminalRun& run, IWarpRun& warp)
    : ServiceTerminalMenu(screen, run), warp_(warp) {}

void CWarpServiceMenu::Open(int argument) {
    OpenOn(argument, {"帰還した階層にワープする", "階層の記録を削除する"});
}

int CWarpServiceMenu::ActOnChoice() {
    if (choices_.GetCursor() == kDelete) {
        Ask("帰還した階層の記録を削除します。\nよろしいですか？");
        return MenuResult::kStay;
    }
    const WarpRecord& record = run_.GetProgress().warp;
    // Checked before asking, so Answered can push the warp without testing the record again.
    if (!record.IsSet()) {
        Notify("ワープ先が見つかりません。");
        return MenuResult::kStay;
    }
    char text[96];
    std::snprintf(text, sizeof text, "%d階にワープします。\nよろしいですか？",
                  static_cast<int>(record.floor));
    Ask(text);
    return MenuResult::kStay;
}

int CWarpServiceMenu::Answered() {
    if (choices_.GetCursor() == kDelete) {
        // A default record replaces the old one.
        run_.GetProgress().warp = WarpRecord{};
        Notify("削除されました。");
        return MenuResult::kStay;
    }
    warp_.PushWarp(run_.GetProgress().warp);
    return MenuResult::kCloseAll;
}
