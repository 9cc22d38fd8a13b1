/*
 * Takes the markup of a text apart and keeps the key tables for line breaking. ReadMarkupTag cuts
 * the tag at a '<' into a name and a value, and MarkupNumber or MarkupColor turns a value into
 * numbers; nothing is stored between calls. A doubled '<' stands for the character itself:
 * EscapeMarkup writes it, and a reader has to ask IsEscapedLessThan before trying a tag, as
 * ReadMarkupTag does not check for it.
 */
#include "text/RichTextMarkup.h"

#include <algorithm>
#include <array>

#include "talos/Utility/ShiftJis.h"

namespace {

constexpr char kTagOpen = '<';
constexpr char kTagClose = '>';
constexpr std::int64_t kNumberLimit = INT32_MAX;
constexpr int kColorChannels = 4;
constexpr int kChannelMaximum = 255;

// Keys of the line-breaking rules: a two-byte character is first byte + 256 x second byte.
// ) } （ ] ｝ 〕 〉 》 」 』 】 > 〟 ’ ” ≫ ヽ ヾ 々 . , 。 、
constexpr std::array<std::uint32_t, 23> kNoLineStart = {
    0x0029, 0x007D, 0x6A81, 0x005D, 0x7081, 0x6C81, 0x7281, 0x7481, 0x7681, 0x7881, 0x7A81, 0x003E,
    0x8187, 0x6681, 0x6881, 0xE281, 0x5281, 0x5381, 0x5881, 0x002E, 0x002C, 0x4281, 0x4181};
// ( { （ [ ｛ 〔 〈 《 「 『 【 < 〝 ‘ “ ≪
constexpr std::array<std::uint32_t, 16> kNoLineEnd = {0x0028, 0x007B, 0x6981, 0x005B, 0x6F81, 0x6B81,
                                                      0x7181, 0x7381, 0x7581, 0x7781, 0x7981, 0x003C,
                                                      0x8087, 0x6581, 0x6781, 0xE181};

bool EndsName(char c) {
    return c == ' ' || c == '\t' || c == '=' || c == kTagClose;
}
// An equals sign counts as a gap, so a value can follow its name after '=', blanks or both.
bool IsGap(char c) {
    return c == ' ' || c == '\t' || c == '=';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLead(char c) {
    return Talos::Utility::IsSjisLeadByte(static_cast<unsigned char>(c));
}

}  // namespace

// Expects `at` on the '<'. A lead byte in the name means that this is no tag, while a tag without
// its '>' runs to the end of the text. Name and value are views into `text` and last no longer
// than it does. For font=2 in its brackets at position 0, the end is 8.
std::optional<MarkupTag> ReadMarkupTag(std::string_view text, std::size_t at) {
    std::size_t p = at + 1;
    const std::size_t nameStart = p;
    for (; p < text.size() && !EndsName(text[p]); ++p) {
        if (IsLead(text[p])) {
            return std::nullopt;
        }
    }
    MarkupTag tag;
    tag.name = text.substr(nameStart, p - nameStart);
    while (p < text.size() && IsGap(text[p])) {
        ++p;
    }
    const std::size_t valueStart = p;
    while (p < text.size() && text[p] != kTagClose) {
        // A lead byte with nothing after it counts as one byte, so p cannot pass the end.
        p += IsLead(text[p]) && p + 1 < text.size() ? 2 : 1;
    }
    tag.value = text.substr(valueStart, p - valueStart);
    tag.end = p < text.size() ? p + 1 : text.size();
    return tag;
}

bool IsEscapedLessThan(std::string_view text, std::size_t at) {
    return at + 1 < text.size() && text[at + 1] == kTagOpen;
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        escaped.push_back(c);
        if (c == kTagOpen) {
            escaped.push_back(kTagOpen);
        } else if (IsLead(c) && at + 1 < text.size()) {
            escaped.push_back(text[++at]);  // a trail byte is never a '<' of its own
        }
    }
    return escaped;
}

// Stops at the first character that is neither a digit nor a minus, so 12px gives 12, and an empty
// value gives 0.
std::int32_t MarkupNumber(std::string_view value) {
    std::int64_t number = 0;
    bool negative = false;
    for (const char c : value) {
        if (IsDigit(c)) {
            // 64 bits hold INT32_MAX times ten plus a digit, and the capped number can still be
            // negated within 32 bits.
            number = std::min(number * 10 + (c - '0'), kNumberLimit);
        } else if (c == '-') {
            negative = true;
        } else {
            break;
        }
    }
    return static_cast<std::int32_t>(negative ? -number : number);
}

// Each run of digits is a channel, whatever separates them, and channels not given stay at opaque
// black: 300,128 gives red 1 (held to 255), green about 0.5, blue 0 and alpha 1.
Talos::Graphics::DrawColor MarkupColor(std::string_view value) {
    int channels[kColorChannels] = {0, 0, 0, kChannelMaximum};
    int found = 0;
    for (std::size_t at = 0; at < value.size() && found < kColorChannels;) {
        if (!IsDigit(value[at])) {
            ++at;
            continue;
        }
        int number = 0;
        for (; at < value.size() && IsDigit(value[at]); ++at) {
            number = std::min(number * 10 + (value[at] - '0'), kChannelMaximum);
        }
        channels[found++] = number;
    }
    const auto unit = [](int channel) { return static_cast<float>(channel) / kChannelMaximum; };
    return {unit(channels[0]), unit(channels[1]), unit(channels[2]), unit(channels[3])};
}

bool IsNoLineStart(std::uint32_t key) {
    return std::find(kNoLineStart.begin(), kNoLineStart.end(), key) != kNoLineStart.end();
}

bool IsNoLineEnd(std::uint32_t key) {
    return std::find(kNoLineEnd.begin(), kNoLineEnd.end(), key) != kNoLineEnd.end();
}
