/*
 * Decodes the text once, then builds each word from single bytes with shifts, so the result does
 * not depend on the byte order of the machine.
 */
#include "map/FixedRecords.h"

#include <string>

#include "talos/Utility/Base64.h"

std::vector<FixedRecord> DecodeFixedRecords(std::string_view text) {
    const std::string bytes = Talos::Utility::DecodeBase64(text);
    std::vector<FixedRecord> records(bytes.size() / kFixedRecordSize);
    for (std::size_t i = 0; i < records.size(); ++i) {
        for (std::size_t w = 0; w < 4; ++w) {
            std::uint32_t word = 0;
            for (std::size_t b = 0; b < 4; ++b) {
                const auto byte = static_cast<unsigned char>(bytes[i * kFixedRecordSize + w * 4 + b]);
                // The first byte is the lowest: 01 02 00 00 gives 0x0201.
                word |= std::uint32_t{byte} << (8 * b);
            }
            records[i][w] = word;
        }
    }
    return records;
}
