#pragma once
// The party as it finished a run, reached from the result screen: the selection shows the player
// character and the partners on the character library's grid, the page shows one of them read-only
// with its final figures, its own tactic, its abilities and its worn pieces' records with their
// seals. Both hide the status panel while open.

#include <cstdint>
#include <vector>

#include "ui/flow/ResultSummary.h"
#include "ui/flow/ResultSummaryMenu.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuScreen.h"
#include "ui/party/PartyRun.h"

class LibraryList;

// The run's characters as the grid lists them: each row's member (the player is member 0, partner n
// member n + 1), found by type, since the library leaves out types it keeps secret.
std::vector<int> MembersOfRows(const LibraryList& list, const ResultSummary& record);

class CResultPartnerSelectMenu final : public Menu {
public:
    static constexpr int kType = 20;
    static constexpr int kPageMenu = 21;

    CResultPartnerSelectMenu(IMenuScreen& screen, IResultRun& run, IPartyRun& party, MenuManager& manager,
                             LibraryList& list)
        : screen_(screen), run_(run), party_(party), manager_(manager), list_(list) {}

    int GetType() const override { return kType; }
    int GetNextArgument() const override { return cursor_; }
    void Draw() override;
    // From the result screen: its record, the cursor on the player; back from the page: the cursor
    // on the row given.
    void Open(int argument) override;
    void Close() override;
    int Update(float dt) override;

    int GetCursor() const { return cursor_; }
    const ResultSummary* GetRecord() const { return record_; }
    const std::vector<int>& GetMembers() const { return members_; }

private:
    // The key guide at the right: choose a character, show its page, cancel.
    void DrawKeyGuide(float alpha) const;

    IMenuScreen& screen_;
    IResultRun& run_;
    IPartyRun& party_;
    MenuManager& manager_;
    LibraryList& list_;
    int cursor_ = 0;
    const ResultSummary* record_ = nullptr;
    std::vector<int> members_;
};

class CResultPartnerMenu final : public Menu {
public:
    static constexpr int kType = 21;
    static constexpr std::uint8_t kNoRecord = 255;

    CResultPartnerMenu(IMenuScreen& screen, IResultRun& run, IPartyRun& party, MenuManager& manager,
                       LibraryList& list)
        : screen_(screen), run_(run), party_(party), manager_(manager), list_(list) {}

    int GetType() const override { return kType; }
    int GetNextArgument() const override { return row_; }
    void Draw() override;
    void Open(int argument) override;
    void Close() override;
    int Update(float dt) override;

    int GetRow() const { return row_; }
    std::uint8_t GetRecordCursor() const { return recordCursor_; }
    // The figures shown: hit points, maximum, power, maximum.
    std::array<int, 4> GetShownFigures() const;

private:
    const CResultPartnerSelectMenu* Selection() const;
    const MemberSummary* Member() const;
    void ShowRow(int row);
    void StepRecord(int step);
    std::vector<int> ShownSeals() const;

    IMenuScreen& screen_;
    IResultRun& run_;
    IPartyRun& party_;
    MenuManager& manager_;
    LibraryList& list_;
    int row_ = -1;
    std::uint8_t recordCursor_ = kNoRecord;
    int tactic_ = -1;
    bool ownSeals_ = false;
    std::string name_;
    std::array<const ItemRecord*, 3> records_{};
};
