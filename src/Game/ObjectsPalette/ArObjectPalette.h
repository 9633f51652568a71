#pragma once

#include <cstdint>
#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Object.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"

namespace Game {

// One entry of an objects or sprites palette. Textures are named by their content id.
class ArObjectPalette {
public:
    virtual ~ArObjectPalette() = default;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // A template or a sprite's object.
    engine::Object* SourceObject() const { return sourceObject.get(); }
    void SetSourceObject(engine::Object* value) { sourceObject = value; }
    const std::string& Preview() const { return preview; }
    void SetPreview(std::string value) { preview = std::move(value); }
    const std::string& Category() const { return category; }
    void SetCategory(std::string value) { category = std::move(value); }

    // Placing copies is editor work: the game makes none.
    engine::GameObject* Instantiate() const { return nullptr; }

    // Same object, or same run-time type with equal name (ordinal), source and preview.
    bool Equals(const ArObjectPalette* other) const;
    // 32-bit, wrapping: name, then x397 ^ source, then x397 ^ preview; a missing part adds 0.
    std::int32_t GetHashCode() const;

    friend bool operator==(const ArObjectPalette& a, const ArObjectPalette& b) { return a.Equals(&b); }

private:
    std::string name;
    engine::Ref<engine::Object> sourceObject;
    std::string preview;
    std::string category;
};

} // namespace Game
