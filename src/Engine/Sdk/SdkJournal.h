#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

namespace engine {

// One call, result or callback of a stand-in SDK. Callbacks are named "On<What>", completions of
// awaitable calls "<Call> completed". `result` is null for a call that returns nothing.
struct SdkJournalEntry {
    std::int64_t frame = 0;
    std::string sdk;
    std::string call;
    boost::json::object arguments;
    boost::json::value result;

    boost::json::object ToJson() const;
};

// Everything the stand-in SDKs were sent and answered, in order. Kept in memory for tests; each
// entry is also appended as one JSON line to its SDK's log file in the data folder, and in
// headless runs to the journal file there as well.
class SdkJournal {
public:
    static void Record(std::string_view sdk, std::string_view call, boost::json::object arguments = {},
                       boost::json::value result = nullptr);
    static const std::vector<SdkJournalEntry>& Entries();
    static std::vector<SdkJournalEntry> EntriesOf(std::string_view sdk);
    static std::vector<SdkJournalEntry> EntriesOf(std::string_view sdk, std::string_view call);
    static void Clear();
    // Start of a run (Sdk::Start): empties the log files this run will write.
    static void BeginFiles();
};

} // namespace engine
