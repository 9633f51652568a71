/*
 * Loads a scene whose trigger carries five callbacks and checks how the list copes with entries
 * that cannot be resolved, that throw, or whose target has been destroyed. The fixture registers
 * the component types and their operations by name, because the scene data names them, and sets
 * the content root before each test. Loading logs the unusable entries, and Invoke then runs the
 * remaining ones on the scene's objects.
 */
#include "Support/EngineTest.h"

#include <boost/describe.hpp>

#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/CallbackList.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/Prefabs.h"
#include "Engine/Scenes/SceneManager.h"

using engine::GameObject;
using testing_support::EngineTest;

namespace {

struct TestSwitch : engine::ComponentOf<TestSwitch> {
    bool state = false;
    int total = 0;
    void SetState(bool value) { state = value; }
    void Add(int amount) { total += amount; }
    void Explode() { throw std::runtime_error("switch broke"); }
};

struct TestTrigger : engine::ComponentOf<TestTrigger> {
    engine::CallbackList onFire;
    BOOST_DESCRIBE_CLASS(TestTrigger, (), (onFire), (), ())
};

class CallbackListTest : public EngineTest {
protected:
    static void SetUpTestSuite() {
        engine::ComponentRegistry::Register<TestSwitch>("TestSwitch");
        engine::ComponentRegistry::Register<TestTrigger>("TestTrigger");
        engine::SceneCallbackRegistry::Register<TestSwitch>("SetState", &TestSwitch::SetState);
        engine::SceneCallbackRegistry::Register<TestSwitch>("Add", &TestSwitch::Add);
        engine::SceneCallbackRegistry::Register<TestSwitch>("Explode", &TestSwitch::Explode);
    }
    void SetUp() override {
        EngineTest::SetUp();
        engine::AssetIndex::SetContentRoot(std::filesystem::path(GAME_TEST_DATA_DIR) / "Scenes" / "content");
    }
};

TEST_F(CallbackListTest, ResolvedAtLoadInvokedInOrderSurvivingFailuresAndDeadTargets) {
    engine::LogCapture log;
    auto load = engine::SceneManager::LoadSceneAsync(engine::SceneRef{"03c37876-bbd8-44c4-be42-ef8fa67d9a88"});
    RunFrames(1);
    ASSERT_TRUE(load->isDone() && !load->failed()) << load->error();
    const std::string all = log.Joined();
    EXPECT_NE(all.find("onFire[3]: TestSwitch has no scene operation 'NoSuchOperation'"), std::string::npos) << all;
    EXPECT_NE(all.find("onFire[4]: TestSwitch.SetState takes a bool argument"), std::string::npos) << all;

    auto roots = load->result().scene.GetRootGameObjects();
    auto* trigger = roots[0]->GetComponent<TestTrigger>();
    auto* target = roots[1]->GetComponent<TestSwitch>();
    GameObject* lamp = roots[2];
    // The entries reported above, 3 and 4, still count: a bad entry keeps its place in the list.
    ASSERT_EQ(trigger->onFire.size(), 5u);

    // Cleared so that the exception found below must come from Invoke and not from the load.
    log.Clear();
    trigger->onFire.Invoke();
    EXPECT_TRUE(target->state);
    EXPECT_EQ(target->total, 7) << "the entries after a throwing one still run";
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_TRUE(log.Contains("switch broke", engine::LogLevel::Exception));

    // The flush carries out the destruction here, without a frame, so the second Invoke meets a
    // dead target. The target pointer must not be read from here on.
    engine::Destroy(roots[1]);
    engine::ObjectSystem::Get().FlushDestroys();
    trigger->onFire.Invoke(); // the switch is gone: skipped, no crash
}

} // namespace
