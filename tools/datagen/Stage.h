#pragma once
// Staging of a data folder for the packer: the folder tree is copied with its recipes turned into
// the members they describe. "NAME.floor" becomes "NAME.lua" (FloorRecipe.h); "NAME.mapchips" becomes
// the folder "NAME" holding the set's frames as "NN_FRAME.png", NN being the frame's number
// (MapChipRecipe.h). Hidden files are left out, as the packer leaves them out.

#include <filesystem>

namespace datagen {

// Replaces `output` by the staged copy of `source`. Raises DataError naming the file (and line) of
// the first fault, a recipe whose product collides with another file among them.
void StageDataFolder(const std::filesystem::path& source, const std::filesystem::path& output);

}  // namespace datagen
