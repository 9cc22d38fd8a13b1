#pragma once
// The party for the next run chosen at the base on the character library's grid: decide takes a
// character into the party at the end or out of it, button 7 passes the lead on among the six
// characters that may lead, 12 takes everyone or no one, 13 finishes (refused over the limit) and
// writes the party list, making the leader the player; cancel asks before leaving without changes.
// Buttons 8 and 10 save and load party presets, 4 opens the character's page at the base.
//
// Opened with the limit in the low byte of the argument and the route's partner mode above it (the
// base terminal: limit 30, mode 0; a route's challenge screen: its maximum and mode).

#include <array>
#include <cstdint>
#include <span>

#include "ui/menu/Menu.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuScreen.h"
#include "ui/party/LeadChoice.h"
#include "ui/party/PartyRun.h"

class LibraryList;
struct LibraryRow;

class CPartnerOrganizationMenu final : public Menu {
public:
    static constexpr int kType = 12;
    static constexpr int kPresetMenu = 14;
    static constexpr int kBasePartnerMenu = 22;
    static constexpr int kChallengeMenu = 7;
    static constexpr std::uint8_t kNoPresetMode = 255;
    static constexpr auto kLeaders = lead_choice::kLeaders;

    static int Argument(int limit, int partnerMode) { return (limit & 0xFF) | partnerMode << 8; }

    CPartnerOrganizationMenu(IMenuScreen& screen, IPartyRun& party, MenuManager& manager, LibraryList& list)
        : screen_(screen), party_(party), manager_(manager), list_(list) {}

    int GetType() const override { return kType; }
    int GetNextArgument() const override;
    bool UpdateTransition(float dt) override;
    void Draw() override;
    void Open(int argument) override;
    void Close() override;
    int Update(float dt) override;

    int GetCursor() const { return cursor_; }
    int GetLeaderRow() const { return leader_; }
    int GetMemberCount() const { return members_; }
    int GetLimit() const { return limit_; }

private:
    std::span<LibraryRow> Rows();
    std::span<const LibraryRow> Rows() const;
    void StartFresh(int argument);
    int HandleButtons();
    int Offer(int menu);
    void PassTheLead();
    void WriteParty();
    void DrawTexts(float alpha) const;
    void DrawHints(float alpha) const;

    IMenuScreen& screen_;
    IPartyRun& party_;
    MenuManager& manager_;
    LibraryList& list_;
    int leader_ = -1;
    int cursor_ = 0;
    int result_ = MenuResult::kStay;
    int members_ = 0;
    int limit_ = 0;
    int partnerMode_ = 0;
    std::uint8_t presetMode_ = kNoPresetMode;
    bool applyOnClose_ = false;
    bool closeRequested_ = false;
};
