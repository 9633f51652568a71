#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

#include "Engine/Sdk/Sdk.h"
#include "Engine/Sdk/SdkJournal.h"
#include "Support/EngineTest.h"

namespace sdk_tests {

// A clean engine and SDK state per test, with an empty data folder of its own.
class SdkTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = std::filesystem::temp_directory_path() / (std::string("sdk-tests-") + std::to_string(::getpid()) +
                                                            "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dataDir);
        EngineTest::TearDown();
    }

    void Start(engine::SdkSettings settings = {}) { engine::Sdk::Start(std::move(settings), dataDir); }

    void WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream(dataDir / name, std::ios::binary) << text;
    }

    // Every line of a JSON Lines file in the data folder, parsed.
    std::vector<boost::json::value> ReadLines(const std::string& name) const {
        std::ifstream file(dataDir / name, std::ios::binary);
        std::vector<boost::json::value> lines;
        std::string line;
        while (std::getline(file, line)) lines.push_back(boost::json::parse(line));
        return lines;
    }

    // The calls of one SDK in journal order, as "call" names.
    static std::vector<std::string> Calls(std::string_view sdk) {
        std::vector<std::string> calls;
        for (const auto& entry : engine::SdkJournal::EntriesOf(sdk)) calls.push_back(entry.call);
        return calls;
    }

    std::filesystem::path dataDir;
};

} // namespace sdk_tests
