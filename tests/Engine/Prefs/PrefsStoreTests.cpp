/*
 * Checks a store of typed key-value settings kept in one JSON file: values come back exactly, a
 * file is written only after a change, and neither a failed write nor a damaged file destroys what
 * was on disk. Most tests work on a file in the fixture's temporary folder, change one store, save
 * it and read the result through a second store on the same path, so the compared values have
 * really been through the file. Changes stay in memory until Save, and Load discards whatever the
 * store held. Files with faults are built by hand, with the engine's own checksum function where
 * the entries are to pass as intact.
 */
#include "Engine/Prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/resource.h>

#include <boost/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Prefs/PrefsChecksum.h"
#include "PrefsTestSupport.h"

namespace {

namespace json = boost::json;
using engine::LogCapture;
using engine::LogLevel;
using engine::PrefsStore;
using engine::Vector2;
using prefs_test::Listing;
using prefs_test::ReadAll;
using prefs_test::WriteAll;

// Floats are compared by their bits because -0.0f == 0.0f is true and would hide a lost sign.
// Copying with memcpy is a defined way to get at them, which a pointer cast is not.
std::uint32_t Bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// The reverse of Bits. A pattern may stand for an infinity or a NaN, so callers that need a number
// have to filter the result.
float FromBits(std::uint32_t b) {
    float f;
    std::memcpy(&f, &b, sizeof f);
    return f;
}

// A file as the store would write it, built by hand so a test can put anything in it.
std::string FileWith(const json::object& entries) {
    // The checksum covers the entries only. Because it is computed from whatever is passed in, a
    // file with bad entries still passes as undamaged and gets as far as the checks of the single
    // entries.
    json::object document{{"format", 1}, {"entries", entries}, {"checksum", engine::PrefsChecksum(entries)}};
    return json::serialize(document);
}

class PrefsStoreTest : public prefs_test::TempFolderTest {
protected:
    // Works like a restart of the program: the new store knows only what an earlier Save put into
    // the file.
    PrefsStore Reloaded() {
        PrefsStore store(file);
        store.Load();
        return store;
    }
};

TEST_F(PrefsStoreTest, EveryTypeSurvivesSaveAndLoad) {
    // Values that a careless text format would lose: the sign of zero, both ends of the range, the
    // smallest denormal, and 2^24, beyond which floats skip whole numbers. JSON has no number for
    // infinity or NaN, so those need a form of their own in the file.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       1.0f / 3.0f,
                                       FLT_MAX,
                                       -FLT_MAX,
                                       FLT_MIN,
                                       std::numeric_limits<float>::denorm_min(),
                                       16777216.0f,
                                       3.4028e38f,
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    const std::string unicode = "Grüße, 世界 🎮 \"quoted\" \\ \n\t";
    // The explicit length keeps the zero byte in the middle and also takes in the literal's
    // terminating zero: 3 + 2 + 1 + 3 characters plus 1 make 10. The bytes 0xff and 0xfe never
    // occur in valid UTF-8, so this string can't be stored as plain JSON text.
    const std::string bytes("raw\xff\xfe\0end", 10);
    {
        PrefsStore store(file);
        store.Load();
        store.SetBool("GDPR", true);
        store.SetBool("GAME_MUTED", false);
        store.SetInt("Coins", std::numeric_limits<std::int32_t>::min());
        store.SetInt("HEARTS", std::numeric_limits<std::int32_t>::max());
        for (std::size_t i = 0; i < floats.size(); ++i) store.SetFloat("f" + std::to_string(i), floats[i]);
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetString("LEVELS_MODELS", unicode);
        store.SetString("bytes", bytes);
        store.SetString("empty", "");
        store.SetString("ключ/🎮", "unicode key");
        store.SetString("", "empty key");
        store.SetVector2("PlayerDirection", Vector2(-1.0f, 0.1f));
        store.SetVector2("odd", Vector2(std::numeric_limits<float>::infinity(), -0.0f));
        ASSERT_TRUE(store.Save());
    }

    PrefsStore store = Reloaded();
    EXPECT_TRUE(store.GetBool("GDPR"));
    // False is also what a missing key could give, so the key's presence is checked first and the
    // read below asks with a default of true.
    EXPECT_TRUE(store.HasKey("GAME_MUTED"));
    EXPECT_FALSE(store.GetBool("GAME_MUTED", true));
    EXPECT_EQ(store.GetInt("Coins"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.GetInt("HEARTS"), std::numeric_limits<std::int32_t>::max());
    for (std::size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(Bits(store.GetFloat("f" + std::to_string(i))), Bits(floats[i])) << "float " << floats[i];
    // Only has to remain a NaN; unlike the other floats its bits are not compared.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetString("LEVELS_MODELS"), unicode);
    EXPECT_EQ(store.GetString("bytes"), bytes);
    EXPECT_TRUE(store.HasKey("empty"));
    // An empty string counts as a stored value, so the default must not replace it.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("ключ/🎮"), "unicode key");
    EXPECT_EQ(store.GetString(""), "empty key");
    Vector2 direction = store.GetVector2("PlayerDirection");
    EXPECT_EQ(Bits(direction.x), Bits(-1.0f));
    EXPECT_EQ(Bits(direction.y), Bits(0.1f));
    Vector2 odd = store.GetVector2("odd");
    EXPECT_EQ(Bits(odd.x), Bits(std::numeric_limits<float>::infinity()));
    EXPECT_EQ(Bits(odd.y), Bits(-0.0f));
    // A store that has just read a sound file matches it, so there is nothing to save.
    EXPECT_FALSE(store.Dirty());
}

TEST_F(PrefsStoreTest, FileHoldsVersionTypedEntriesAndChecksum) {
    PrefsStore store(file);
    store.SetInt("CheckpointID", 4);
    store.SetVector2("PlayerDirection", Vector2(1.0f, 0.0f));
    ASSERT_TRUE(store.Save());

    // The file is parsed rather than compared as text, so spacing and key order are not fixed by
    // this test.
    json::value document = json::parse(ReadAll(file));
    EXPECT_EQ(document.at("format"), 1);
    const json::object& entries = document.at("entries").as_object();
    EXPECT_EQ(entries.at("CheckpointID"), (json::object{{"type", "int"}, {"value", 4}}));
    EXPECT_EQ(entries.at("PlayerDirection").at("type"), "vector2");
    // Computed again from the entries as read back, which is what a loading store has to be able
    // to do.
    EXPECT_EQ(document.at("checksum"), json::value(engine::PrefsChecksum(entries)));
}

TEST_F(PrefsStoreTest, ArbitraryFloatsComeBackBitForBit) {
    // A fixed seed, so each run tests the same values and a failure can be repeated.
    std::mt19937 random(12345);
    std::vector<float> values;
    {
        PrefsStore store(file);
        while (values.size() < 20000) {
            // Random bit patterns reach every exponent, from denormals to the largest values,
            // while random numbers from a range would mostly be large. One pattern in 256 is an
            // infinity or a NaN and is skipped, so slightly more than 20000 are drawn.
            float f = FromBits(static_cast<std::uint32_t>(random()));
            if (!std::isfinite(f)) continue;
            // The key is the index the value is about to get in the vector, so this has to come
            // before push_back.
            store.SetFloat(std::to_string(values.size()), f);
            values.push_back(f);
        }
        ASSERT_TRUE(store.Save());
    }
    PrefsStore store = Reloaded();
    // Counted instead of checked one by one, so a broken number format gives one failure and not
    // thousands.
    int wrong = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (Bits(store.GetFloat(std::to_string(i))) != Bits(values[i])) ++wrong;
    EXPECT_EQ(wrong, 0);
}

TEST_F(PrefsStoreTest, ReadingWithAnotherTypeGivesTheDefault) {
    // The debug switch is global, so its value is kept and put back at the end of the test.
    bool debug = engine::Log::DebugEnabled();
    engine::Log::SetDebugEnabled(true);
    PrefsStore store(file);
    // Each key is named after its type, so comparing two names in the loop below tells whether a
    // read matches what was written.
    store.SetBool("bool", true);
    store.SetInt("int", 5);
    store.SetFloat("float", 2.5f);
    store.SetString("string", "text");
    store.SetVector2("vector2", Vector2(1.0f, 2.0f));

    struct Reader {
        std::string type;
        // True when the read gave back its default. Each default differs from the value stored
        // under the reader's own type, such as -7 against 5, so a successful read can't be
        // mistaken for one.
        std::function<bool(const PrefsStore&, const std::string&)> givesDefault;
    };
    const std::vector<Reader> readers = {
        {"bool", [](const PrefsStore& s, const std::string& k) { return !s.GetBool(k, false); }},
        {"int", [](const PrefsStore& s, const std::string& k) { return s.GetInt(k, -7) == -7; }},
        {"float", [](const PrefsStore& s, const std::string& k) { return s.GetFloat(k, -7.5f) == -7.5f; }},
        {"string", [](const PrefsStore& s, const std::string& k) { return s.GetString(k, "dflt") == "dflt"; }},
        {"vector2",
         [](const PrefsStore& s, const std::string& k) {
             return s.GetVector2(k, {9.0f, 9.0f}).x == 9.0f;
         }},
    };
    // Five types read in five ways make 25 pairs: 5 match and 20 have to give the default.
    for (const auto& written : readers) {
        for (const auto& reader : readers) {
            SCOPED_TRACE(written.type + " read as " + reader.type);
            LogCapture log;
            EXPECT_EQ(reader.givesDefault(store, written.type), written.type != reader.type);
            // A read with the wrong type leaves one debug line, a matching read none.
            EXPECT_EQ(log.Count(LogLevel::Debug), written.type != reader.type ? 1u : 0u);
            if (written.type != reader.type) {
                EXPECT_TRUE(log.Contains("\"" + written.type + "\""));
            }
        }
    }
    engine::Log::SetDebugEnabled(debug);
}

TEST_F(PrefsStoreTest, LastWriteDecidesTheTypeAndKeysAreCaseSensitive) {
    PrefsStore store(file);
    store.SetInt("Coins", 10);
    // The second write replaces value and type together, so reading the key as an int now gives
    // the default of -1.
    store.SetString("Coins", "ten");
    EXPECT_EQ(store.GetString("Coins"), "ten");
    EXPECT_EQ(store.GetInt("Coins", -1), -1);
    EXPECT_FALSE(store.HasKey("coins"));
    store.SetInt("coins", 3);
    // Writing "coins" must leave "Coins" alone, since the two differ in case.
    EXPECT_EQ(store.GetString("Coins"), "ten");
    EXPECT_EQ(store.GetInt("coins"), 3);
    EXPECT_EQ(store.GetInt("Missing", 42), 42);

    store.DeleteKey("Coins");
    EXPECT_FALSE(store.HasKey("Coins"));
    EXPECT_TRUE(store.HasKey("coins"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("coins"));

    // Deletions count as changes too, so the emptied store is written and the key is gone after a
    // reload.
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(Reloaded().HasKey("coins"));
}

TEST_F(PrefsStoreTest, SaveWritesOnlyWhenSomethingChanged) {
    PrefsStore store(file);
    store.Load();
    EXPECT_FALSE(store.Dirty());
    // Save reports success when there is nothing to write. Its result doesn't tell whether a file
    // was written, so the test looks at the folder as well.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(std::filesystem::exists(file)) << "an untouched empty store wrote a file";

    store.SetFloat("game_time", 1.5f);
    EXPECT_TRUE(store.Dirty());
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.Dirty());

    // A skipped save leaves the file alone: remove it and it stays gone.
    std::filesystem::remove(file);
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool dirties;
    };
    // The cases share one store and build on each other, so their order matters: game_time goes
    // from the float 1.5 to the int 1, "delete all" removes it, and only then is the store empty
    // for the last case.
    const std::vector<Change> changes = {
        {"same float again", [&] { store.SetFloat("game_time", 1.5f); }, false},
        {"delete a missing key", [&] { store.DeleteKey("nothing"); }, false},
        {"same value as another type", [&] { store.SetInt("game_time", 1); }, true},
        {"new key", [&] { store.SetBool("GDPR", true); }, true},
        {"delete a key", [&] { store.DeleteKey("GDPR"); }, true},
        {"delete all", [&] { store.DeleteAll(); }, true},
        {"delete all when empty", [&] { store.DeleteAll(); }, false},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        // Checked before Save, which clears the flag.
        EXPECT_EQ(store.Dirty(), change.dirties);
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.Dirty());
        // The file was gone before this case, so it exists now only if this Save wrote it.
        EXPECT_EQ(std::filesystem::exists(file), change.dirties);
        std::filesystem::remove(file);
    }
}

TEST_F(PrefsStoreTest, FailedWriteKeepsTheOldFile) {
    PrefsStore store(file);
    store.SetInt("Coins", 1);
    ASSERT_TRUE(store.Save());
    const std::string before = ReadAll(file);

    // Long enough that the new file can't fit under the limit of 64 bytes set below.
    store.SetString("LEVELS_MODELS", std::string(4096, 'x'));
    {
        // Any write past a few bytes now fails with EFBIG, part-way through the temporary file.
        rlimit old{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        // Writing past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write returns an error that the store can handle.
        auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = old;
        // Only the soft limit is lowered; the hard one stays, so the process may raise the soft
        // limit again without special rights.
        tight.rlim_cur = 64;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
        LogCapture log;
        // The result is kept and checked only after the limit and the handler are back, so a
        // failing check can't leave the rest of the run under the tight limit.
        bool saved = store.Save();
        ::setrlimit(RLIMIT_FSIZE, &old);
        ::signal(SIGXFSZ, oldHandler);

        EXPECT_FALSE(saved);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(file.string(), LogLevel::Error)) << log.Joined();
    }
    // The failure hit the temporary file, so the previous save must still be there unchanged.
    EXPECT_EQ(ReadAll(file), before);
    EXPECT_EQ(Listing(folder), std::vector<std::string>{"prefs.json"}) << "temporary file left behind";
    // Still dirty, so the next Save tries again instead of taking the store for saved.
    EXPECT_TRUE(store.Dirty());

    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Reloaded().GetString("LEVELS_MODELS").size(), 4096u);
}

