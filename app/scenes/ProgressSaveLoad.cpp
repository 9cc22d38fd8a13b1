/*
 * Reads the progress save and turns the three possible outcomes into true or false for the scene.
 * Only a damaged file is reported, on standard error and in a message box; a missing one quietly
 * counts as a new game.
 */
#include "app/scenes/ProgressSaveLoad.h"

#include <cstdio>
#include <optional>
#include <string>

#include "platform/MessageBox.h"
#include "text/ProductTitle.h"

namespace {

constexpr char kDamagedKept[] =
    "セーブデータが壊れていて読めませんでした。\n"
    "壊れたデータは s00.sav.damaged として残し、新しくゲームをはじめます。";
constexpr char kDamagedLost[] =
    "セーブデータが壊れていて読めませんでした。\n"
    "壊れたデータを残せなかったため、次のセーブで上書きされます。";

// An empty aside means the renaming failed, which changes both the line and the box text.
void ReportDamagedSave(const std::optional<std::string>& aside) {
    if (aside) {
        std::fprintf(stderr,
                     "The progress save cannot be read; it is kept as %s and a new game is started.\n",
                     aside->c_str());
    } else {
        std::fprintf(stderr, "The progress save cannot be read, nor renamed; the next save replaces it.\n");
    }
    platform::MessageBoxRequest request;
    request.caption = kProductTitle;
    request.text = aside ? kDamagedKept : kDamagedLost;
    request.icon = platform::MessageBoxIcon::Warning;
    platform::ShowMessageBox(request);
}

}  // namespace

bool LoadProgressSave(SaveContext& context, SerializeObject* storage, std::uint32_t* version) {
    switch (ReadProgressSave(context, storage, version)) {
        case ProgressSaveRead::kRead:
            return true;
        case ProgressSaveRead::kDamaged:
            // The argument is evaluated first, so the file is already renamed, or the attempt has
            // failed, before the player is told which.
            ReportDamagedSave(SetAsideDamagedProgressSave());
            return false;
        case ProgressSaveRead::kMissing:
            return false;
    }
    return false;
}
