// The progress save, the suspend save with its guard, and their files on disk.
#include "persist/Saves.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "dungeon/DungeonStatistics.h"
#include "map/FloorText.h"
#include "persist/SaveFile.h"
#include "persist/Serializer.h"
#include "persist/SuspendGuard.h"
#include "platform/UserName.h"
#include "support/MapFakes.h"
#include "support/ScopedEnvironment.h"
#include "support/ScriptedRandom.h"
#include "support/TempDirectory.h"
#include "talos/IO/Path.h"

namespace {

namespace fs = std::filesystem;

// A section that writes its bytes and reads the same number back, or refuses.
class BytesSection : public SerializeObject {
public:
    // Stores a 32-bit length before the bytes, which lets Deserialize know where the section ends.
    void Serialize(Serializer& out) const override {
        out.WriteBlob(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }
    bool Deserialize(Deserializer& in) override {
        // Refuses before reading anything, standing in for a section that rejects its content.
        if (refuse) {
            return false;
        }
        std::uint32_t length = 0;
        const std::uint8_t* span = in.ReadSpan(length);
        bytes.assign(span, span + length);
        return true;
    }

    std::vector<std::uint8_t> bytes;
    bool refuse = false;
};

// A save folder of its own and a key store in a configuration folder of its own.
class SavesTest : public ::testing::Test {
protected:
    // Gives the absolute path for a save name pattern. EXPECT is used because a fatal assertion
    // cannot stand in a function that returns a value.
    fs::path SavePath(const char* pattern) {
        std::string path;
        EXPECT_TRUE(BuildSavePath(path, pattern));
        return Talos::IO::GetFullPath(path);
    }
    // A missing file gives an empty vector, not an error.
    std::vector<std::uint8_t> FileBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
        // The stream is a temporary: it is closed at the end of the statement, so the bytes are on
        // disk before the next step reads them. An existing file is replaced as a whole.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The finished guard value of one key, or nothing when there is none. A pending value is not
    // shown here.
    std::optional<std::uint32_t> GuardValue(int key) {
        return ReadSuspendGuard(*keys, static_cast<std::uint8_t>(key)).current;
    }

