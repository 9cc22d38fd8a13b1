#pragma once
// The scene recollection (menu 18) of the base terminal: the tutorials and story scenes whose
// progress flags are set, seven to a page, and the chosen one replayed through the story player.
// While the menu is open the recollection flag is set, so that scene scripts can tell a replay from
// the first showing.

#include <string>
#include <vector>

#include "ui/flow/TerminalRun.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuScreen.h"

struct RecollectionRow {
    int flag;  // eGF
    const char* title;
    const char* function;
};

class CSceneSelectMenu final : public Menu {
public:
    static constexpr int kType = 18;
    static constexpr int kRecollectionFlag = 30;
    static constexpr int kPageRows = 7;

    CSceneSelectMenu(IMenuScreen& screen, ITerminalRun& run) : screen_(screen), run_(run) {}

    // The recollection table's rows, in order.
    static const std::vector<RecollectionRow>& Rows();
    // The rows whose flag is set (rows sharing a flag each count).
    static int CountUnlocked(const GameData& progress);

    int GetType() const override { return kType; }
    int GetSelection() const override { return cursor_; }
    // The unlocked rows listed, the recollection flag set, the status panel hidden.
    void Open(int argument) override;
    // A replay's coroutine released, the flag cleared, the status panel shown.
    void Close() override;
    // −1 stay, 33 back.
    int Update(float dt) override;
    void Draw() override;

    struct Entry {
        int row;
        std::string title;
    };
    const std::vector<Entry>& GetEntries() const { return entries_; }

private:
    void MoveCursor();
    void DrawTitleWindow(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin,
                         const Talos::FontLib::CBmpFont& font, float alpha);
    void DrawListWindow(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin,
                        const Talos::FontLib::CBmpFont& font, float alpha);

    IMenuScreen& screen_;
    ITerminalRun& run_;
    int cursor_ = 0;
    std::vector<Entry> entries_;
};

// The cursor after a page move of the recollection list of n entries: left (−7) and right (+7)
// wrap by whole pages of the list padded to full pages and land on the last entry when the row is
// missing.
int PageLeft(int cursor, int n);
int PageRight(int cursor, int n);
