#pragma once

#include <string>
#include <vector>

#include "Arvix/Types/ArGenerationData.h"
#include "Engine/Reflection/RootObject.h"
#include "Engine/Scenes/Assets.h"

namespace Arvix::Types {

// A database asset of identifier records. Its generation records are what the identifier tables
// are generated from at build time; the running game only reads the records.
class ArDatabase : public engine::DataAsset, public virtual engine::RootObject {
public:
    virtual std::string Title() const = 0;

    std::vector<ArGenerationData> GetGenerationData() const { return Generate(); }

protected:
    ArDatabase() = default;
    ArDatabase(const ArDatabase&) = default;
    ArDatabase& operator=(const ArDatabase&) = default;

    virtual std::vector<ArGenerationData> Generate() const { return {}; }
};

} // namespace Arvix::Types
