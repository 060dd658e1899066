// An analytics back-end for tests: it keeps one line per call, in the logging back-end's words
// ("current_screen = menu_scene", "[track_play] [level=0] [result=start]"), and is ready at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/analytics/analytics_event_impl.h"
#include "framework/analytics/analytics_manager.h"

namespace brenvik::testing {

class RecordingAnalytics : public IAnalyticsManager {
  public:
    engine::Task<bool> Initialize() override { return engine::Task<bool>::FromResult(initializeResult); }
    void Destroy() override { ++destroyed; }

    void PushScreen(std::string_view screenName) override {
        screens.emplace_back(screenName);
        lines.push_back("current_screen = " + screens.back());
    }
    void PopScreen() override {
        if (screens.empty()) {
            return;
        }
        screens.pop_back();
        lines.push_back("current_screen = " + (screens.empty() ? std::string("null") : screens.back()));
    }
    void PopAllScreens() override {
        screens.clear();
        lines.emplace_back("current_screen = null");
    }
    void LogEvent(std::string_view name) override { lines.push_back("[" + std::string(name) + "]"); }
    void LogEvent(const IAnalyticsEvent& event) override { lines.push_back(Line(event)); }

    /// "[name] [p=v] ..." for an event.
    static std::string Line(const IAnalyticsEvent& event) {
        std::string line = "[" + event.EventName() + "]";
        for (const auto& [name, value] : event.Parameters()) {
            line += " [" + name + "=" + AnalyticsValueText(value) + "]";
        }
        return line;
    }

    bool initializeResult = true;
    int destroyed = 0;
    std::vector<std::string> screens;
    std::vector<std::string> lines;
};

/// The lines RecordingAnalytics would log for `events`, in order.
inline std::vector<std::string> Lines(const std::vector<AnalyticsEventImpl>& events) {
    std::vector<std::string> lines;
    for (const AnalyticsEventImpl& event : events) {
        lines.push_back(RecordingAnalytics::Line(event));
    }
    return lines;
}

}  // namespace brenvik::testing
