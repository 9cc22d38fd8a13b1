#pragma once
// The walking clips of the eight facings (clips 0-7) played at a character's own frame rate.

#include <cstdint>

class CActor;

// Every one of clips 0-7 the actor holds plays at `fps` frames a second.
void SetWalkClipRate(CActor& actor, std::uint8_t fps);
