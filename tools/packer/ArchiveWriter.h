#pragma once
// Writes "TFR0" archives exactly as the engine's archive reader reads them.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "talos/FileArchiver/ArchiveFormat.h"

namespace packer {

// A data error of the packer; the message names the file (and line) at fault.
class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Compression { None, PerEntry, Solid };

struct ArchiveOptions {
    bool named = true;
    Compression compression = Compression::None;
    bool scrambled = true;
    std::uint8_t key = Talos::FileArchiver::kGameArchiveKey;
};

struct ArchiveEntry {
    std::string name;  // stored only in named archives
    std::vector<std::uint8_t> bytes;
};

// The archive holding the entries in order. Raises PackError when there are more than 65535
// entries, when a named archive has an empty name or one longer than 127 bytes, or when the
// archive would pass 4 GiB.
std::vector<std::uint8_t> BuildArchive(const std::vector<ArchiveEntry>& entries,
                                       const ArchiveOptions& options);

}  // namespace packer
