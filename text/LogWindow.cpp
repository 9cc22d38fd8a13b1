/*
 * Routes each message to the backlog and, unless it is for the backlog only, to the on-screen log.
 * On-screen text is laid out at once and its record count handed to the attached display, whereas
 * backlog text waits in pendingBacklog_ until GetBacklog or SetDrawContext lays it out. Init must
 * come first, since both buffers ignore text until they are set up.
 */
#include "text/LogWindow.h"

#include <algorithm>

#include "talos/FontLib/CharKey.h"
#include "text/LogDisplay.h"

namespace {

constexpr std::int8_t kLogPitch = 3;
constexpr int kRubyFont = 2;
constexpr int kBacklogFont = 0;
constexpr std::uint16_t kOnScreenCharsPerLine = 20;
constexpr std::uint16_t kBacklogCharsPerLine = 35;
constexpr std::uint8_t kBacklogLineStep = 50;
constexpr std::uint8_t kOnScreenRows = 1;
constexpr std::uint8_t kBacklogRows = 2;
constexpr std::uint8_t kNoBrackets = 2;
constexpr std::uint8_t kRightAligned = 2 << RichTextBuffer::kAlignShift;
constexpr std::uint8_t kRightSide = 1;  // LogPosition of a log at the right edge

std::vector<Talos::Graphics::TaRect> IconTable() {
    std::vector<Talos::Graphics::TaRect> rects;
    // Icon 8 is the second of the second row: 8 % 7 = 1 and 8 / 7 = 1 put its left and top at 36,
    // its right and bottom at 72.
    for (int n = 0; n < LogWindow::kIconCount; ++n) {
        const auto left = static_cast<float>(LogWindow::kIconSize * (n % LogWindow::kIconsPerRow));
        const auto top = static_cast<float>(LogWindow::kIconSize * (n / LogWindow::kIconsPerRow));
        rects.push_back({left, top, left + LogWindow::kIconSize, top + LogWindow::kIconSize});
    }
    return rects;
}

}  // namespace

bool LogWindow::Init(const Talos::FontLib::CBmpFont* fonts, const GameSetting& settings) {
    pendingBacklog_.clear();
    if (!onScreen_.Init(fonts) || !backlog_.Init(fonts)) {
        onScreen_.Release();
        backlog_.Release();
        return false;
    }
    // fontCount is 3 after Init, so a setting of 5 picks font 2.
    const int fontType = std::min<int>(settings.logFontType, onScreen_.fontCount - 1);
    // The adjustments follow Init because Init resets these fields to their defaults.
    onScreen_.pitch = kLogPitch;
    onScreen_.rubyFont = &fonts[kRubyFont];
    onScreen_.defaultFont = &fonts[fontType];
    onScreen_.lineStep = settings.logLineHeight;
    onScreen_.charsPerLine = kOnScreenCharsPerLine;
    onScreen_.maxRows = kOnScreenRows;
    // The bracket bits 0-1 and alignment bits 4-5 do not overlap: at the right edge the value is 2
    // | 32 = 34.
    onScreen_.flags = kNoBrackets | (settings.logPosition == kRightSide ? kRightAligned : 0);

    backlog_.pitch = kLogPitch;
    backlog_.rubyFont = &fonts[kRubyFont];
    backlog_.defaultFont = &fonts[kBacklogFont];
    backlog_.lineStep = kBacklogLineStep;
    backlog_.charsPerLine = kBacklogCharsPerLine;
    backlog_.maxRows = kBacklogRows;
    backlog_.flags = kNoBrackets;
    return true;
}

void LogWindow::SetDrawContext(Talos::Graphics::ISpriteSink* sprites,
                               const Talos::Graphics::TextureCacheEntry* iconSheet) {
    LayOutPendingBacklog();  // the waiting messages were written without these icons
    for (RichTextBuffer* buffer : {&onScreen_, &backlog_}) {
        buffer->spriteDrawer = sprites;
        buffer->iconTexture = [iconSheet]() -> Talos::Graphics::TextureRef {
            // Runs when the buffer asks for the texture and holds only the pointer, so the entry
            // has to outlive that use.
            return iconSheet != nullptr ? iconSheet->TryGetTexture(0) : nullptr;
        };
        buffer->iconRects = IconTable();
    }
}

void LogWindow::AddMessage(std::string_view text, bool backlogOnly) {
    QueueForBacklog(text, backlogOnly);
    if (backlogOnly) {
        return;
    }
    const int added = onScreen_.AddText(text, false);
    if (display_ != nullptr) {
        // The display counts records, not messages, and one message may fill several.
        display_->OnLinesAdded(added, false);
    }
}

RichTextBuffer& LogWindow::GetBacklog() {
    LayOutPendingBacklog();
    return backlog_;
}

void LogWindow::QueueForBacklog(std::string_view text, bool mark) {
    text = Talos::FontLib::UpToNul(text);
    if (!backlog_.IsSetUp() || text.empty()) {
        return;
    }
    if (pendingBacklog_.size() == RichTextBuffer::kCapacity) {
        pendingBacklog_.pop_front();
    }
    // The text is copied, because the caller's view may be gone by the time the backlog is laid
    // out.
    pendingBacklog_.push_back({std::string(text), mark});
}

void LogWindow::LayOutPendingBacklog() {
    for (const PendingMessage& message : pendingBacklog_) {
        backlog_.AddText(message.text, message.mark);
    }
    pendingBacklog_.clear();
}
