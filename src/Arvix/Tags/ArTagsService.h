#pragma once

#include <optional>
#include <vector>

#include "Arvix/Tags/ArTag.h"
#include "Arvix/Tags/ArTagsDatabase.h"
#include "Arvix/Tags/ArTagsGroup.h"
#include "Arvix/Tags/IArTagsService.h"
#include "Ecs/OrderedMap.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace Arvix::Tags {

// A placeholder: the game tests tags through its own components and does not bind this service.
// Init lays out one slot per tag of each group of the database, left empty.
class ArTagsService : public IArTagsService {
public:
    ArTagsService() = default;

    // True for every object and every tag: there is no membership test behind it.
    bool HasTag(const engine::GameObject* obj, const ArTag& arTag) const override;

    static void Reflect(engine::ClassBuilder<ArTagsService>& type);

private:
    // Injected with the bound tags database.
    void Init(ArTagsDatabase* database);

    ecs::OrderedMap<ArTagsGroup, std::vector<std::optional<ArTag>>, Types::ArTypeHash, Types::ArTypeEquals> _tagsMap;
    ArTagsDatabase* _database = nullptr;
};

} // namespace Arvix::Tags
