#pragma once
// The lines the card kinds share.

namespace CardText {
inline constexpr const char* kNothingHappened = "しかし何も起きなかった";
}  // namespace CardText
