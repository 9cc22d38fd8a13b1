#pragma once
// The in-dungeon main menu, open only while the menu button is held: the screen darkens, four icons
// stand in a cross around the centre (up the inventory, left the partners, down what lies
// underfoot, right the configuration), and a panel at the bottom right shows the run's play time,
// kill counts and turns.

#include <cstdint>
#include <string>

#include "ui/flow/HoldMenuPop.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuRun.h"
#include "ui/menu/MenuScreen.h"

// "%d時間%2d分%2d秒", capped at 359999 seconds.
std::string FormatPlayTime(std::uint64_t seconds);

class CCrossMenu final : public Menu {
public:
    static constexpr int kType = 0;
    enum Direction : std::int8_t { kNone = -1, kUp = 0, kLeft = 1, kDown = 2, kRight = 3 };

    CCrossMenu(IMenuScreen& screen, IMenuRun& run) : screen_(screen), run_(run) {}

    void Bind(CActor* player) override { player_ = player; }
    int GetType() const override { return kType; }
    int GetNextArgument() const override { return nextArgument_; }
    bool UpdateTransition(float dt) override;
    void Draw() override;
    // Works out which directions are open, plays the menu's sound and asks for its guide set.
    void Open(int argument) override;
    void Close() override;
    int Update(float dt) override;

    bool IsDisabled(Direction direction) const { return (disabled_ & (1u << direction)) != 0; }

private:
    void UpdateDisabledDirections();
    // A pressed, open direction: the choice is made with its sound.
    bool Chooses(int button, Direction direction);
    void DrawIcons(const Talos::Graphics::IDeviceTexture& skin) const;
    void DrawStatistics(float alpha) const;

    IMenuScreen& screen_;
    IMenuRun& run_;
    CActor* player_ = nullptr;
    Direction chosen_ = kNone;
    std::int8_t nextArgument_ = -1;
    bool staircaseUnderfoot_ = false;
    std::uint8_t disabled_ = 0;
    hold_menu_pop::Clock pop_;
};
