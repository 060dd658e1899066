// The framework's advertising service: ad objects by format and placement over the configured ad
// networks. The game registers its own ads service instead (a different interface and name).
//
// Inert stand-in until that service is built: only the interface and its service name exist.
#pragma once

#include <string_view>

#include "framework/core/service.h"

namespace brenvik {

/// The framework's advertising service interface.
class IAdsManager : public IService {
  public:
    static constexpr std::string_view ServiceName = "BrenvikIAdsManager";
};

}  // namespace brenvik
