#pragma once
// Script packages (".spk"): archives nested in resource archive 5 whose entries are Lua chunks.
// Every loader runs an entry the same way: the package is opened by name with the game's key and
// preloaded unless its entries are compressed one by one; the entry's bytes (in memory, or an
// inflated copy) are loaded as one source chunk into the manager's main state and run there in
// protected mode, so that its globals stay for the loader to read.

#include <cstdint>
#include <string>

#include "script/ScriptManager.h"
#include "talos/FileArchiver/ArchiveManager.h"

// The resource archive that holds the script packages.
inline constexpr int kScriptPackageArchive = 5;

// Opens the entry `name` of `parent` as a script package into `package` and preloads it unless its
// entries are compressed one by one. False, with the failure reported, when `parent` is null, the
// package is already open, the entry is missing or no archive, or the preload fails.
bool OpenScriptPackage(Talos::FileArchiver::TaArchiveManager& package, const std::string& name,
                       Talos::FileArchiver::TaArchiveManager* parent);
// The same for the package `name` of the open resource archive 5.
bool OpenScriptPackage(Talos::FileArchiver::TaArchiveManager& package, const std::string& name);

// Runs entry `entry` of an open package as one chunk in the manager's main state. False, with the
// failure reported, when the entry is out of range or cannot be read, or when the chunk is
// precompiled, does not load or raises an error; an empty entry runs as an empty chunk.
bool RunScriptPackageEntry(ScriptManager& manager, Talos::FileArchiver::TaArchiveManager& package,
                           std::uint32_t entry);
