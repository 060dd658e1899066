/*
 * Gives the device four identifiers that stay the same across runs when a file is supplied.
 * LoadOrCreate returns the identity kept in the file if it is complete, and otherwise makes up a
 * new one and tries to store it. Without a file, each call makes up a new identity.
 */
#include "platform/host/device_identity.h"

#include <array>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace host {

namespace {

std::string MakeUuid(std::mt19937& random) {
    std::array<unsigned, 16> bytes{};
    for (unsigned& byte : bytes) {
        byte = random() & 0xFFU;
    }
    // Sets the version 4 mark of a random UUID in the high half of the byte: 0xA7 becomes 0x47.
    bytes[6] = (bytes[6] & 0x0FU) | 0x40U;
    // Sets the two top bits to the standard UUID variant, binary 10: 0xFF becomes 0xBF.
    bytes[8] = (bytes[8] & 0x3FU) | 0x80U;
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A hyphen goes before these bytes, which gives the usual groups of 8, 4, 4, 4 and 12 hex
        // digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += fmt::format("{:02x}", bytes[i]);
    }
    return text;
}

// All or nothing: one missing, empty or non-text member rejects the file, so kept and newly made
// identifiers are not mixed.
std::optional<DeviceIdentity> Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        return std::nullopt;
    }
    DeviceIdentity identity;
    for (auto [member, into] :
         {std::pair{"device_id", &identity.deviceId}, std::pair{"advertising_id", &identity.advertisingId},
          std::pair{"adjust_device_id", &identity.adjustDeviceId},
          std::pair{"appsflyer_device_id", &identity.appsFlyerDeviceId}}) {
        const auto found = document.find(member);
        if (found == document.end() || !found->is_string() || found->get<std::string>().empty()) {
            return std::nullopt;
        }
        *into = found->get<std::string>();
    }
    return identity;
}

}  // namespace

// Each identifier takes 16 draws, 64 in all, in this order. An equally seeded generator therefore
// gives the same identity, and reordering these lines would swap the identifiers.
DeviceIdentity DeviceIdentity::MakeUp(std::mt19937& random) {
    DeviceIdentity identity;
    identity.deviceId = MakeUuid(random);
    identity.advertisingId = MakeUuid(random);
    identity.adjustDeviceId = MakeUuid(random);
    identity.appsFlyerDeviceId = MakeUuid(random);
    return identity;
}

DeviceIdentity DeviceIdentity::LoadOrCreate(const std::optional<std::filesystem::path>& file,
                                            std::mt19937& random) {
    if (file) {
        // When a kept identity is found the generator is left untouched, so with the same seed
        // later draws differ from those of a run that made up its identity.
        if (std::optional<DeviceIdentity> kept = Read(*file)) {
            return *kept;
        }
    }
    DeviceIdentity identity = MakeUp(random);
    if (file) {
        nlohmann::ordered_json document;
        document["device_id"] = identity.deviceId;
        document["advertising_id"] = identity.advertisingId;
        document["adjust_device_id"] = identity.adjustDeviceId;
        document["appsflyer_device_id"] = identity.appsFlyerDeviceId;
        // Written beside and then moved over, so a run that stops half-way leaves no torn file.
        const std::filesystem::path partial = file->string() + ".partial";
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << document.dump() << '\n';
        out.close();
        std::error_code ignored;
        // Tested after the close, which flushes, so a late write error removes the partial file
        // instead of moving it into place. The new identity is returned in either case.
        if (out) {
            std::filesystem::rename(partial, *file, ignored);
        } else {
            std::filesystem::remove(partial, ignored);
        }
    }
    return identity;
}

}  // namespace host
