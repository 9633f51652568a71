/*
 * Records which thread is the main one and lets other threads run work on it. Launch stores the
 * calling thread's id and then raises an atomic flag; Context and IsUnityThread both check that
 * flag first, so asking before Launch throws. Send runs work directly on the main thread; from any
 * other thread it posts the work and blocks on a future until it has run.
 */
#include "Tq/Async/UnityThreadContextCapture.h"

#include <atomic>
#include <exception>
#include <future>
#include <memory>

#include "Engine/Context/Engine.h"
#include "Engine/Loop/MainThread.h"
#include "Tq/Async/Exceptions.h"

namespace Tq::Async::CompilerServices {
namespace {

MainThreadContext s_context;
std::thread::id s_unityThreadId;
// Written once before other threads ask; the release/acquire pair publishes the thread id.
std::atomic<bool> s_initialized{false};

// Held by the engine context: the record goes with the engine it was made for.
struct Capture : engine::CurrentState<Capture> {
    static constexpr const char* AreaName = "the main-thread capture";
    ~Capture() override { s_initialized.store(false, std::memory_order_release); }
};

} // namespace

void MainThreadContext::Send(const std::function<void()>& work) const {
    if (UnityThreadContextCapture::IsUnityThread()) {
        work();
        return;
    }
    std::promise<void> done;
    auto finished = done.get_future();
    // The lambda may hold references because the sender stays in get() below until the promise is
    // fulfilled.
    engine::MainThread::Post([&work, &done] {
        try {
            work();
            done.set_value();
        } catch (...) {
            // Carries the exception across threads: get() rethrows it in the sender.
            done.set_exception(std::current_exception());
        }
    });
    finished.get();
}

void UnityThreadContextCapture::Launch() {
    // A repeated Launch under the same engine keeps the record already attached.
    if (!Capture::Find()) engine::Engine::Get().Attach(std::make_unique<Capture>());
    s_unityThreadId = std::this_thread::get_id();
    s_initialized.store(true, std::memory_order_release);
}

void UnityThreadContextCapture::CheckInitialized() {
    if (!s_initialized.load(std::memory_order_acquire)) {
        throw FieldAccessException(
            "UnityThreadContextCapture has not been initialized. Please call UnityThreadContextCapture.Initialize in "
            "UnityThread first before you use await UnityThread()");
    }
}

const MainThreadContext& UnityThreadContextCapture::Context() {
    CheckInitialized();
    return s_context;
}

bool UnityThreadContextCapture::IsUnityThread() {
    CheckInitialized();
    return std::this_thread::get_id() == s_unityThreadId;
}

} // namespace Tq::Async::CompilerServices
