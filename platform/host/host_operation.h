// One operation the simulated host answers, named by its tag.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace host {

struct HostOperation {
    /// An asynchronous operation receives its message in a call envelope and answers later, under the
    /// envelope's callback tag; a synchronous one answers from inside the call.
    bool async = false;
    /// The answer to a message. An asynchronous operation that yields nothing never answers; a
    /// synchronous one then answers the empty string.
    std::function<std::optional<std::string>(const std::string& message)> answer;
    /// What the transcript shows of a message, for operations whose messages carry secrets; empty to
    /// show the message as it is.
    std::function<std::string(const std::string& message)> shownMessage;
};

}  // namespace host
