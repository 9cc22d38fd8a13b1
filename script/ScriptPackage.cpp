/*
 * Opens script packages and feeds their entries to a ScriptManager. A package must be opened
 * first; RunScriptPackageEntry then takes an entry's bytes from memory or reads a copy, and hands
 * them to RunChunk under a name that identifies package and entry.
 */
#include "script/ScriptPackage.h"

#include <memory>
#include <string_view>

#include "script/LuaCall.h"
#include "talos/FileArchiver/ArchiveFormat.h"
#include "talos/FileArchiver/ResourceArchives.h"

using Talos::FileArchiver::TaArchiveManager;

bool OpenScriptPackage(TaArchiveManager& package, const std::string& name, TaArchiveManager* parent) {
    if (!package.OpenNested(parent, name, Talos::FileArchiver::kGameArchiveKey)) {
        ReportScriptError(name, "the script package does not open");
        return false;
    }
    if ((package.GetFlags() & Talos::FileArchiver::kCompressed) == 0 && !package.Preload()) {
        ReportScriptError(name, "the script package cannot be read");
        package.Close();
        return false;
    }
    return true;
}

bool OpenScriptPackage(TaArchiveManager& package, const std::string& name) {
    return OpenScriptPackage(package, name, Talos::FileArchiver::GetResourceArchive(kScriptPackageArchive));
}

bool RunScriptPackageEntry(ScriptManager& manager, TaArchiveManager& package, std::uint32_t entry) {
    // Entry 3 of a package named "demo" becomes "=demo#3". Lua shows a name after "=" as it
    // stands, and substr(1) drops the mark for reports.
    const std::string chunkName = "=" + package.GetName() + "#" + std::to_string(entry);
    if (entry >= package.GetEntryCount()) {
        ReportScriptError(chunkName.substr(1), "no such entry");
        return false;
    }
    std::uint32_t size = 0;
    const std::uint8_t* bytes = package.GetEntryData(entry, size);
    // Declared outside the branch because source only views the bytes, which must last until
    // RunChunk returns.
    std::unique_ptr<std::uint8_t[]> copy;
    // Null with size 0 is an empty entry, not a failure, and ends up as an empty view.
    if (bytes == nullptr && size > 0) {
        copy = package.ReadEntry(entry, size);
        bytes = copy.get();
        if (bytes == nullptr) {
            ReportScriptError(chunkName.substr(1), "the entry cannot be read");
            return false;
        }
    }
    const std::string_view source(reinterpret_cast<const char*>(bytes), bytes != nullptr ? size : 0);
    return manager.RunChunk(source, chunkName.c_str());
}
