#pragma once
// Steps the play tests share over a running game: playing on until a check made on the game thread
// holds, and taking the floor's own traps away so that a walk meets only those a test lays.

#include <cstdint>
#include <functional>

class CGameManager;
class PlayDriver;

// Runs ten frames at a time until the check, made on the game thread while a dungeon visit exists,
// holds; false when it does not within `frames` frames or the game ends.
bool RunUntil(PlayDriver& driver, const std::function<bool(CGameManager&)>& check, std::uint32_t frames);
// Game thread: the step of the open result screen (CResultSummaryMenu), -1 while it is not open.
int ResultScreenStep(CGameManager& game);
// Game thread: every trap lying on the visit's floor removed.
void ClearFloorTraps(CGameManager& game);
