/*
 * Keeps an amount as separate decimal digits, ones first, and reassembles it to test it against
 * the maximum after each step.
 */
#include "ui/flow/DigitEntry.h"

#include <algorithm>

namespace {

// The added count keeps negative steps in range: -1 of 10 gives 9.
int Wrap(int value, int count) {
    return ((value % count) + count) % count;
}

}  // namespace

void DigitEntry::Reset(std::int32_t maximum) {
    maximum_ = std::max<std::int32_t>(0, maximum);
    selected_ = 0;
    digits_.fill(0);
}

bool DigitEntry::MoveCursor(int step) {
    const int before = selected_;
    selected_ = Wrap(selected_ + step, kDigits);
    return selected_ != before;
}

bool DigitEntry::AddToDigit(int step) {
    const std::int32_t before = GetValue();
    std::int32_t& digit = digits_[static_cast<std::size_t>(selected_)];
    digit = Wrap(digit + step, 10);
    // With a maximum of 250, raising 200 by a hundred gives 300, which becomes 250; doing it again
    // returns false.
    if (GetValue() > maximum_) {
        SetValue(maximum_);
    }
    return GetValue() != before;
}

std::int32_t DigitEntry::GetValue() const {
    std::int32_t value = 0;
    for (int d = kDigits - 1; d >= 0; --d) {
        value = value * 10 + digits_[static_cast<std::size_t>(d)];
    }
    return value;
}

void DigitEntry::SetValue(std::int32_t value) {
    for (std::int32_t& digit : digits_) {
        digit = value % 10;
        value /= 10;
    }
}
