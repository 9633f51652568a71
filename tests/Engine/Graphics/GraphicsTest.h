#pragma once

#include "Support/EngineTest.h"

#include <string>

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Debug.h"
#include "Engine/Graphics/SortingLayers.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Loop/Application.h"
#include "Engine/Render/Image.h"

namespace graphics_test {

// A clean engine with a 960x540 screen, the project's sorting layers and no debug lines.
class GraphicsTest : public testing_support::EngineTest {
protected:
    // A 2D main camera: at z = -10, half height 5, so one world unit is 54 pixels on screen.
    static engine::Camera* MakeCamera(engine::Vector3 position = {0, 0, -10}, std::string tag = "MainCamera") {
        engine::GameObject* object = engine::GameObject::Create("Camera");
        object->SetTag(std::move(tag));
        object->transform()->SetPosition(position);
        auto* camera = object->AddComponent<engine::Camera>();
        camera->backgroundColor = Background;
        return camera;
    }

    // A 1x1 box (100 pixels at 100 per unit).
    static engine::SpriteRenderer* MakeSprite(std::string name, engine::Vector3 position, engine::Color color,
                                              std::string layer = "Default", int order = 0) {
        engine::GameObject* object = engine::GameObject::Create(std::move(name));
        object->transform()->SetPosition(position);
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer->color = color;
        renderer->sortingLayerName = std::move(layer);
        renderer->sortingOrder = order;
        return renderer;
    }

    static constexpr engine::Color Background{0.0f, 0.0f, 1.0f, 1.0f};
    static constexpr engine::Rgba8 BackgroundPixel{0, 0, 255, 255};
    static constexpr engine::Rgba8 Red{255, 0, 0, 255};
    static constexpr engine::Rgba8 Green{0, 255, 0, 255};
    static constexpr engine::Rgba8 White{255, 255, 255, 255};
};

} // namespace graphics_test
