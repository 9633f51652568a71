/*
 * Checks what the hazard authoring components write into an ECS world when Setup runs on an
 * entity, using inline JSON instead of scenes or prefabs. A conversion test places GameObjects
 * under small numeric ids, binds an authoring component whose {"ref": n} values resolve through
 * that id table, calls Setup, and reads the result back from the world. The table, the world and
 * one ready entity live in the shared fixture, so an object has to be placed before the JSON that
 * refers to it is read. Tests of absent references also capture the log and look for the object's
 * name and the field's name in a warning.
 */
#include "Support/EngineTest.h"

#include <map>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "Arvix/ECS/ArEntity.h"
#include "Ecs/World.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/CanContactAuthoring.h"
#include "Game/Authoring/CanExplosionAuthoring.h"
#include "Game/Authoring/DestructibleObjectAuthoring.h"
#include "Game/Authoring/HealthAuthoring.h"
#include "Game/Authoring/LaserAuthoring.h"
#include "Game/Authoring/TrapAuthoring.h"
#include "Game/Authoring/VaseAuthoring.h"
#include "Game/Components/CanContact.h"
#include "Game/Components/CanExplosion.h"
#include "Game/Components/DamageEvent.h"
#include "Game/Components/DestructibleObject.h"
#include "Game/Components/ExplosionTimer.h"
#include "Game/Components/Health.h"
#include "Game/Components/Laser.h"
#include "Game/Components/Spike.h"
#include "Game/Components/Trap.h"
#include "Game/Components/Vase.h"

namespace {

using engine::GameObject;

// Resolves {"ref": n} to the n-th object the test placed.
class Objects final : public engine::IRefResolver {
public:
    // Holds plain pointers and owns nothing; placing another object under a used id repoints that
    // id.
    std::map<std::int64_t, GameObject*> byId;
    // Looks up without inserting, so an unknown id yields nullptr and leaves the table as it was.
    GameObject* ResolveObject(std::int64_t fileId) override {
        auto found = byId.find(fileId);
        return found == byId.end() ? nullptr : found->second;
    }
};

// Googletest builds a new fixture object for each test, so ids, world and entity start fresh and
// nothing carries over between tests. Author binds the JSON but does not convert; the caller picks
// the entity by calling Setup on the returned component.
class HazardConversion : public testing_support::EngineTest {
protected:
    // Binds the authored fields as the scene loader would; a field typo or wrong type fails here.
    template <class T>
    T* Author(GameObject* object, const char* json) {
        // The component stays on the object after the test is done with it, so authoring one
        // object twice leaves both components attached.
        T* authoring = object->AddComponent<T>();
        engine::ReadContext context("hazard.json");
        // Converted to the interface before it is stored, because refs are resolved through
        // IRefResolver and not through the concrete Objects type.
        context.user = static_cast<engine::IRefResolver*>(&refs);
        engine::Read(boost::json::parse(json), *authoring, context);
        // The streamed part is evaluated only when the expectation fails, so errors.front() is not
        // touched after a clean read.
        EXPECT_FALSE(context.HasErrors()) << context.errors.front().path << ": " << context.errors.front().message;
        return authoring;
    }
    // Creates an object, attaches it to the parent if one is given, and registers it for refs.
    // Reusing an id replaces the earlier entry but leaves the earlier object alone; the contact
    // cases and the repeated MakeTrap calls below depend on that.
    GameObject* Place(std::int64_t id, const char* name, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name);
        if (parent) object->transform()->SetParent(parent->transform(), false);
        refs.byId[id] = object;
        return object;
    }

    Objects refs;
    ecs::World world;
    // Must stay declared after world: members are initialised in declaration order and this
    // initialiser calls into it.
    ecs::Entity entity = world.NewEntity();
};

