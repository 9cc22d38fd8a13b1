#include "media/VoiceTable.h"

#include <initializer_list>

namespace {

// The speaking types in table order.
constexpr std::array<int, kVoiceTableRows> kRowTypes = {
    51, 60, 83, 1,  2,  3,  80, 7,  8,  9,  14, 16, 17, 18, 82, 19, 11, 21, 23, 24, 25, 29, 30, 31,
    34, 35, 43, 44, 45, 46, 50, 53, 56, 58, 61, 62, 64, 66, 68, 71, 69, 73, 40, 15, 87, 22, 52};

constexpr int kVelkhornRow = 16;
constexpr int kOstrelRow = 15;
// The two rows with more variants than the others: one has three in situation 2, one four in 3.
constexpr int kThreeVariantRow = 6;
constexpr int kFourVariantRow = 2;

// The weights of a situation's variants in every row.
std::vector<std::uint8_t> WeightsOf(int row, int situation) {
    switch (situation) {
        case 0:
        case 1:
            return {19, 19, 19, 19, 10, 10, 2, 2};
        case 2:
            if (row == kThreeVariantRow) {
                return {33, 33, 34};
            }
            return {50, 50};
        case 3:
            if (row == kFourVariantRow) {
                return {25, 25, 25, 25};
            }
            return {50, 50};
        case 6:
        case 7:
            return {100};
        case 11:
            return {100, 0, 0, 0, 0};
        case 14:
            return {20, 20, 20, 20, 20};
        default:
            return {50, 50};
    }
}

// Voice numbers: the first row's lines lie at 1583.. (attack, hurt and the other lines), its time
// warnings at 1969 and its talk at 1964..1968; every further row has a block of 48 numbers, its
// situations' voices one after another. The blocks fill the stretches below in order, which keep
// clear of the numbers other lines hold (the skills' lines 525, 2886, 3062 and 3120, the settings'
// sample voices 727, 1102, 2067, 2212 and 2887, the shopkeeper's 1523..1536 and the first row's) and
// stay below 3227, the largest number a voice line may have, leaving 0..525 free.
constexpr int kFirstRowStart = 1583;
constexpr int kFirstRowTalk = 1964;
constexpr int kFirstRowWarning = 1969;
constexpr int kBlockSize = 48;

struct VoiceStretch {
    int first;
    int end;  // one past the last number
};
constexpr std::array<VoiceStretch, 8> kBlockStretches = {{{526, 727},
                                                          {728, 1102},
                                                          {1103, 1523},
                                                          {1622, 1964},
                                                          {1971, 2067},
                                                          {2068, 2212},
                                                          {2213, 2886},
                                                          {2888, 3062}}};

// The first number of the block of row `row` (1 or more).
int BlockStart(int row) {
    int blocksBefore = row - 1;
    for (const VoiceStretch& stretch : kBlockStretches) {
        const int blocks = (stretch.end - stretch.first) / kBlockSize;
        if (blocksBefore < blocks) {
            return stretch.first + kBlockSize * blocksBefore;
        }
        blocksBefore -= blocks;
    }
    return -1;  // more rows than the stretches hold: a test of the table catches it
}

VoiceTableRow BuildRow(int row) {
    VoiceTableRow built;
    built.actorType = kRowTypes[static_cast<std::size_t>(row)];
    int next = row == 0 ? kFirstRowStart : BlockStart(row);
    int warning = kFirstRowWarning;
    for (int situation = 0; situation < VoiceTableRow::kSituationCount; ++situation) {
        const std::vector<std::uint8_t> weights = WeightsOf(row, situation);
        int* counter = &next;
        int talk = kFirstRowTalk;
        if (row == 0 && situation == 14) {
            counter = &talk;
        } else if (row == 0 && (situation == 6 || situation == 7)) {
            counter = &warning;
        }
        for (std::uint8_t weight : weights) {
            built.situations[static_cast<std::size_t>(situation)].push_back(
                {static_cast<std::uint16_t>((*counter)++), weight});
        }
    }
    return built;
}

std::array<VoiceTableRow, kVoiceTableRows> BuildTable() {
    std::array<VoiceTableRow, kVoiceTableRows> table;
    for (int row = 0; row < kVoiceTableRows; ++row) {
        table[static_cast<std::size_t>(row)] = BuildRow(row);
    }
    // The two share their lines.
    table[kOstrelRow].situations = table[kVelkhornRow].situations;
    return table;
}

}  // namespace

const std::array<VoiceTableRow, kVoiceTableRows>& GetVoiceTable() {
    static const std::array<VoiceTableRow, kVoiceTableRows> table = BuildTable();
    return table;
}

const VoiceTableRow* FindVoiceTableRow(int actorType) {
    for (const VoiceTableRow& row : GetVoiceTable()) {
        if (row.actorType == actorType) {
            return &row;
        }
    }
    return nullptr;
}
