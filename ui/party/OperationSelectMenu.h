#pragma once
// The tactics panel at the top right: one direction gives every partner and the player one tactic
// (up follow, left fight alongside, right act freely, down stay), the menu button takes the order
// for the whole party back to each partner's own, cancel leaves. The order is given when the menu
// closes; the panel's centre names the player's tactic as it was at opening. The partners' faces
// show while it is open.

#include <cstdint>

#include "ui/menu/Menu.h"
#include "ui/menu/MenuRun.h"
#include "ui/menu/MenuScreen.h"
#include "ui/party/PartyRun.h"

class COperationSelectMenu final : public Menu {
public:
    static constexpr int kType = 16;
    static constexpr std::uint8_t kNoOrder = 255;
    static constexpr std::uint8_t kBackOrder = 4;
    // The player's voice situation of the orders.
    static constexpr int kOrderVoices = 11;

    COperationSelectMenu(IMenuScreen& screen, IMenuRun& run, IPartyRun& tactics)
        : screen_(screen), run_(run), tactics_(tactics) {}

    void Bind(CActor* player) override { player_ = player; }
    int GetType() const override { return kType; }
    void Draw() override;
    void Open(int argument) override;
    void Close() override;
    int Update(float dt) override;

    std::uint8_t GetChosenOrder() const { return chosen_; }

private:
    void ApplyChosenOrder();
    void DrawPanel(const Talos::Graphics::IDeviceTexture& skin) const;
    void DrawHints(const Talos::Graphics::IDeviceTexture& skin) const;

    IMenuScreen& screen_;
    IMenuRun& run_;
    IPartyRun& tactics_;
    CActor* player_ = nullptr;
    bool stripWasPinned_ = false;
    std::uint8_t chosen_ = kNoOrder;
    std::uint8_t current_ = 0;
};
