#pragma once
// The settings panel of a story scene: six rows (music, effect and voice volume in steps of ten,
// then voice wait, ruby display and help display switched on or off), changed at once and heard
// at once, with a help row that slides in or out over 0.15 s as help display is switched. The
// panel acts only once it has the game's services; the scene applies what Update reports.

#include <cstdint>

#include "ui/config/ConfigServices.h"
#include "ui/menu/MenuScreen.h"

class AdvSettingsOverlay {
public:
    static constexpr std::uint8_t kShown = 0x1;
    static constexpr std::uint8_t kHelpShown = 0x2;
    static constexpr std::uint8_t kHelpSlidingIn = 0x4;
    static constexpr std::uint8_t kHelpSlidingOut = 0x8;
    static constexpr int kRowCount = 6;
    static constexpr float kHelpSlideSeconds = 0.15f;

    explicit AdvSettingsOverlay(IMenuScreen& screen) : screen_(screen) {}

    void SetServices(IConfigServices* services) { services_ = services; }
    // Row 0, timer 0, hidden.
    void Reset();
    // Shown on row 0; the help row slides in when help display is on.
    void Show();
    void Hide() { flags &= ~kShown; }
    // The help slide and the input; true when a setting of the scene itself (voice wait, ruby,
    // help display) changed and must be applied to it.
    bool Update(float dt);
    void Draw() const;

    std::uint8_t row = 0;
    std::uint8_t flags = 0;

private:
    void UpdateHelpSlide(float dt);
    void MoveRow();
    bool ChangeRow();
    void ChangeVolume(bool raise);
    bool Switch(bool on);
    void SlideHelp(bool in);
    int Volume(int volumeRow) const;
    void DrawVolume(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin,
                    const Talos::FontLib::CBmpFont& font, int volumeRow) const;
    void DrawSwitch(const Talos::FontLib::CBmpFont& font, int switchRow) const;
    void DrawHelp(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin,
                  const Talos::FontLib::CBmpFont& font) const;

    IMenuScreen& screen_;
    IConfigServices* services_ = nullptr;
    float timer_ = 0;
    int sampleVoice_ = -1;
};