TEST_F(PrefsStoreTest, UnwritableFolderIsReported) {
    // A regular file stands where the folder should be. This fails for any user, whereas missing
    // permissions would not stop root.
    WriteAll(folder / "not-a-folder", "x");
    const auto badFile = folder / "not-a-folder" / "prefs.json";
    PrefsStore store(badFile);
    store.Load();
    store.SetBool("GDPR", true);
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(badFile.string(), LogLevel::Error)) << log.Joined();
    EXPECT_TRUE(store.Dirty());
    // A failed save takes nothing from memory; the program can go on with its settings.
    EXPECT_TRUE(store.GetBool("GDPR"));
}

// Saves are retried on every change; one failure is one line until a save gets through.
TEST_F(PrefsStoreTest, ARepeatedSaveFailureIsLoggedOnceUntilASaveSucceeds) {
    const auto blocker = folder / "sub";
    const auto subFile = blocker / "prefs.json";
    WriteAll(blocker, "x");
    PrefsStore store(subFile);
    LogCapture log;
    for (int i = 0; i < 5; ++i) {
        store.SetInt("Coins", i);
        // A failed save leaves the store dirty, so all five calls really try to write and only the
        // logging is held back.
        EXPECT_FALSE(store.Save());
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << log.Joined();

    std::filesystem::remove(blocker);
    std::filesystem::create_directories(blocker);
    // This success is what makes the next failure worth a line again.
    ASSERT_TRUE(store.Save());
    std::filesystem::remove_all(blocker);
    WriteAll(blocker, "x");
    // The store is clean after the save above, so without a new change Save would return true and
    // write nothing.
    store.SetInt("Coins", 9);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 2u) << "a failure after a success is news: " << log.Joined();
}

