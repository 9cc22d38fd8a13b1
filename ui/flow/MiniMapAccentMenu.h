#pragma once
// Held open with virtual button 12: the minimap shown emphasised and every partner's face shown;
// the decide button toggles whether the faces stay pinned afterwards.

#include "ui/menu/Menu.h"
#include "ui/menu/MenuRun.h"
#include "ui/menu/MenuScreen.h"

class CMiniMapAccentMenu final : public Menu {
public:
    static constexpr int kType = 15;

    CMiniMapAccentMenu(IMenuScreen& screen, IMenuRun& run) : screen_(screen), run_(run) {}

    int GetType() const override { return kType; }
    void Draw() override;
    void Open(int argument) override;
    void Close() override;
    int Update(float dt) override;

    bool IsPinToggled() const { return pin_; }

private:
    IMenuScreen& screen_;
    IMenuRun& run_;
    bool pin_ = false;
};
