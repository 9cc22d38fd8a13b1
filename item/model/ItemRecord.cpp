// The item save record: a 36-byte head, the seal list and the category's extra part.

#include <algorithm>

#include "item/model/ByteSpan.h"
#include "item/model/ItemImpl.h"

// Fills the head and the seal list. The category's extra part is not written here: only its offset
// and length are recorded. The destination must hold at least the head plus two bytes per seal.
void IItemImpl::WriteRecord(std::span<std::uint8_t> destination) const {
    // Bytes 20 to 35 are set by no line below, so this fill is what makes them zero.
    std::fill(destination.begin(), destination.begin() + kItemRecordHeadSize, std::uint8_t{0});
    const std::size_t sealBytes = 2 * seals_.size();
    const std::size_t extra = GetExtraSize();
    PutU32(destination, 0, static_cast<std::uint32_t>(RecordSize()));
    PutU16(destination, 4, flags_);
    PutU16(destination, 6, static_cast<std::uint16_t>(kind_));
    destination[8] = static_cast<std::uint8_t>(category_);
    destination[9] = static_cast<std::uint8_t>(seals_.size());
    PutU16(destination, 10, seals_.empty() ? 0 : static_cast<std::uint16_t>(kItemRecordHeadSize));
    // The extra part starts right behind the seals: with three seals that is 36 + 6 = 42. An
    // offset of 0 means the part is absent.
    PutU16(destination, 12, extra == 0 ? 0 : static_cast<std::uint16_t>(kItemRecordHeadSize + sealBytes));
    PutU16(destination, 14, static_cast<std::uint16_t>(extra));
    PutU16(destination, 16, static_cast<std::uint16_t>(hiddenEnemyType_));
    PutU16(destination, 18, static_cast<std::uint16_t>(hiddenEnemyLevel_));
    for (std::size_t i = 0; i < seals_.size(); ++i) {
        PutU16(destination, kItemRecordHeadSize + 2 * i, static_cast<std::uint16_t>(seals_[i]));
    }
}

// A record shorter than the head is refused before Reset, so the item keeps its state on failure.
// The size stored at offset 0 is not consulted; the span's own length sets the limits.
bool IItemImpl::ReadRecord(std::span<const std::uint8_t> record) {
    if (record.size() < kItemRecordHeadSize) {
        return false;
    }
    Reset();
    category_ = record[8];
    // The cast restores the sign: a stored 0xFFFF comes back as -1.
    kind_ = static_cast<std::int16_t>(GetU16(record, 6));
    flags_ = GetU16(record, 4);
    hiddenEnemyType_ = static_cast<std::int16_t>(GetU16(record, 16));
    hiddenEnemyLevel_ = static_cast<std::int16_t>(GetU16(record, 18));
    const std::size_t sealOffset = GetU16(record, 10);
    const std::size_t sealCount = record[9];
    if (sealOffset != 0 && sealCount != 0 && sealOffset < record.size()) {
        // Only the seals that lie inside the record are read.
        const std::size_t fitting = (record.size() - sealOffset) / 2;
        // With a 40-byte record, seals at 36 and a stored count of 5, only (40 - 36) / 2 = 2 seals
        // can be read.
        const std::size_t count = std::min({sealCount, fitting, static_cast<std::size_t>(kMaxSealCapacity)});
        for (std::size_t i = 0; i < count; ++i) {
            seals_.push_back(static_cast<std::int16_t>(GetU16(record, sealOffset + 2 * i)));
        }
    }
    AfterCreate();
    RefreshDisplayName();
    return true;
}
