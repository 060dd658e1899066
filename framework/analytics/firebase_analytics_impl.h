// The calls into Firebase Analytics, and the suite's limits on what it takes: event and parameter
// names of at most 40 characters, texts of at most 100, values as integers, floating-point numbers
// or texts, and the current screen sent with every event as one more parameter.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "framework/analytics/analytics_value.h"
#include "platform/firebase/analytics_sink.h"

namespace brenvik {

/// What the analytics back-end needs of Firebase Analytics.
class IFirebaseAnalyticsImpl {
  public:
    virtual ~IFirebaseAnalyticsImpl() = default;

    /// The screen sent with later events; none for no screen.
    virtual void SetCurrentScreen(std::optional<std::string> screenName) = 0;
    /// Sends an event without parameters of its own.
    virtual void LogEvent(std::string_view name) = 0;
    /// Sends an event with its parameters, in order.
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

/// Firebase Analytics of the installed suite stand-in.
class FirebaseAnalyticsImpl final : public IFirebaseAnalyticsImpl {
  public:
    /// The suite's name of the screen parameter.
    static constexpr std::string_view ParameterScreenName = "screen_name";
    static constexpr std::size_t MaxNameCharacters = 40;
    static constexpr std::size_t MaxTextCharacters = 100;

    void SetCurrentScreen(std::optional<std::string> screenName) override;
    void LogEvent(std::string_view name) override;
    /// A boolean is sent as the integer 1 or 0, integers as integers, floating-point numbers as
    /// such, texts cut to 100 characters; a parameter without a value is left out.
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;

    /// The first `characters` characters of UTF-8 `text` (a character is never cut in two).
    static std::string CutToCharacters(std::string_view text, std::size_t characters);
    /// The suite's form of `value`; none for a parameter without a value.
    static std::optional<firebase::Parameter::Value> ToSdkValue(const AnalyticsValue& value);

  private:
    void Send(std::string_view name, std::vector<firebase::Parameter> parameters) const;

    std::optional<std::string> _screenName;
};

}  // namespace brenvik
