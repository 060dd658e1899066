/*
 * Settles the host up to the scheduler's current time, and does nothing while no host is
 * installed.
 */
#include "framework/native/host_settle.h"

#include "platform/engine/async/scheduler.h"
#include "platform/host/host.h"

namespace brenvik {

void HostSettle::Update(float /*dt*/) {
    if (host::Host* installed = host::Host::Current()) {
        installed->SettleUntil(engine::Scheduler::Current().Now());
    }
}

}  // namespace brenvik
