#pragma once

// Builders for the path mover and platform tests: kinematic bodies on waypoint paths, converted
// through their authoring components, and a capture of error lines.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Authoring/PathMovementAuthoring.h"
#include "Game/Authoring/Rigidbody2DAuthoring.h"
#include "Game/Points/PointAuthoring.h"
#include "SystemFixture.h"

namespace path_test {

inline Game::Point Waypoint(float x, float y, float delay = 0.0f) {
    Game::Point point;
    point.tangentMode = Game::PaletteShapeTangentMode::Linear;
    point.position = {x, y};
    point.delayOnPoint = delay;
    return point;
}

// Error lines written while it lives.
class ErrorCapture {
public:
    ErrorCapture() {
        _id = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) lines.emplace_back(text);
        });
    }
    ~ErrorCapture() { engine::Log::RemoveSink(_id); }
    bool Contains(std::string_view part) const {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    int _id = 0;
};

// A kinematic 2 x 0.5 platform with a body reference, at the origin; waypoints relative to it.
inline engine::GameObject* KinematicPlatform(const std::string& name = "Platform") {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* body = object->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    object->AddComponent<engine::BoxCollider2D>()->SetSize({2.0f, 0.5f});
    object->AddComponent<Game::Rigidbody2DAuthoring>()->SetRigidbody2D(body);
    return object;
}

inline Game::PointAuthoring* AddPath(engine::GameObject* object, std::vector<Game::Point> waypoints, bool closed) {
    auto* path = object->AddComponent<Game::PointAuthoring>();
    path->SetWaypoints(std::make_shared<std::vector<Game::Point>>(std::move(waypoints)));
    path->SetIsClosed(closed);
    return path;
}

} // namespace path_test
