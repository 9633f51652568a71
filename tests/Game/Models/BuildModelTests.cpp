/*
 * Checks how a build record becomes the version text, and that the container resolves models by
 * class and by interface once their types are registered.
 */
#include <gtest/gtest.h>

#include <string>

#include "Arvix/Core/ArContainer.h"
#include "Engine/Loop/Application.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Game/Models/BuildModel.h"
#include "Game/Models/ModelsTypes.h"
#include "Game/Models/WorldModel.h"

namespace {

TEST(BuildVersion, FormatsTheBuildRecord) {
    struct Case {
        const char* number;
        const char* branch;
        const char* commit;
        int build;
        const char* expected; // "{app}" stands for the application's version
    };
    // The commit is cut to seven characters: "abcdefgh" becomes "abcdefg", while "abc" and the
    // empty string pass through unchanged. An empty commit still keeps its separators, hence the
    // double underscore, and a negative build number is printed with its sign.
    for (const Case c : {Case{"NONE", "NONE", "NONE", 0, "#NONE_NONE_NONE_{app}_0"},
                         Case{"7", "main", "0123456789abcdef0123456789abcdef01234567", 42, "#7_main_0123456_{app}_42"},
                         Case{"7", "release/1.2", "", 3, "#7_release/1.2__{app}_3"},
                         // Too short to shorten: used whole rather than failing.
                         Case{"7", "main", "abc", 3, "#7_main_abc_{app}_3"},
                         Case{"7", "main", "abcdefg", 3, "#7_main_abcdefg_{app}_3"},
                         Case{"7", "main", "abcdefgh", -1, "#7_main_abcdefg_{app}_-1"}}) {
        Game::BuildModel model;
        model.Build_Machine_Number = c.number;
        model.Build_Machine_Branch = c.branch;
        model.Commit_Hash = c.commit;
        model.BUILD_NUMBER = c.build;
        std::string expected = c.expected;
        // The 5 is the length of "{app}". Each expected text must contain that token, since
        // replace throws when find returns npos.
        expected.replace(expected.find("{app}"), 5, engine::Application::Version());
        EXPECT_EQ(model.Version(), expected) << c.commit;
    }
}

// The container finds models by what the registry says they are.
TEST(ModelBindings, ResolveByClassAndByInterface) {
    // Registration comes first because resolving by interface depends on the registry knowing that
    // BuildModel is an IBuildVersion.
    Game::RegisterModelsTypes();
    Game::BuildModel build;
    Game::WorldModel world;
    Arvix::Core::ArContainer container;
    container.Bind(&build);
    container.Bind(&world);
    EXPECT_EQ(container.Resolve<Game::IBuildVersion>(), &build);
    EXPECT_EQ(container.Resolve<Game::WorldModel>(), &world);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_TRUE((engine::TypeRegistry::Global().IsA<Game::BuildModel, Game::IBuildVersion>()));
}

} // namespace
