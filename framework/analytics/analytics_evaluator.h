// The format strings of the analytics configuration. Each pair of braces is a placeholder whose
// token says what goes there:
//   {mappers.NAME[KEY]}        the entry of mapper NAME for the value of KEY (an event token)
//   {event.name}               the library event's full name, prefix included
//   {event.parameters.NAME}    the value of the event's parameter NAME
//   {anything else}            the token's own text
// Text outside the braces is copied as it is and may not hold braces. The result is always text.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/analytics/analytics_event_impl.h"
#include "framework/analytics/mapper_manager.h"

namespace brenvik {

/// What one placeholder stands for.
class ITokenEvaluator {
  public:
    virtual ~ITokenEvaluator() = default;
    /// The placeholder's text for `event`. Throws std::runtime_error when what it names is missing.
    virtual std::string Evaluate(const AnalyticsEventImpl& event, const MapperManager& mappers) const = 0;
};

/// A token that is neither a mapper nor an event reference: its own text.
class RawEvaluator final : public ITokenEvaluator {
  public:
    explicit RawEvaluator(std::string text) : _text(std::move(text)) {}
    std::string Evaluate(const AnalyticsEventImpl& event, const MapperManager& mappers) const override;

  private:
    std::string _text;
};

/// The event's full name, or the text of one of its parameters.
class EventEvaluator final : public ITokenEvaluator {
  public:
    /// The evaluator of a token holding "event." and a path, or null when the token holds no
    /// "event.". Throws std::runtime_error when the path is neither "name" nor "parameters." and
    /// a parameter name.
    static std::shared_ptr<const EventEvaluator> FromToken(std::string_view token);

    /// Throws std::runtime_error when the event lacks the parameter.
    std::string Evaluate(const AnalyticsEventImpl& event, const MapperManager& mappers) const override;

  private:
    explicit EventEvaluator(std::optional<std::string> parameter) : _parameter(std::move(parameter)) {}

    /// Nothing: the event's name.
    std::optional<std::string> _parameter;
};

/// A mapper's entry for the value of an event token.
class MapperEvaluator final : public ITokenEvaluator {
  public:
    /// The evaluator of a token holding "mappers.", a mapper name and a key token in square
    /// brackets, or null when the token holds no such reference. Throws std::runtime_error when the
    /// key token is not an event token.
    static std::shared_ptr<const MapperEvaluator> FromToken(std::string_view token);

    /// Throws std::runtime_error when the mapper, its key or the key's event parameter is missing.
    std::string Evaluate(const AnalyticsEventImpl& event, const MapperManager& mappers) const override;

  private:
    MapperEvaluator(std::string mapper, std::shared_ptr<const EventEvaluator> key)
        : _mapper(std::move(mapper)), _key(std::move(key)) {}

    std::string _mapper;
    std::shared_ptr<const EventEvaluator> _key;
};

/// One format string, read once.
class Evaluator {
  public:
    /// Reads `format`. Throws std::runtime_error naming it for a stray or unclosed brace, or for a
    /// token that the rules refuse.
    explicit Evaluator(std::string_view format);

    /// The text for `event`: the copied text with every placeholder replaced by its value.
    std::string Evaluate(const AnalyticsEventImpl& event, const MapperManager& mappers) const;
    /// The format with its placeholders renumbered {0}, {1}, ... in order.
    const std::string& Format() const { return _format; }
    /// The placeholders' evaluators, in order.
    const std::vector<std::shared_ptr<const ITokenEvaluator>>& Tokens() const { return _tokens; }

  private:
    std::string _format;
    /// The copied text before each placeholder, and after the last one: one more than the tokens.
    std::vector<std::string> _texts;
    std::vector<std::shared_ptr<const ITokenEvaluator>> _tokens;
};

}  // namespace brenvik