// One damaged file: the reason is a part of the text that the single warning has to contain.
struct DamagedCase {
    const char* name;
    std::string content;
    const char* reason;
};

std::string Tampered() {
    json::object entries{{"Coins", json::object{{"type", "int"}, {"value", 5}}}};
    json::object document{{"format", 1}, {"entries", entries}, {"checksum", engine::PrefsChecksum(entries)}};
    // Changed after the checksum was taken for 5. The file is still valid JSON with a valid int,
    // so only the checksum gives the change away.
    document["entries"].as_object()["Coins"].as_object()["value"] = 5000;
    return json::serialize(document);
}

TEST_F(PrefsStoreTest, DamagedFileIsMovedAsideIntactAndTheStoreStartsEmpty) {
    json::object entries{{"Coins", json::object{{"type", "int"}, {"value", 5}}}};
    // Some files have more than one fault, and the expected reason shows the order of the checks:
    // format first, then entries, then checksum. A file of format 2 without a checksum is reported
    // for its version, and one whose entries are an array for the entries, not for its checksum of
    // "0".
    const std::vector<DamagedCase> cases = {
        {"bad JSON", "{\"format\": 1, \"entries\": {", "bad JSON"},
        {"empty file", "", "bad JSON"},
        {"trailing garbage", FileWith(entries) + "}", "bad JSON"},
        {"top level not an object", "[1, 2]", "top level"},
        {"no format", json::serialize(json::object{{"entries", entries}}), "\"format\""},
        {"format not a number", json::serialize(json::object{{"format", "1"}}), "\"format\""},
        {"newer format", json::serialize(json::object{{"format", 2}, {"entries", entries}}),
         "unsupported format version 2"},
        {"entries not an object",
         json::serialize(json::object{{"format", 1}, {"entries", json::array{}}, {"checksum", "0"}}), "\"entries\""},
        {"no checksum", json::serialize(json::object{{"format", 1}, {"entries", entries}}), "\"checksum\""},
        {"checksum mismatch", Tampered(), "checksum mismatch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty folder, since the listing below expects exactly one file.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        WriteAll(file, c.content);

        PrefsStore store(file);
        // Set before Load to show that a damaged file also clears what the store held, instead of
        // leaving old values in place.
        store.SetInt("stale", 1);
        LogCapture log;
        store.Load();

        EXPECT_FALSE(store.HasKey("Coins"));
        EXPECT_FALSE(store.HasKey("stale"));
        EXPECT_FALSE(std::filesystem::exists(file));
        std::vector<std::string> names = Listing(folder);
        ASSERT_EQ(names.size(), 1u);
        // rfind with position 0 matches only at the very start, so this is a test for the prefix;
        // what follows it is left open.
        EXPECT_EQ(names[0].rfind("prefs.json.damaged-", 0), 0u) << names[0];
        // Moved and not rewritten: the content has to be the same byte for byte.
        EXPECT_EQ(ReadAll(folder / names[0]), c.content);

        // Exactly one line, which names the file, the reason and the new name, so a user can find
        // the old data.
        ASSERT_EQ(log.Lines().size(), 1u) << log.Joined();
        const std::string& line = log.Lines()[0].text;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_NE(line.find(file.string()), std::string::npos) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        EXPECT_NE(line.find(names[0]), std::string::npos) << line;

        // The next save starts a new file beside the damaged one.
        store.SetInt("Coins", 2);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(ReadAll(folder / names[0]), c.content);
        EXPECT_EQ(Reloaded().GetInt("Coins"), 2);
    }
}

TEST_F(PrefsStoreTest, RepeatedDamageNeverOverwritesAnEarlierDamagedFile) {
    PrefsStore store(file);
    // Three damaged files follow each other directly, so each needs a name of its own even when
    // they are moved almost at the same moment.
    for (const std::string content : {"first", "second", "third"}) {
        WriteAll(file, content);
        store.Load();
    }
    std::vector<std::string> contents;
    for (const auto& name : Listing(folder)) contents.push_back(ReadAll(folder / name));
    // Sorted because the names need not list the files in the order they were damaged.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(PrefsStoreTest, FolderInPlaceOfTheFileIsMovedAside) {
    // A folder at the file's path would block each later save, so Load has to clear the path, just
    // as it does for a damaged file.
    std::filesystem::create_directory(file);
    PrefsStore store(file);
    LogCapture log;
    store.Load();
    EXPECT_TRUE(log.Contains("not a regular file", LogLevel::Warning)) << log.Joined();
    store.SetBool("GDPR", true);
    EXPECT_TRUE(store.Save());
    // The folder that was moved aside and the newly written file.
    EXPECT_EQ(Listing(folder).size(), 2u);
}

TEST_F(PrefsStoreTest, BadEntriesAreDroppedAndTheRestKept) {
    // Only the first three entries are good; game_time shows that a whole number is accepted for a
    // float. Among the bad ones, 2147483648 is one more than the largest 32-bit int and 1e300 is
    // beyond the range of float.
    json::object entries{
        {"Coins", json::object{{"type", "int"}, {"value", 12}}},
        {"Checkpoint", json::object{{"type", "string"}, {"value", "cp-3"}}},
        {"game_time", json::object{{"type", "float"}, {"value", 7}}},
        {"unknown type", json::object{{"type", "double"}, {"value", 1.5}}},
        {"int too big", json::object{{"type", "int"}, {"value", 2147483648LL}}},
        {"int as float", json::object{{"type", "int"}, {"value", 1.5}}},
        {"bool as number", json::object{{"type", "bool"}, {"value", 1}}},
        {"float as bool", json::object{{"type", "float"}, {"value", true}}},
        {"float word", json::object{{"type", "float"}, {"value", "fast"}}},
        {"float too big", json::object{{"type", "float"}, {"value", 1e300}}},
        {"string as array", json::object{{"type", "string"}, {"value", json::array{"a"}}}},
        {"vector of three", json::object{{"type", "vector2"}, {"value", json::array{1, 2, 3}}}},
        {"vector of text", json::object{{"type", "vector2"}, {"value", json::array{1, "y"}}}},
        {"no value", json::object{{"type", "int"}}},
        {"type not text", json::object{{"type", 3}, {"value", 3}}},
        {"not an object", 5},
    };
    // The checksum matches these entries, so the file itself counts as intact and each entry is
    // judged alone.
    WriteAll(file, FileWith(entries));

    PrefsStore store(file);
    LogCapture log;
    store.Load();

    EXPECT_EQ(store.GetInt("Coins"), 12);
    EXPECT_EQ(store.GetString("Checkpoint"), "cp-3");
    EXPECT_EQ(store.GetFloat("game_time"), 7.0f);
    for (const auto& pair : entries) {
        std::string key = pair.key();
        if (key == "Coins" || key == "Checkpoint" || key == "game_time") continue;
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_TRUE(log.Contains("\"" + key + "\"", LogLevel::Warning)) << key;
    }
    // One warning for each dropped entry: 16 entries less the 3 good ones make 13.
    EXPECT_EQ(log.Count(LogLevel::Warning), entries.size() - 3);
    EXPECT_EQ(Listing(folder), std::vector<std::string>{"prefs.json"}) << "a file with bad entries is not damaged";

    // The cleaned store is written on the next save and then reads back without complaint.
    EXPECT_TRUE(store.Dirty());
    // Dropping entries has made the store dirty although nothing was set, so this Save does write.
    ASSERT_TRUE(store.Save());
    // Cleared so that the count below covers only the second load.
    log.Clear();
    PrefsStore again = Reloaded();
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << log.Joined();
    EXPECT_EQ(again.GetInt("Coins"), 12);
    EXPECT_EQ(json::parse(ReadAll(file)).at("entries").as_object().size(), 3u);
}

TEST_F(PrefsStoreTest, LoadReplacesWhatTheStoreHeld) {
    PrefsStore writer(file);
    writer.SetInt("Stars", 3);
    ASSERT_TRUE(writer.Save());

    PrefsStore store(file);
    store.SetInt("Coins", 9);
    // Coins was never saved and is lost here: Load replaces the content and doesn't merge it with
    // the file.
    store.Load();
    EXPECT_FALSE(store.HasKey("Coins"));
    EXPECT_EQ(store.GetInt("Stars"), 3);
    EXPECT_FALSE(store.Dirty());
}

TEST(PrefsChecksum, IgnoresKeyOrderButNotContent) {
    json::object a{{"x", json::object{{"type", "int"}, {"value", 1}}},
                   {"y", json::object{{"type", "bool"}, {"value", true}}}};
    // The same content as the first object with the order changed at two depths: the keys x and y,
    // and the fields inside y.
    json::object b{{"y", json::object{{"value", true}, {"type", "bool"}}},
                   {"x", json::object{{"type", "int"}, {"value", 1}}}};
    // Differs from the first object in a single number, which must be enough to change the
    // checksum.
    json::object c{{"x", json::object{{"type", "int"}, {"value", 2}}},
                   {"y", json::object{{"type", "bool"}, {"value", true}}}};
    EXPECT_EQ(engine::PrefsChecksum(a), engine::PrefsChecksum(b));
    EXPECT_NE(engine::PrefsChecksum(a), engine::PrefsChecksum(c));
    EXPECT_EQ(engine::PrefsChecksum(a).size(), 16u);
}

} // namespace
