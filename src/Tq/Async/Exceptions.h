#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Tq::Async {

// The failures the package raises, named after the kinds callers catch.

class InvalidOperationException : public std::logic_error {
public:
    InvalidOperationException() : std::logic_error("Operation is not valid due to the current state of the object.") {}
    explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}
};

class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
    explicit OperationCanceledException(const std::string& message) : std::runtime_error(message) {}
};

// Wraps the one failure a faulted source was given; the inner failure is kept as it was thrown.
class AggregateException : public std::exception {
public:
    explicit AggregateException(std::exception_ptr inner) : _inner(std::move(inner)) {}
    const char* what() const noexcept override { return "One or more errors occurred."; }
    const std::exception_ptr& InnerException() const { return _inner; }

private:
    std::exception_ptr _inner;
};

class ObjectDisposedException : public InvalidOperationException {
public:
    explicit ObjectDisposedException(const std::string& objectName)
        : InvalidOperationException("Cannot access a disposed object. Object name: '" + objectName + "'."),
          _objectName(objectName) {}
    const std::string& ObjectName() const { return _objectName; }

private:
    std::string _objectName;
};

class FieldAccessException : public std::runtime_error {
public:
    explicit FieldAccessException(const std::string& message) : std::runtime_error(message) {}
};

// An engine operation that finished with an error (a scene that failed to load, for example).
class AsyncOperationException : public std::runtime_error {
public:
    explicit AsyncOperationException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Tq::Async
