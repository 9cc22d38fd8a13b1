#pragma once
// The current user's store of small named values, kept apart from the game directory: keys named by
// paths whose parts are separated by '\' or '/', each key holding 32-bit numbers under value names.
// A path may begin with "SOFTWARE", the branch of the programs' settings, which is the store's root.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace platform {

// One key of the store, used while the store lives.
class IUserKey {
public:
    virtual ~IUserKey() = default;
    // Stores the number under the name, replacing an earlier one in one step; false when the name is
    // not a plain name or the value cannot be written.
    virtual bool SetNumber(const std::string& name, std::uint32_t value) = 0;
    // The number stored under the name; nothing when there is none or it cannot be read as one.
    virtual std::optional<std::uint32_t> QueryNumber(const std::string& name) const = 0;
};

// A number for SetNumbers: the key's path, the value's name and the number.
struct UserKeyNumber {
    std::string keyPath;
    std::string name;
    std::uint32_t value = 0;
};

class IUserKeyStore {
public:
    virtual ~IUserKeyStore() = default;
    // The key, created with its missing parents when it does not exist; null when the path is not a
    // key path or the key cannot be created.
    virtual std::unique_ptr<IUserKey> CreateKey(const std::string& path) = 0;
    // The key when it exists; null when it does not or the path is not a key path.
    virtual std::unique_ptr<IUserKey> OpenKey(const std::string& path) = 0;
    // Stores every number under its key, creating the keys that are missing, in one step: all of
    // them, or none when a path or name is not plain or the store cannot be written.
    virtual bool SetNumbers(std::span<const UserKeyNumber> numbers) = 0;
};

// The store in one file, `fileName` below the user's configuration folder ($XDG_CONFIG_HOME when it
// is an absolute path, else ~/.config), replaced whole on every change by a durable write. A file
// that is damaged gives no value; the next change keeps it aside as "<file>.damaged" and starts anew.
// Values an earlier build kept as one file per value ("<key path>/<name>" below the configuration
// folder, the number as text) are read while the store has none of its own under that name, and are
// deleted once the store holds the name. The folder is looked up once, here; with no home folder
// every operation fails.
std::unique_ptr<IUserKeyStore> CreateUserKeyStore(const std::string& fileName);

}  // namespace platform
