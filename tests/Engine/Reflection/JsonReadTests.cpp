/*
 * Tests reading JSON into C++ values through engine::Read, which picks its behaviour by type:
 * scalars, enums, containers, structs described with Boost.Describe, and types with their own
 * JsonTraits. A ReadContext travels with each read, tracks the path to the current value and
 * collects errors, so one bad member does not stop its siblings. Most tests start from a target
 * with known contents and check both what changed and what stayed. The last tests cover the
 * parsing step before that, where text becomes a JSON value and syntax errors and duplicate keys
 * are reported with their position or path.
 */
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <boost/describe.hpp>
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Json.h"

namespace {

using engine::ReadContext;

// Throws on malformed text, so a typo in a test document fails the test at once.
boost::json::value J(std::string_view text) { return boost::json::parse(text); }

// The two defaults differ from each other and from zero, so a member that was skipped can be told
// from one that was overwritten.
struct Threshold {
    int level = 1;
    int subLevel = 2;
};
BOOST_DESCRIBE_STRUCT(Threshold, (), (level, subLevel))

struct Settings {
    float cooldown = 30.0f;
    Threshold enableAfter;
    std::string title = "default";
};
BOOST_DESCRIBE_STRUCT(Settings, (), (cooldown, enableAfter, title))

struct Leaf {
    // -1 marks a leaf that was never filled; the documents below use positive numbers.
    int c = -1;
};
BOOST_DESCRIBE_STRUCT(Leaf, (), (c))

struct Branch {
    std::vector<Leaf> b;
};
BOOST_DESCRIBE_STRUCT(Branch, (), (b))

struct Tree {
    Branch a;
    int other = 0;
};
BOOST_DESCRIBE_STRUCT(Tree, (), (a, other))

class WithPrivate {
public:
    int Secret() const { return _secret; }

private:
    int _secret = 0;
    // Stands inside the class because describing a private member needs access to it.
    BOOST_DESCRIBE_CLASS(WithPrivate, (), (), (), (_secret))
};

// Inherits its members from Settings; naming the base in the description is what lets the reader
// find them.
struct Derived : Settings {
    bool extra = false;
};
BOOST_DESCRIBE_STRUCT(Derived, (Settings), (extra))

enum class Mode { Off = 1, Slow = 2, Fast = 14, Flag = 1 << 20, Negative = -3 };
// Covers gaps, a high bit (1 << 20 is 1048576) and a negative value, so a table indexed by value
// would not do.
BOOST_DESCRIBE_ENUM(Mode, Off, Slow, Fast, Flag, Negative)

struct WithEnum {
    Mode mode = Mode::Off;
};
BOOST_DESCRIBE_STRUCT(WithEnum, (), (mode))

class LogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        // Unknown members and unnamed enum values are logged at Debug level, so the tests that
        // look for those lines need it on.
        engine::Log::SetDebugEnabled(true);
    }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }
};

// Reads `text` into a fresh T; the value when the read met no error.
template <class T>
std::optional<T> ReadClean(std::string_view text) {
    // A new context per call keeps the errors of one case from failing the next.
    ReadContext context("test.json");
    context.logErrors = false;
    T value{};
    engine::Read(J(text), value, context);
    if (context.HasErrors()) return std::nullopt;
    return value;
}

