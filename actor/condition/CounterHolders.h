#pragma once
// The actors that hold the two counter talismans of a floor: the CounterCurse holder takes the
// conditions and blasts aimed at the player, the CounterGrudge holder pays back the player's
// wounds. Null when nobody holds one; the conditions set and clear them.

class CActor;

CActor* GetCounterCurseHolder();
void SetCounterCurseHolder(CActor* actor);
CActor* GetCounterGrudgeHolder();
void SetCounterGrudgeHolder(CActor* actor);
