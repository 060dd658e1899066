// The library event the framework sends for every full-screen ad it showed: its format and how the
// display ended, both as text. Like every library event it is sent only as the analytics
// configuration maps it.
#pragma once

#include <string>

#include "framework/ads/ad_format.h"
#include "framework/ads/ad_result.h"
#include "framework/analytics/analytics_event.h"

namespace brenvik {

/// A shown ad.
class AdEvent final : public IAnalyticsEvent {
  public:
    AdEvent(AdFormat format, AdResult result) : Format(format), Result(result) {}

    /// "brenvik_ad".
    std::string EventName() const override;
    /// "format" and "result", as AnalyticsUtils::ParseAdFormat and ParseAdResult write them.
    AnalyticsParameters Parameters() const override;

    AdFormat Format;
    AdResult Result;
};

}  // namespace brenvik
