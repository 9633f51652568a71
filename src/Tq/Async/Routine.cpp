/*
 * Logs what escapes a routine's body and lets none of it reach the resumer.
 */
#include "Tq/Async/Routine.h"

#include <exception>

#include "Engine/Core/Log.h"
#include "Tq/Async/Exceptions.h"

namespace Tq::Async {

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        // Rethrows the exception being handled to sort it by type; cancellation is caught first
        // because it is also a std::exception.
        throw;
    } catch (const OperationCanceledException& canceled) {
        engine::Log::Debug("async routine ended: {}", canceled.what());
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "async routine");
    } catch (...) {
        engine::Log::Error("async routine: failed with an unknown error");
    }
}

} // namespace Tq::Async
