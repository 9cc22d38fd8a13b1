/*
 * Hosts the library's pages and passes Tick, Update and Draw to the current one. Open must come
 * before Update, since page_ is -1 until then. Enter and Leave run at page switches, and Enter
 * also at the first opening; later openings keep the page as it was and just rebuild the list.
 */
#include "ui/config/GameLibraryWindow.h"

#include "ui/draw/WindowFrame.h"

namespace {

// Indexed by page number, so the order must match the page constants.
constexpr const char* kTitles[] = {"パートナー", "グラフ表示", "ゲーム情報"};
constexpr int kTitleFont = 2;
constexpr float kPlateWidth = 300;
constexpr float kPlateTop = 172;
constexpr float kPlateHeight = 56;

}  // namespace

void GameLibraryWindow::Tick(float dt) {
    if (page_ >= 0) {
        pages_[page_]->Tick(dt);
    }
}

void GameLibraryWindow::Open() {
    if (page_ < 0) {
        page_ = kStatisticsPage;
        pages_[page_]->Enter();
    }
    rebuildList_();
}

int GameLibraryWindow::Update(float dt) {
    const int next = pages_[page_]->Update(dt);
    if (next >= 0 && next < static_cast<int>(pages_.size()) && next != page_ && pages_[next] != nullptr) {
        pages_[page_]->Leave();
        page_ = next;
        pages_[page_]->Enter();
    }
    // Asks the page current after a switch, so a modal page blocks the menu's buttons from the
    // frame it is entered.
    return pages_[page_]->IsModal() ? 0 : -1;
}

void GameLibraryWindow::Draw() {
    if (page_ < 0) {
        return;
    }
    auto& sprites = Screen().GetSprites();
    sprites.ResetStates();
    const Talos::Graphics::TextureRef skin = Screen().TryGetWindowSkin();
    if (skin != nullptr) {
        DrawWindowFrame(sprites, *skin, 27, 148, 1227, 559);
    }
    LibraryPage& page = *pages_[page_];
    if (page.ShowsTitle()) {
        if (skin != nullptr) {
            DrawWindowFrame(sprites, *skin, 640 - kPlateWidth / 2, kPlateTop, kPlateWidth, kPlateHeight);
        }
        if (const Talos::FontLib::CBmpFont* font = Screen().GetFont(kTitleFont)) {
            // Centred on x = 640, the middle of the plate, which spans 490 to 790.
            const float width = static_cast<float>(font->GetTextWidth(kTitles[page_], 2));
            const float top = kPlateTop + (kPlateHeight - static_cast<float>(font->GetLineHeight())) / 2;
            font->DrawText(kTitles[page_], 640 - width / 2, top, Talos::Graphics::kWhite, UINT32_MAX, 2, 0);
        }
    }
    page.Draw(1.0f);
    sprites.ResetStates();
}
