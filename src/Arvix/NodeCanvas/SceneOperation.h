#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "Tq/Async/Task.h"

namespace Arvix::NodeCanvas {

// One scenes-service operation started by an action. The action ends with success when the
// service's callback comes. The service gives no callback when it does nothing (a scene the
// database does not list, an unload of a scene that is not open, a reload with no registered
// active scene) or when the operation fails; its task then finishes without the callback, and
// Abandoned says so, so that the action can end with failure rather than run for ever.
class SceneOperation {
public:
    // Reset comes before the service is called, Watch after: the callback may come inside the call.
    template <class T>
    void Watch(Tq::Async::Task<T> task) {
        _finished = [task] { return !task.IsValid() || task.IsCompleted(); };
        _failure = [task]() -> std::string {
            if (!task.IsValid()) return "the scenes service gave no operation to wait for";
            try {
                task.GetResult();
            } catch (const std::exception& error) {
                return error.what();
            } catch (...) {
                return "unknown failure";
            }
            return "the scenes service finished without calling back";
        };
    }

    void CalledBack() { _calledBack = true; }
    bool IsCalledBack() const { return _calledBack; }

    // Why the operation ended without its callback; nothing while it runs or once it called back.
    std::optional<std::string> Abandoned() const {
        if (_calledBack || !_finished || !_finished()) return std::nullopt;
        return _failure();
    }

    void Reset() {
        _calledBack = false;
        _finished = nullptr;
        _failure = nullptr;
    }

private:
    bool _calledBack = false;
    std::function<bool()> _finished;
    std::function<std::string()> _failure;
};

} // namespace Arvix::NodeCanvas
