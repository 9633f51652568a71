/*
 * Runs scene loading and unloading against the JSON content of the test data, together with asset
 * references and the index that maps ids to files. The fixture registers one component type and
 * sets the content root, which loads by id depend on. A load or unload hands back an operation
 * that is finished by a later frame, so the tests make the request, run a frame, and then read the
 * result or the error. Problems inside a file go to the log while the scene still loads; a file
 * that cannot be loaded at all fails the operation.
 */
#include "Support/EngineTest.h"

#include <boost/json/parse.hpp>

#include <boost/describe.hpp>

#include <fstream>
#include <unistd.h>

#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Scenes/Prefabs.h"
#include "Engine/Scenes/SceneManager.h"

using engine::GameObject;
using engine::Ref;
using engine::SceneManager;
using testing_support::EngineTest;

namespace {

// Counts its OnCreate calls and offers one field for each kind of reference the loader has to
// resolve: a scene object, a component and a prefab. The counter is left out of the description,
// so scene data cannot set it.
struct TestMover : engine::ComponentOf<TestMover> {
    float speed = 1.0f;
    Ref<GameObject> target;
    Ref<TestMover> self;
    Ref<GameObject> prefab;
    int type = 0; // named like a loader key
    int created = 0;
    void OnCreate() override { ++created; }
    BOOST_DESCRIBE_CLASS(TestMover, (), (speed, target, self, prefab, type), (), ())
};

const std::filesystem::path kContent = std::filesystem::path(GAME_TEST_DATA_DIR) / "Scenes" / "content";

class SceneLoading : public EngineTest {
protected:
    static void SetUpTestSuite() { engine::ComponentRegistry::Register<TestMover>("TestMover"); }
    void SetUp() override {
        EngineTest::SetUp();
        engine::AssetIndex::SetContentRoot(kContent);
    }
    // Looks among the root objects alone and returns the first match, or null when there is none.
    // Callers that go on to use the object have to check for null first.
    static GameObject* Root(engine::Scene scene, std::string_view name) {
        for (GameObject* object : scene.GetRootGameObjects())
            if (object->name() == name) return object;
        return nullptr;
    }
};

TEST_F(SceneLoading, LoadCompletesOnALaterFrameWithObjectsReferencesAndPrefabs) {
    auto operation = SceneManager::LoadSceneAsync(engine::SceneRef{"4eff4d92-bf8f-4b55-a303-51415418a921"});
    EXPECT_FALSE(operation->isDone()) << "a load never completes inside the call";
    RunFrames(1);
    ASSERT_TRUE(operation->isDone());
    ASSERT_FALSE(operation->failed()) << operation->error();
    engine::Scene scene = operation->result().scene;
    EXPECT_EQ(scene.name(), "Level");

    GameObject* root = Root(scene, "Root");
    ASSERT_NE(root, nullptr);
    auto* mover = root->GetComponent<TestMover>();
    // 1.5 differs from the member's default of 1.0, so the value must have come from the scene
    // file.
    EXPECT_FLOAT_EQ(mover->speed, 1.5f);
    EXPECT_EQ(mover->type, 2) << "a field named like a loader key is given in the entry's fields object";
    EXPECT_EQ(mover->created, 1);
    // Reached through the hierarchy, to compare with what the reference field found: both must
    // lead to the same object, although that object is inactive.
    GameObject* child = root->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(mover->target.get(), child);
    EXPECT_FALSE(child->activeSelf());
    EXPECT_EQ(child->GetComponent<TestMover>()->created, 0) << "inactive objects are not created";
    EXPECT_FALSE(child->GetComponent<TestMover>()->enabled);
    EXPECT_NEAR(root->transform()->eulerAngles().z, 90.0f, 1e-4f);

    // The prefab template is never live; the instance is a live copy with its overrides.
    ASSERT_TRUE(mover->prefab);
    // The count stays 0 for the template, while the object inside the instance reaches 1 further
    // down.
    EXPECT_EQ(mover->prefab->GetComponent<TestMover>()->created, 0);
    GameObject* ball = Root(scene, "Ball (1)");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->tag(), "Player");
    EXPECT_EQ(ball->layer(), 3);
    EXPECT_FLOAT_EQ(ball->transform()->position().x, 5.0f);
    GameObject* graphic = ball->transform()->GetChild(0)->gameObject();
    auto* graphicMover = graphic->GetComponent<TestMover>();
    EXPECT_FLOAT_EQ(graphicMover->speed, 9.0f);
    EXPECT_EQ(graphicMover->type, 3) << "an override's fields are all fields";
    EXPECT_EQ(graphicMover->target.get(), root) << "an override can point at the scene's objects";
    // The field sits on the ball and names a component on its child. It has to lead to the child
    // of this instance, not to the one in the template it was copied from.
    EXPECT_EQ(ball->GetComponent<TestMover>()->self.get(), graphicMover) << "inside the prefab, remapped";
    EXPECT_EQ(graphicMover->created, 1);
}

