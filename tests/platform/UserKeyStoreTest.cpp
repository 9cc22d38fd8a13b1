// The current user's key store: one file in the configuration folder.
#include "platform/UserKeyStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "support/ScopedEnvironment.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

// The path is relative to the configuration folder. The folder part matters too: values of the
// one-file-per-value layout are looked up beneath the same "Maker" folder.
constexpr const char* kStoreFile = "Maker/keys";

class UserKeyStoreTest : public ::testing::Test {
protected:
    // The order of these three members is needed. Members are initialised from top to bottom, so
    // the folder exists before the variable names it, and the variable is set before the store is
    // created.
    TempDirectory home;
    ScopedEnvironment config{"XDG_CONFIG_HOME", (home.Path() / "config").string()};
    std::unique_ptr<platform::IUserKeyStore> store = platform::CreateUserKeyStore(kStoreFile);
};

TEST_F(UserKeyStoreTest, KeepsNumbersUnderKeyPathsInOneFile) {
    EXPECT_EQ(store->OpenKey("SOFTWARE\\Maker\\Game\\Save0"), nullptr) << "not created yet";
    const std::unique_ptr<platform::IUserKey> created = store->CreateKey("SOFTWARE\\Maker\\Game\\Save0");
    ASSERT_NE(created, nullptr);
    // A key without the number answers nullopt, so a caller can tell a missing value from a stored
    // 0.
    EXPECT_EQ(created->QueryNumber("value"), std::nullopt);
    // 4294967295 is the highest value 32 unsigned bits hold; it must come back unchanged, while
    // one more in the file counts as damage, as a later test shows.
    ASSERT_TRUE(created->SetNumber("value", 4294967295u));
    ASSERT_TRUE(created->SetNumber("other", 7));

    // The software branch is the root; both separators name the same key.
    EXPECT_EQ(home.Read("config/Maker/keys"),
              "user keys 1\n[Maker/Game/Save0]\nother\t7\nvalue\t4294967295\nend\n");
    const std::unique_ptr<platform::IUserKey> opened = store->OpenKey("Maker/Game/Save0");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->QueryNumber("value"), 4294967295u);
    EXPECT_EQ(opened->QueryNumber("other"), 7u);
    // Two key objects for one path must not drift apart: the 12 written through `opened` is read
    // through `created`.
    ASSERT_TRUE(opened->SetNumber("value", 12));
    EXPECT_EQ(created->QueryNumber("value"), 12u);
    // A new store has nothing in memory, so the 12 can only come from the file, which SetNumber
    // must have written before it returned.
    EXPECT_EQ(platform::CreateUserKeyStore(kStoreFile)->OpenKey("Maker\\Game\\Save0")->QueryNumber("value"),
              12u)
        << "another store of the same file reads it";
    // The work file beside the store must be gone once a change is complete.
    EXPECT_FALSE(fs::exists(home.Path() / "config/Maker/keys.tmp"));
}

TEST_F(UserKeyStoreTest, SetsManyNumbersInOneWriteOrNone) {
    ASSERT_TRUE(store->SetNumbers(
        std::vector<platform::UserKeyNumber>{{"A\\One", "value", 1}, {"A\\Two", "value", 2}}));
    EXPECT_EQ(store->OpenKey("A/One")->QueryNumber("value"), 1u);
    EXPECT_EQ(store->OpenKey("A/Two")->QueryNumber("value"), 2u);

    // The first entry is valid and the second is not. Value 1 staying in A/One, not 5, shows that
    // the paths are checked before anything is changed.
    EXPECT_FALSE(store->SetNumbers(
        std::vector<platform::UserKeyNumber>{{"A\\One", "value", 5}, {"A\\..", "value", 6}}));
    EXPECT_EQ(store->OpenKey("A/One")->QueryNumber("value"), 1u) << "a bad path refuses the whole change";

    // Writing a file below "keys.tmp" makes that name a folder that isn't empty, so the store
    // cannot create its work file there and the write fails.
    home.Write("config/Maker/keys.tmp/blocker", "a folder where the work file should be");
    EXPECT_FALSE(store->SetNumbers(
        std::vector<platform::UserKeyNumber>{{"A\\One", "value", 5}, {"A\\Two", "value", 6}}));
    EXPECT_EQ(store->OpenKey("A/One")->QueryNumber("value"), 1u)
        << "a store that cannot be written keeps its values";
    EXPECT_EQ(store->OpenKey("A/Two")->QueryNumber("value"), 2u);
}

// Regression: a key path or value name from outside could climb out of the configuration folder.
TEST_F(UserKeyStoreTest, RefusesPathsAndNamesThatAreNotPlain) {
    // Tab and line break are refused because the file format uses them itself: a line break ends
    // an entry and a tab parts a name from its number. Doubled separators leave an empty part, and
    // "SOFTWARE" alone is the root with no key below it.
    for (const char* path :
         {"", "SOFTWARE", "Maker\\..\\..\\etc", "Maker\\\\Game", "Maker\\.", "a\nb", "a\tb"}) {
        EXPECT_EQ(store->CreateKey(path), nullptr) << path;
        EXPECT_EQ(store->OpenKey(path), nullptr) << path;
    }
    const std::unique_ptr<platform::IUserKey> key = store->CreateKey("Maker");
    ASSERT_NE(key, nullptr);
    // Value names follow the same strictness as paths, and reading a refused name gives nullopt
    // instead of failing in some other way.
    for (const char* name : {"", "..", "../x", ".value.tmp", "a\tb", "a\nb"}) {
        EXPECT_FALSE(key->SetNumber(name, 1)) << name;
        EXPECT_EQ(key->QueryNumber(name), std::nullopt) << name;
    }
}

