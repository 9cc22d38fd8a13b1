/*
 * Keeps the user's keys in one text file and reads that file afresh for each operation, so no copy
 * in memory can go stale. Paths are first brought to one normal form. Changes go through
 * FileKeyStore::Update, which loads the keys, alters them and replaces the file; lookups go
 * through Number, which falls back to the one-file-per-value layout below the same folder. A
 * FileKey holds only its path and hands its work to the store.
 */
#include "platform/UserKeyStore.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/DurableWrite.h"
#include "platform/File.h"
#include "platform/UserKeyFile.h"

namespace platform {
namespace {

constexpr std::string_view kSoftwareBranch = "SOFTWARE";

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

// The key path with its parts joined by '/', the leading software branch left out; nothing when a
// part is not a plain name or no part is left.
std::optional<std::string> NormalKeyPath(std::string_view path) {
    std::string normal;
    std::size_t start = 0;
    // The bound includes path.size(), so an empty path or one that ends in a separator still
    // yields a last, empty part and is refused.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find_first_of("\\/", start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (!IsPlainKeyName(part)) {
            return std::nullopt;
        }
        // Only the first part can be the branch: "Software\Foo/Bar" becomes "Foo/Bar", while
        // "Foo/SOFTWARE" stays whole. "SOFTWARE" alone leaves nothing and names no key.
        if (!(start == 0 && EqualsIgnoringCase(part, kSoftwareBranch))) {
            normal += (normal.empty() ? "" : "/") + std::string(part);
        }
        start = end + 1;
    }
    if (normal.empty()) {
        return std::nullopt;
    }
    return normal;
}

// A value name never begins with a dot, so it cannot meet a work file of the earlier build's folders.
bool IsValueName(const std::string& name) {
    // The order matters: the plain-name check has ruled out an empty name before its first
    // character is read.
    return IsPlainKeyName(name) && name[0] != '.';
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    // A relative or empty HOME is passed over for the user database, so the result is an absolute
    // path or empty.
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
    // An empty result travels on as an empty root_ and file_, which Update and OpenKey take as
    // having no store.
    return home.empty() ? "" : home + "/.config";
}

// The folder with its missing parents.
bool MakeFolders(const std::string& folder) {
    if (IsDirectory(folder)) {
        return true;
    }
    const std::size_t slash = folder.find_last_of('/');
    // The recursion ends at the first folder that exists, or at a path whose only slash is the
    // leading one, so "/" itself is never made.
    if (slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash))) {
        return false;
    }
    // The second look accepts a folder that another process made since the first check.
    return MakeDirectory(folder) || IsDirectory(folder);
}

class FileKeyStore : public IUserKeyStore {
public:
    // Members are initialised in the order of their declaration, so root_ must stay declared
    // before file_, which is built from it.
    FileKeyStore(std::string root, const std::string& fileName)
        : root_(std::move(root)), file_(root_.empty() ? "" : root_ + "/" + fileName) {}

    std::unique_ptr<IUserKey> CreateKey(const std::string& path) override;
    std::unique_ptr<IUserKey> OpenKey(const std::string& path) override;
    bool SetNumbers(std::span<const UserKeyNumber> numbers) override;

    // The number of the key (a normal path) under the name: the store's own, else an earlier build's.
    std::optional<std::uint32_t> Number(const std::string& path, const std::string& name) const;

private:
    // What the store file holds: nothing when it is missing; Damaged when it cannot be read whole.
    struct Contents {
        bool damaged = false;
        UserKeyMap keys;
    };
    Contents Load() const;
    // Loads the keys, lets the change work on them and writes them back; false when the file cannot
    // be read or written, the old file then unchanged.
    template <typename Change>
    bool Update(Change change);
    bool SetAsideDamaged() const;
    std::string LegacyFolder(const std::string& path) const { return root_ + "/" + path; }
    void RemoveLegacyValue(const std::string& path, const std::string& name) const;

    std::string root_;
    std::string file_;
};

// Refers to the store without owning it, so it must not outlive the store. Two FileKeys for one
// path see each other's changes, since neither keeps values.
class FileKey : public IUserKey {
public:
    FileKey(FileKeyStore& store, std::string path) : store_(store), path_(std::move(path)) {}

    bool SetNumber(const std::string& name, std::uint32_t value) override {
        const UserKeyNumber number{path_, name, value};
        // A span of one over a local is enough, as SetNumbers is done with it on return; the name
        // is checked there.
        return store_.SetNumbers({&number, 1});
    }

    std::optional<std::uint32_t> QueryNumber(const std::string& name) const override {
        return IsValueName(name) ? store_.Number(path_, name) : std::nullopt;
    }

private:
    FileKeyStore& store_;
    std::string path_;
};

