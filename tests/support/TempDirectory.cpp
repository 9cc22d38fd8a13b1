#include "support/TempDirectory.h"

#include <fstream>
#include <iterator>
#include <random>

#include "talos/IO/Path.h"

TempDirectory::TempDirectory() {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = std::filesystem::temp_directory_path() / ("festa-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(path_)) {
            return;
        }
    }
    throw std::runtime_error("no temporary directory could be made");
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDirectory::Write(std::string_view relative, std::string_view bytes) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

std::filesystem::path TempDirectory::Write(std::string_view relative,
                                           const std::vector<std::uint8_t>& bytes) const {
    return Write(relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string TempDirectory::Read(std::string_view relative) const {
    std::ifstream file(path_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

ScopedBaseDirectory::ScopedBaseDirectory(const std::filesystem::path& directory)
    : previous_(Talos::IO::GetBaseDirectory()) {
    Talos::IO::SetBaseDirectory(directory.string());
}

ScopedBaseDirectory::~ScopedBaseDirectory() {
    Talos::IO::SetBaseDirectory(previous_);
}
