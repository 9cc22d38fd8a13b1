#pragma once
// The temporary script state of the data start-up: an open manager whose state holds the
// enumerations the data scripts read.

#include <gtest/gtest.h>

#include <memory>

#include "script/EnumRegistration.h"
#include "script/ScriptManager.h"
#include "support/ScriptArchive.h"

class GameDataScripts : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scripts.Open());
        RegisterGameDataLuaEnums(scripts.GetState());
    }

    ScriptManager scripts;
};

// The data state and the build's resource archive 5; the test is skipped when the build's game
// directory is not known.
class BuiltGameData : public GameDataScripts {
protected:
    void SetUp() override {
        GameDataScripts::SetUp();
        archive = OpenBuiltScriptArchive();
        if (archive == nullptr) {
            GTEST_SKIP() << "FESTA_GAME_DIR names the build's game directory";
        }
    }

    std::unique_ptr<Talos::FileArchiver::TaArchiveManager> archive;
};