// Guards against values left behind in component storage: a request added without a value must not
// inherit the amount, destroy flag or tag of the one deleted before it.
TEST(DamageRequest, AValuelessAddAfterADestroyingRequestAsksForNothing) {
    ecs::World world;
    const ecs::Entity target = world.NewEntity();
    world.Replace<Game::Spike>(target, Game::Spike{}); // keeps the entity alive without its request
    const Arvix::Tags::ArTag source("e833b14b-9c5e-4e74-b23a-278e74d00763", "Objects/Spike");
    // Every field gets a value unlike the expected fresh one (5 against 0, true against false, a
    // known tag), so any leftover would show in the checks below.
    world.Replace<Game::DamageEvent>(target, Game::DamageEvent{5, true, source});
    world.Del<Game::DamageEvent>(target);

    // GetOrAdd takes no value here, so what it returns is whatever state the world gives a newly
    // added component.
    const Game::DamageEvent* fresh = world.GetOrAdd<Game::DamageEvent>(target);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Amount, 0);
    EXPECT_FALSE(fresh->DestroyEntity);
    EXPECT_FALSE(fresh->DamageTag == source);
    EXPECT_FALSE(fresh->DamageTag.IsNone()) << "a fresh tag, not a blank one";
}

// Weight and pressure each have a switch in the JSON, while velocity has none and applies in every
// case. A threshold whose switch is off is written as 0, even when the JSON gives a number for it.
TEST_F(HazardConversion, ContactThresholdsApplyOnlyWhenTheirSwitchIsOn) {
    struct Case {
        const char* json;
        float velocity, weight, pressure;
    };
    // Columns are velocity, weight, pressure. The second row turns weight on without a number and
    // gets the default 14. The third authors weight 3 with its switch off, so 3 becomes 0 while
    // pressure takes 120. The fourth turns both on, keeps weight 3, falls back to 300 for pressure
    // and overrides velocity with 2.
    const std::vector<Case> cases{
        {"{}", 7.5f, 0, 0},
        {R"({"checkResponseWeight": true})", 7.5f, 14, 0},
        {R"({"checkResponsePressure": true, "responsePressure": 120, "responseWeight": 3})", 7.5f, 0, 120},
        {R"({"checkResponseWeight": true, "responseWeight": 3, "checkResponsePressure": true, "responseVelocity": 2})",
         2, 3, 300},
    };
    for (const Case& c : cases) {
        // A new entity per case, so a component written by the previous row cannot satisfy this
        // one.
        ecs::Entity target = world.NewEntity();
        Author<Game::CanContactAuthoring>(Place(1, "Barrel"), c.json)->Setup(target);
        const Game::CanContact& contact = *world.Get<Game::CanContact>(target);
        EXPECT_FLOAT_EQ(contact.ResponseVelocity, c.velocity) << c.json;
        EXPECT_FLOAT_EQ(contact.ResponseWeight, c.weight) << c.json;
        EXPECT_FLOAT_EQ(contact.ResponsePressure, c.pressure) << c.json;
        // The wait timer and the three hit lists are run-time state, not authored values, and have
        // to start at zero and empty.
        EXPECT_EQ(contact.WaitTimer, 0.0f);
        EXPECT_TRUE(contact.EntityHit.Empty() && contact.EntityWeight.Empty() && contact.EntityPressure.Empty());
    }
}