    // The order of these members matters: the folder supplies the paths for the base directory and
    // the configuration folder, both are set before the key store is created, and the context
    // comes last because it refers to the three members above it.
    TempDirectory folder;
    ScopedBaseDirectory base{folder.Path()};
    ScopedEnvironment config{"XDG_CONFIG_HOME", (folder.Path() / "config").string()};
    std::unique_ptr<platform::IUserKeyStore> keys = platform::CreateUserKeyStore(kUserKeyStoreFile);
    GameData progress;
    CountingRandom random{17};
    SaveContext context{progress, random, *keys};
};

TEST_F(SavesTest, SavesLieInTheUsersFolderBelowSave) {
    const std::optional<std::string> user = platform::CurrentUserName();
    ASSERT_TRUE(user.has_value());
    ASSERT_TRUE(WriteProgressSave(context, nullptr));
    EXPECT_TRUE(fs::is_regular_file(folder.Path() / "save" / *user / "s00.sav"));
    // The work file is renamed to the final name, so none is left after a save that succeeded.
    EXPECT_FALSE(fs::exists(folder.Path() / "save" / *user / "temp.sav"));
}

TEST_F(SavesTest, TheProgressSaveRoundTripsTheRecordStorageAndRandomState) {
    progress.head.money = 500;
    // Reading a save raises the load count by one. Starting at the limit shows that it stops there
    // instead of going past it.
    progress.head.load_count = GameData::kCounterLimit;
    progress.AddActorType(7);
    progress.warp = WarpRecord{4, 12, 2};
    BytesSection storage;
    storage.bytes = {9, 8, 7};
    // One draw moves the counter off its starting value, so the stored state cannot match by being
    // the initial one.
    random.Next();
    // Writing the container draws again for seed, key and slot. The record has to hold the counter
    // from before those draws.
    const std::uint32_t counter = random.GetSeed();
    ASSERT_TRUE(WriteProgressSave(context, &storage));
    EXPECT_EQ(progress.head.random_state, counter) << "taken just before writing";

    GameData read;
    // Begins with another seed than the writer, so equal counters at the end prove that reading
    // reseeded it.
    CountingRandom other(99);
    BytesSection readStorage;
    SaveContext readContext{read, other, *keys};
    std::uint32_t version = 0;
    ASSERT_EQ(ReadProgressSave(readContext, &readStorage, &version), ProgressSaveRead::kRead);
    EXPECT_EQ(version, kSaveVersion);
    EXPECT_EQ(read.head.money, 500u);
    EXPECT_EQ(read.partyTypes, std::vector<std::uint16_t>{7});
    EXPECT_EQ(read.head.load_count, GameData::kCounterLimit) << "the load count stops at its limit";
    EXPECT_EQ(read.warp.floor, 4);
    EXPECT_EQ(read.warp.level, 12);
    EXPECT_EQ(read.warp.dungeon, 2);
    EXPECT_EQ(readStorage.bytes, storage.bytes);
    EXPECT_EQ(other.GetSeed(), counter) << "the generator is seeded with the stored counter";
}

TEST_F(SavesTest, AProgressSaveThatCannotBeReadChangesNothing) {
    progress.head.money = 77;
    BytesSection storage;
    storage.bytes = {1};
    EXPECT_EQ(ReadProgressSave(context, &storage, nullptr), ProgressSaveRead::kMissing) << "no file";
    EXPECT_EQ(progress.head.money, 77u);

    ASSERT_TRUE(WriteProgressSave(context, &storage));
    // Taken after the write, which has itself moved the generator on.
    const std::uint32_t seed = random.GetSeed();
    // Now differs from the 77 in the file, so a record applied before the storage section refused
    // would show.
    progress.head.money = 78;
    storage.refuse = true;
    EXPECT_EQ(ReadProgressSave(context, &storage, nullptr), ProgressSaveRead::kDamaged)
        << "a storage section that refuses";
    EXPECT_EQ(progress.head.money, 78u);
    // The count is raised only by a read that succeeds.
    EXPECT_EQ(progress.head.load_count, 0u);
    EXPECT_EQ(random.GetSeed(), seed);
}

// Committed saves of an earlier build: one whole, one cut short and one with a damaged byte in its
// compressed body. FESTA_UPDATE_GOLDEN=1 writes them anew.
class SaveFixtures : public SavesTest {
protected:
    // Takes the folder from the environment if it is set and not empty; otherwise climbs from this
    // source file, tests/persist, to tests/fixtures.
    static fs::path Fixture(const char* name) {
        const char* fixtures = std::getenv("FESTA_TEST_FIXTURES");
        const fs::path folder = fixtures != nullptr && *fixtures != '\0'
                                    ? fs::path(fixtures)
                                    : fs::path(__FILE__).parent_path().parent_path() / "fixtures";
        return folder / "saves" / name;
    }
    // The content the committed files were written from. The test compares what it reads with this
    // record, so a change here needs the files written anew.
    static GameData FixtureRecord() {
        GameData data;
        data.head.money = 123456;
        data.head.deposit = 7890;
        data.AddActorType(19);
        data.SelectPlayerRecord(19);
        data.GetCurrentPlayerRecord().clear_count = 3;
        data.AddPartyPreset().name = "パーティー01";
        data.weaponTables[2].Raise(1, 4);
        return data;
    }
};

TEST_F(SaveFixtures, AnEarlierSaveReadsBackAndDamagedOnesAreRefused) {
    if (std::getenv("FESTA_UPDATE_GOLDEN") != nullptr) {
        progress = FixtureRecord();
        // Scripted draws make the container repeatable: the same record gives the same file each
        // time it is regenerated. The even key 0xC0FFEE is stored as 0xC0FFEF, because bit 0 is
        // set.
        ScriptedRandom fixed{0x35, 0xC0FFEE, 0x02};
        SaveContext writing{progress, fixed, *keys};
        ASSERT_TRUE(WriteProgressSave(writing, nullptr));
        std::vector<std::uint8_t> bytes = FileBytes(SavePath(kProgressSavePattern));
        // An empty name leaves a path ending in a separator; parent_path removes that and yields
        // the saves folder.
        fs::create_directories(Fixture("").parent_path());
        WriteBytes(Fixture("progress.sav"), bytes);
        // A zlib stream ends with a four-byte checksum, so nine bytes less removes it and the five
        // bytes before it.
        WriteBytes(Fixture("truncated.sav"), std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 9));
        // Twenty bytes past the header is inside the compressed stream; the header stays whole, so
        // the damage must be found in the body.
        bytes[kSaveHeaderSize + 20] ^= 0x10;
        WriteBytes(Fixture("corrupt.sav"), bytes);
    }
    for (const char* damaged : {"truncated.sav", "corrupt.sav"}) {
        ASSERT_TRUE(fs::exists(Fixture(damaged))) << Fixture(damaged);
        // copy_file creates no folders, so the user's save folder must exist by the time SavePath
        // returns.
        fs::copy_file(Fixture(damaged), SavePath(kProgressSavePattern), fs::copy_options::overwrite_existing);
        progress.head.money = 1;
        EXPECT_EQ(ReadProgressSave(context, nullptr, nullptr), ProgressSaveRead::kDamaged) << damaged;
        EXPECT_EQ(progress.head.money, 1u) << damaged;
    }
    fs::copy_file(Fixture("progress.sav"), SavePath(kProgressSavePattern),
                  fs::copy_options::overwrite_existing);
    std::uint32_t version = 0;
    ASSERT_EQ(ReadProgressSave(context, nullptr, &version), ProgressSaveRead::kRead);
    // A literal, because it belongs to the committed file and does not follow kSaveVersion.
    EXPECT_EQ(version, 3u);
    EXPECT_FALSE(progress.warp.IsSet()) << "a save of a version before the warp record has none";
    GameData expected = FixtureRecord();
    // The successful read above has raised the stored count from 0 to 1.
    expected.head.load_count = 1;
    Serializer want;
    Serializer got;
    expected.Serialize(want);
    // The file holds the generator state of its writing, which the expected record does not have,
    // so the field is cleared before comparing.
    progress.head.random_state = 0;
    progress.Serialize(got);
    // Comparing the serialized bytes covers every field that is saved, without naming them one by
    // one.
    EXPECT_EQ(got.Data(), want.Data());
}

// A suspended run: statistics, objects and a floor of two rooms.
struct RunState {
    RunState() {
        // Coordinates are column and row from 0, with room corners inclusive: the first room spans
        // columns 1 to 2 and the shop columns 4 to 6, both in rows 1 to 2. The '+' at column 3,
        // row 2 lies between them. The player and the party member stand in the first room, the
        // item and the landform in the shop.
        parts.Layout("%%%%%%%%\n%..%...%\n%..+...%\n%%%%%%%%\n",
                     {MakeRoom(eRoomType::Normal, 1, 1, 2, 2), MakeRoom(eRoomType::Shop, 4, 1, 6, 2)});
        parts.map.SetPlayer(parts.Actor({1, 1}, 0));
        parts.map.AddPartyMember(parts.Actor({2, 2}, 1));
        parts.Item({5, 1});
        parts.Landform({6, 2});
        statistics.turn_count = 321;
        statistics.play_time = 4000;
    }
    // The sections point into this object, so it must outlive their use. The second one is left
    // null.
    SuspendSections Sections() { return {&statistics, nullptr, &parts.objects, &parts.map, {}}; }
    // Serializes the run in memory, giving two runs a form that can be compared. The casts give
    // the list one element type, without which the loop would not compile.
    std::vector<std::uint8_t> Body() {
        Serializer out;
        for (SerializeObject* section :
             {static_cast<SerializeObject*>(&statistics), static_cast<SerializeObject*>(&parts.objects),
              static_cast<SerializeObject*>(&parts.map)}) {
            section->Serialize(out);
        }
        return out.Data();
    }

