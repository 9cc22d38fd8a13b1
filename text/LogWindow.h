#pragma once
// The message log: the one way every part of the game reports to the player. It keeps two
// rich-text buffers: the on-screen log, a few rows at the edge of the dungeon view animated by a
// LogDisplay, and the backlog that the system menu's backlog window pages through. The backlog is
// seldom viewed, so its messages wait as plain text and are laid out when it is next asked for:
// every turn lays out each line only once, for the on-screen log.
//
// Text from outside the game's own messages (names a player gives) is escaped with EscapeMarkup
// (app/text/RichTextMarkup.h) before it joins a message.

#include <deque>
#include <string>
#include <string_view>

#include "persist/GameSetting.h"
#include "talos/Graphics/TextureCache.h"
#include "text/RichTextBuffer.h"

class LogDisplay;

class LogWindow {
public:
    // The icon table: 47 squares of 36 pixels, 7 to a row, on frame 0 of the icon sheet.
    static constexpr int kIconCount = 47;
    static constexpr int kIconSize = 36;
    static constexpr int kIconsPerRow = 7;

    LogWindow() = default;
    LogWindow(const LogWindow&) = delete;
    LogWindow& operator=(const LogWindow&) = delete;
    virtual ~LogWindow() = default;

    // Sets both buffers up with the three fonts and the log settings (the on-screen font is
    // LogFontType, held to the three fonts); false, with both released, when a buffer cannot be
    // set up.
    bool Init(const Talos::FontLib::CBmpFont* fonts, const GameSetting& settings);
    // Gives both buffers the sprite drawer, the icon sheet (frame 0 of the entry; not owned, may
    // be null) and the icon table.
    void SetDrawContext(Talos::Graphics::ISpriteSink* sprites,
                        const Talos::Graphics::TextureCacheEntry* iconSheet);
    // The display that animates the on-screen rows (not owned; null for none).
    void AttachDisplay(LogDisplay* display) { display_ = display; }

    // Adds the message to the backlog, marked when it is for the backlog only; otherwise also to
    // the on-screen log, whose display then lets the new records scroll in.
    void AddMessage(std::string_view text, bool backlogOnly = false);

    RichTextBuffer& GetOnScreen() { return onScreen_; }
    // The backlog, its waiting messages laid out first with its set-up of now.
    RichTextBuffer& GetBacklog();

private:
    struct PendingMessage {
        std::string text;
        bool mark = false;
    };

    // Keeps the message for the backlog's next layout. A message that is not empty fills at least
    // one record, so once a full ring of messages waits the oldest one could only be overwritten:
    // it is dropped.
    void QueueForBacklog(std::string_view text, bool mark);
    // Lays the waiting messages out into the backlog, oldest first.
    void LayOutPendingBacklog();

    RichTextBuffer onScreen_;
    RichTextBuffer backlog_;
    std::deque<PendingMessage> pendingBacklog_;
    LogDisplay* display_ = nullptr;
};
