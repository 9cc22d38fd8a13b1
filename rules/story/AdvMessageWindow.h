#pragma once
// The story scene's message window: a text band along the bottom of the screen that reveals the
// current line of a text ring two bytes at a time, the speaker's name plate sliding in from the
// left, the text-speed gauge, the help row of keys and the turning next-line cursor. Every piece
// opens, closes and slides over 0.2 s. Without its text ring the window draws and reveals nothing.

#include <cstdint>

#include "text/RichTextBuffer.h"
#include "ui/menu/MenuScreen.h"

class AdvMessageWindow {
public:
    static constexpr std::uint16_t kClosed = 0x001;
    static constexpr std::uint16_t kOpening = 0x002;
    static constexpr std::uint16_t kClosing = 0x004;
    static constexpr std::uint16_t kPlateHidden = 0x008;
    static constexpr std::uint16_t kPlateSlidingIn = 0x010;
    static constexpr std::uint16_t kPlateSlidingOut = 0x020;
    static constexpr std::uint16_t kGaugeHidden = 0x040;
    static constexpr std::uint16_t kGaugeAppearing = 0x080;
    static constexpr std::uint16_t kGaugeDisappearing = 0x100;
    static constexpr std::uint16_t kAutoIndicator = 0x200;
    static constexpr std::uint16_t kNoWait = 0x400;
    static constexpr std::uint16_t kHelpHidden = 0x800;
    static constexpr std::uint16_t kDefaultFlags = kClosed | kPlateHidden | kGaugeHidden;
    static constexpr std::uint8_t kInstantSpeed = 4;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kGaugeShowSeconds = 3.0f;
    static constexpr float kCursorCycleSeconds = 2.1f;

    explicit AdvMessageWindow(IMenuScreen& screen) : screen_(screen) {}

    void SetText(const RichTextBuffer* ring) { text_ = ring; }
    // No line, counters and timers 0, closed, keeping only the help-hidden flag.
    void Reset();
    // From closed or closing (a closing window turns back from where it is); the name plate slides
    // in when the current line has a speaker.
    void Open();
    // Animated: from open or opening (turning back), the name plate slides out and the gauge goes.
    // Otherwise closed at once, keeping the auto, no-wait and help-hidden flags.
    void Close(bool animated);
    // Steps to the next newer line, revealed at once at speed 4; past the newest line a shown name
    // plate slides out.
    void NextLine();
    void RevealLine();
    bool IsRevealing() const;
    // The speed keys, the slides, the reveal and the cursor.
    void Update(float dt);
    // The hidden form of a closed window draws only the line and its cursor.
    void Draw(bool hiddenForm) const;

    bool Has(std::uint16_t flag) const { return (flags & flag) != 0; }
    bool IsFullyOpen() const { return !Has(kClosed | kOpening | kClosing); }
    // The reveal delay of two bytes at the speed (speeds 0-3).
    static float RevealDelay(std::uint8_t speed);

    std::int32_t currentLine = -1;
    std::uint32_t revealed = 0;
    std::uint8_t textSpeed = 1;
    std::uint16_t flags = kDefaultFlags;

private:
    // The flags of a piece that comes and goes (the name plate, the gauge).
    struct PieceFlags {
        std::uint16_t hidden;
        std::uint16_t coming;
        std::uint16_t leaving;
    };

    std::uint32_t LineLength() const;
    bool CurrentLineHasSpeaker() const;
    bool IsPlateShown() const;
    void SlidePlateIn();
    void SlidePlateOut();
    void ShowGauge();
    void HideGauge();
    // A shown or coming piece starts leaving (a coming one turns back from where it is).
    void StartLeaving(const PieceFlags& piece, float& timer);
    void ChangeSpeed();
    void UpdatePlate(float dt);
    void UpdateGauge(float dt);
    void UpdateOpening(float dt);
    void UpdateReveal(float dt);
    float PlateSlide() const;
    float HelpSlide() const;
    float Alpha() const;
    void DrawGauge(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin) const;
    void DrawPlate(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin) const;
    void DrawHelp(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin) const;
    void DrawLine(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin) const;
    void DrawMark(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin) const;

    IMenuScreen& screen_;
    const RichTextBuffer* text_ = nullptr;
    float revealTimer_ = 0;
    float cursorTimer_ = 0;
    float openTimer_ = 0;
    float plateTimer_ = 0;
    float gaugeTimer_ = 0;
};
