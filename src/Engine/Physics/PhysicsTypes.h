#pragma once

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force: accumulated, acts during the coming step and is cleared after it.
// Impulse: changes the velocity at once.
enum class ForceMode2D { Force, Impulse };

} // namespace engine
