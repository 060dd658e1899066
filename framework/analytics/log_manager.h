// The diagnostic log service: lines that a crash report would carry.
//
// Inert stand-in until that service is built: the interface carries its service name and the
// implementation only gets ready.
#pragma once

#include <string_view>

#include "framework/core/service.h"

namespace brenvik {

/// The diagnostic log service interface.
class ILogManager : public IService {
  public:
    static constexpr std::string_view ServiceName = "BrenvikILogManager";
};

/// Log service over the crash-report back-end (inert for now).
class FirebaseLogManager : public ILogManager {
  public:
    /// Completes at once with true.
    engine::Task<bool> Initialize() override;
    /// Nothing to release.
    void Destroy() override {}
};

}  // namespace brenvik
