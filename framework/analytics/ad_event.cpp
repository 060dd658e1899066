/*
 * Reads the two public fields afresh on each call, so a field changed after construction shows in
 * the next parameters returned.
 */
#include "framework/analytics/ad_event.h"

#include "framework/analytics/analytics_utils.h"

namespace brenvik {

std::string AdEvent::EventName() const {
    return AnalyticsUtils::MakeLibraryEvent("ad");
}

AnalyticsParameters AdEvent::Parameters() const {
    return AnalyticsParameters{{"format", AnalyticsUtils::ParseAdFormat(Format)},
                               {"result", AnalyticsUtils::ParseAdResult(Result)}};
}

}  // namespace brenvik
