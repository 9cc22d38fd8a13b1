/*
 * Makes paths absolute by working on their text alone; the system is asked only for the current
 * directory, when no base directory is known yet. GetFullPath takes a copy of the shared base
 * directory, read under its lock, and passes it to ResolvePath, which climbs with
 * GetParentDirectory.
 */
#include "talos/IO/Path.h"

#include <algorithm>

#include "platform/File.h"
#include "talos/Thread/CriticalSection.h"

namespace Talos::IO {
namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

struct BaseDirectoryState {
    Thread::TaCriticalSection section;
    std::string directory;
    bool known = false;
};

BaseDirectoryState& BaseState() {
    static BaseDirectoryState state;
    return state;
}

std::string WithTrailingSeparator(std::string directory) {
    if (directory.empty() || directory.back() != '/') {
        directory.push_back('/');
    }
    return directory;
}

}  // namespace

std::string GetBaseDirectory() {
    BaseDirectoryState& state = BaseState();
    Thread::TaCriticalLock lock(state.section);
    // The flag, not an empty text, marks the unset state, so an empty directory that was set stays
    // in force.
    if (!state.known) {
        state.directory = platform::CurrentDirectory();
        state.known = true;
    }
    return state.directory;
}

void SetBaseDirectory(std::string directory) {
    BaseDirectoryState& state = BaseState();
    Thread::TaCriticalLock lock(state.section);
    state.directory = std::move(directory);
    state.known = true;
}

std::string ResolvePath(std::string_view baseDirectory, std::string_view path) {
    std::string rest(path);
    std::replace(rest.begin(), rest.end(), '\\', '/');
    if (rest.empty() || rest.front() == '/') {
        return rest;
    }
    std::string prefix = WithTrailingSeparator(std::string(baseDirectory));
    std::string_view remaining(rest);
    // Base "/game/data" and path "../save/a" turn the prefix into "/game/" and give
    // "/game/save/a". Only leading parts are handled: the ".." in "a/../b" stays in the result. At
    // the root, climbing stays at "/".
    while (true) {
        if (remaining.starts_with("../")) {
            remaining.remove_prefix(3);
            prefix = WithTrailingSeparator(GetParentDirectory(prefix));
        } else if (remaining.starts_with("./")) {
            remaining.remove_prefix(2);
        } else if (remaining.starts_with("/")) {
            remaining.remove_prefix(1);
        } else {
            break;
        }
    }
    return prefix + std::string(remaining);
}

std::string GetFullPath(std::string_view path) {
    return ResolvePath(GetBaseDirectory(), path);
}

std::string GetParentDirectory(std::string_view path) {
    std::string_view trimmed = path;
    while (trimmed.size() > 1 && IsSeparator(trimmed.back())) {
        trimmed.remove_suffix(1);
    }
    const std::size_t last = trimmed.find_last_of("/\\");
    if (last == std::string_view::npos) {
        return std::string(path);
    }
    std::string_view parent = trimmed.substr(0, last);
    // Doubled separators go as well: "/a//b" gives "/a".
    while (parent.size() > 1 && IsSeparator(parent.back())) {
        parent.remove_suffix(1);
    }
    // The parent is empty when the last separator is the first character, as in "/a"; the root is
    // then returned as that same character.
    return parent.empty() ? std::string(1, trimmed.front()) : std::string(parent);
}

}  // namespace Talos::IO
