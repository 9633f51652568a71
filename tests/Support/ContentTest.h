#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Arvix/Core/ArExtensions.h"
#include "Engine/Core/Log.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/AssetIndex.h"
#include "Engine/Scenes/Prefabs.h"
#include "Support/EngineTest.h"

namespace testing_support {

// Points the engine's lookups at the game's content folder, indexed now; a problem in the folder
// fails the test with every problem listed.
inline void UseGameContent() {
    std::vector<std::string> problems;
    const bool built = engine::AssetIndex::Build(GAME_CONTENT_DIR, problems);
    std::string listed;
    for (const std::string& problem : problems) listed += problem + "\n";
    ASSERT_TRUE(built) << listed;
}

// A converted copy of the content prefab `id` placed at `at`, as a level places it; the prefab must
// load and place without a warning or an error.
inline engine::GameObject* PlaceCleanly(const char* id, engine::Vector3 at) {
    engine::LogCapture log;
    const engine::GameObject* prefab = engine::Prefabs::Get(id);
    EXPECT_NE(prefab, nullptr) << id << "\n" << log.Joined();
    if (!prefab) return nullptr;
    engine::GameObject* placed = Arvix::Core::ArExtensions::ArInstantiate(prefab, at, engine::Quaternion::identity);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u) << id << "\n"
                                                                                             << log.Joined();
    return placed;
}

// Any engine fixture with the game's content folder in use from its SetUp.
template <class Base = EngineTest>
class ContentTestOf : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        UseGameContent();
    }
};

// A clean engine over the game's content.
class ContentTest : public ContentTestOf<> {};

} // namespace testing_support
