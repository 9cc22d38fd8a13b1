#include "platform/UserKeyStore.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/File.h"

namespace platform {
namespace {

constexpr std::string_view kSoftwareBranch = "SOFTWARE";

bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '/' || byte == '\\' || byte < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// The parts of a key path, the leading software branch left out; nothing when a part is not a
// plain name or no part is left.
std::optional<std::vector<std::string>> SplitKeyPath(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find_first_of("\\/", start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (!IsPlainName(part)) {
            return std::nullopt;
        }
        if (!(parts.empty() && start == 0 && EqualsIgnoringCase(part, kSoftwareBranch))) {
            parts.emplace_back(part);
        }
        start = end + 1;
    }
    if (parts.empty()) {
        return std::nullopt;
    }
    return parts;
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return home;
    }
    const passwd* entry = ::getpwuid(::geteuid());
    return entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/' ? entry->pw_dir : "";
}

std::string ConfigurationFolder() {
    const char* configured = std::getenv("XDG_CONFIG_HOME");
    if (configured != nullptr && configured[0] == '/') {
        return configured;
    }
    const std::string home = HomeFolder();
    return home.empty() ? "" : home + "/.config";
}

std::optional<std::uint32_t> ParseNumber(const std::vector<std::uint8_t>& text) {
    std::uint64_t value = 0;
    std::size_t digits = 0;
    for (; digits < text.size() && text[digits] >= '0' && text[digits] <= '9'; ++digits) {
        value = value * 10 + (text[digits] - '0');
        if (value > UINT32_MAX) {
            return std::nullopt;
        }
    }
    const bool endsWell = digits == text.size() || (digits + 1 == text.size() && text[digits] == '\n');
    if (digits == 0 || !endsWell) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

class FolderKey : public IUserKey {
public:
    explicit FolderKey(std::string folder) : folder_(std::move(folder)) {}

    bool SetNumber(const std::string& name, std::uint32_t value) override {
        if (!IsValueName(name)) {
            return false;
        }
        const std::string text = std::to_string(value) + "\n";
        return WriteFileAtomically(folder_ + "/" + name, folder_ + "/." + name + ".tmp", text.data(),
                                   text.size());
    }

    std::optional<std::uint32_t> QueryNumber(const std::string& name) const override {
        if (!IsValueName(name)) {
            return std::nullopt;
        }
        const std::optional<std::vector<std::uint8_t>> text = ReadWholeFile(folder_ + "/" + name);
        return text ? ParseNumber(*text) : std::nullopt;
    }

private:
    // A value name never begins with a dot, so it cannot meet a work file.
    static bool IsValueName(const std::string& name) { return IsPlainName(name) && name[0] != '.'; }

    std::string folder_;
};

class FolderKeyStore : public IUserKeyStore {
public:
    explicit FolderKeyStore(std::string root) : root_(std::move(root)) {}

    std::unique_ptr<IUserKey> CreateKey(const std::string& path) override {
        const std::optional<std::string> folder = FolderOf(path);
        if (!folder || !MakeFolders(*folder)) {
            return nullptr;
        }
        return std::make_unique<FolderKey>(*folder);
    }

    std::unique_ptr<IUserKey> OpenKey(const std::string& path) override {
        const std::optional<std::string> folder = FolderOf(path);
        if (!folder || !IsDirectory(*folder)) {
            return nullptr;
        }
        return std::make_unique<FolderKey>(*folder);
    }

private:
    std::optional<std::string> FolderOf(const std::string& path) const {
        const std::optional<std::vector<std::string>> parts = SplitKeyPath(path);
        if (root_.empty() || !parts) {
            return std::nullopt;
        }
        std::string folder = root_;
        for (const std::string& part : *parts) {
            folder += "/" + part;
        }
        return folder;
    }

    // The folder with its missing parents.
    static bool MakeFolders(const std::string& folder) {
        if (IsDirectory(folder)) {
            return true;
        }
        const std::size_t slash = folder.find_last_of('/');
        if (slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash))) {
            return false;
        }
        return MakeDirectory(folder) || IsDirectory(folder);
    }

    std::string root_;
};

}  // namespace

std::unique_ptr<IUserKeyStore> CreateUserKeyStore() {
    return std::make_unique<FolderKeyStore>(ConfigurationFolder());
}

}  // namespace platform
