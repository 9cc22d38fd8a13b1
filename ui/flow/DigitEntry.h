#pragma once
// A nine-digit amount field entered digit by digit: the selected digit moves with wrap-around, a
// digit steps through 0..9 with wrap-around, and the value never exceeds the field's maximum.

#include <array>
#include <cstdint>

class DigitEntry {
public:
    static constexpr int kDigits = 9;

    // Maximum := max(0, maximum); the ones digit selected, every digit 0.
    void Reset(std::int32_t maximum);
    // Moves the selection by the step, wrapped over the nine digits; true when it changed.
    bool MoveCursor(int step);
    // Changes the selected digit by the step, wrapped into 0..9; a value above the maximum becomes
    // the maximum. True when the value changed.
    bool AddToDigit(int step);
    std::int32_t GetValue() const;

    int GetSelected() const { return selected_; }
    std::int32_t GetMaximum() const { return maximum_; }

private:
    void SetValue(std::int32_t value);

    int selected_ = 0;  // 0 the ones … 8 the hundred millions
    std::int32_t maximum_ = 0;
    std::array<std::int32_t, kDigits> digits_{};  // ones first
};
