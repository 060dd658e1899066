// The identifiers the simulated device reports. They are made up on first use from the host's own
// random source and kept in the data folder, so one data folder is one device across runs; nothing
// is ever read from the machine itself.
#pragma once

#include <filesystem>
#include <optional>
#include <random>
#include <string>

namespace host {

struct DeviceIdentity {
    std::string deviceId;
    std::string advertisingId;
    std::string adjustDeviceId;
    std::string appsFlyerDeviceId;

    /// A new identity, each member a random version-4 UUID text.
    static DeviceIdentity MakeUp(std::mt19937& random);
    /// The identity kept in `file`; when there is none, or it cannot be read as one, a new one is made
    /// up and written there (a folder that cannot be written keeps the new identity for this run only).
    static DeviceIdentity LoadOrCreate(const std::optional<std::filesystem::path>& file,
                                       std::mt19937& random);
};

}  // namespace host
