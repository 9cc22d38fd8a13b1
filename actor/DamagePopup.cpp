/*
 * Formats, animates and draws the floating texts. Format has to run before drawing, because
 * DrawAll relies on the stored text and width; UpdateAll moves the timers that Rise and Alpha turn
 * into height and opacity.
 */
#include "actor/DamagePopup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "actor/draw/ActorCanvas.h"

void CDamagePopup::Format() {
    if (kind == PopupMiss) {
        std::snprintf(text, sizeof text, "%s", "ミス");
        width = 30;
        return;
    }
    const char* format = kind == PopupPower ? "%dP" : kind == PopupMoney ? "￥%d" : "%d";
    // A value of any size fits: the text is cut at the buffer's end, never past it.
    std::snprintf(text, sizeof text, format, value);
    // Ten pixels per byte of text: "25P" is 30 wide.
    width = 10.0f * static_cast<float>(std::strlen(text));
}

float CDamagePopup::Rise() const {
    const float t = std::clamp(timer - delay, 0.0f, kLifetime);
    // Fast at first, slowing to a stop: 30 of the 40 pixels are covered at half time.
    return kRise * t * (2.0f - t);
}

float CDamagePopup::Alpha() const {
    const float t = std::clamp(timer - delay, 0.0f, kLifetime);
    return 1.0f - t * t;
}

std::uint32_t CDamagePopup::Colour() const {
    static constexpr std::uint32_t kColours[] = {0xFFFFFFFF, 0xFF8DF5A1, 0xFFFFFFFF, 0xFFF58E8D, 0xFFFCCC1F};
    return kind >= 0 && kind < 5 ? kColours[kind] : 0xFFFFFFFF;
}

void CDamagePopup::UpdateAll(std::deque<CDamagePopup>& queue, float dt) {
    for (CDamagePopup& popup : queue) {
        popup.timer += dt;
    }
    // The delay counts on top of the lifetime: a delay of 0.5 ends at timer 1.5.
    std::erase_if(queue, [](const CDamagePopup& popup) { return popup.timer >= popup.delay + kLifetime; });
}

void CDamagePopup::DrawAll(const std::deque<CDamagePopup>& queue, IActorCanvas& canvas, float x, float y) {
    for (const CDamagePopup& popup : queue) {
        if (!popup.IsShown()) {
            continue;
        }
        // Rounded to a byte that replaces the colour's own alpha: 0.75 gives 191.
        const auto alpha = static_cast<std::uint32_t>(popup.Alpha() * 255.0f + 0.5f);
        const std::uint32_t colour = (popup.Colour() & 0x00FFFFFFu) | alpha << 24;
        canvas.DrawText(popup.text, x - popup.width, y - kHeadHeight - popup.Rise(), colour);
    }
}
