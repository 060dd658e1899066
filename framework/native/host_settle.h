// Each frame, before the dispatcher drains, runs every host event that is due by the frame's
// simulated time, so the host's answers land in the frame they are due whatever the speed of the run.
#pragma once

#include "platform/engine/scene/behaviour.h"

namespace brenvik {

class HostSettle final : public engine::Behaviour {
  public:
    static constexpr const char* NodeName = "Brenvik Host Settle";

    explicit HostSettle(engine::Node& node) : Behaviour(node) {}
    void Update(float dt) override;
};

}  // namespace brenvik
