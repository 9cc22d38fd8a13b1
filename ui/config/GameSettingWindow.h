#pragma once
// The configuration menu's second tab: the BGM, sound-effect and voice volumes in steps of 10, and
// the minimap's place (left, centre, right). A volume change takes effect at once; the settings
// file is written when the page closes.

#include "ui/config/ConfigServices.h"
#include "ui/menu/MenuWindow.h"

class GameSettingWindow final : public MenuWindow {
public:
    static constexpr int kRowCount = 4;
    static constexpr int kMinimapRow = 3;

    GameSettingWindow(IMenuScreen& screen, IConfigServices& services)
        : MenuWindow(screen), services_(services) {}

    void Open() override;
    void Close() override;
    int Update(float dt) override;
    void Draw() override;

    int GetRow() const { return row_; }

private:
    // The volume of rows 0 ... 2 in the settings.
    int Volume(int row) const;
    void ChangeVolume(int step);
    void MoveMinimap(int step);
    void DrawRow(int row) const;

    IConfigServices& services_;
    int row_ = 0;
    int sampleVoice_ = -1;
};
