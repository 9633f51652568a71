#include "Engine/Sdk/SdkJournal.h"

#include <fstream>
#include <set>
#include <system_error>

#include <boost/json/serialize.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Loop/Application.h"
#include "Engine/Loop/Time.h"
#include "Engine/Sdk/Sdk.h"
#include "Engine/Sdk/SdkState.h"

namespace engine {
namespace {

struct JournalState {
    std::vector<SdkJournalEntry> entries;
    std::set<std::string> failedFiles; // reported once each
};

JournalState& State() { return SdkState<JournalState>(); }

// Opens and closes the file for each line, so nothing is held open between records. An empty name
// means that log is switched off, and without a data folder nothing is written.
void WriteLine(const std::string& name, const std::string& line, std::ios::openmode mode) {
    const auto& folder = Sdk::DataFolder();
    if (folder.empty() || name.empty()) return;
    const std::filesystem::path path = folder / name;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::ofstream file(path, mode | std::ios::binary);
    if (file) file << line;
    // Without the flush a write error could surface only on closing, after the check below.
    if (file) file.flush();
    // insert().second is true only the first time a path is added, which limits the warning to one
    // per file.
    if (!file && State().failedFiles.insert(path.string()).second)
        Log::Warning("SDK log {}: cannot be written; its entries stay in memory only", path.string());
}

} // namespace

boost::json::object SdkJournalEntry::ToJson() const {
    return boost::json::object{{"frame", frame},
                               {"sdk", sdk},
                               {"call", call},
                               {"arguments", arguments},
                               {"result", result}};
}

void SdkJournal::Record(std::string_view sdk, std::string_view call, boost::json::object arguments,
                        boost::json::value result) {
    auto& state = State();
    state.entries.push_back(SdkJournalEntry{Time::FrameCount(), std::string(sdk), std::string(call),
                                            std::move(arguments), std::move(result)});
    if (Sdk::DataFolder().empty()) return;
    const std::string line = boost::json::serialize(state.entries.back().ToJson()) + "\n";
    const auto& settings = Sdk::Settings();
    const std::string own(settings.LogFile(sdk));
    WriteLine(own, line, std::ios::app);
    // When both names are the same file, the line is written once. An SDK without its own log
    // still reaches the journal here.
    if (Application::IsHeadless() && settings.journal != own) WriteLine(settings.journal, line, std::ios::app);
}

const std::vector<SdkJournalEntry>& SdkJournal::Entries() { return State().entries; }

std::vector<SdkJournalEntry> SdkJournal::EntriesOf(std::string_view sdk) {
    std::vector<SdkJournalEntry> found;
    for (const auto& entry : State().entries)
        if (entry.sdk == sdk) found.push_back(entry);
    return found;
}

std::vector<SdkJournalEntry> SdkJournal::EntriesOf(std::string_view sdk, std::string_view call) {
    std::vector<SdkJournalEntry> found;
    for (const auto& entry : State().entries)
        if (entry.sdk == sdk && entry.call == call) found.push_back(entry);
    return found;
}

// Forgets the entries in memory only; the log files and the list of files already warned about
// stay.
void SdkJournal::Clear() { State().entries.clear(); }

void SdkJournal::BeginFiles() {
    const auto& settings = Sdk::Settings();
    // A set, because several SDKs may share one log file, or use the journal's name.
    std::set<std::string> names;
    for (const auto& [sdk, service] : settings.services)
        if (!service.log.empty()) names.insert(service.log);
    if (Application::IsHeadless() && !settings.journal.empty()) names.insert(settings.journal);
    // Writing an empty string with trunc creates the file or empties it.
    for (const auto& name : names) WriteLine(name, "", std::ios::trunc);
}

} // namespace engine
