// The analytics event of a button press on the menu, the level screen or a dialog, sent before
// the button does what it does.
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "framework/analytics/analytics_parameter_attribute.h"
#include "framework/analytics/dynamic_analytics_event.h"

namespace game {

/// "track_click" with the button's name ("settings", "pause", "close", ...).
class ClickEvent final : public brenvik::DynamicAnalyticsEvent<ClickEvent> {
  public:
    explicit ClickEvent(std::string button) : Button(std::move(button)) {}

    std::string EventName() const override { return "track_click"; }

    std::string Button;

    static constexpr auto Fields = std::tuple{BRENVIK_ANALYTICS_PARAMETER(ClickEvent, Button, "button")};
};

}  // namespace game
