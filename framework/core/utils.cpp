/*
 * Converts booleans to text and back, and turns a stored exception into a message and a type note
 * for the log. NoAwait in the header ends in LogException, which takes both texts from
 * DescribeFailure and joins them into one entry.
 */
#include "framework/core/utils.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/engine/log/log_escape.h"
#include "platform/engine/log/platform_log.h"

namespace brenvik {

namespace {

std::string Demangle(const std::type_info* type) {
    if (type == nullptr) {
        return "unknown";
    }
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so std::free has to release it. If demangling
    // fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status),
                                                std::free);
    return (status == 0 && name) ? std::string(name.get()) : std::string(type->name());
}

}  // namespace

std::string Utils::ToString(bool value) {
    return value ? "true" : "false";
}

bool Utils::ToBool(std::string_view text) {
    return text == "true";
}

FailureDescription Utils::DescribeFailure(const std::exception_ptr& failure) {
    if (!failure) {
        return {"no failure", "(no stack trace)"};
    }
    // An exception_ptr gives no direct access to its exception, so it is rethrown; the current
    // exception's type can then be read inside the handlers.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        // Messages can quote what a file held (a level's names, a save's text); they must stay one line.
        return {engine::EscapeForLog(error.what()),
                "(no stack trace; thrown as " + Demangle(abi::__cxa_current_exception_type()) + ")"};
    } catch (...) {
        return {"unknown failure",
                "(no stack trace; thrown as " + Demangle(abi::__cxa_current_exception_type()) + ")"};
    }
}

void Utils::LogException(const std::exception_ptr& failure) {
    const FailureDescription description = DescribeFailure(failure);
    engine::PlatformLog::Exception(description.message + "\n" + description.stackTrace);
}

}  // namespace brenvik
