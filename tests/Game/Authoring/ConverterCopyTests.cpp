/*
 * Two typed suites run over the authoring converters. The first hands each listed type to a shared
 * copy check; the second converts an entity, clones the converter and looks at the entity the
 * clone reports. The two type lists are separate and neither contains the other: HealthAuthoring,
 * for example, is only in the second.
 */
#include "Support/CopyCheck.h"
#include "Support/EngineTest.h"

#include <type_traits>

#include "Ecs/World.h"
#include "Engine/Objects/GameObject.h"
#include "Game/Authoring/BossAnimationsAuthoring.h"
#include "Game/Authoring/BossMovementAuthoring.h"
#include "Game/Authoring/CirclePathMovementObjectsAuthoring.h"
#include "Game/Authoring/DeathZoneAuthoring.h"
#include "Game/Authoring/EnemyAuthoring.h"
#include "Game/Authoring/EnemyVisionAreaAuthoring.h"
#include "Game/Authoring/ForceStreamAuthoring.h"
#include "Game/Authoring/HealthAuthoring.h"
#include "Game/Authoring/PathMovementAuthoring.h"
#include "Game/Authoring/PathMovementMultiplyAuthoring.h"
#include "Game/Authoring/PushEffectAuthoring.h"
#include "Game/Authoring/ShooterAuthoring.h"
#include "Game/Authoring/SkeletonAnimationAuthoring.h"
#include "Game/Authoring/SoundEventAuthoring.h"
#include "Game/Authoring/SpineEventCanDestroyAuthoring.h"
#include "Game/Authoring/TrapAuthoring.h"

namespace {

// A copy of a converter carries every described field; what a conversion gave it stays behind.
template <class T>
class ConverterCopy : public testing_support::EngineTest {};

using CopiedConverters =
    ::testing::Types<Game::BossAnimationsAuthoring, Game::BossMovementAuthoring,
                     Game::CirclePathMovementObjectsAuthoring, Game::EnemyAuthoring, Game::EnemyVisionAreaAuthoring,
                     Game::ForceStreamAuthoring, Game::PathMovementAuthoring, Game::PathMovementMultiplyAuthoring,
                     Game::PushEffectAuthoring, Game::ShooterAuthoring, Game::SkeletonAnimationAuthoring,
                     Game::SoundEventAuthoring, Game::SpineEventCanDestroyAuthoring, Game::DeathZoneAuthoring,
                     Game::TrapAuthoring>;
// The types go through an alias because the macro would split a written-out list at its commas.
TYPED_TEST_SUITE(ConverterCopy, CopiedConverters);

// A type joins this check by being added to CopiedConverters; the body needs no change.
TYPED_TEST(ConverterCopy, CarriesEveryAuthoredField) { testing_support::ExpectCopyCarriesDescribedFields<TypeParam>(); }

// The converters that keep the entity they converted.
template <class T>
class ConvertedCopy : public testing_support::EngineTest {};

using EntityKeepingConverters =
    ::testing::Types<Game::BossMovementAuthoring, Game::EnemyAuthoring, Game::ForceStreamAuthoring,
                     Game::PathMovementAuthoring, Game::PathMovementMultiplyAuthoring, Game::PushEffectAuthoring,
                     Game::ShooterAuthoring, Game::SkeletonAnimationAuthoring, Game::SoundEventAuthoring,
                     Game::HealthAuthoring, Game::DeathZoneAuthoring>;
// Each type listed must offer Setup, Entity and Clone, since the one body below is compiled for
// all of them.
TYPED_TEST_SUITE(ConvertedCopy, EntityKeepingConverters);

TYPED_TEST(ConvertedCopy, ACopyOfAConvertedOneHasNotConverted) {
    ecs::World world;
    auto* converter = engine::GameObject::Create("Converted")->AddComponent<TypeParam>();
    // Only a sound played from outside keeps its entity.
    if constexpr (std::is_same_v<TypeParam, Game::SoundEventAuthoring>) converter->Set({}, false, false, true);
    ecs::Entity entity = world.NewEntity();
    converter->Setup(entity);
    // Guards the last check: had Setup kept nothing, a null entity in the copy would prove nothing
    // about copying.
    ASSERT_EQ(converter->Entity(), entity);
    const auto copy = converter->Clone();
    // The reference form of dynamic_cast throws on a wrong type, so a clone of another class fails
    // the test instead of yielding a null pointer.
    EXPECT_TRUE(dynamic_cast<const TypeParam&>(*copy).Entity().IsNull());
}

} // namespace
