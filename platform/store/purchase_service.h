// The purchase service as the game starts it: with its products and a listener. The simulator is
// the one the game ships with; tests start their own.
#pragma once

#include "platform/store/purchase_listener.h"

namespace store {

class IPurchaseService {
  public:
    virtual ~IPurchaseService() = default;
    /// Starts the service; `listener` hears the answer later and must stay until Detach.
    virtual void Initialize(const PurchaseConfiguration& configuration, IPurchaseListener& listener) = 0;
    /// `listener` hears nothing more.
    virtual void Detach(const IPurchaseListener& listener) = 0;
};

}  // namespace store
