#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Loop/Clock.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Loop/Time.h"
#include "Engine/Objects/Behaviour.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/ObjectSystem.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Collision2D.h"
#include "Engine/Physics/ICollisionHandler2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Support/EngineTest.h"

namespace physics_test {

using namespace engine;

// A clean engine per test, stepped one fixed step per frame by the main loop.
class PhysicsTest : public ::testing::Test {
public:
    void SetUp() override { Fresh(); }
    void TearDown() override { _engine.reset(); }
    // A fresh engine in the middle of a test.
    void Reset() { Fresh(); }

    // One frame of the main loop: exactly one fixed step at the default 0.02 s.
    static void Step(int count = 1) { MainLoop::Get().RunFrames(count); }

    static GameObject* Make(const std::string& name, Vector2 position, float degrees = 0.0f) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(Vector3(position.x, position.y, 0.0f));
        if (degrees != 0.0f) object->transform()->SetEulerAngles(Vector3(0.0f, 0.0f, degrees));
        return object;
    }
    // A dynamic circle body.
    static Rigidbody2D* Ball(const std::string& name, Vector2 position, float radius = 0.5f) {
        GameObject* object = Make(name, position);
        auto* body = object->AddComponent<Rigidbody2D>();
        object->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return body;
    }
    // A box collider without a body: on the shared static body.
    static BoxCollider2D* Ground(const std::string& name, Vector2 center, Vector2 size) {
        auto* box = Make(name, center)->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return box;
    }

private:
    void Fresh() {
        if (_engine) _engine->Restart();
        else _engine.emplace();
        Clock::UseVirtual(std::chrono::milliseconds(20));
    }

    std::optional<testing_support::ScopedEngine> _engine;
};

// Writes every callback it gets to a shared list as "<receiver> <hook> <partner object>".
class Recorder final : public Behaviour, public ICollisionHandler2D {
public:
    explicit Recorder(std::vector<std::string>* events) : _events(events) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Recorder>(_events); }

    void OnCollisionEnter2D(const Collision2D& c) override {
        Add("CollisionEnter", Partner(c));
        last = c;
    }
    void OnCollisionStay2D(const Collision2D& c) override {
        Add("CollisionStay", Partner(c));
        last = c;
    }
    void OnCollisionExit2D(const Collision2D& c) override {
        Add("CollisionExit", Partner(c));
        last = c;
    }
    void OnTriggerEnter2D(Collider2D& other) override { Add("TriggerEnter", other.gameObject()->name()); }
    void OnTriggerStay2D(Collider2D& other) override { Add("TriggerStay", other.gameObject()->name()); }
    void OnTriggerExit2D(Collider2D* other) override {
        Add("TriggerExit", other ? other->gameObject()->name() : std::string("(gone)"));
    }

    Collision2D last;

private:
    static std::string Partner(const Collision2D& c) {
        GameObject* object = c.gameObject.get();
        return object ? object->name() : std::string("(gone)");
    }
    void Add(const char* hook, const std::string& partner) {
        _events->push_back(gameObject()->name() + " " + hook + " " + partner);
    }
    std::vector<std::string>* _events;
};

} // namespace physics_test