TEST_F(HazardConversion, AFuseIsWrittenOnlyForAPositiveTimerAndStartsUnlit) {
    GameObject* barrel = Place(1, "Barrel");
    Place(2, "Boom", barrel);
    Place(3, "Dust", barrel);
    // The timer is 0 and therefore not positive, so Setup adds CanExplosion but no ExplosionTimer.
    // Both effects are children placed beforehand, which lets refs 2 and 3 resolve.
    Author<Game::CanExplosionAuthoring>(barrel, R"({"explosionRadius": 4, "deathRadius": 1, "force": 10,
        "timerToExplosion": 0, "explosionVFX": {"ref": 2}, "dustVFX": {"ref": 3}})")
        ->Setup(entity);
    const Game::CanExplosion& explosion = *world.Get<Game::CanExplosion>(entity);
    EXPECT_FLOAT_EQ(explosion.ExplosionCooldown, 0.2f) << "default";
    EXPECT_EQ(explosion.EaseType, engine::Ease::Linear) << "default";
    EXPECT_TRUE(explosion.ExplosionTweener.IsNone());
    EXPECT_EQ(explosion.DustVFX.get(), refs.byId[3]);
    EXPECT_FALSE(refs.byId[2]->activeSelf());
    EXPECT_FALSE(refs.byId[3]->activeSelf());
    EXPECT_FALSE(world.Has<Game::ExplosionTimer>(entity)) << "explodes on contact";

    // The positive case runs on its own entity, so the absence checked above and the presence
    // checked below cannot influence each other.
    ecs::Entity fused = world.NewEntity();
    Author<Game::CanExplosionAuthoring>(Place(4, "Fused"), R"({"timerToExplosion": 2})")->Setup(fused);
    const Game::ExplosionTimer* fuse = world.Get<Game::ExplosionTimer>(fused);
    ASSERT_NE(fuse, nullptr);
    EXPECT_FLOAT_EQ(fuse->Timer, 2.0f);
    // Both fields begin at the authored 2, which keeps the full length available whatever later
    // happens to Timer.
    EXPECT_FLOAT_EQ(fuse->MaxTimer, 2.0f);
    // This flag is what "unlit" means in the test's name: the fuse exists but has not been
    // started.
    EXPECT_FALSE(fuse->CanExplosionCount);
    EXPECT_TRUE(fuse->WaterImpact) << "default";
}

TEST_F(HazardConversion, DustIsHiddenOnlyAlongWithAnExplosionEffect) {
    GameObject* dust = Place(1, "Dust");
    // Only dust is authored here, and conversion leaves it visible; in the fuse test above, where
    // both effects are given, both end up hidden.
    Author<Game::CanExplosionAuthoring>(Place(2, "Barrel"), R"({"dustVFX": {"ref": 1}})")->Setup(entity);
    EXPECT_TRUE(dust->activeSelf());

    // An explosion effect without dust hides what exists and nothing more.
    GameObject* boom = Place(3, "Boom");
    // Converts onto the same entity a second time. The first pass stored a dust reference, so the
    // empty DustVFX checked below also shows that the component was replaced and not merged.
    Author<Game::CanExplosionAuthoring>(Place(4, "Barrel 2"), R"({"explosionVFX": {"ref": 3}})")->Setup(entity);
    EXPECT_FALSE(boom->activeSelf());
    EXPECT_FALSE(world.Get<Game::CanExplosion>(entity)->DustVFX);
}

// Adds a vase hierarchy to the conversion fixture. Ids 1 to 3 are the vase, its fragment holder
// and the coin effect, pieces start at 10, and id 4 is left for a test's own object.
class VaseConversion : public HazardConversion {
protected:
    // A vase whose fragment holder has `count` children, every one but `bare` with an entity view.
    GameObject* MakeVase(int count, int bare = -1) {
        GameObject* vase = Place(1, "Vase");
        GameObject* holder = Place(2, "Fragments", vase);
        for (int i = 0; i < count; ++i) {
            // Starting at 10 keeps pieces clear of the fixed ids; piece 2, for example, is
            // registered as 12.
            GameObject* piece = Place(10 + i, ("Piece " + std::to_string(i)).c_str(), holder);
            // A piece without a view still takes a slot, as nullptr, so views[i] stays the
            // expected value for child i.
            if (i != bare) views.push_back(piece->AddComponent<Arvix::ECS::ArEntity>());
            else views.push_back(nullptr);
        }
        Place(3, "Coin VFX", vase);
        return vase;
    }
    // Refs 2 and 3 match the ids given out by MakeVase, so this text can be bound only after that
    // call.
    static constexpr const char* kVase =
        R"({"maxHealth": 3, "fragmentVaseObject": {"ref": 2}, "coinVFX": {"ref": 3}, "fragmentsDestroyTime": 2})";
    std::vector<Arvix::ECS::ArEntity*> views;
};

