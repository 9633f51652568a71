#pragma once

// The few functions on every add and removal are forced inline: the compiler's size
// heuristics otherwise leave them as calls that cost as much as their work. Their rare
// paths (growth, first use) are kept out of line, so that what is inlined stays small.
#if defined(__GNUC__) || defined(__clang__)
#define ECS_HOT [[gnu::always_inline]] inline
#define ECS_COLD [[gnu::noinline, gnu::cold]]
#else
#define ECS_HOT inline
#define ECS_COLD
#endif
