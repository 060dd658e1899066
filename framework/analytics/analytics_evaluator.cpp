/*
 * Splits a format string once into literal pieces and token evaluators, then joins them again for
 * each event. Pieces and evaluators alternate, beginning and ending with a piece, so n tokens go
 * with n + 1 pieces. Malformed braces and references are refused while reading, whereas a missing
 * mapper, key or parameter shows only in Evaluate, which has the event and the mappers at hand.
 */
#include "framework/analytics/analytics_evaluator.h"

#include <stdexcept>
#include <utility>

namespace brenvik {

namespace {

constexpr std::string_view EventWord = "event.";
constexpr std::string_view MappersWord = "mappers.";
constexpr std::string_view ParametersWord = "parameters.";

[[noreturn]] void Refuse(std::string_view what, std::string_view problem) {
    throw std::runtime_error("analytics config: \"" + std::string(what) + "\": " + std::string(problem));
}

// The mapper form must be tried first, because its key holds "event." too. Read as an event token,
// "mappers.results[event.parameters.result]" would ask for a parameter named "result]".
std::shared_ptr<const ITokenEvaluator> TokenEvaluator(std::string_view token) {
    if (auto mapper = MapperEvaluator::FromToken(token)) {
        return mapper;
    }
    if (auto event = EventEvaluator::FromToken(token)) {
        return event;
    }
    return std::make_shared<RawEvaluator>(std::string(token));
}

}  // namespace

std::string RawEvaluator::Evaluate(const AnalyticsEventImpl&, const MapperManager&) const {
    return _text;
}

std::shared_ptr<const EventEvaluator> EventEvaluator::FromToken(std::string_view token) {
    const size_t word = token.find(EventWord);
    if (word == std::string_view::npos) {
        return nullptr;
    }
    const std::string_view path = token.substr(word + EventWord.size());
    if (path == "name") {
        // Uses new because the constructor is private and std::make_shared could not reach it. The
        // empty optional stands for the event's name.
        return std::shared_ptr<const EventEvaluator>(new EventEvaluator(std::nullopt));
    }
    // The size test refuses "event.parameters." with nothing after it, which would otherwise look
    // up an empty name.
    if (!path.starts_with(ParametersWord) || path.size() == ParametersWord.size()) {
        Refuse(token, "an event reference is event.name or event.parameters.<name>");
    }
    return std::shared_ptr<const EventEvaluator>(
        new EventEvaluator(std::string(path.substr(ParametersWord.size()))));
}

std::string EventEvaluator::Evaluate(const AnalyticsEventImpl& event, const MapperManager&) const {
    if (!_parameter) {
        return event.Name();
    }
    const AnalyticsValue* value = event.ParameterList().Find(*_parameter);
    if (value == nullptr) {
        throw std::runtime_error("analytics config: the event \"" + event.Name() + "\" has no parameter \"" +
                                 *_parameter + "\"");
    }
    return AnalyticsValueText(*value);
}

std::shared_ptr<const MapperEvaluator> MapperEvaluator::FromToken(std::string_view token) {
    const size_t word = token.find(MappersWord);
    if (word == std::string_view::npos) {
        return nullptr;
    }
    const size_t nameStart = word + MappersWord.size();
    const size_t open = token.find('[', nameStart);
    if (open == std::string_view::npos) {
        // Null is no error here: "mappers.results" without a bracketed key falls through to the
        // other readers and ends up as its own text.
        return nullptr;
    }
    const size_t close = token.find(']', open + 1);
    if (close == std::string_view::npos) {
        return nullptr;
    }
    const std::string_view key = token.substr(open + 1, close - open - 1);
    // The key goes through the event reader, so a literal such as [completed] is refused.
    std::shared_ptr<const EventEvaluator> keyEvaluator = EventEvaluator::FromToken(key);
    if (!keyEvaluator) {
        Refuse(token, "a mapper's key must be an event reference");
    }
    return std::shared_ptr<const MapperEvaluator>(
        new MapperEvaluator(std::string(token.substr(nameStart, open - nameStart)), std::move(keyEvaluator)));
}

std::string MapperEvaluator::Evaluate(const AnalyticsEventImpl& event, const MapperManager& mappers) const {
    // The key is resolved first: if the event's result is "completed" and the mapper turns that
    // into "ok", the text is "ok".
    return mappers.Get(_mapper, _key->Evaluate(event, mappers));
}

// For "ad_{event.parameters.format}" this leaves the pieces "ad_" and "", one token, and the
// format "ad_{0}".
Evaluator::Evaluator(std::string_view format) {
    std::string text;
    size_t at = 0;
    while (at < format.size()) {
        const char c = format[at];
        if (c == '}') {
            Refuse(format, "a closing brace without an opening one");
        }
        if (c != '{') {
            text += c;
            ++at;
            continue;
        }
        const size_t close = format.find('}', at + 1);
        if (close == std::string_view::npos) {
            Refuse(format, "an opening brace without a closing one");
        }
        const std::string_view token = format.substr(at + 1, close - at - 1);
        // The search above stops at the first closing brace, so nesting such as "{a{b}}" is caught
        // by the second opening brace inside the token.
        if (token.find('{') != std::string_view::npos) {
            Refuse(format, "an opening brace inside a placeholder");
        }
        _format += text;
        // The count is read before the token is added, so numbering starts at 0.
        _format += "{" + std::to_string(_tokens.size()) + "}";
        _texts.push_back(std::move(text));
        // A moved-from string has an unspecified value, so it is emptied before it gathers the
        // next piece.
        text.clear();
        _tokens.push_back(TokenEvaluator(token));
        at = close + 1;
    }
    _format += text;
    // Added even when empty. Evaluate reads the first piece and the one after each token without
    // checking, and an empty format still needs one.
    _texts.push_back(std::move(text));
}

std::string Evaluator::Evaluate(const AnalyticsEventImpl& event, const MapperManager& mappers) const {
    std::string result = _texts[0];
    for (size_t i = 0; i < _tokens.size(); ++i) {
        result += _tokens[i]->Evaluate(event, mappers);
        result += _texts[i + 1];
    }
    return result;
}

}  // namespace brenvik
