#pragma once
// The four sound banks of the sample data set, as the sound manager reads them: unnamed,
// uncompressed, scrambled archives whose entry n is sound n.
//     bgm.snd     Ogg Vorbis melodies with a "LOOP_START" comment, one per music number
//     se.snd      canonical RIFF WAVE effects, one per sound-effect number
//     jingle.snd  canonical RIFF WAVE fanfares, one per jingle number
//     voice.snd   Ogg Speex clips at the listed voice numbers; the other entries are empty

#include <filesystem>
#include <set>

#include "tools/soundbank/Encoders.h"

namespace soundbank {

Bytes BuildMusicBank(int count);
Bytes BuildEffectBank(int count);
Bytes BuildJingleBank(int count);
Bytes BuildVoiceBank(const std::set<int>& numbers);

// The voice numbers of a list file: numbers and ranges "first-last" separated by blanks or lines,
// "#" starting a comment to the end of the line. Raises std::runtime_error naming the file and
// line of an entry that is not a number or range of 0 ... 65534.
std::set<int> ReadVoiceList(const std::filesystem::path& file);

// The "LOOP_START" comment of a music entry.
std::string LoopStartComment(double seconds);

}  // namespace soundbank
