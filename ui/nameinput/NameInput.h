#pragma once
// The on-screen text entry: a row of up to sixteen character cells for the text being typed, three
// pages (hiragana, katakana, alphanumerics and symbols) of a 15 x 6 character grid picked with the
// direction buttons, kana conversion, deletion and a cycle through suggestions. A menu embeds a
// subclass, drives it from its own update and reacts to text changes and to the finish button.
//
// The text is Shift-JIS, one two-byte character per cell; a cell is empty when its first byte is 0.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "talos/Graphics/SpriteSink.h"
#include "ui/menu/MenuScreen.h"

class CNameInput {
public:
    static constexpr int kMaxCells = 16;
    static constexpr int kTextBytes = 2 * kMaxCells + 1;
    static constexpr int kGridColumns = 15;
    static constexpr int kGridRows = 6;
    static constexpr int kGridCells = kGridColumns * kGridRows;
    static constexpr int kPages = 3;
    // The guide set the entry asks for while it runs.
    static constexpr int kGuideSet = 13;
    static constexpr std::uint16_t kFullWidthSpace = 0x8140;

    explicit CNameInput(IMenuScreen& screen) : screen_(screen) {}
    virtual ~CNameInput() = default;
    CNameInput(const CNameInput&) = delete;
    CNameInput& operator=(const CNameInput&) = delete;

    // After a character was entered, converted or deleted.
    virtual void OnTextChanged() {}
    // When the finish button was pressed.
    virtual void OnFinish() {}
    // The owner's window behind the entry.
    virtual void DrawWindow(const Talos::Graphics::IDeviceTexture& /*skin*/,
                            const Talos::Graphics::DrawColor& /*colour*/) {}

    // Starts the entry with the text (cut at whole characters after 32 bytes; full-width spaces
    // empty their cells) on page 0 with both cursors at 0; the guide bar slides out and the entry's
    // guide set is asked for.
    void Start(std::string_view text, float alpha);
    // One frame of input; false once the finish button was pressed.
    bool Update();
    // The dimmed screen, the owner's window, the text row, the page tabs and the grid.
    void Draw();

    // The text as two-byte characters: without `compact` an empty cell with a character after it
    // becomes a full-width space and trailing empty cells are dropped; with `compact` the empty
    // cells are left out.
    std::string GetText(bool compact) const;
    // Clears the text and fills the cells from the string, cursors unchanged.
    void SetText(std::string_view text);
    // Stores a two-byte code in a cell (lead byte first); nothing outside the usable cells.
    void PutChar(int cell, std::uint16_t code);
    // The code in a cell; 0 for an empty cell or one outside the usable cells.
    std::uint16_t CharAt(int cell) const;
    // The grid character under the grid cursor replaces the cell at the text cursor, which then
    // advances unless it is on the last usable cell.
    void EnterGridChar();
    // The next suggestion, and after the last the saved text again; nothing without suggestions.
    void CycleSuggestion();
    // Cycles the kana at the text cursor (or before it, when that cell is empty) through its forms:
    // small and normal, unvoiced, voiced and half-voiced; other characters stay.
    void ConvertKana();
    // Removes the character at the text cursor (stepping back first from an empty cell), moving the
    // later ones left.
    void DeleteChar();

    void SetMaxLength(int cells);
    int GetMaxLength() const { return maxLength_; }
    int GetPage() const { return page_; }
    int GetTextCursor() const { return textCursor_; }
    int GetGridCursor() const { return gridCursor_; }
    void SetGridCursor(int cell) { gridCursor_ = cell; }
    void SetSavedText(std::string_view text);
    void ClearSavedText() { saved_.fill(0); }
    void SetSuggestions(std::vector<std::string> suggestions);
    const std::vector<std::string>& GetSuggestions() const { return suggestions_; }

    // The code of a grid cell of a page; 0 for an empty cell.
    static std::uint16_t GridChar(int page, int cell);
    // The next form of a kana in its group; the code itself when it has no other form.
    static std::uint16_t NextKanaForm(std::uint16_t code);

protected:
    IMenuScreen& Screen() { return screen_; }
    float Alpha() const { return alpha_; }

private:
    using Cells = std::array<char, kTextBytes>;

    static void Fill(Cells& cells, std::string_view text);
    // A grid move by `step` cells wrapping within its row (columns) or over the rows; an empty
    // cell is passed over with one more step.
    void MoveGrid(int rowStep, int columnStep);
    bool HandleMoves();
    void DrawTextRow(const Talos::Graphics::IDeviceTexture& skin);
    void DrawPageTabs(const Talos::Graphics::IDeviceTexture& skin);
    void DrawGrid(const Talos::Graphics::IDeviceTexture& skin);

    IMenuScreen& screen_;
    Cells text_{};
    Cells saved_{};
    int page_ = 0;
    int maxLength_ = kMaxCells;
    int textCursor_ = 0;
    int gridCursor_ = 0;
    float alpha_ = 1;
    std::vector<std::string> suggestions_;
    std::size_t nextSuggestion_ = 0;
};
