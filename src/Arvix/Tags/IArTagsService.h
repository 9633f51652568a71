/*
 * Declares the tag test on game objects, which need only a forward declaration because they are
 * passed by pointer.
 */
#pragma once

#include "Arvix/Core/IArService.h"
#include "Arvix/Tags/ArTag.h"

namespace engine {
class GameObject;
}

namespace Arvix::Tags {

class IArTagsService : public virtual Core::IArService {
public:
    ~IArTagsService() override = default;

    virtual bool HasTag(const engine::GameObject* obj, const ArTag& arTag) const = 0;
};

} // namespace Arvix::Tags
