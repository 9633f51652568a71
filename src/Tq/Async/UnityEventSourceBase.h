#pragma once

#include <vector>

namespace Tq::Async {

// What the pump needs of every event source, whatever its event type: a wait whose awaiting
// coroutine's owner died, or whose event was destroyed, can never be of use, so the pump gives
// the source back to its pool and drops the wait.
class UnityEventSourceBase {
public:
    virtual ~UnityEventSourceBase() = default;

    // Sources whose listener is on an event right now.
    static std::size_t ListeningCount();
    // Called by the pump once per frame.
    static void SweepAbandoned();
    // Abandons every listening source (tests).
    static void DropAll();

protected:
    void StartListening();
    void StopListening();
    virtual bool IsAbandoned() const = 0;
    // Removes the listener, returns the source to its pool and drops the waiting continuation.
    virtual void Abandon() = 0;

private:
    static std::vector<UnityEventSourceBase*>& Listening();
    bool _listening = false;
};

} // namespace Tq::Async