    DungeonStatistics statistics;
    MapParts parts;
};

TEST_F(SavesTest, TheSuspendSaveRoundTripsTheRunAndTiesItToOneGuardValue) {
    RunState run;
    ASSERT_TRUE(WriteSuspendSave(context, run.Sections()));
    // Only one key is tied to the save, but all of them get a value.
    for (int key = 0; key < kSuspendGuardKeys; ++key) {
        EXPECT_TRUE(GuardValue(key).has_value()) << key;
    }

    Deserializer body;
    ASSERT_TRUE(ReadSuspendSave(context, body));
    RunState resumed;
    // The constructor has already put its own actors, item and landform into the run. Both calls
    // empty the object list so that the saved objects do not join them.
    resumed.parts.objects.Clear(false);
    resumed.parts.objects.FlushGraveyard(nullptr);
    ASSERT_TRUE(ReadSuspendSections(body, resumed.Sections()));
    // Each section must read exactly what it wrote: bytes left over would mean that the two sides
    // disagree.
    EXPECT_TRUE(body.AtEnd());
    EXPECT_EQ(resumed.statistics.turn_count, 321u);
    EXPECT_EQ(resumed.Body(), run.Body());
    EXPECT_EQ(FloorToText(resumed.parts.map.GetCells()), FloorToText(run.parts.map.GetCells()));
}

TEST_F(SavesTest, ASuspendSaveOfAVersionBeforeTheCharactersStateIsRefusedNotMisread) {
    RunState run;
    ASSERT_TRUE(WriteSuspendSave(context, run.Sections()));
    Deserializer body;
    ASSERT_TRUE(ReadSuspendSave(context, body));
    // The bytes stay those of a current save and only the version changes, so the refusal must
    // come from the version and not from damaged content.
    body.SetVersion(kFirstCharacterStateVersion - 1);
    RunState resumed;
    resumed.parts.objects.Clear(false);
    resumed.parts.objects.FlushGraveyard(nullptr);
    EXPECT_FALSE(ReadSuspendSections(body, resumed.Sections()));
}

TEST_F(SavesTest, TwoSuspendSavesOfOneStateDiffer) {
    // The run is not touched between the two writes; the files differ because the body is
    // scrambled with a new seed and key each time.
    RunState run;
    ASSERT_TRUE(WriteSuspendSave(context, run.Sections()));
    const std::vector<std::uint8_t> first = FileBytes(SavePath(kSuspendSavePattern));
    // The draws of the first save are subtracted, leaving the 3 + 7 = 10 of the second.
    const int draws = random.draws;
    ASSERT_TRUE(WriteSuspendSave(context, run.Sections()));
    EXPECT_NE(FileBytes(SavePath(kSuspendSavePattern)), first);
    EXPECT_EQ(random.draws - draws, 3 + 7) << "seed, key and slot anew, and the seven other guard values";
}

TEST_F(SavesTest, AnOlderSuspendSaveCopiedBackSendsThePlayerToTheBaseWithNoMoney) {
    RunState run;
    ASSERT_TRUE(WriteSuspendSave(context, run.Sections()));
    // Kept while it still matches its guard. The next save moves the guard on, so this file no
    // longer fits when it is put back.
    const std::vector<std::uint8_t> older = FileBytes(SavePath(kSuspendSavePattern));
    run.statistics.turn_count = 322;
    ASSERT_TRUE(WriteSuspendSave(context, run.Sections()));
    WriteBytes(SavePath(kSuspendSavePattern), older);

    // Nonzero values make the penalty visible: the refusal has to set all three to 0.
    progress.head.dungeon_index = 5;
    progress.head.money = 1000;
    progress.head.deposit = 2000;
    Deserializer body;
    EXPECT_FALSE(ReadSuspendSave(context, body));
    EXPECT_EQ(progress.head.dungeon_index, 0);
    EXPECT_EQ(progress.head.money, 0u);
    EXPECT_EQ(progress.head.deposit, 0u);
}

TEST_F(SavesTest, WithoutItsGuardOrFileTheRunIsRefusedButTheMoneyStays) {
    progress.head.money = 1000;
    progress.head.deposit = 2000;
    Deserializer body;
    progress.head.dungeon_index = 5;
    // A missing file also sends the player to the base, but takes no money; the checks at the end
    // of the test cover both refusals.
    EXPECT_FALSE(ReadSuspendSave(context, body)) << "no file";
    EXPECT_EQ(progress.head.dungeon_index, 0);

    RunState run;
    ASSERT_TRUE(WriteSuspendSave(context, run.Sections()));
    // Deletes the key store with its folder while the save file stays. A guard that is absent is
    // treated differently from one that does not match: the run is lost, the money is not.
    fs::remove_all(folder.Path() / "config");
    // The first refusal has set the index to 0, so it is set again for the second to prove
    // anything.
    progress.head.dungeon_index = 5;
    EXPECT_FALSE(ReadSuspendSave(context, body)) << "the guard keys deleted";
    EXPECT_EQ(progress.head.dungeon_index, 0);
    EXPECT_EQ(progress.head.money, 1000u);
    EXPECT_EQ(progress.head.deposit, 2000u);
}

// Regression: the progress body was never checked to end with its last section, so a suspend save
// copied over the progress save was read as a record and its garbage saved back.
TEST_F(SavesTest, AProgressBodyWithBytesLeftOverIsDamaged) {
    BytesSection storage;
    storage.bytes = {1, 2};
    BytesSection trailing;
    trailing.bytes = {3};
    // Built by hand with one section more than the reader expects: the record, the storage
    // section, then the trailing one.
    Serializer body;
    progress.Serialize(body);
    storage.Serialize(body);
    trailing.Serialize(body);
    // The container is written properly, with a valid header and stream, so only the leftover
    // bytes can give the file away.
    ASSERT_TRUE(WriteSaveFile(body, SavePath(kProgressSavePattern).string(), random, nullptr, nullptr));
    progress.head.money = 5;
    BytesSection read;
    EXPECT_EQ(ReadProgressSave(context, &read, nullptr), ProgressSaveRead::kDamaged);
    EXPECT_EQ(progress.head.money, 5u);

    // The same with a real file: a suspend save has a valid container too, but its sections are
    // not those of a progress save.
    RunState run;
    ASSERT_TRUE(WriteSuspendSave(context, run.Sections()));
    fs::copy_file(SavePath(kSuspendSavePattern), SavePath(kProgressSavePattern),
                  fs::copy_options::overwrite_existing);
    EXPECT_EQ(ReadProgressSave(context, &read, nullptr), ProgressSaveRead::kDamaged) << "a suspend save";
}

TEST_F(SavesTest, AProgressSaveCutInsideItsWarpRecordIsDamaged) {
    GameData written;
    written.warp = WarpRecord{7, 30, 2};
    Serializer whole;
    written.Serialize(whole);
    Serializer cut;
    // The warp record comes last in the body, so dropping one byte cuts into it and leaves
    // everything before it whole.
    cut.WriteRaw(whole.Data().data(), whole.Data().size() - 1);
    ASSERT_TRUE(WriteSaveFile(cut, SavePath(kProgressSavePattern).string(), random, nullptr, nullptr));
    progress.head.money = 5;
    // Floor 3 differs from the 7 in the file, so a warp record read half-way would show.
    progress.warp = WarpRecord{3, 9, 2};
    EXPECT_EQ(ReadProgressSave(context, nullptr, nullptr), ProgressSaveRead::kDamaged);
    EXPECT_EQ(progress.head.money, 5u);
    EXPECT_EQ(progress.warp.floor, 3) << "the record in play is kept";
}

TEST_F(SavesTest, ADamagedProgressSaveIsKeptAsideUnchanged) {
    // Nothing to set aside gives no path, which callers can tell from a file that was moved.
    EXPECT_FALSE(SetAsideDamagedProgressSave().has_value()) << "no file";
    folder.Write("save/" + *platform::CurrentUserName() + "/s00.sav", "not a save");
    const std::optional<std::string> aside = SetAsideDamagedProgressSave();
    ASSERT_TRUE(aside.has_value());
    // The new name is the old one with ".damaged" added, in the same folder.
    EXPECT_EQ(fs::path(*aside), SavePath(kProgressSavePattern).string() + ".damaged");
    EXPECT_EQ(FileBytes(*aside),
              std::vector<std::uint8_t>({'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'}));
    // The file is moved, not copied, so the next read finds no save instead of the damaged one
    // again.
    EXPECT_FALSE(fs::exists(SavePath(kProgressSavePattern)));
}

// The key store of a writer that dies at one of its writes, before or after the write reaches the disk.
class DyingKeyStore : public platform::IUserKeyStore {
public:
    // Thrown in place of a crash: the writer's remaining steps are skipped, and the tests can tell
    // it from any other failure.
    struct Killed {};
    DyingKeyStore(platform::IUserKeyStore& store, int dyingWrite, bool afterWriting)
        : store_(store), dyingWrite_(dyingWrite), afterWriting_(afterWriting) {}
    std::unique_ptr<platform::IUserKey> CreateKey(const std::string& path) override {
        return store_.CreateKey(path);
    }
    std::unique_ptr<platform::IUserKey> OpenKey(const std::string& path) override {
        return store_.OpenKey(path);
    }
    bool SetNumbers(std::span<const platform::UserKeyNumber> numbers) override {
        // Writes are counted from 1, so a dyingWrite of 1 stops at the first call. Only SetNumbers
        // counts; creating and opening keys passes straight through.
        const bool dies = ++writes_ == dyingWrite_;
        if (dies && !afterWriting_) {
            throw Killed{};
        }
        // Reached by a dying write only when it dies afterwards; the values are then in the real
        // store, though the caller never learns of it.
        const bool written = store_.SetNumbers(numbers);
        if (dies) {
            throw Killed{};
        }
        return written;
    }

private:
    // Borrowed, not owned: the wrapped store must outlive this one.
    platform::IUserKeyStore& store_;
    int dyingWrite_;
    bool afterWriting_;
    int writes_ = 0;
};

// Regression: the save was renamed into place before its guard was written, so a crash in between
// left a new save beside the old guard, which the next start took for a copied-back save and punished.
// The writer is killed at every point between two of its steps (its key-store writes and, between
// them, the replacement of the file): the next start resumes the new run or the one before, keeps
// the money, and the run after saves and resumes again.
TEST_F(SavesTest, ASuspendSaveKilledBetweenAnyTwoStepsResumesWithoutPenalty) {
    // The point of the kill and the turn count the next start must find.
    struct Kill {
        int write;
        bool afterWriting;
        std::uint32_t resumedTurns;
    };
    // The first write announces the new guard, then the file is replaced, and the second write
    // finishes the guard. Dying around write 1 leaves the old file, hence 321 turns; dying around
    // write 2 leaves the new one, hence 322.
    for (const Kill kill :
         {Kill{1, false, 321}, Kill{1, true, 321}, Kill{2, false, 322}, Kill{2, true, 322}}) {
        SCOPED_TRACE(::testing::Message()
                     << "killed at write " << kill.write << (kill.afterWriting ? " after" : " before"));
        RunState run;
        // Each round starts with a complete save through the real store, so no pending guard from
        // the round before is left.
        ASSERT_TRUE(WriteSuspendSave(context, run.Sections()));
        run.statistics.turn_count = 322;
        DyingKeyStore dying(*keys, kill.write, kill.afterWriting);
        SaveContext killed{progress, random, dying};
        EXPECT_THROW(WriteSuspendSave(killed, run.Sections()), DyingKeyStore::Killed);

        progress.head.money = 1000;
        progress.head.deposit = 2000;
        progress.head.dungeon_index = 5;
        // A new store on the same file stands for the restarted program: it knows only what
        // reached the disk.
        std::unique_ptr<platform::IUserKeyStore> restarted = platform::CreateUserKeyStore(kUserKeyStoreFile);
        SaveContext next{progress, random, *restarted};
        Deserializer body;
        ASSERT_TRUE(ReadSuspendSave(next, body));
        RunState resumed;
        resumed.parts.objects.Clear(false);
        resumed.parts.objects.FlushGraveyard(nullptr);
        ASSERT_TRUE(ReadSuspendSections(body, resumed.Sections()));
        EXPECT_EQ(resumed.statistics.turn_count, kill.resumedTurns);
        EXPECT_EQ(progress.head.money, 1000u);
        EXPECT_EQ(progress.head.deposit, 2000u);
        EXPECT_EQ(progress.head.dungeon_index, 5);
        ASSERT_TRUE(ReadSuspendSave(next, body)) << "a finished guard reads again";

        // Saving on from the resumed state must work as well, so a recovered guard may not block
        // the next save.
        ASSERT_TRUE(WriteSuspendSave(next, run.Sections()));
        ASSERT_TRUE(ReadSuspendSave(next, body));
        EXPECT_EQ(progress.head.money, 1000u);
    }
}

// Copying back an older save is still punished when the guard of a later one was left pending.
TEST_F(SavesTest, AnOlderSaveCopiedBackBesideAPendingGuardIsStillRefused) {
    RunState run;
    ASSERT_TRUE(WriteSuspendSave(context, run.Sections()));
    const std::vector<std::uint8_t> older = FileBytes(SavePath(kSuspendSavePattern));
    // This save between is needed: it makes the first file two saves old, so that it matches
    // neither the current guard nor the pending one of the save below.
    ASSERT_TRUE(WriteSuspendSave(context, run.Sections()));
    // Dies before the second write, when the new file is in place but its guard is still pending.
    DyingKeyStore dying(*keys, 2, false);
    SaveContext killed{progress, random, dying};
    EXPECT_THROW(WriteSuspendSave(killed, run.Sections()), DyingKeyStore::Killed);
    WriteBytes(SavePath(kSuspendSavePattern), older);

    progress.head.money = 1000;
    Deserializer body;
    EXPECT_FALSE(ReadSuspendSave(context, body));
    EXPECT_EQ(progress.head.money, 0u);
}

// The eight guard values are one write of the key store: one that cannot be made changes none.
TEST_F(SavesTest, AGuardThatCannotBeWrittenKeepsEveryOldValue) {
    RunState run;
    ASSERT_TRUE(WriteSuspendSave(context, run.Sections()));
    // All values are recorded, not just the one tied to the save, since a partial write could
    // change any of them.
    std::vector<std::optional<std::uint32_t>> before;
    for (int key = 0; key < kSuspendGuardKeys; ++key) {
        before.push_back(GuardValue(key));
    }
    // Writing a file below the work file's name turns that name into a folder, so the store cannot
    // create its work file.
    folder.Write(std::string("config/") + kUserKeyStoreFile + ".tmp/blocker",
                 "a folder where the work file should be");
    EXPECT_FALSE(WriteSuspendSave(context, run.Sections()));
    for (int key = 0; key < kSuspendGuardKeys; ++key) {
        EXPECT_EQ(GuardValue(key), before[key]) << key;
    }
}

// A suspend save of the earlier build kept its guard as one file per value; it resumes once, and
// the next save moves the guard into the store's one file.
TEST_F(SavesTest, ASuspendSaveWithTheGuardOfTheEarlierBuildResumesAndTheNextSaveReplacesIt) {
    RunState run;
    ASSERT_TRUE(WriteSuspendSave(context, run.Sections()));
    const fs::path store = folder.Path() / "config" / kUserKeyStoreFile;
    for (int key = 0; key < kSuspendGuardKeys; ++key) {
        // Rebuilds the older layout from the values just saved: one folder per key, each with a
        // file holding the number as decimal text.
        folder.Write("config/MOSSGATE/Hollowmere5Trial/Save" + std::to_string(key) + "/value",
                     std::to_string(*GuardValue(key)) + "\n");
    }
    // Removed only after the loop, which still reads its values from it. From here on the guard
    // exists solely in the older files.
    fs::remove(store);

    Deserializer body;
    ASSERT_TRUE(ReadSuspendSave(context, body));
    ASSERT_TRUE(WriteSuspendSave(context, run.Sections()));
    EXPECT_TRUE(fs::exists(store));
    // The old values must go once the store holds new ones, or two guards would exist for one
    // save.
    EXPECT_FALSE(fs::exists(folder.Path() / "config/MOSSGATE/Hollowmere5Trial/Save0"));
    ASSERT_TRUE(ReadSuspendSave(context, body));
}

// Regression: the old save was deleted before the work file was renamed over it, so a failure or a
// crash in between lost it. Each cut below is what a crash at that step leaves behind: the old save
// still reads back, and the next save goes through.
TEST_F(SavesTest, ASaveInterruptedAtAnyStepLeavesTheOldFile) {
    progress.head.money = 1;
    ASSERT_TRUE(WriteProgressSave(context, nullptr));
    const fs::path target = SavePath(kProgressSavePattern);
    const std::vector<std::uint8_t> old = FileBytes(target);
    progress.head.money = 2;
    ASSERT_TRUE(WriteProgressSave(context, nullptr));
    const std::vector<std::uint8_t> next = FileBytes(target);
    // Puts the first save back, so the target holds 1 and the work file written below belongs to
    // the save with 2. The amount read tells which file was used.
    WriteBytes(target, old);

    // The cuts run from an empty work file through part of the header, the header alone and a
    // partial body up to the whole file. Even a complete work file counts for nothing until it has
    // been renamed.
    for (const std::size_t cut : {std::size_t{0}, std::size_t{7}, kSaveHeaderSize, kSaveHeaderSize + 1,
                                  next.size() / 2, next.size() - 1, next.size()}) {
        WriteBytes(SavePath(kSaveWorkFile), std::vector<std::uint8_t>(next.begin(), next.begin() + cut));
        GameData read;
        SaveContext reading{read, random, *keys};
        ASSERT_EQ(ReadProgressSave(reading, nullptr, nullptr), ProgressSaveRead::kRead) << cut;
        EXPECT_EQ(read.head.money, 1u) << cut;
    }
    progress.head.money = 3;
    ASSERT_TRUE(WriteProgressSave(context, nullptr)) << "a stale work file does not stop the next save";
    EXPECT_FALSE(fs::exists(SavePath(kSaveWorkFile)));

    // Steps that fail: the work file cannot be made, or the body is too large to be saved.
    const std::vector<std::uint8_t> kept = FileBytes(target);
    // A folder with something in it takes the work file's name, so the file cannot be created
    // there.
    fs::create_directories(SavePath(kSaveWorkFile) / "blocker");
    EXPECT_FALSE(WriteProgressSave(context, nullptr));
    EXPECT_EQ(FileBytes(target), kept);
    // Clears the obstacle so that the next failure can come only from the size.
    fs::remove_all(SavePath(kSaveWorkFile));
    BytesSection huge;
    // The section alone fills the cap; with the record and the section's own length added, the
    // body is above it.
    huge.bytes.resize(kMaxSaveBodySize);
    EXPECT_FALSE(WriteProgressSave(context, &huge));
    EXPECT_EQ(FileBytes(target), kept);
}

TEST_F(SavesTest, DeletingTheSuspendSaveRemovesItAndAMissingOneIsNoError) {
    // No suspend save exists yet, so this call must simply do nothing.
    DeleteSuspendSave();
    RunState run;
    ASSERT_TRUE(WriteSuspendSave(context, run.Sections()));
    ASSERT_TRUE(fs::exists(SavePath(kSuspendSavePattern)));
    DeleteSuspendSave();
    EXPECT_FALSE(fs::exists(SavePath(kSuspendSavePattern)));
}

// A generator whose first draw waits until the test lets it go, so a save stays under way.
class HeldRandom : public Talos::Random::ITalosRandomGenerator {
public:
    void Seed(std::uint32_t) override {}
    std::uint32_t GetSeed() const override { return 0; }
    // Reports its arrival before it waits, and the wait gives up the mutex, so the test thread can
    // see the flag and later set the other one. Once released, the flag stays set and further
    // draws return at once.
    std::uint32_t Next() override {
        std::unique_lock lock(mutex_);
        entered_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return released_; });
        return 12345;
    }
    void WaitUntilEntered() {
        std::unique_lock lock(mutex_);
        // The flag is checked before sleeping, so an arrival that came earlier is not missed.
        changed_.wait(lock, [this] { return entered_; });
    }
    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    // Shared by both directions, so each waiter checks its own flag after a wake-up.
    std::condition_variable changed_;
    bool entered_ = false;
    bool released_ = false;
};

// Regression: the window thread's deletion ran while the game thread was writing the suspend save, so
// the save written afterwards survived a quit without saving.
TEST_F(SavesTest, ADeletionWaitsForASuspendSaveBeingWritten) {
    RunState run;
    HeldRandom held;
    SaveContext writing{progress, held, *keys};
    // Captures locals by reference, which holds because both threads are joined before the test
    // ends.
    std::thread game([&] { EXPECT_TRUE(WriteSuspendSave(writing, run.Sections())); });
    // Only after the first draw is the save known to be under way; a deletion started earlier
    // could run before it and prove nothing.
    held.WaitUntilEntered();
    std::thread window([] { DeleteSuspendSave(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // a deletion not held back happens now
    // Has to come before the joins: the writer is still waiting in its draw, and the deletion
    // waits for the writer.
    held.Release();
    game.join();
    window.join();
    // A deletion that ran during the pause would have found no file, and the save finished
    // afterwards would still be here.
    EXPECT_FALSE(fs::exists(SavePath(kSuspendSavePattern)));
}

}  // namespace