TEST_F(SceneLoading, FieldProblemsAreLoggedWithFileObjectAndPathAndTheRestLoads) {
    // Opened before the load is requested, so that nothing reported on the way is missed.
    engine::LogCapture log;
    auto operation = SceneManager::LoadSceneAsync(engine::SceneRef{"b41882cc-3ef5-417c-97e2-44455ca026c9"});
    RunFrames(1);
    ASSERT_TRUE(operation->isDone());
    ASSERT_FALSE(operation->failed());
    const std::string all = log.Joined();
    EXPECT_NE(all.find("broken-fields.json: object 'Holder' objects[0].components[0].type: unknown component type "
                       "'NoSuchComponent'"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("objects[0].components[1].speed"), std::string::npos) << all;
    EXPECT_NE(all.find("no object has fileId 99"), std::string::npos) << all;
    EXPECT_NE(all.find("objects[0].components[1].sped: TestMover has no field 'sped'"), std::string::npos) << all;
    EXPECT_NE(all.find("objects[1].parent: no object has fileId 77"), std::string::npos) << all;
    EXPECT_NE(all.find("object 'Orphan' objects[1].layer: 40 is out of range [0, 31]"), std::string::npos) << all;
    EXPECT_NE(all.find("object 'Orphan' objects[1].transform.scale: expected "), std::string::npos) << all;
    EXPECT_NE(all.find("objects[2].fileId: fileId 2 is used twice; the second object is skipped"), std::string::npos)
        << all;

    GameObject* holder = Root(operation->result().scene, "Holder");
    ASSERT_NE(holder, nullptr);
    auto* mover = holder->GetComponent<TestMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(mover->speed, 1.0f) << "a wrong-typed field keeps its default";
    // Its parent id matched no object, so it is found here among the roots: the object is kept,
    // without a parent.
    EXPECT_NE(Root(operation->result().scene, "Orphan"), nullptr);
    // The scene loads on without them, so they are warnings, not errors.
    for (const auto& line : log.Lines()) {
        // Looks at the lines that name the scene file and leaves other messages out of the level
        // check.
        if (line.text.find("broken-fields.json") != std::string::npos) {
            EXPECT_EQ(line.level, engine::LogLevel::Warning) << line.text;
        }
    }
}

TEST_F(SceneLoading, FailedLoadsCreateNothingAndCompleteWithAnError) {
    // Holds each operation until the shared frame has run, with the text its error must contain
    // and a label that tells the cases apart in a failure.
    struct Case {
        const char* what;
        std::shared_ptr<engine::SceneLoadOperation> operation;
        const char* expected;
    };
    engine::LogCapture log;
    std::vector<Case> cases;
    // This file lies one folder above the content root and is loaded by its path, so no id is
    // involved.
    cases.push_back(
        {"bad json", SceneManager::LoadSceneFileAsync(kContent.parent_path() / "bad-json.json"), "bad-json.json:"});
    cases.push_back({"missing file", SceneManager::LoadSceneFileAsync(kContent / "nope.json"), "nope.json"});
    // Differs in its last digit alone from the id of a scene that does exist, so a near match must
    // not be accepted.
    cases.push_back({"unknown id",
                     SceneManager::LoadSceneAsync(engine::SceneRef{"03c37876-bbd8-44c4-be42-ef8fa67d9a87"}),
                     "not in the content index"});
    // A prefab's id gives the same error as an unknown one, because the look-up here is for
    // scenes.
    cases.push_back({"a prefab is not a scene",
                     SceneManager::LoadSceneAsync(engine::SceneRef{"48ff87c3-e5cc-4aef-a62f-f9ce09d02191"}),
                     "not in the content index"});
    // Counted after the requests and before the frame that completes them, so an object left over
    // from a failed load would change the number.
    const auto objectsBefore = engine::ObjectSystem::Get().ObjectCount();
    RunFrames(1);
    for (const auto& c : cases) {
        EXPECT_TRUE(c.operation->isDone()) << c.what;
        EXPECT_TRUE(c.operation->failed()) << c.what;
        EXPECT_NE(c.operation->error().find(c.expected), std::string::npos) << c.what << ": " << c.operation->error();
    }
    EXPECT_EQ(engine::ObjectSystem::Get().ObjectCount(), objectsBefore);
    EXPECT_TRUE(engine::SceneRegistry::LoadedScenes().empty());
}

TEST_F(SceneLoading, UnloadCompletesLaterAndTheEarliestSceneBecomesActive) {
    auto first = SceneManager::LoadSceneAsync(engine::SceneRef{"4eff4d92-bf8f-4b55-a303-51415418a921"});
    auto second = SceneManager::LoadSceneAsync(engine::SceneRef{"4eff4d92-bf8f-4b55-a303-51415418a921"});
    RunFrames(1);
    ASSERT_TRUE(first->isDone() && second->isDone());
    // Results are told apart by load and not by scene id, so unloading one of the two leaves the
    // other in place.
    EXPECT_NE(first->result(), second->result()) << "the same scene can be loaded twice";
    // Makes the second scene the active one, so that unloading it forces a new choice. The first
    // scene must then take over.
    ASSERT_TRUE(SceneManager::SetActiveScene(second->result().scene));
    // A Ref and not a raw pointer, because it is tested again after the unload, when it must have
    // turned empty.
    Ref<GameObject> root = Root(second->result().scene, "Root");
    auto unload = SceneManager::UnloadSceneAsync(second->result());
    EXPECT_FALSE(unload->isDone());
    EXPECT_TRUE(root);
    RunFrames(1);
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(root);
    EXPECT_FALSE(second->result().IsValid());
    EXPECT_EQ(SceneManager::GetActiveScene(), first->result().scene);
    // The load operation still hands out its result after the scene has gone. The handle in it is
    // stale, and passing it in again must be harmless.
    auto again = SceneManager::UnloadSceneAsync(second->result());
    RunFrames(1);
    EXPECT_TRUE(again->isDone());
    EXPECT_FALSE(again->failed()) << "unloading a scene that is gone completes without effect";
}

// What is kept across scene changes must not go with an unload aimed at its scene.
TEST_F(SceneLoading, ThePersistentSceneRefusesToBeUnloaded) {
    GameObject* keeper = GameObject::Create("Keeper");
    engine::MarkPersistent(keeper);
    const engine::Scene persistent(engine::SceneRegistry::Persistent().handle);
    // Confirms that marking the object moved it into the persistent scene. Otherwise its survival
    // below would say nothing about that scene.
    ASSERT_EQ(keeper->sceneData()->handle, persistent.handle());
    Ref<GameObject> kept = keeper;
    auto unload = SceneManager::UnloadSceneAsync(persistent);
    RunFrames(1);
    EXPECT_TRUE(unload->isDone());
    EXPECT_TRUE(kept);
    EXPECT_NE(engine::SceneRegistry::Find(persistent), nullptr);
    // An equal handle rules out that the scene was unloaded and a new one put in its place.
    EXPECT_EQ(engine::SceneRegistry::Persistent().handle, persistent.handle()) << "still the same persistent scene";
}

// Resolved only when used, a reference to an id that is not there would otherwise be reported
// later without the file and field it came from.
TEST_F(SceneLoading, AssetReferenceToAnUnindexedIdIsReportedWithFileAndField) {
    // Pairs a field value with whether it must be reported: an id that is not indexed is, while an
    // indexed id and null are not.
    struct Case {
        const char* json;
        bool reported;
    } cases[] = {
        {R"({"asset": "0a1b2c3d-0000-4000-8000-00000000dead"})", true},
        {R"({"asset": "4eff4d92-bf8f-4b55-a303-51415418a921"})", false}, // a scene of the content
        {"null", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new capture for each case, so the error from the first one cannot be found again in
        // the next.
        engine::LogCapture log;
        engine::ReadContext context("levels.json");
        // Adds "icon" to the context's path while it is in scope, which is how the message comes
        // to read "levels.json: icon: ...".
        engine::JsonFieldScope field(context, "icon");
        engine::AssetRef<engine::DataAsset> ref;
        // The unknown id goes to the log as an error and not into the context's list, and the
        // reference keeps the id it was given.
        engine::Read(boost::json::parse(c.json), ref, context);
        EXPECT_TRUE(context.errors.empty()) << "the reference itself is kept";
        EXPECT_EQ(
            log.Contains("levels.json: icon: asset 0a1b2c3d-0000-4000-8000-00000000dead is not in the content index",
                         engine::LogLevel::Error),
            c.reported)
            << log.Joined();
        if (c.reported) {
            EXPECT_EQ(ref.id, "0a1b2c3d-0000-4000-8000-00000000dead");
        }
    }
}

TEST_F(SceneLoading, AssetIndexRejectsDuplicateIds) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("dup-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const char* name : {"a.json", "b.json"}) {
        // The stream is a temporary, so each file is flushed and closed at the end of this
        // statement, before the index reads the folder. Both files get the same id.
        std::ofstream(folder / name)
            << R"({"id": "1c0269ee-a0fa-48d7-8c25-a308ea1bc914", "kind": "scene", "objects": []})";
    }
    std::vector<std::string> errors;
    EXPECT_FALSE(engine::AssetIndex::Build(folder, errors));
    // One clash gives one error that names both files, not one error for each. The size is
    // asserted because the lines below read the first element.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("a.json"), std::string::npos);
    EXPECT_NE(errors[0].find("b.json"), std::string::npos);
    std::filesystem::remove_all(folder);
}

} // namespace
