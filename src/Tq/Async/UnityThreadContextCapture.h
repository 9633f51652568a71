#pragma once

#include <functional>
#include <thread>

namespace Tq::Async::CompilerServices {

// The main thread's synchronisation context: work sent to it runs on the main thread at the
// async pump.
class MainThreadContext {
public:
    // Runs `work` on the main thread and waits for it to return; on the main thread it runs at
    // once. A failure of `work` reaches the sender.
    void Send(const std::function<void()>& work) const;
};

// Which thread is the main thread, recorded once before the first scene loads.
class UnityThreadContextCapture {
public:
    // The start-up code calls it on the main thread before the first scene loads; the record
    // lasts as long as the current engine context.
    static void Launch();
    static const MainThreadContext& Context();
    static bool IsUnityThread();

private:
    static void CheckInitialized();
};

} // namespace Tq::Async::CompilerServices
