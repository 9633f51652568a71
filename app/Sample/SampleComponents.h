#pragma once

namespace sample {

// Makes the sample scene's behaviours loadable by name.
void RegisterSampleComponents();

} // namespace sample
