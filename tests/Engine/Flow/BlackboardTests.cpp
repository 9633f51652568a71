/*
 * Covers the typed variables of a Blackboard and the parameters that read them, first directly and
 * then through a running state machine. A parameter holds a fixed value, nothing, or the name of a
 * variable that it looks up on the board it is bound to. Failures show up in three ways here: a
 * false or empty return, an entry in ReadContext::errors, or a line in the captured log. The tests
 * check both the report and the state left behind.
 */
#include <gmock/gmock.h>

#include "Engine/Flow/Blackboard.h"
#include "Engine/Flow/BlackboardParam.h"
#include "Engine/Flow/StateMachineOwner.h"
#include "FlowTestSupport.h"

using engine::Blackboard;
using engine::BlackboardParam;
using engine::GameObject;
using engine::LogCapture;
using engine::Ref;

namespace {

class Blackboards : public flow_test::FlowTest {};

TEST_F(Blackboards, VariablesKeepTheTypeTheyWereCreatedWith) {
    LogCapture log;
    Blackboard board;
    GameObject* player = GameObject::Create("Player");
    EXPECT_TRUE(board.Set("speed", 2.5f));
    EXPECT_TRUE(board.Set("name", "ball"));
    EXPECT_TRUE(board.Set("player", player));

    // A refused Set leaves the old value in place: speed still reads 2.5 below.
    EXPECT_FALSE(board.Set("speed", 3)) << "an int is not a float";
    EXPECT_TRUE(log.Contains("variable 'speed' holds a float; a int value was not set", engine::LogLevel::Error))
        << log.Joined();
    EXPECT_EQ(board.Get<float>("speed"), 2.5f);
    // Asking for the wrong type gives the same empty result as asking for a missing name, so Get
    // alone cannot tell the two apart.
    EXPECT_EQ(board.Get<int>("speed"), std::nullopt);
    EXPECT_EQ(board.Get<std::string>("name"), "ball");
    EXPECT_EQ(board.Get<Ref<GameObject>>("player"), Ref<GameObject>(player));
    EXPECT_EQ(board.Get<float>("missing"), std::nullopt);

    std::vector<std::string> names;
    for (const auto& variable : board.Variables()) names.push_back(variable.name);
    // Variables come back in the order they were created, and the refused Set on speed added no
    // second entry.
    EXPECT_THAT(names, testing::ElementsAre("speed", "name", "player"));
}

TEST_F(Blackboards, ParametersHoldAValueNoValueOrAVariable) {
    Blackboard board;
    auto count = BlackboardParam<int>::Variable("count");
    count.Bind(&board, "test");
    // The parameter is bound, yet the board has no `count` so far, so it reads as none until the
    // Set below creates the variable.
    EXPECT_TRUE(count.IsNone());
    count.Set(5);
    EXPECT_EQ(board.Get<int>("count"), 5) << "writing a variable parameter creates the variable";
    EXPECT_EQ(count.Value(), 5);

    BlackboardParam<int> fixed{7};
    BlackboardParam<int> none;
    EXPECT_EQ(count.DisplayText(), "$count");
    EXPECT_EQ(fixed.DisplayText(), "7");
    EXPECT_EQ(none.DisplayText(), "none");
    EXPECT_TRUE(none.IsNone());

    // From JSON: a value, null, or {"var": name}.
    engine::ReadContext context("test");
    // Reading replaces whatever the parameter held: `fixed` goes from 7 to the variable `count`,
    // then to none.
    engine::Read(boost::json::value({{"var", "count"}}), fixed, context);
    EXPECT_TRUE(fixed.IsVariable());
    engine::Read(boost::json::value(nullptr), fixed, context);
    EXPECT_TRUE(fixed.IsNone());
    engine::Read(boost::json::value("three"), none, context);
    EXPECT_TRUE(none.IsNone()) << "a value of the wrong kind is not taken";
    // The single error belongs to "three"; the variable form and null were read without a
    // complaint.
    EXPECT_EQ(context.errors.size(), 1u);
}

TEST_F(Blackboards, TaskParametersReportMissingAndMistypedVariablesOnce) {
    LogCapture log;
    // Both conditions want a bool. One names a variable that is not declared, the other names an
    // int, so the first is reported as missing and the second as a type clash.
    auto* owner = MakeOwner<engine::StateMachineOwner>(R"({"name": "Checks", "graph": "stateMachine", "start": "S",
        "blackboard": [{"name": "count", "type": "int", "value": 1}],
        "states": [{"name": "S", "transitions": [
            {"to": "S", "condition": {"type": "ProbeCondition", "label": "missing", "value": {"var": "nowhere"}}},
            {"to": "S", "condition": {"type": "ProbeCondition", "label": "mistyped", "value": {"var": "count"}}}]}]})");
    owner->Start();
    EXPECT_TRUE(
        log.Contains("Flow graph 'Checks' (test-graph.json), state 'S', condition ProbeCondition "
                     "(states[0].transitions[1].condition), field 'value': names blackboard variable 'count', "
                     "which holds a int, not a bool"))
        << "a clash is reported when the graph is built\n"
        << log.Joined();
    RunFrames(4);
    // Four frames give three checks because the first tick only enters the state; its conditions
    // are checked from the second tick on.
    EXPECT_EQ(std::count(flow_test::Trace().begin(), flow_test::Trace().end(), "missing.check"), 3);
    EXPECT_TRUE(owner->IsRunning()) << "both conditions read as false";
    std::size_t missing = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("names blackboard variable 'nowhere', which is missing") != std::string::npos) ++missing;
    // The variable was looked up on each of the three checks but reported once, so a polled
    // condition does not flood the log.
    EXPECT_EQ(missing, 1u) << log.Joined();
    // One clash plus one missing variable; a repeat of either would raise the count.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u) << log.Joined();
}

TEST_F(Blackboards, DeclarationsFromJsonReportEachBadEntryAndKeepTheRest) {
    LogCapture log;
    std::string error;
    // The reports name entries by their index in this array, so [1] is ghost, [2] is speed and [3]
    // is the second lives. Reordering the entries means changing the expected messages.
    auto json = engine::ParseJson(R"([
        {"name": "lives", "type": "int", "value": 3},
        {"name": "ghost", "type": "Spectre"},
        {"name": "speed", "type": "float", "value": "fast"},
        {"name": "lives", "type": "int", "value": 9},
        {"name": "spot", "type": "Vector2", "value": [1, 2]}])",
                                  "board.json", error);
    ASSERT_TRUE(json) << error;
    Blackboard board;
    engine::ReadContext context("board.json");
    engine::Read(*json, board, context);

    EXPECT_TRUE(log.Contains("board.json: [1].type: unknown blackboard type 'Spectre'")) << log.Joined();
    EXPECT_TRUE(log.Contains("board.json: [2].value: expected a number")) << log.Joined();
    EXPECT_TRUE(log.Contains("board.json: [3].name: blackboard variable 'lives' is declared twice")) << log.Joined();
    // The first declaration wins: the duplicate with 9 is reported and ignored.
    EXPECT_EQ(board.Get<int>("lives"), 3);
    EXPECT_FALSE(board.Has("ghost"));
    // An unknown type drops the whole variable, whereas a bad value keeps the variable with its
    // declared type and leaves it empty.
    ASSERT_TRUE(board.Has("speed"));
    EXPECT_EQ(board.Get<float>("speed"), std::nullopt) << "declared, with no value";
    EXPECT_EQ(board.Get<engine::Vector2>("spot"), engine::Vector2(1, 2));
}

} // namespace
