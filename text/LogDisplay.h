#pragma once
// The animation of the on-screen message log: new records scroll in one at a time from below,
// the entering row fades in while the row in the top slot fades out, and older rows darken.
// Records that arrive while a row is scrolling in wait their turn, unless the skip-wait setting
// drops the queue when a new turn has begun.

#include <cstdint>
#include <functional>

#include "persist/GameSetting.h"
#include "text/RichTextBuffer.h"

class LogDisplay {
public:
    using TurnSource = std::function<std::uint32_t()>;

    // The display of the buffer, with its origin, timing and skip-wait taken from the settings,
    // which it keeps reading for the row count and the log's side of the screen. The turn source
    // gives the turn manager's turn count (none: always 0).
    LogDisplay(RichTextBuffer& buffer, const GameSetting& settings, TurnSource turns = nullptr);

    // n new records in the buffer: they scroll in, wait behind the one that is scrolling, or, when
    // `immediate`, only the turn count is noted. Nothing for n = 0.
    void OnLinesAdded(int n, bool immediate);
    // Advances the scrolling by dt seconds.
    void Update(float dt);
    // Draws the visible rows (inside a draw callback of the render queue).
    void Draw() const;
    // Forgets every row and empties the buffer.
    void Reset();

    int GetShown() const { return shown_; }
    int GetQueued() const { return queued_; }
    float GetScrollTimer() const { return scrollTimer_; }
    float GetShownTime() const { return shownTime_; }

private:
    void ShowAtOnce(int n);
    std::uint32_t CurrentTurn() const { return turns_ ? turns_() : 0; }

    RichTextBuffer& buffer_;
    const GameSetting& settings_;
    TurnSource turns_;
    int shown_ = 0;   // records scrolled in since the last reset
    int queued_ = 0;  // newest records waiting to scroll in
    std::uint32_t lastTurn_ = 0;
    float scrollTimer_ = 0;
    float scrollInterval_;
    float shownTime_ = 0;
    float displayTime_;
    std::int16_t originX_;
    std::int16_t originY_;
    bool skipWait_;
};
