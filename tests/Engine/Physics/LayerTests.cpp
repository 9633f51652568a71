/*
 * Checks the layer names, the collision matrix and the settings file that supplies both. The first
 * tests use the project's own settings and look at names, masks, contacts and rays.
 * SettingsFileTest writes small JSON files and loads them, to show that a bad file is reported and
 * changes nothing while a good one takes effect. The matrix is symmetric, and bit n of a layer's
 * mask says whether it collides with layer n.
 */
#include <array>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

using LayerTest = PhysicsTest;

// An unknown name gives -1, which must not reach a shift such as 1 << Layer(...), so use names
// from the project file.
int Layer(const char* name) { return LayerMask::NameToLayer(name); }

TEST_F(LayerTest, ProjectFileNamesTheLayersAndReadsCleanly) {
    LogCapture log;
    // The value loaded here is only checked for success and a silent log. The names below are read
    // through LayerMask.
    auto settings = PhysicsSettings::Load(std::filesystem::path(GAME_CONTENT_DIR) / "project" / "physics.json");
    ASSERT_TRUE(settings.has_value()) << log.Joined();
    EXPECT_EQ(log.Lines().size(), 0u) << log.Joined();

    const std::pair<const char*, int> named[] = {
        {"Default", 0},
        {"TransparentFX", 1},
        {"Ignore Raycast", 2},
        {"Water", 4},
        {"UI", 5},
        {"Player", 8},
        {"OnlyWithPlayer", 9},
        {"JustNotWithPlayer", 10},
        {"OnlyWithEachOther", 11},
        {"WithNothing", 12},
        {"JustNotWithEachOther", 13},
        {"Special", 14},
        {"OnlyWithSpecial", 15},
        {"JustNotWithSpecial", 16},
        {"Ground", 17},
        {"JustWithGround", 18},
    };
    // Looks up both directions, so a name stored at the wrong index can't slip through.
    for (const auto& [name, layer] : named) {
        EXPECT_EQ(LayerMask::NameToLayer(name), layer) << name;
        EXPECT_EQ(LayerMask::LayerToName(layer), name);
    }
    for (int unnamed : {3, 6, 7}) EXPECT_EQ(LayerMask::LayerToName(unnamed), "");
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(Physics2D::gravity(), Vector2(0.0f, -9.81f));
    EXPECT_FLOAT_EQ(Physics2D::Settings().defaultFriction, 0.4f);
}

TEST_F(LayerTest, MatrixSaysWhatTheLayerNamesSay) {
    const int player = Layer("Player");
    const int ground = Layer("Ground");
    const int def = Layer("Default");
    // Player is layer 8, so the whole mask is 256. Comparing it whole also rules out extra
    // partners.
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(Layer("OnlyWithPlayer")), 1 << player);
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(Layer("WithNothing")), 0);
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(Layer("OnlyWithEachOther")), 1 << Layer("OnlyWithEachOther"));
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(Layer("JustWithGround")), 1 << ground);
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(Layer("OnlyWithSpecial")), 1 << Layer("Special"));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(Layer("JustNotWithPlayer"), player));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(Layer("JustNotWithPlayer"), ground));
    // The diagonal of the matrix: a layer can ignore itself.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(Layer("JustNotWithEachOther"), Layer("JustNotWithEachOther")));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(Layer("JustNotWithSpecial"), Layer("Special")));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(player, ground));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(def, def));
    // Layers run from 0 to 31, and one beyond that collides with nothing.
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(32), 0);
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b)
            ASSERT_EQ(Physics2D::GetIgnoreLayerCollision(a, b), Physics2D::GetIgnoreLayerCollision(b, a));

    EXPECT_EQ(LayerMask::GetMask("Ground", "Default"), (1 << ground) | (1 << def));
    LogCapture log;
    // An unknown name is logged and left out, and the valid ones still count.
    EXPECT_EQ(LayerMask::GetMask("Ground", "Nope"), 1 << ground);
    EXPECT_TRUE(log.Contains("'Nope'", LogLevel::Warning));
    // Layer 2 is "Ignore Raycast", which rays skip unless a mask asks for it.
    EXPECT_EQ(Physics2D::DefaultRaycastLayers & (1 << 2), 0);
}

TEST_F(LayerTest, MatrixFiltersContactsAndALayerChangeRefilters) {
    BoxCollider2D* floor = Ground("Floor", {0.0f, -0.5f}, {10.0f, 1.0f});
    floor->gameObject()->SetLayer(Layer("Ground"));
    Rigidbody2D* player = Ball("Player", {-2.0f, 0.5f});
    player->gameObject()->SetLayer(Layer("Player"));
    Rigidbody2D* ghost = Ball("Ghost", {2.0f, 0.5f});
    ghost->gameObject()->SetLayer(Layer("OnlyWithPlayer"));
    Step(30);
    EXPECT_NEAR(player->position().y, 0.5f, 0.02f);
    // The ghost's layer meets only Player, so it drops through the floor: 30 steps of free fall
    // are about 1.8 units, from 0.5 to below -1.
    EXPECT_LT(ghost->position().y, -1.0f);

    // The player is already resting on the floor, so the existing contact has to be dropped, not
    // just new ones prevented.
    player->gameObject()->SetLayer(Layer("WithNothing"));
    Step(30);
    EXPECT_LT(player->position().y, -1.0f);
}

