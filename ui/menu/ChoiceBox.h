#pragma once
// A stack of two to four wide choice rows across the middle of the screen. The box draws and times
// itself; its owner reads the input: Clear, two to four AddChoice, SetCursor, clear the hidden
// flag; then every frame move the cursor (SetCursor(cursor -+ 1) wraps), Decide on the decide
// button, Tick, and once IsDecided set the hidden flag and act on the cursor.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "talos/FontLib/BmpFont.h"
#include "talos/Graphics/SpriteSink.h"
#include "talos/Graphics/TextureCache.h"

class ChoiceBox {
public:
    static constexpr std::uint16_t kHidden = 0x1;
    static constexpr std::uint16_t kDecided = 0x2;
    static constexpr std::uint16_t kNarrow = 0x4;  // the service menus' narrower rows
    static constexpr int kMaxChoices = 4;
    // Seconds from the decision until the box has played it out.
    static constexpr float kDecisionSeconds = 0.9f;

    // Empties the choices, clears the decided flag and the timer (cursor and flags stay).
    void Clear();
    // Appends a choice and puts the cursor on the first; ignored for null or a fifth choice.
    void AddChoice(const char* text);
    // Highlights choice n: a negative n the last, n at or past the count the first.
    void SetCursor(int n);
    // Marks the cursor's choice decided; the decision plays out over 0.9 s.
    void Decide();
    // Before a decision the timer wraps at 1 s; after it, it stops at 0.9 s.
    void Tick(float dt);
    // The decision has played out.
    bool IsDecided() const;
    // The rows in their current state, with the window skin's first texture when it can be had
    // at once; nothing when hidden or with fewer than two choices.
    void Draw(Talos::Graphics::ISpriteSink& sink, const Talos::FontLib::CBmpFont& font) const;
    // Empties everything and forgets the image; every flag but the narrow layout is cleared.
    void Release();

    void SetImage(const Talos::Graphics::TextureCacheEntry* image) { image_ = image; }
    int GetCount() const { return count_; }
    // Choice k's text; empty past the count.
    std::string_view GetChoice(int k) const {
        return k >= 0 && k < count_ ? std::string_view(choices_[k]) : std::string_view();
    }
    int GetCursor() const { return cursor_; }
    std::uint16_t GetFlags() const { return flags_; }
    void SetFlag(std::uint16_t flag, bool on) { flags_ = on ? (flags_ | flag) : (flags_ & ~flag); }
    float GetTimer() const { return timer_; }

    // The top of row k for the current count.
    float RowTop(int k) const;

private:
    struct RowLook {
        float scale;
        Talos::Graphics::DrawColor color;
    };
    void DrawRow(Talos::Graphics::ISpriteSink& sink, const Talos::FontLib::CBmpFont& font,
                 const Talos::Graphics::IDeviceTexture& skin, int k, const RowLook& look) const;
    void DrawRowFrame(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin,
                      float top, const RowLook& look, bool highlight) const;
    void DrawRowText(const Talos::FontLib::CBmpFont& font, int k, float top, const RowLook& look) const;
    void DrawOthers(Talos::Graphics::ISpriteSink& sink, const Talos::FontLib::CBmpFont& font,
                    const Talos::Graphics::IDeviceTexture& skin, float alpha) const;
    void DrawDecisionFlash(Talos::Graphics::ISpriteSink& sink, const Talos::FontLib::CBmpFont& font,
                           const Talos::Graphics::IDeviceTexture& skin) const;

    const Talos::Graphics::TextureCacheEntry* image_ = nullptr;
    std::array<std::string, kMaxChoices> choices_;
    std::uint8_t count_ = 0;
    std::uint8_t cursor_ = 0;
    std::uint16_t flags_ = 0;
    float timer_ = 0;
};