// A damaged file is read whole or not at all: no value of it counts, and the next change keeps it
// aside rather than writing over it.
TEST_F(UserKeyStoreTest, ADamagedFileGivesNoValueAndIsKeptAsideByTheNextChange) {
    const std::string whole = "user keys 1\n[Game]\nvalue\t5\nend\n";
    // The first two cases cut the end off: four characters take away "end\n", one takes only the
    // last line break. The others have a different number in the heading, a value before its key,
    // a number one above the 32-bit range, the same name twice, a space in place of the tab, and a
    // path that climbs.
    for (const std::string& damaged :
         {whole.substr(0, whole.size() - 4), whole.substr(0, whole.size() - 1),
          std::string("user keys 2\n[Game]\nvalue\t5\nend\n"),
          std::string("user keys 1\nvalue\t5\n[Game]\nend\n"),
          std::string("user keys 1\n[Game]\nvalue\t4294967296\nend\n"),
          std::string("user keys 1\n[Game]\nvalue\t5\nvalue\t6\nend\n"),
          std::string("user keys 1\n[Game]\nvalue 5\nend\n"),
          std::string("user keys 1\n[../x]\nvalue\t5\nend\n"), std::string("")}) {
        // One store object serves all the cases, so it must notice that the file has changed
        // beneath it and not answer from what it read before.
        home.Write("config/Maker/keys", damaged);
        EXPECT_EQ(store->OpenKey("Game"), nullptr) << damaged;

        ASSERT_TRUE(store->CreateKey("Other")->SetNumber("value", 1)) << damaged;
        // The copy is byte for byte the damaged text, and each round replaces the copy left by the
        // round before.
        EXPECT_EQ(home.Read("config/Maker/keys.damaged"), damaged);
        EXPECT_EQ(store->OpenKey("Game"), nullptr) << damaged;
        EXPECT_EQ(store->OpenKey("Other")->QueryNumber("value"), 1u) << damaged;
    }
    // Damage is not remembered: once the file is whole again, the same store reads it.
    home.Write("config/Maker/keys", whole);
    EXPECT_EQ(store->OpenKey("Game")->QueryNumber("value"), 5u);
}

// Values of the earlier build, one file per value in folders named after the keys, are read until
// the store holds them, and then deleted with their emptied folders.
TEST_F(UserKeyStoreTest, ValuesOfTheEarlierBuildAreReadUntilTheStoreHoldsThem) {
    home.Write("config/Maker/Game/Save0/value", "41\n");
    home.Write("config/Maker/Game/Save1/value", "42\n");
    home.Write("config/Maker/Game/Save1/other", "43\n");
    // No store file exists yet, so the 41 comes from the old value file, found under the same key
    // path.
    EXPECT_EQ(store->OpenKey("SOFTWARE\\Maker\\Game\\Save0")->QueryNumber("value"), 41u);

    // The new numbers replace 41 and 42. Only the values written here are taken over; "other" is
    // not among them.
    ASSERT_TRUE(store->SetNumbers(std::vector<platform::UserKeyNumber>{{"Maker\\Game\\Save0", "value", 1},
                                                                       {"Maker\\Game\\Save1", "value", 2}}));
    EXPECT_EQ(store->OpenKey("Maker\\Game\\Save0")->QueryNumber("value"), 1u);
    EXPECT_EQ(store->OpenKey("Maker\\Game\\Save1")->QueryNumber("value"), 2u);
    // Save0 held a single value, so its folder is left empty and goes. Save1 still holds "other",
    // so just the one file is deleted there.
    EXPECT_FALSE(fs::exists(home.Path() / "config/Maker/Game/Save0")) << "the emptied key folder goes";
    EXPECT_FALSE(fs::exists(home.Path() / "config/Maker/Game/Save1/value"));
    EXPECT_EQ(store->OpenKey("Maker\\Game\\Save1")->QueryNumber("other"), 43u)
        << "a value not yet taken over";
}

TEST_F(UserKeyStoreTest, FailsWhereTheStoreFileCannotBeWritten) {
    // With a plain file named "Maker", no folder of that name can be made, so the store file has
    // nowhere to go. The obstacle itself must survive untouched.
    home.Write("config/Maker", "a file where the store's folder would be");
    EXPECT_EQ(store->CreateKey("Game"), nullptr);
    EXPECT_FALSE(store->SetNumbers(std::vector<platform::UserKeyNumber>{{"Game", "value", 1}}));
    EXPECT_EQ(home.Read("config/Maker"), "a file where the store's folder would be");
}

TEST(UserKeyStoreHome, FallsBackOnTheHomeConfigurationFolder) {
    TempDirectory home;
    // The XDG rules call for an absolute path, so a relative one is ignored and the store goes to
    // ".config" below HOME.
    ScopedEnvironment relative{"XDG_CONFIG_HOME", "relative/path"};
    ScopedEnvironment homeFolder{"HOME", home.Path().string()};
    ASSERT_TRUE(platform::CreateUserKeyStore(kStoreFile)->CreateKey("Maker")->SetNumber("value", 3));
    EXPECT_EQ(home.Read(".config/Maker/keys"), "user keys 1\n[Maker]\nvalue\t3\nend\n");
}

}  // namespace
