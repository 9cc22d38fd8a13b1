#include "platform/KeyCodes.h"

#include <gtest/gtest.h>

using platform::KeyOfScanCode;
using platform::KeyOfUsage;
using platform::ScanCodeOfKey;
using platform::UsageOfKey;

TEST(KeyCodes, EveryCodeRoundTripsThroughItsScanCodeAndItsUsageInAscendingScanCodeOrder) {
    int previousScanCode = 0;
    int reported = 0;
    for (int code = 0; code < platform::kKeyCodeCount; ++code) {
        const int scanCode = ScanCodeOfKey(code);
        EXPECT_GT(scanCode, previousScanCode) << code;
        EXPECT_EQ(KeyOfScanCode(scanCode), code);
        previousScanCode = scanCode;
        if (const int usage = UsageOfKey(code); usage != 0) {
            EXPECT_EQ(KeyOfUsage(usage), code);  // no usage stands for two codes
            ++reported;
        }
    }
    EXPECT_EQ(reported, 136);  // the keys HID has no usage for: at, colon, underline, kanji, AX,
                               // unlabeled, the old keypad comma and wake
}

TEST(KeyCodes, PinnedCodesHaveTheirScanCodesAndTheKeysOfTheDefaultBindingsTheirUsages) {
    struct Row {
        int code;
        int scanCode;
        int usage;  // HID keyboard usage
    };
    const Row rows[] = {
        {0, 0x01, 41},     // Escape
        {1, 0x02, 30},     // "1"
        {2, 0x03, 31},     // "2"
        {15, 0x10, 20},    // Q
        {16, 0x11, 26},    // W
        {17, 0x12, 8},     // E
        {29, 0x1E, 4},     // A
        {30, 0x1F, 22},    // S
        {43, 0x2C, 29},    // Z
        {44, 0x2D, 27},    // X
        {56, 0x39, 44},    // Space
        {82, 0x53, 99},    // keypad "."
        {83, 0x56, 100},   // the ISO key beside the left shift
        {85, 0x58, 69},    // F12
        {120, 0xC8, 82},   // up
        {122, 0xCB, 80},   // left
        {123, 0xCD, 79},   // right
        {125, 0xD0, 81},   // down
        {143, 0xED, 263},  // media select, the last code
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ScanCodeOfKey(row.code), row.scanCode) << row.code;
        EXPECT_EQ(UsageOfKey(row.code), row.usage) << row.code;
    }
}

TEST(KeyCodes, ValuesOutsideTheTablesHaveNoCounterpart) {
    EXPECT_EQ(ScanCodeOfKey(-1), 0);
    EXPECT_EQ(ScanCodeOfKey(144), 0);
    EXPECT_EQ(UsageOfKey(144), 0);
    EXPECT_EQ(KeyOfScanCode(0x00), -1);
    EXPECT_EQ(KeyOfScanCode(0x54), -1);  // between the keypad and the ISO key
    EXPECT_EQ(KeyOfScanCode(256), -1);
    EXPECT_EQ(KeyOfUsage(0), -1);
    EXPECT_EQ(KeyOfUsage(1 << 20), -1);
}