TEST_F(LayerTest, MatrixMaskSelectsWhatARayHits) {
    // The wall is nearer to the ray's start, but its layer isn't in the player's mask. The ray
    // must pass through it to the floor behind.
    Ground("Wall", {2.0f, 0.0f}, {1.0f, 1.0f})->gameObject()->SetLayer(Layer("JustNotWithPlayer"));
    Ground("Floor", {4.0f, 0.0f}, {1.0f, 1.0f})->gameObject()->SetLayer(Layer("Ground"));
    RaycastHit2D hit =
        Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, Physics2D::GetLayerCollisionMask(Layer("Player")));
    ASSERT_TRUE(hit.collider);
    EXPECT_EQ(hit.collider->gameObject()->name(), "Floor");
}

class SettingsFileTest : public LayerTest {
protected:
    std::filesystem::path Write(const std::string& text) {
        // One file per test: the tests of this suite run in parallel processes.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        auto path = std::filesystem::temp_directory_path() /
                    (std::string("physics-settings-") + test->name() + "-" + std::to_string(::getpid()) + ".json");
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is handed out.
        std::ofstream(path) << text;
        return path;
    }
    static std::string Row(const char* bits) {
        std::string row(bits);
        // Pads with ones to the 32 digits a row needs: "10" becomes a one, a zero and thirty ones,
        // so only layer 1 is ignored.
        row.resize(32, '1');
        return "\"" + row + "\"";
    }
    // Every layer colliding, except the rows given (their leading digits, the rest 1).
    static std::string Matrix(std::initializer_list<std::pair<int, const char*>> odd = {}) {
        std::string rows;
        for (int i = 0; i < 32; ++i) {
            const char* bits = "";
            for (const auto& [row, given] : odd)
                if (row == i) bits = given;
            rows += (i ? "," : "") + Row(bits);
        }
        return "[" + rows + "]";
    }
};

TEST_F(SettingsFileTest, BadFilesAreReportedByPathAndChangeNothing) {
    struct Case {
        std::string text;
        // Text the logged error must contain, namely the place of the fault.
        const char* where;
    };
    // The cut-off text is 13 characters long, so the parser stops at column 14. In the last case
    // row 3 denies layer 1 while row 1 still allows layer 3, and the mismatch is reported from the
    // lower row, as [1][3].
    const Case cases[] = {
        {"{ \"gravity\": ", ".json:1:14: incomplete JSON"},
        {"[]", "<root>: expected an object"},
        {"{ \"gravity\": { \"x\": 0 } }", "gravity"},
        {"{ \"gravity\": { \"x\": \"down\", \"y\": 1 } }", "gravity.x"},
        {"{ \"defaultMaterial\": { \"friction\": -1 } }", "defaultMaterial.friction"},
        {"{ \"queriesHitTriggers\": 1 }", "queriesHitTriggers"},
        {"{ \"layers\": [\"Default\"] }", "layers"},
        {"{ \"collisionMatrix\": " + Matrix({{5, "1111121"}}) + " }", "collisionMatrix[5]"},
        {"{ \"collisionMatrix\": " + Matrix({{3, "10"}}) + " }", "collisionMatrix[1][3]"},
    };
    for (const Case& c : cases) {
        auto path = Write(c.text);
        // A fresh capture for each case, so a message from the one before can't satisfy the
        // checks.
        LogCapture log;
        EXPECT_FALSE(Physics2D::LoadSettings(path)) << c.text;
        EXPECT_TRUE(log.Contains(path.string(), LogLevel::Error)) << c.text;
        EXPECT_TRUE(log.Contains(c.where, LogLevel::Error)) << c.text << "\n" << log.Joined();
        // The project's values must survive each failed load, including one whose fault lies deep
        // in the file.
        EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
        EXPECT_EQ(Physics2D::gravity(), Vector2(0.0f, -9.81f));
        EXPECT_EQ(Physics2D::GetLayerCollisionMask(Layer("WithNothing")), 0);
    }
    EXPECT_FALSE(Physics2D::LoadSettings("/nonexistent/physics.json"));
}

TEST_F(SettingsFileTest, GoodFileReplacesTheSettingsAndTheSwitches) {
    std::string layers = "[\"Default\", \"Walls\"";
    // A list of one name is rejected above, so the remaining 30 layers are filled in as unnamed.
    for (int i = 2; i < 32; ++i) layers += ", \"\"";
    layers += "]";
    auto path = Write("{ \"gravity\": { \"x\": 1, \"y\": -2 }, \"queriesHitTriggers\": false, \"layers\": " + layers +
                      ", \"collisionMatrix\": " + Matrix({{0, "10"}, {1, "0"}}) + " }");
    ASSERT_TRUE(Physics2D::LoadSettings(path));
    EXPECT_EQ(LayerMask::NameToLayer("Walls"), 1);
    EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
    EXPECT_EQ(Physics2D::gravity(), Vector2(1.0f, -2.0f));
    EXPECT_FALSE(Physics2D::QueryHitsTriggers());
    // The file doesn't mention this switch, so it is still on.
    EXPECT_TRUE(Physics2D::QueryStartsInColliders());
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(0, 1));
    // Row 1 clears only its first digit, so layer 1 still collides with itself.
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(1, 1));
}

TEST_F(SettingsFileTest, TheContactOffsetInUseIsThePolygonSkinWhateverTheFileAsks) {
    EXPECT_FLOAT_EQ(Physics2D::defaultContactOffset(), 0.01f);
    auto path = Write("{ \"defaultContactOffset\": 0.05 }");
    // Asking for another offset is no error: the file loads, and the value in use stays at 0.01.
    ASSERT_TRUE(Physics2D::LoadSettings(path));
    EXPECT_FLOAT_EQ(Physics2D::defaultContactOffset(), 0.01f);
}

} // namespace
} // namespace physics_test
