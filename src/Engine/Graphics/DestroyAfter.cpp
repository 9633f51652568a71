#include "Engine/Graphics/DestroyAfter.h"

#include "Engine/Loop/Time.h"
#include "Engine/Objects/ObjectSystem.h"

namespace engine {

void DestroyAfter::OnFrame() {
    _elapsed += Time::FrameDelta();
    // NaN never destroys, like an infinite delay.
    if (_elapsed >= seconds) Destroy(gameObject());
}

} // namespace engine
