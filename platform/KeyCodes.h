#pragma once
// The engine's keyboard codes 0 ... 143 and the two numberings they meet: the PC keyboard's scan
// codes (set 1, the keys sent with the 0xE0 prefix at 0x80 and above), which index the engine's
// keyboard state, and the USB HID keyboard usages by which the window reports keys. One table
// holds all three; codes are in ascending order of their scan codes.

namespace platform {

inline constexpr int kKeyCodeCount = 144;
inline constexpr int kScanCodeCount = 256;

// The scan code of engine key code `code`; 0 for a code outside 0 ... 143.
int ScanCodeOfKey(int code);
// The engine key code of a scan code; -1 when no code stands for it.
int KeyOfScanCode(int scanCode);
// The HID usage the window reports for engine key code `code`; 0 when the code is out of range or
// the window never reports that key.
int UsageOfKey(int code);
// The engine key code of a HID usage; -1 when no code stands for it.
int KeyOfUsage(int usage);

}  // namespace platform
