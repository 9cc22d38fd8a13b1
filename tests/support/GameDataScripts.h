#pragma once
// The temporary script state of the data start-up: an open manager whose state holds the
// enumerations the data scripts read.

#include <gtest/gtest.h>

#include "script/EnumRegistration.h"
#include "script/ScriptManager.h"

class GameDataScripts : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scripts.Open());
        RegisterGameDataLuaEnums(scripts.GetState());
    }

    ScriptManager scripts;
};
