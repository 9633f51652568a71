#pragma once

#include "Engine/Input/KeyCode.h"
#include "Tq/Async/KeyInputAwait.h"
#include "Tq/Async/KeyInputType.h"

namespace Tq::Async {

// Waits for a frame in which the key test holds; does not suspend when it holds already.
class KeyInput {
public:
    KeyInput(engine::KeyCode keycode, KeyInputType type) : _keycode(keycode), _type(type) {}

    CompilerServices::KeyInputAwait GetAwaiter() const { return {_keycode, _type}; }
    CompilerServices::KeyInputAwait operator co_await() const { return GetAwaiter(); }

private:
    engine::KeyCode _keycode;
    KeyInputType _type;
};

} // namespace Tq::Async
