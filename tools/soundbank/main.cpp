// festa-soundbank VOICE_LIST OUTPUT_DIR: writes bgm.snd, se.snd, jingle.snd and voice.snd into
// OUTPUT_DIR, with an entry for every number of the music, sound-effect and jingle enumerations
// and a voice clip for every number of VOICE_LIST.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "platform/File.h"
#include "script/enums/MediaEnums.h"
#include "tools/soundbank/Banks.h"

namespace {

void Write(const std::filesystem::path& file, const soundbank::Bytes& bytes) {
    if (!platform::WriteFileAtomically(file.string(), bytes.data(), bytes.size())) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: festa-soundbank VOICE_LIST OUTPUT_DIR\n");
        return 2;
    }
    try {
        const std::filesystem::path out = argv[2];
        std::filesystem::create_directories(out);
        const std::set<int> voices = soundbank::ReadVoiceList(argv[1]);
        Write(out / "bgm.snd", soundbank::BuildMusicBank(eBGMType::MaxBGMType));
        Write(out / "se.snd", soundbank::BuildEffectBank(eSEType::MaxSEType));
        Write(out / "jingle.snd", soundbank::BuildJingleBank(eJingle::Max));
        Write(out / "voice.snd", soundbank::BuildVoiceBank(voices));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "festa-soundbank: %s\n", error.what());
        return 1;
    }
    return 0;
}