TEST_F(VaseConversion, FragmentsAreTheHolderChildrenViewsInChildOrderAndHealthIsAdded) {
    // Four pieces with the third left bare: the list must still have four entries with an empty
    // one at index 2, because skipping it would shift piece 3 into the wrong slot.
    GameObject* vase = MakeVase(4, 2);
    Author<Game::VaseAuthoring>(vase, kVase)->Setup(entity);

    const Game::Vase& written = *world.Get<Game::Vase>(entity);
    ASSERT_EQ(written.FragmentsObjects.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(written.FragmentsObjects[i].get(), views[i]) << i;
    EXPECT_EQ(written.State, 0);
    EXPECT_EQ(written.HealthPercent.size(), 3u) << "default";
    EXPECT_FALSE(refs.byId[3]->activeSelf()) << "coin effect hidden";
    ASSERT_TRUE(world.Has<Game::Health>(entity));
    // No HealthAuthoring takes part here; the amount comes from the vase's own maxHealth of 3.
    EXPECT_EQ(world.Get<Game::Health>(entity)->Amount, 3);
}

// Both authoring components write Health to the same entity, and the two halves swap their order.
// Vase last gives amount 1 raised to 3 with the hit effect kept; health last gives 3 replaced by 1
// and no effect.
TEST_F(VaseConversion, ConverterOrderDecidesWhoseHealthStays) {
    // Registered under the free id 4 before the health JSON is read, so that ref 4 resolves.
    GameObject* effect = Place(4, "Hit VFX");
    GameObject* vase = MakeVase(1);
    // Health first: the vase only sets the amount.
    Author<Game::HealthAuthoring>(vase, R"({"amount": 1, "getDamageVFX": {"ref": 4}})")->Setup(entity);
    Author<Game::VaseAuthoring>(vase, kVase)->Setup(entity);
    EXPECT_EQ(world.Get<Game::Health>(entity)->Amount, 3);
    EXPECT_EQ(world.Get<Game::Health>(entity)->GetDamageVFX.get(), effect);

    // Health last: replaced whole.
    ecs::Entity other = world.NewEntity();
    Author<Game::VaseAuthoring>(vase, kVase)->Setup(other);
    Author<Game::HealthAuthoring>(vase, R"({"amount": 1})")->Setup(other);
    EXPECT_EQ(world.Get<Game::Health>(other)->Amount, 1);
    // The second health JSON names no effect, and the vase conversion before it supplied none
    // either, so the reference is empty.
    EXPECT_FALSE(world.Get<Game::Health>(other)->GetDamageVFX);
}

TEST_F(VaseConversion, AMissingFragmentHolderIsReportedAndGivesNoFragments) {
    // Has to exist before Setup, since the warning is logged during the conversion.
    engine::LogCapture log;
    Author<Game::VaseAuthoring>(Place(1, "Lonely Vase"), R"({"maxHealth": 2})")->Setup(entity);
    EXPECT_TRUE(world.Get<Game::Vase>(entity)->FragmentsObjects.empty());
    // A missing holder costs the vase its fragments, not its health: the amount still follows
    // maxHealth.
    EXPECT_EQ(world.Get<Game::Health>(entity)->Amount, 2);
    EXPECT_TRUE(log.Contains("'Lonely Vase'", engine::LogLevel::Warning)) << log.Joined();
    EXPECT_TRUE(log.Contains("fragmentVaseObject", engine::LogLevel::Warning));
}

TEST_F(HazardConversion, HealthStartsWithNoCauseAndItsEffectHidden) {
    GameObject* effect = Place(2, "Hit VFX");
    auto* authoring = Author<Game::HealthAuthoring>(Place(1, "Crate"), R"({"amount": 4, "getDamageVFX": {"ref": 2}})");
    authoring->Setup(entity);
    const Game::Health& health = *world.Get<Game::Health>(entity);
    EXPECT_EQ(health.Amount, 4);
    EXPECT_TRUE(health.DamageTag.IsNone());
    EXPECT_FALSE(effect->activeSelf());
    // The authoring component remembers the entity it converted, so later calls on it can reach
    // that entity.
    EXPECT_EQ(authoring->Entity(), entity);
}

// Adds a trap whose timer sprite sits under a holder object, and remembers both, because
// conversion is expected to find the holder through the renderer.
class TrapConversion : public HazardConversion {
protected:
    // Calling it again builds a second hierarchy and repoints ids 1 to 3 as well as holder and
    // timer, so compare against those two before the next call.
    GameObject* MakeTrap() {
        GameObject* trap = Place(1, "Trap");
        holder = Place(2, "Timer Holder", trap);
        // The id names the GameObject, while the authored field wants its SpriteRenderer; the
        // tests expect {"ref": 3} to arrive as that component.
        timer = Place(3, "Timer", holder)->AddComponent<engine::SpriteRenderer>();
        return trap;
    }
    GameObject* holder = nullptr;
    engine::SpriteRenderer* timer = nullptr;
};

TEST_F(TrapConversion, ConvertsIdleWithTheTimerParentAndReleasesOnlyWhenWaitingForATrigger) {
    auto* waiting = Author<Game::TrapAuthoring>(MakeTrap(), R"({"moveOutByTrigger": true, "settleCooldown": 0.5,
        "activateCooldown": 3, "timerSpriteRenderer": {"ref": 3}})");
    waiting->Setup(entity);
    const Game::Trap& trap = *world.Get<Game::Trap>(entity);
    EXPECT_EQ(trap.TimerSpriteRenderer.get(), timer);
    // The JSON does not mention the holder: the conversion takes it from the parent of the timer
    // renderer's object.
    EXPECT_EQ(trap.TimerParentTransform.get(), holder->transform());
    EXPECT_FALSE(trap.MoveOut || trap.Activate);
    EXPECT_FLOAT_EQ(trap.ActivateCooldown, 3.0f);
    waiting->MoveOut();
    EXPECT_TRUE(world.Get<Game::Trap>(entity)->MoveOut);

    ecs::Entity plainEntity = world.NewEntity();
    // The same trap without moveOutByTrigger, which is off by default. Setup still writes a Trap,
    // but the authoring keeps no entity, so MoveOut has nothing to release.
    auto* plain = Author<Game::TrapAuthoring>(MakeTrap(), R"({"timerSpriteRenderer": {"ref": 3}})");
    plain->Setup(plainEntity);
    plain->MoveOut();
    EXPECT_FALSE(world.Get<Game::Trap>(plainEntity)->MoveOut);
    EXPECT_TRUE(plain->Entity().IsNull());
}

