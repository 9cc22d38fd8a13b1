#pragma once
// The partner chosen on the face strip: left and right walk the standing partners, up and down step
// the chosen partner's own tactic (at once unless an order for the whole party is in force), decide
// opens the partner's page, cancel leaves. The faces stay shown while it is open.

#include <cstdint>

#include "ui/menu/Menu.h"
#include "ui/menu/MenuRun.h"
#include "ui/menu/MenuScreen.h"
#include "ui/party/PartyRun.h"

class CPartnerSelectMenu final : public Menu {
public:
    static constexpr int kType = 11;
    static constexpr int kPartnerMenu = 10;
    static constexpr int kNone = -1;

    CPartnerSelectMenu(IMenuScreen& screen, IMenuRun& run, IPartyRun& tactics)
        : screen_(screen), run_(run), tactics_(tactics) {}

    int GetType() const override { return kType; }
    // The partner the page opens on.
    int GetNextArgument() const override { return cursor_; }
    void Draw() override;
    // A negative index chooses the first standing partner; another is taken as it is.
    void Open(int argument) override;
    void Close() override;
    int Update(float dt) override;

    int GetCursor() const { return cursor_; }

private:
    void StepTactic(int step);

    IMenuScreen& screen_;
    IMenuRun& run_;
    IPartyRun& tactics_;
    std::int32_t cursor_ = kNone;
    bool stripWasPinned_ = false;
    bool cancelled_ = false;
};
