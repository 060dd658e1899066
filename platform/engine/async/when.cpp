/*
 * Awaits void tasks one at a time in list order, holding the first exception until the rest are
 * done, then rethrowing it.
 */
#include "platform/engine/async/when.h"

namespace engine {

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr firstFailure;
    for (const Task<void>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstFailure) {
                firstFailure = std::current_exception();
            }
        }
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
}

}  // namespace engine
