#pragma once
// A fresh directory under the system's temporary folder, removed with everything in it when the
// object goes; and a guard that points the engine's base directory at it for a test.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TempDirectory {
public:
    TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory();

    const std::filesystem::path& Path() const { return path_; }
    // Writes the file (and its missing parent folders) below the directory; returns its path.
    std::filesystem::path Write(std::string_view relative, std::string_view bytes) const;
    std::filesystem::path Write(std::string_view relative, const std::vector<std::uint8_t>& bytes) const;
    // The bytes of a file below the directory (empty when it cannot be read).
    std::string Read(std::string_view relative) const;

private:
    std::filesystem::path path_;
};

// Sets the engine's base directory for the guard's life and restores the previous one after.
class ScopedBaseDirectory {
public:
    explicit ScopedBaseDirectory(const std::filesystem::path& directory);
    ScopedBaseDirectory(const ScopedBaseDirectory&) = delete;
    ScopedBaseDirectory& operator=(const ScopedBaseDirectory&) = delete;
    ~ScopedBaseDirectory();

private:
    std::string previous_;
};