// The authoring keeps its entity handle after the entity is gone. If ids are recycled, comparing
// the id alone would release a stranger's trap, so MoveOut has to notice that the handle is stale.
TEST_F(TrapConversion, MoveOutAfterTheEntityDiedTouchesNoOtherEntity) {
    auto* authoring =
        Author<Game::TrapAuthoring>(MakeTrap(), R"({"moveOutByTrigger": true, "timerSpriteRenderer": {"ref": 3}})");
    authoring->Setup(entity);
    world.DelEntity(entity);
    const ecs::Entity reused = world.NewEntity();
    // A precondition of the test: without a reused id, the check at the end would pass without
    // proving anything.
    ASSERT_EQ(reused.Id, entity.Id);
    // Gives the new entity a Trap of its own, so that a wrong release would have a flag to flip.
    world.Replace<Game::Trap>(reused, Game::Trap{});

    authoring->MoveOut();
    EXPECT_FALSE(world.Get<Game::Trap>(reused)->MoveOut);
}

TEST_F(TrapConversion, ACopyOfAConvertedTrapReleasesNothingBeforeItConverts) {
    GameObject* original = MakeTrap();
    Author<Game::TrapAuthoring>(original, R"({"moveOutByTrigger": true, "timerSpriteRenderer": {"ref": 3}})")
        ->Setup(entity);
    // Copied after Setup, when the original already holds its entity. The copy has not been
    // converted, so it must not bring that entity along.
    GameObject* copy = engine::Instantiate(original);
    copy->GetComponent<Game::TrapAuthoring>()->MoveOut();
    EXPECT_FALSE(world.Get<Game::Trap>(entity)->MoveOut) << "the original's trap is not the copy's";
}

