// The current user's key store in the configuration folder.
#include "platform/UserKeyStore.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/ScopedEnvironment.h"
#include "support/TempDirectory.h"

namespace {

class UserKeyStoreTest : public ::testing::Test {
protected:
    TempDirectory home;
    ScopedEnvironment config{"XDG_CONFIG_HOME", (home.Path() / "config").string()};
    std::unique_ptr<platform::IUserKeyStore> store = platform::CreateUserKeyStore();
};

TEST_F(UserKeyStoreTest, KeepsNumbersUnderKeyPathsInTheConfigurationFolder) {
    EXPECT_EQ(store->OpenKey("SOFTWARE\\Maker\\Game\\Save0"), nullptr) << "not created yet";
    const std::unique_ptr<platform::IUserKey> created = store->CreateKey("SOFTWARE\\Maker\\Game\\Save0");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->QueryNumber("value"), std::nullopt);
    ASSERT_TRUE(created->SetNumber("value", 4294967295u));
    ASSERT_TRUE(created->SetNumber("other", 7));

    // The software branch is the folder itself; both separators name the same key.
    EXPECT_EQ(home.Read("config/Maker/Game/Save0/value"), "4294967295\n");
    const std::unique_ptr<platform::IUserKey> opened = store->OpenKey("Maker/Game/Save0");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->QueryNumber("value"), 4294967295u);
    EXPECT_EQ(opened->QueryNumber("other"), 7u);
    ASSERT_TRUE(opened->SetNumber("value", 12));
    EXPECT_EQ(created->QueryNumber("value"), 12u);
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "config/Maker/Game/Save0/.value.tmp"));
}

// Regression: a key path or value name from outside could climb out of the configuration folder.
TEST_F(UserKeyStoreTest, RefusesPathsAndNamesThatAreNotPlain) {
    for (const char* path : {"", "SOFTWARE", "Maker\\..\\..\\etc", "Maker\\\\Game", "Maker\\.", "a\nb"}) {
        EXPECT_EQ(store->CreateKey(path), nullptr) << path;
        EXPECT_EQ(store->OpenKey(path), nullptr) << path;
    }
    const std::unique_ptr<platform::IUserKey> key = store->CreateKey("Maker");
    ASSERT_NE(key, nullptr);
    for (const char* name : {"", "..", "../x", ".value.tmp"}) {
        EXPECT_FALSE(key->SetNumber(name, 1)) << name;
        EXPECT_EQ(key->QueryNumber(name), std::nullopt) << name;
    }
}

TEST_F(UserKeyStoreTest, AValueThatIsNotANumberIsNone) {
    const std::unique_ptr<platform::IUserKey> key = store->CreateKey("Maker");
    for (const char* text : {"", "12x\n", "-1\n", "4294967296\n", "1\n\n"}) {
        home.Write("config/Maker/value", text);
        EXPECT_EQ(key->QueryNumber("value"), std::nullopt) << text;
    }
}

TEST_F(UserKeyStoreTest, FailsWhereAKeyCannotBeAFolder) {
    home.Write("config/Maker/Game", "a file where the key's folder would be");
    EXPECT_EQ(store->CreateKey("Maker\\Game\\Save0"), nullptr);
    EXPECT_EQ(store->OpenKey("Maker\\Game"), nullptr);
}

TEST(UserKeyStoreHome, FallsBackOnTheHomeConfigurationFolder) {
    TempDirectory home;
    ScopedEnvironment relative{"XDG_CONFIG_HOME", "relative/path"};
    ScopedEnvironment homeFolder{"HOME", home.Path().string()};
    ASSERT_TRUE(platform::CreateUserKeyStore()->CreateKey("Maker")->SetNumber("value", 3));
    EXPECT_EQ(home.Read(".config/Maker/value"), "3\n");
}

}  // namespace
