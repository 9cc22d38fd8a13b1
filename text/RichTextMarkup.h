#pragma once
// The mark-up of the game's messages. A tag is '<', a name, optional blanks, tabs or '=' signs, a
// value and '>': "<color = 255, 130, 140>", "</color>", "<icon = 12>". The name ends at a blank, a
// tab, '=' or '>'; the value runs to the '>' (two-byte characters are skipped whole), or to the end
// of a text whose tag is not closed. A '<' whose name would hold a two-byte character is an
// ordinary character, and so is a '<' written twice ("<<"), the escape of text that must not be
// read as mark-up. The line-breaking rules name the characters that may not begin or end a row.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "talos/Graphics/SpriteSink.h"

struct MarkupTag {
    std::string_view name;
    std::string_view value;
    std::size_t end = 0;  // the position after the tag
};

// The tag whose '<' is at `at`, or nothing when that '<' is an ordinary character.
std::optional<MarkupTag> ReadMarkupTag(std::string_view text, std::size_t at);

// True when the '<' at `at` is doubled: one '<' of the text itself.
bool IsEscapedLessThan(std::string_view text, std::size_t at);

// The text with every '<' doubled, so that it shows as it is inside a marked-up message. Names a
// player gives, and any other text from outside, pass through it before they join a message.
std::string EscapeMarkup(std::string_view text);

// A tag's number: the decimal digits up to the first other character, negative when a '-' is
// among them, 0 without digits; held within 32 bits.
std::int32_t MarkupNumber(std::string_view value);

// A colour tag's value: up to four decimal numbers (r, g, b, a) separated by any other
// characters, each held at 255 and divided by 255; r, g and b default to 0 and a to 255.
Talos::Graphics::DrawColor MarkupColor(std::string_view value);

// The line-breaking rules, over character keys: characters that may stand beyond the width limit
// rather than begin a row, and characters that move to the next row near its end.
bool IsNoLineStart(std::uint32_t key);
bool IsNoLineEnd(std::uint32_t key);
