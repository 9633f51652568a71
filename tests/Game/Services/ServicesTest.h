#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Arvix/Core/ArDebug.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Sdk/Sdk.h"
#include "Engine/Sdk/SdkJournal.h"
#include "Game/Services/ServicesTypes.h"
#include "Tq/Async/AsyncTest.h"

namespace services_tests {

// A clean engine with the async loop running, fresh SDK stand-ins that keep their journal in
// memory, default physics and the debug switch on.
class ServicesTest : public async_test::AsyncTest {
protected:
    void SetUp() override {
        AsyncTest::SetUp();
        Arvix::Core::ArDebug::SetDebug(true);
        Game::RegisterServicesTypes();
    }

    static void StartSdk(engine::SdkSettings settings = {}) { engine::Sdk::Start(std::move(settings), {}); }

    // The calls of one SDK in journal order.
    static std::vector<std::string> Calls(std::string_view sdk) {
        std::vector<std::string> calls;
        for (const auto& entry : engine::SdkJournal::EntriesOf(sdk)) calls.push_back(entry.call);
        return calls;
    }
};

} // namespace services_tests
