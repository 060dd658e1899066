#include "framework/analytics/analytics_manager.h"

#include <stdexcept>
#include <utility>

namespace brenvik {

DefaultAnalyticsManager::DefaultAnalyticsManager(std::shared_ptr<IAnalyticsManager> backend,
                                                 std::string configText)
    : _backend(std::move(backend)), _configText(std::move(configText)) {
    if (!_backend) {
        throw std::invalid_argument("backend");
    }
}

engine::Task<bool> DefaultAnalyticsManager::Initialize() {
    return _backend->Initialize();
}

void DefaultAnalyticsManager::Destroy() {
    _backend->Destroy();
}

}  // namespace brenvik
