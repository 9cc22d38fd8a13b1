#pragma once
// The start-up step that fills the item catalogue from the script package "item_desc.spk".

#include "talos/FileArchiver/ArchiveManager.h"

class ScriptManager;

inline constexpr const char* kItemDescPackageName = "item_desc.spk";

// Opens "item_desc.spk" nested in `parent` and, for chunk i = 0 .. 9, runs it in the manager's
// state and reads its "Desc" as the table of item category i. Reading stops at the first chunk that
// is missing, does not load, raises an error or whose table is refused (reported); the categories
// from there on keep no table. True only when all ten tables were read.
bool LoadItemCatalogue(Talos::FileArchiver::TaArchiveManager* parent, ScriptManager& scripts);
