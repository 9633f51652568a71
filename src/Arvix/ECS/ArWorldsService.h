#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Arvix/ECS/IArWorldsService.h"

namespace Arvix::ECS {

// Destroyed worlds stay allocated (empty, not alive) until the service goes, so that system lists,
// filters and views made on them never point at freed memory; they only read as empty.
class ArWorldsService final : public IArWorldsService {
public:
    ArWorldsService();
    ~ArWorldsService() override;
    ArWorldsService(const ArWorldsService&) = delete;
    ArWorldsService& operator=(const ArWorldsService&) = delete;

    ecs::World& Default() override { return *_default; }
    ecs::World& GetWorld(const Core::Guid& id) override;
    ecs::World& CreateWorld(Core::Guid& id, bool started) override;
    void DestroyWorld(const Core::Guid& id) override;
    void ResetDefaultWorld() override;

private:
    ecs::World& NewWorld();

    std::unordered_map<Core::Guid, ecs::World*> _ecsWorlds;
    std::unordered_map<Core::Guid, bool> _ecsWorldsStates;
    ecs::World* _default = nullptr;
    std::vector<std::unique_ptr<ecs::World>> _owned;
};

} // namespace Arvix::ECS