TEST(JsonReadScalars, NumbersAreCheckedForKindAndRange) {
    struct IntCase {
        const char* json;
        std::optional<int> expected;
    };
    // The value decides, not the spelling: 5.0 is whole and fits, while 5.5 does not. 3000000000
    // is whole but above the int maximum of 2147483647, and the lowest int is still accepted.
    for (const auto& c : std::vector<IntCase>{{"5", 5},
                                              {"-7", -7},
                                              {"5.0", 5},
                                              {"5.5", std::nullopt},
                                              {"3000000000", std::nullopt},
                                              {"-2147483648", std::numeric_limits<int>::min()},
                                              {"1e300", std::nullopt},
                                              {"true", std::nullopt},
                                              {"\"5\"", std::nullopt},
                                              {"null", std::nullopt}}) {
        EXPECT_EQ(ReadClean<int>(c.json), c.expected) << c.json;
    }

    struct ByteCase {
        const char* json;
        std::optional<std::uint8_t> expected;
    };
    // The range is that of the target type: 255 is the last value that fits a byte, and 256 must
    // be refused instead of wrapping to 0.
    for (const auto& c : std::vector<ByteCase>{{"255", 255}, {"256", std::nullopt}, {"-1", std::nullopt}, {"0.0", 0}})
        EXPECT_EQ(ReadClean<std::uint8_t>(c.json), c.expected) << c.json;

    EXPECT_EQ(ReadClean<std::int64_t>("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    // One more than the int64 maximum. It would fit an unsigned 64-bit number, so the reader has
    // to check the range and not just the kind.
    EXPECT_EQ(ReadClean<std::int64_t>("9223372036854775808"), std::nullopt);
    EXPECT_EQ(ReadClean<std::uint64_t>("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    // An exponent makes the parser produce a double. 1e19 is exactly representable and below 2^64
    // (about 1.84e19), so it is accepted; 2e19 is above it.
    EXPECT_EQ(ReadClean<std::uint64_t>("1e19"), 10000000000000000000ull);
    EXPECT_EQ(ReadClean<std::uint64_t>("2e19"), std::nullopt);

    struct FloatCase {
        const char* json;
        std::optional<float> expected;
    };
    // JSON has no literal for infinity, so the strings "inf" and "-inf" stand for it. Other
    // strings, even "1.5", are refused, and so is 1e39, which is finite but too large for a float.
    for (const auto& c : std::vector<FloatCase>{{"3", 3.0f},
                                                {"0.25", 0.25f},
                                                {"18446744073709551615", 18446744073709551615.0f},
                                                {"1e39", std::nullopt},
                                                {"\"inf\"", std::numeric_limits<float>::infinity()},
                                                {"\"-inf\"", -std::numeric_limits<float>::infinity()},
                                                {"\"1.5\"", std::nullopt},
                                                {"false", std::nullopt}}) {
        EXPECT_EQ(ReadClean<float>(c.json), c.expected) << c.json;
    }

    EXPECT_EQ(ReadClean<bool>("true"), true);
    EXPECT_EQ(ReadClean<bool>("1"), std::nullopt);
    EXPECT_EQ(ReadClean<std::string>("\"hi\""), "hi");
    EXPECT_EQ(ReadClean<std::string>("3"), std::nullopt);
}

TEST(JsonReadScalars, AFailedReadLeavesTheTargetAlone) {
    ReadContext context("f.json");
    context.logErrors = false;
    int number = 42;
    // Two different failures in a row, a wrong kind and then a number out of range. Both errors
    // stay in the context, and 42 survives both.
    engine::Read(J("\"x\""), number, context);
    engine::Read(J("1e20"), number, context);
    EXPECT_EQ(number, 42);
    ASSERT_EQ(context.errors.size(), 2u);
    EXPECT_EQ(context.errors[0].source, "f.json");
    EXPECT_EQ(context.errors[0].path, "<root>");
    EXPECT_EQ(context.errors[0].message, "expected an integer, got a string");
}

TEST_F(LogFixture, RecordsKeepAbsentMembersRecursivelyAndIgnoreUnknownOnes) {
    engine::LogCapture log;
    Settings settings;
    // Differs from the default of 2, so the check for 9 below shows that the nested struct is
    // updated in place and not rebuilt from defaults.
    settings.enableAfter.subLevel = 9;
    ReadContext context("remote.json");
    // "colour" is unknown inside a nested object and "extra" at the top; both are skipped without
    // an error, and the log names each with its full path.
    engine::Read(J(R"({"enableAfter": {"level": 3, "colour": 1}, "extra": true})"), settings, context);

    EXPECT_FALSE(context.HasErrors());
    EXPECT_EQ(settings.enableAfter.level, 3);
    EXPECT_EQ(settings.enableAfter.subLevel, 9);
    EXPECT_EQ(settings.cooldown, 30.0f);
    EXPECT_EQ(settings.title, "default");
    EXPECT_TRUE(log.Contains("remote.json: enableAfter.colour: unknown member ignored", engine::LogLevel::Debug));
    EXPECT_TRUE(log.Contains("remote.json: extra: unknown member ignored", engine::LogLevel::Debug));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(LogFixture, AWrongTypedMemberIsAnErrorForThatMemberOnly) {
    engine::LogCapture log;
    Settings settings;
    ReadContext context("remote.json");
    // The faulty members come before a good one, so "title" arriving shows that reading goes on
    // after an error.
    engine::Read(J(R"({"cooldown": "soon", "enableAfter": 5, "title": "new"})"), settings, context);

    EXPECT_EQ(settings.cooldown, 30.0f);
    EXPECT_EQ(settings.enableAfter.level, 1);
    EXPECT_EQ(settings.title, "new");
    ASSERT_EQ(context.errors.size(), 2u);
    EXPECT_EQ(context.errors[0].path, "cooldown");
    EXPECT_EQ(context.errors[1].path, "enableAfter");
    EXPECT_EQ(context.errors[1].message, "expected an object, got a number");
    EXPECT_TRUE(log.Contains("remote.json: cooldown: expected a number", engine::LogLevel::Error));
}

TEST(JsonReadRecords, ErrorsNameTheExactPath) {
    Tree tree;
    ReadContext context("level.json");
    context.logErrors = false;
    // Only the third leaf is bad. Indexes count from 0, so its path is a.b[2].c.
    engine::Read(J(R"({"a": {"b": [{"c": 1}, {"c": 2}, {"c": "three"}, {"c": 4}]}, "other": 7})"), tree, context);

    ASSERT_EQ(context.errors.size(), 1u);
    EXPECT_EQ(context.errors[0].path, "a.b[2].c");
    // The list still gets four elements: the failed leaf stays in its place with its default of
    // -1, so the later ones do not shift.
    ASSERT_EQ(tree.a.b.size(), 4u);
    EXPECT_EQ(tree.a.b[1].c, 2);
    EXPECT_EQ(tree.a.b[2].c, -1);
    EXPECT_EQ(tree.a.b[3].c, 4);
    EXPECT_EQ(tree.other, 7);
    // The path must be fully unwound after the read, errors included, or a later use of the
    // context would report wrong places.
    EXPECT_TRUE(context.path.empty());
}

TEST(JsonReadRecords, PrivateMembersAndPublicBasesAreBound) {
    WithPrivate hidden;
    Derived derived;
    ReadContext context("x.json");
    // The key is the member's name as declared, underscore included.
    engine::Read(J(R"({"_secret": 5})"), hidden, context);
    engine::Read(J(R"({"cooldown": 2, "enableAfter": {"subLevel": 4}, "extra": true})"), derived, context);
    EXPECT_FALSE(context.HasErrors());
    EXPECT_EQ(hidden.Secret(), 5);
    EXPECT_EQ(derived.cooldown, 2.0f);
    EXPECT_EQ(derived.enableAfter.subLevel, 4);
    EXPECT_TRUE(derived.extra);
}

TEST_F(LogFixture, EnumsReadNumbersAndNames) {
    struct Case {
        const char* json;
        Mode expected;
        bool error;
    };
    // Names must match exactly, so "fast" fails, but a whole number needs no name: 7 is stored as
    // it is. A fraction or a boolean is an error.
    for (const auto& c : std::vector<Case>{{R"({"mode": 14})", Mode::Fast, false},
                                           {R"({"mode": "Fast"})", Mode::Fast, false},
                                           {R"({"mode": 1048576})", Mode::Flag, false},
                                           {R"({"mode": "Negative"})", Mode::Negative, false},
                                           {R"({"mode": -3})", Mode::Negative, false},
                                           {R"({"mode": 7})", static_cast<Mode>(7), false},
                                           {R"({"mode": "fast"})", Mode::Slow, true},
                                           {R"({"mode": 2.5})", Mode::Slow, true},
                                           {R"({"mode": true})", Mode::Slow, true}}) {
        // Starts at Slow rather than the default Off, so a refused value that kept the target
        // differs from one that reset it.
        WithEnum target{Mode::Slow};
        ReadContext context("e.json");
        context.logErrors = false;
        engine::Read(J(c.json), target, context);
        EXPECT_EQ(target.mode, c.expected) << c.json;
        EXPECT_EQ(context.HasErrors(), c.error) << c.json;
    }

    engine::LogCapture log;
    WithEnum target;
    ReadContext context("e.json");
    // Repeats the unnamed 7 with logging on: it leaves a Debug line but no error, as the case
    // above showed.
    engine::Read(J(R"({"mode": 7})"), target, context);
    EXPECT_TRUE(log.Contains("e.json: mode: value 7 has no name", engine::LogLevel::Debug));
}

// The list starts with two elements so that a replaced list can be told from an appended one.
struct Containers {
    std::vector<int> list{1, 2};
    std::array<int, 2> pair{0, 0};
    std::optional<Threshold> maybe;
    std::map<std::string, int> counts;
    std::set<std::string> tags;
    std::shared_ptr<std::vector<int>> shared;
};
BOOST_DESCRIBE_STRUCT(Containers, (), (list, pair, maybe, counts, tags, shared))

TEST(JsonReadContainers, ContainersReplaceTheirContents) {
    Containers target;
    // An entry the document does not mention; it has to be gone after the read, since maps are
    // replaced and not merged.
    target.counts["old"] = 1;
    ReadContext context("c.json");
    // "x" appears twice in tags and ends up once in the set, without an error. "maybe" was empty,
    // so its Threshold starts from defaults: level stays 1 and subLevel becomes 8.
    engine::Read(J(R"({"list": [3], "pair": [4, 5], "maybe": {"subLevel": 8}, "counts": {"a": 1, "b": 2},
                       "tags": ["x", "y", "x"], "shared": [6, 7]})"),
                 target, context);
    EXPECT_FALSE(context.HasErrors());
    EXPECT_EQ(target.list, std::vector<int>{3});
    EXPECT_EQ(target.pair, (std::array<int, 2>{4, 5}));
    ASSERT_TRUE(target.maybe);
    EXPECT_EQ(target.maybe->level, 1);
    EXPECT_EQ(target.maybe->subLevel, 8);
    EXPECT_EQ(target.counts, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(target.tags, (std::set<std::string>{"x", "y"}));
    ASSERT_TRUE(target.shared);
    EXPECT_EQ(*target.shared, (std::vector<int>{6, 7}));

    // null is a valid value for these three: it empties the list, clears the optional and resets
    // the pointer. Absent members would have kept their contents.
    engine::Read(J(R"({"list": null, "maybe": null, "shared": null})"), target, context);
    EXPECT_FALSE(context.HasErrors());
    EXPECT_TRUE(target.list.empty());
    EXPECT_FALSE(target.maybe);
    EXPECT_FALSE(target.shared);
}

TEST(JsonReadContainers, WrongShapesKeepTheOldValue) {
    Containers target;
    target.maybe = Threshold{5, 6};
    // A second owner is kept so that the check below can compare the pointer itself and not just
    // the contents.
    auto shared = std::make_shared<std::vector<int>>(std::vector<int>{1});
    target.shared = shared;
    ReadContext context("c.json");
    context.logErrors = false;
    // An array of two refuses three elements as a whole and copies none of them. In "maybe" the
    // number 4 is no object, so the Threshold from before stays.
    engine::Read(J(R"({"list": {"a": 1}, "pair": [1, 2, 3], "maybe": 4, "counts": [1], "shared": "no"})"), target,
                 context);
    EXPECT_EQ(target.list, (std::vector<int>{1, 2}));
    EXPECT_EQ(target.pair, (std::array<int, 2>{0, 0}));
    ASSERT_TRUE(target.maybe);
    EXPECT_EQ(target.maybe->level, 5);
    EXPECT_TRUE(target.counts.empty());
    EXPECT_EQ(target.shared, shared);
    std::vector<std::string> paths;
    for (const auto& error : context.errors) paths.push_back(error.path);
    // One error per faulty member and none for "tags", which the document leaves out.
    EXPECT_EQ(paths, (std::vector<std::string>{"list", "pair", "maybe", "counts", "shared"}));
}

TEST(JsonReadContainers, ReadingASharedListNeverChangesTheObjectOthersHold) {
    Containers target;
    // Stands for some other part of the program that shares the same vector.
    auto held = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    target.shared = held;
    ReadContext context("c.json");
    engine::Read(J(R"({"shared": [9]})"), target, context);
    EXPECT_EQ(*held, (std::vector<int>{1, 2}));
    // The read stores a new vector in the target. Writing through the old pointer would have
    // turned the held {1, 2} into {9}.
    EXPECT_EQ(*target.shared, std::vector<int>{9});
}

TEST(JsonReadAllOrNothing, CommitsOnlyAnErrorFreeRead) {
    Settings settings;
    ReadContext context("remote");
    context.logErrors = false;
    // "cooldown" and "title" are fine by themselves, but the bad nested level makes the whole read
    // fail, so neither is stored. A plain Read would have kept both.
    EXPECT_FALSE(engine::ReadAllOrNothing(J(R"({"cooldown": 5, "enableAfter": {"level": "x"}, "title": "t"})"),
                                          settings, context));
    EXPECT_EQ(settings.cooldown, 30.0f);
    EXPECT_EQ(settings.title, "default");
    EXPECT_EQ(context.errors.at(0).path, "enableAfter.level");

    // Errors pile up in a context, so the second read gets a fresh one.
    ReadContext clean("remote");
    // An unknown member is no error and so does not block the commit.
    EXPECT_TRUE(engine::ReadAllOrNothing(J(R"({"cooldown": 5, "unknown": 1})"), settings, clean));
    EXPECT_EQ(settings.cooldown, 5.0f);
    EXPECT_EQ(settings.enableAfter.level, 1);
}

// A type bound through the customisation point, the way engine references are: it reads
// {"ref": id} and resolves the id through the caller's slot in the context.
struct Handle {
    std::string target;
};
// Stands in for the caller's own lookup table; the reader passes it along as an untyped pointer
// without knowing its type.
struct Resolver {
    std::map<int, std::string> names;
};
// Uses the handle both directly and inside a list, so the custom reader is reached through a
// struct member and through a container.
struct Holder {
    Handle handle;
    std::vector<Handle> more;
};
BOOST_DESCRIBE_STRUCT(Holder, (), (handle, more))

} // namespace

// A specialisation has to be declared in a namespace enclosing the template, so the anonymous
// namespace closes before it and opens again after it. It must also come before the first use that
// reads a Handle.
template <>
struct engine::JsonTraits<Handle> {
    static void Read(const boost::json::value& json, Handle& target, ReadContext& context) {
        const auto* object = json.if_object();
        const auto* ref = object ? object->if_contains("ref") : nullptr;
        // A value that is no object, an object without "ref" and a "ref" that is not an integer
        // share this one message, reported at the path of the handle itself.
        if (!ref || !ref->is_int64()) return context.Fail("expected {\"ref\": id}");
        // The cast is unchecked, so a caller reading handles must have set context.user to a
        // Resolver that outlives the read.
        auto& resolver = *static_cast<Resolver*>(context.user);
        auto found = resolver.names.find(static_cast<int>(ref->as_int64()));
        if (found == resolver.names.end()) {
            // Adds "ref" to the path while the error is reported, giving more[1].ref instead of
            // more[1]. The scope ends with the return.
            JsonFieldScope scope(context, "ref");
            return context.Fail("broken reference");
        }
        // Reached only after the lookup succeeded, so a failed read leaves the target untouched.
        target.target = found->second;
    }
    static boost::json::value Write(const Handle& value) { return boost::json::value(value.target); }
};

namespace {

TEST(JsonReadCustom, SpecialisedTraitsSeeTheCallersSlotAndPath) {
    Resolver resolver{{{1, "player"}, {2, "door"}}};
    Holder holder;
    ReadContext context("scene.json");
    context.logErrors = false;
    context.user = &resolver;
    // Ids 2 and 1 resolve to "door" and "player"; 5 is not in the table, which gives the single
    // error.
    engine::Read(J(R"({"handle": {"ref": 2}, "more": [{"ref": 1}, {"ref": 5}]})"), holder, context);
    EXPECT_EQ(holder.handle.target, "door");
    // The broken reference still takes its place in the list.
    ASSERT_EQ(holder.more.size(), 2u);
    EXPECT_EQ(holder.more[0].target, "player");
    ASSERT_EQ(context.errors.size(), 1u);
    EXPECT_EQ(context.errors[0].path, "more[1].ref");
    EXPECT_EQ(context.errors[0].message, "broken reference");
}

TEST(JsonParse, ErrorsNameTheSourceLineAndColumn) {
    std::string error;
    EXPECT_FALSE(engine::ParseJson("{\n  \"a\": [1,\n  x]\n}", "bad.json", error));
    // rfind with position 0 tests for a prefix, so the parser's own wording after the position
    // stays free. Lines and columns count from 1: the stray x is the third character of the third
    // line.
    EXPECT_EQ(error.rfind("bad.json:3:3: ", 0), 0u) << error;
    // A complete value followed by more text is an error too, placed at the first extra character,
    // column 4.
    EXPECT_FALSE(engine::ParseJson("{} extra", "two.json", error));
    EXPECT_EQ(error.rfind("two.json:1:4: ", 0), 0u) << error;
    EXPECT_FALSE(engine::ParseJson("", "empty.json", error));
    EXPECT_EQ(error.rfind("empty.json:", 0), 0u) << error;

    auto parsed = engine::ParseJson(R"({"a": [1, 2]})", "good.json", error);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->at("a").as_array().size(), 2u);

    // A file that cannot be read fails the same way as bad text, and the message contains its
    // path.
    EXPECT_FALSE(engine::ParseJsonFile("/nonexistent/dir/file.json", error));
    EXPECT_NE(error.find("/nonexistent/dir/file.json"), std::string::npos);
}

// The parser keeps the last of two equal keys; each duplicate is one warning naming the file and path.
TEST(JsonParse, DuplicateKeysAreReportedWithTheirPath) {
    engine::Log::SetStderrEnabled(false);
    struct Case {
        const char* json;
        std::vector<std::string> lines; // each a fragment of its own warning, in order
    };
    const Case cases[] = {
        {R"({"a": 1, "a": 2})", {"dup.json: a: duplicate key \"a\""}},
        {R"({"objects": [{"n": 1}, {"n": 2, "c": {"x": 1, "y": "x", "x": 3}}]})",
         {"dup.json: objects[1].c.x: duplicate key \"x\""}},
        {R"({"k": 1, "\u006b": 2, "s": ["k", "k"], "t": {"k": 1}})", {"dup.json: k: duplicate key \"k\""}},
        {R"({"a": {"b": 1}, "c": {"b": 2}, "d": [[{"e": "}{", "e": 0}]]})", {"dup.json: d[0][0].e: duplicate key"}},
        {R"({"q\"x": 1, "q\"x": [], "r": 2})", {"dup.json: q\"x: duplicate key"}},
        {R"([{"a": 1}, {"a": 1, "a": 2}])", {"dup.json: [1].a: duplicate key"}},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        std::string error;
        auto parsed = engine::ParseJson(c.json, "dup.json", error);
        // A duplicate key is a warning, so parsing must still succeed.
        ASSERT_TRUE(parsed) << error;
        // An assertion and not an expectation, because the loop below indexes the log lines by
        // this count.
        ASSERT_EQ(log.Count(engine::LogLevel::Warning), c.lines.size()) << c.json << "\n" << log.Joined();
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_NE(log.Lines()[i].text.find(c.lines[i]), std::string::npos) << c.json << "\n" << log.Joined();
    }
    // The captures in the loop have ended with their passes, so this one starts empty and can
    // demand no lines of any level.
    engine::LogCapture log;
    std::string error;
    ASSERT_TRUE(engine::ParseJson(R"({"a": {"a": 1}, "b": [{"a": 1}, {"a": 2}]})", "clean.json", error));
    EXPECT_EQ(log.Lines().size(), 0u) << "equal keys in different objects are fine: " << log.Joined();
    engine::Log::SetStderrEnabled(true);
}

} // namespace
