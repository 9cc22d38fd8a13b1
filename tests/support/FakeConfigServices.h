/*
 * Answers the queries from public fields and turns the requests into lists, counters and flags, so
 * a test can arrange input and check effects without sound or input devices. Requests do not feed
 * back into the queries: PlayVoice, for one, leaves IsVoicePlaying as the test set it.
 */
#pragma once
// The game as the configuration menu and the story settings panel reach it: settings kept in a
// file of a temporary folder, and every application, voice and relayout recorded.

#include <set>
#include <vector>

#include "support/TempDirectory.h"
#include "text/RichTextBuffer.h"
#include "ui/config/ConfigServices.h"

class FakeConfigServices : public IConfigServices {
public:
    // The folder is used only to build the path, which is handed on as a string; no reference to
    // it is kept here.
    explicit FakeConfigServices(const TempDirectory& folder)
        : settings((folder.Path() / "config.ini").string()) {}

    GameSetting& GetSettings() override { return settings; }
    void ApplySettings(int kind) override { applied.push_back(kind); }
    const RichTextBuffer& GetBacklog() override { return backlog; }
    void RelayoutMinimap() override { ++relayouts; }
    // Each call returns a new source number, 101 first and then 102, so a test can match the
    // source passed back next time with the one it was given.
    int PlayRouteSampleVoice(int previousSource) override {
        stoppedVoices.push_back(previousSource);
        return ++lastVoice;
    }
    void SetVoiceChannelVolume(float volume) override { voiceChannelVolumes.push_back(volume); }
    void StopVoices() override { ++voiceStops; }
    void PlayVoice(int id) override { playedVoices.push_back(id); }
    bool IsVoicePlaying() override { return voicePlaying; }
    void PlayJingle(int id) override { playedJingles.push_back(id); }
    int GetGamePadCount() override { return pads; }
    // The set is ordered, so "first" means the lowest code held and not the earliest pressed: with
    // 40 and 13 down the answer is 13.
    int FirstPressedKey() override { return keyDown.empty() ? -1 : *keyDown.begin(); }
    int FirstPressedPadButton() override { return padDown.empty() ? -1 : *padDown.begin(); }

    GameSetting settings;
    RichTextBuffer backlog;
    std::vector<int> applied;
    int relayouts = 0;
    std::vector<int> stoppedVoices;
    int lastVoice = 100;
    std::vector<float> voiceChannelVolumes;
    int voiceStops = 0;
    std::vector<int> playedVoices;
    bool voicePlaying = false;
    std::vector<int> playedJingles;
    int pads = 0;
    std::set<int> keyDown;
    std::set<int> padDown;
};