TEST_F(TrapConversion, AMissingTimerRendererIsReportedAndTheTrapStillConverts) {
    engine::LogCapture log;
    Author<Game::TrapAuthoring>(Place(1, "Bare Trap"), R"({"moveOutByTrigger": true, "settleCooldown": 1})")
        ->Setup(entity);
    const Game::Trap* trap = world.Get<Game::Trap>(entity);
    ASSERT_NE(trap, nullptr);
    EXPECT_FALSE(trap->TimerParentTransform);
    // Fields unrelated to the missing renderer are still carried over, here the authored cooldown
    // of 1.
    EXPECT_FLOAT_EQ(trap->SettleCooldown, 1.0f);
    EXPECT_TRUE(log.Contains("'Bare Trap'", engine::LogLevel::Warning)) << log.Joined();
    EXPECT_TRUE(log.Contains("timerSpriteRenderer", engine::LogLevel::Warning));
}

TEST_F(HazardConversion, LaserWidthGoesToBothEndsAndAMissingLineIsReported) {
    GameObject* emitter = Place(1, "Laser");
    auto* line = emitter->AddComponent<engine::LineRenderer>();
    // The line renderer is referenced through the emitter's own id, and the single width of 0.08
    // has to reach both the start and the end of the line.
    Author<Game::LaserAuthoring>(emitter, R"({"lineRenderer": {"ref": 1}, "width": 0.08, "maxDistance": 20,
        "reflectCount": 3, "layerMask": 131073})")
        ->Setup(entity);
    EXPECT_FLOAT_EQ(line->startWidth, 0.08f);
    EXPECT_FLOAT_EQ(line->endWidth, 0.08f);
    const Game::Laser& laser = *world.Get<Game::Laser>(entity);
    EXPECT_EQ(laser.LineRenderer.get(), line);
    EXPECT_EQ(laser.ReflectCount, 3);
    // 131073 is 2^17 + 1, so bits 0 and 17 are set; a mask cut to 16 bits would come back as 1.
    EXPECT_EQ(laser.LayerMask.value, 131073);

    // Capturing starts after the complete laser was converted, so the warnings found below belong
    // to the second one.
    engine::LogCapture log;
    ecs::Entity other = world.NewEntity();
    Author<Game::LaserAuthoring>(Place(2, "Dark Laser"), R"({"maxDistance": 5})")->Setup(other);
    EXPECT_FLOAT_EQ(world.Get<Game::Laser>(other)->MaxDistance, 5.0f);
    EXPECT_TRUE(log.Contains("'Dark Laser'", engine::LogLevel::Warning)) << log.Joined();
    EXPECT_TRUE(log.Contains("lineRenderer", engine::LogLevel::Warning));
}

// The renderer list must run parallel to the fragment list, with an empty slot where there is
// nothing to store. Here slot 0 has a renderer, slot 1 is empty because the fragment is null, and
// slot 2 is empty because the piece has no renderer.
TEST_F(HazardConversion, BreakableStartsWholeWithRenderersAlignedToItsFragments) {
    GameObject* wall = Place(1, "Wall");
    GameObject* first = Place(2, "Piece 1", wall);
    auto* firstRenderer = first->AddComponent<engine::SpriteRenderer>();
    GameObject* second = Place(3, "Piece 2", wall); // no renderer
    // Already inactive before conversion, to show that such a piece stays hidden and still keeps
    // its slot.
    second->SetActive(false);
    engine::LogCapture log;
    Author<Game::DestructibleObjectAuthoring>(wall, R"({"fragments": [{"ref": 2}, null, {"ref": 3}]})")->Setup(entity);

    const Game::DestructibleObject& written = *world.Get<Game::DestructibleObject>(entity);
    ASSERT_EQ(written.FragmentsRenderer.size(), 3u);
    EXPECT_EQ(written.FragmentsRenderer[0].get(), firstRenderer);
    EXPECT_FALSE(written.FragmentsRenderer[1]);
    EXPECT_FALSE(written.FragmentsRenderer[2]);
    EXPECT_EQ(written.Fragments[2].get(), second);
    EXPECT_EQ(written.State, Game::DestructibleState::Intact);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    // The warning carries the index of the null entry, which tells an author which slot to fill.
    EXPECT_TRUE(log.Contains("fragments[1]", engine::LogLevel::Warning)) << log.Joined();
}

} // namespace
