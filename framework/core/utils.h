// Small shared helpers of the framework: the boolean text of native bridge messages, and starting
// an asynchronous operation without waiting for it while still reporting its failure.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/async/task.h"

namespace brenvik {

/// What the log says about a failure: its message, and where it came from.
struct FailureDescription {
    /// The exception's what(), or a note that it carried none.
    std::string message;
    /// C++ exceptions carry no stack trace; this names the exception's type in its place.
    std::string stackTrace;
};

/// Static helpers.
class Utils {
  public:
    /// "true" or "false".
    static std::string ToString(bool value);
    /// True exactly for the text "true" (case-sensitive); "True", "1" and "" are false.
    static bool ToBool(std::string_view text);

    /// Calls `callable`, which returns an engine::Task, and lets the operation run on without waiting.
    /// If it fails (or the call itself throws), one exception entry with the message and the stack
    /// trace is written to the platform log.
    template <class Callable>
    static void NoAwait(Callable&& callable) {
        try {
            auto task = std::invoke(std::forward<Callable>(callable));
            task.OnComplete([task] {
                if (task.IsFaulted()) {
                    LogException(task.Exception());
                }
            });
        } catch (...) {
            LogException(std::current_exception());
        }
    }

    /// Message and type of a failure, for the log.
    static FailureDescription DescribeFailure(const std::exception_ptr& failure);

  private:
    static void LogException(const std::exception_ptr& failure);
};

}  // namespace brenvik
