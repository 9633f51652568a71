/*
 * Gives file-based tests a private scratch folder and helpers for looking at what the tested code
 * leaves on disk. The fixture creates a uniquely named folder before the test body and deletes the
 * whole tree afterwards. The helpers are free functions that take a path, so they also work
 * outside the fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace prefs_test {

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Names of everything in a folder, sorted.
inline std::vector<std::string> Listing(const std::filesystem::path& folder) {
    // The order of directory iteration is unspecified, so sorting is what makes a comparison with
    // a fixed list possible.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// A fresh folder per test, removed afterwards.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefs-test-XXXXXX").string();
        // mkdtemp overwrites the six X in the buffer, so the folder name can be taken from it only
        // after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // Sets a path only; nothing is created at it here.
        file = folder / "prefs.json";
    }
    void TearDown() override {
        // The error_code overload reports a failed removal here instead of throwing out of the
        // teardown.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::filesystem::path folder;
    std::filesystem::path file;
};

} // namespace prefs_test
