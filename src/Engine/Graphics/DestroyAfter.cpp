#include "Engine/Graphics/DestroyAfter.h"

#include "Engine/Loop/Time.h"
#include "Engine/Objects/ObjectSystem.h"

namespace engine {

void DestroyAfter::OnFrame() {
    _count.elapsed += Time::FrameDelta();
    // NaN never destroys, like an infinite delay.
    if (_count.elapsed >= seconds) Destroy(gameObject());
}

} // namespace engine
