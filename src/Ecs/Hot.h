#pragma once

// The few functions on every add and removal are forced inline: the compiler's size
// heuristics otherwise leave them as calls that cost as much as their work.
#if defined(__GNUC__) || defined(__clang__)
#define ECS_HOT [[gnu::always_inline]] inline
#else
#define ECS_HOT inline
#endif
