#include "Tq/Async/UnityEventSourceBase.h"

#include <algorithm>

namespace Tq::Async {

std::vector<UnityEventSourceBase*>& UnityEventSourceBase::Listening() {
    // Never destroyed: sources in it may still be dropped while statics are torn down.
    static auto* listening = new std::vector<UnityEventSourceBase*>();
    return *listening;
}

std::size_t UnityEventSourceBase::ListeningCount() { return Listening().size(); }

void UnityEventSourceBase::StartListening() {
    if (_listening) return;
    _listening = true;
    Listening().push_back(this);
}

void UnityEventSourceBase::StopListening() {
    if (!_listening) return;
    _listening = false;
    std::erase(Listening(), this);
}

void UnityEventSourceBase::SweepAbandoned() {
    // Abandoning drops coroutines, whose destructors may start or stop other waits: work on a copy.
    std::vector<UnityEventSourceBase*> abandoned;
    for (UnityEventSourceBase* source : Listening())
        if (source->IsAbandoned()) abandoned.push_back(source);
    for (UnityEventSourceBase* source : abandoned)
        if (source->_listening && source->IsAbandoned()) source->Abandon();
}

void UnityEventSourceBase::DropAll() {
    while (!Listening().empty()) Listening().back()->Abandon();
}

} // namespace Tq::Async
