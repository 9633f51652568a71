#pragma once

#include <string_view>

#include "Engine/Objects/ComponentOf.h"

namespace Game {

// Scene component that connects the install-attribution SDK when it starts and again whenever
// the application resumes from a pause. The account key is the SDK settings' key "attribution",
// never a field of the scene file.
class TenjinAnalyticsService final : public engine::ComponentOf<TenjinAnalyticsService> {
public:
    void OnFirstFrame() override { Connect(); }
    void OnPauseChanged(bool paused) override {
        if (!paused) Connect();
    }
    std::string_view TypeName() const override { return "TenjinAnalyticsService"; }

private:
    static void Connect();
};

} // namespace Game
