#pragma once
// Reading the progress save as a scene starts: a damaged save is never overwritten unnoticed.

#include <cstdint>

#include "persist/Saves.h"

// Reads the progress save (ReadProgressSave). A file that is there but cannot be read is renamed to
// "s00.sav.damaged", which standard error and a message box tell the player before the game goes
// on as a new one. True when the save was read.
bool LoadProgressSave(SaveContext& context, SerializeObject* storage, std::uint32_t* version);