FileKeyStore::Contents FileKeyStore::Load() const {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(file_);
    if (!bytes) {
        // An unreadable file that exists counts as damaged; only a missing one is an empty store.
        // Otherwise the next change would overwrite keys that merely could not be read.
        return {PathExists(file_), {}};
    }
    std::optional<UserKeyMap> keys =
        ParseUserKeys(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    return keys ? Contents{false, std::move(*keys)} : Contents{true, {}};
}

std::optional<std::uint32_t> FileKeyStore::Number(const std::string& path, const std::string& name) const {
    const Contents contents = Load();
    // Stops before the fallback, so a damaged store does not bring an outdated older value back to
    // life.
    if (contents.damaged) {
        return std::nullopt;
    }
    const auto key = contents.keys.find(path);
    if (key != contents.keys.end()) {
        const auto value = key->second.find(name);
        if (value != key->second.end()) {
            return value->second;
        }
    }
    // Reached when the key is missing or lacks this name: "Volume" under "Foo/Bar" is then read
    // from the file Foo/Bar/Volume below root_.
    const std::optional<std::vector<std::uint8_t>> legacy = ReadWholeFile(LegacyFolder(path) + "/" + name);
    return legacy ? ParseKeyNumber(
                        std::string_view(reinterpret_cast<const char*>(legacy->data()), legacy->size()))
                  : std::nullopt;
}

template <typename Change>
bool FileKeyStore::Update(Change change) {
    if (file_.empty()) {
        return false;
    }
    Contents contents = Load();
    // The damaged file must be out of the way before the write replaces it; if it cannot be
    // renamed, the change is given up. The change then works on an empty map.
    if (contents.damaged && !SetAsideDamaged()) {
        return false;
    }
    change(contents.keys);
    const std::string text = FormatUserKeys(contents.keys);
    return MakeFolders(FolderOfPath(file_)) && WriteFileAtomically(file_, text.data(), text.size());
}

bool FileKeyStore::SetAsideDamaged() const {
    const std::string aside = file_ + ".damaged";
    std::fprintf(stderr, "The key store %s cannot be read; it is kept as %s and a new one is started.\n",
                 file_.c_str(), aside.c_str());
    // An earlier file of that name is replaced, so the latest damaged one is the one kept.
    return std::rename(file_.c_str(), aside.c_str()) == 0;
}

void FileKeyStore::RemoveLegacyValue(const std::string& path, const std::string& name) const {
    if (!EraseFile(LegacyFolder(path) + "/" + name)) {
        return;
    }
    // The key's folders go with their last value, up to the configuration folder; a folder that
    // still holds anything stays.
    for (std::string folder = LegacyFolder(path); folder.size() > root_.size();
         folder = FolderOfPath(folder)) {
        // rmdir removes only empty folders, so the first one still in use ends the climb. The
        // loop's length test keeps root_ itself out of it.
        if (::rmdir(folder.c_str()) != 0) {
            return;
        }
    }
}

std::unique_ptr<IUserKey> FileKeyStore::CreateKey(const std::string& path) {
    const std::optional<std::string> normal = NormalKeyPath(path);
    // try_emplace leaves the values of an existing key as they are, so creating a key twice loses
    // nothing.
    if (!normal || !Update([&](UserKeyMap& keys) { keys.try_emplace(*normal); })) {
        return nullptr;
    }
    return std::make_unique<FileKey>(*this, *normal);
}

std::unique_ptr<IUserKey> FileKeyStore::OpenKey(const std::string& path) {
    const std::optional<std::string> normal = NormalKeyPath(path);
    if (!normal || file_.empty()) {
        return nullptr;
    }
    const Contents contents = Load();
    // A key that exists only as a folder of the older layout counts too, so its values can be
    // reached before anything is written to the store.
    const bool exists =
        contents.keys.count(*normal) != 0 || (!contents.damaged && IsDirectory(LegacyFolder(*normal)));
    return exists ? std::make_unique<FileKey>(*this, *normal) : nullptr;
}

bool FileKeyStore::SetNumbers(std::span<const UserKeyNumber> numbers) {
    // Normal paths, index for index with numbers. All are checked before Update runs, so one bad
    // entry leaves the file untouched.
    std::vector<std::string> paths;
    for (const UserKeyNumber& number : numbers) {
        std::optional<std::string> normal = NormalKeyPath(number.keyPath);
        if (!normal || !IsValueName(number.name)) {
            return false;
        }
        paths.push_back(std::move(*normal));
    }
    const bool written = Update([&](UserKeyMap& keys) {
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            // Missing keys come into being here; when a path and name occur twice in numbers, the
            // later entry wins.
            keys[paths[i]][numbers[i].name] = numbers[i].value;
        }
    });
    // The old files go only after the store holds the values. If the process ends in between, a
    // leftover file does no harm, as Number prefers the store's own value.
    if (written) {
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            RemoveLegacyValue(paths[i], numbers[i].name);
        }
    }
    return written;
}

}  // namespace

std::unique_ptr<IUserKeyStore> CreateUserKeyStore(const std::string& fileName) {
    return std::make_unique<FileKeyStore>(ConfigurationFolder(), fileName);
}

}  // namespace platform
