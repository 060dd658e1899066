// An audio service for tests that plays nothing and lists the sounds it was asked to play, in order,
// as values of the game's audio table.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/quiet_audio.h"

namespace testing_support {

template <class Audio>
class RecordingAudio : public QuietAudio {
  public:
    void PlaySound(brenvik::AudioId id) override { played.push_back(static_cast<Audio>(id.Value())); }

    std::vector<Audio> played;
};

}  // namespace testing_support
