/*
 * Drives an action through its runs: Execute opens the run scope and starts, Update ticks, and a
 * run closes through Finish when it ends itself or through Interrupt when cut short. The depth
 * counter puts off Finish until the outermost hook returns.
 */
#include "Engine/Flow/ActionTask.h"

namespace engine {

template <class F>
void ActionTask::RunHook(std::string_view hook, F&& fn) {
    ++_hookDepth;
    const bool ok = Guard(hook, std::forward<F>(fn));
    --_hookDepth;
    // A throwing hook ends the run with failure, as End(false) would.
    if (!ok && _status == Status::Running) {
        _status = Status::Failure;
        _finishPending = true;
    }
    // End(true) inside OnUpdate sees depth 1 and only sets the flag; here the depth is 0 again, so
    // OnStop runs.
    if (_hookDepth == 0 && _finishPending) Finish();
}

ActionTask::Status ActionTask::Execute() {
    if (_status == Status::Running) return _status;
    if (InitFailed()) {
        _status = Status::Failure;
        return _status;
    }
    _status = Status::Running;
    _runScope.Open();
    RunHook("OnExecute", [&] { OnExecute(); });
    return _status;
}

ActionTask::Status ActionTask::Update() {
    if (_status != Status::Running) return _status;
    RunHook("OnUpdate", [&] { OnUpdate(); });
    return _status;
}

void ActionTask::End(bool success) {
    if (_status != Status::Running) return;
    _status = success ? Status::Success : Status::Failure;
    _finishPending = true;
    if (_hookDepth == 0) Finish();
}

void ActionTask::Finish() {
    _finishPending = false;
    ++_hookDepth; // an End from OnStop finds the action ended
    Guard("OnStop", [&] { OnStop(false); });
    --_hookDepth;
    _runScope.Close();
}

void ActionTask::Interrupt() {
    if (_status != Status::Running) return;
    // Leaving Running first makes an End from OnStop do nothing and keeps an enclosing RunHook
    // from finishing the run again.
    _status = Status::Idle;
    _finishPending = false;
    ++_hookDepth;
    Guard("OnStop", [&] { OnStop(true); });
    --_hookDepth;
    _runScope.Close();
}

void ActionTask::Pause() {
    if (_status != Status::Running) return;
    RunHook("OnPause", [&] { OnPause(); });
}

} // namespace engine
