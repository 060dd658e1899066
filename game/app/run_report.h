// The JSON report of one run of the program: which level was played with which seed, how it ended
// and what happened on the way. Scripts and tests read it, so it only ever says "completed" or
// "failed" when the level's state manager ended the level that way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/app/app.h"

namespace game {

/// How the frames of a windowed run went; headless runs have none.
struct FrameFigures {
    /// The renderer drawing the window, as logged at start-up.
    std::string renderer;
    uint64_t framesPresented = 0;
    double fps = 0.0;
    /// Median process CPU milliseconds per frame, every thread counted.
    double frameCpuMsMedian = 0.0;
    double drawCallsMedian = 0.0;
    /// Wall-clock time of the first frame on screen, seconds since the Unix epoch.
    double firstPresentUnixSeconds = 0.0;
};

struct RunReport {
    /// The level index played; nothing when no level ran.
    std::optional<int32_t> level;
    std::optional<uint32_t> seed;
    /// "completed", "failed" or "unfinished".
    std::string result = "unfinished";
    /// "EnterDoor", "KillAllMonsters", "Killed" or "TimeOut"; nothing while unfinished.
    std::optional<std::string> reason;
    /// Seconds the level ran (paused frames not counted).
    double simulatedSeconds = 0.0;
    uint64_t frames = 0;
    /// Simulation steps of the level's entity manager.
    uint64_t steps = 0;
    int32_t bombsPlanted = 0;
    int32_t blocksDestroyed = 0;
    int32_t boostersCollected = 0;
    int32_t monstersKilled = 0;
    int32_t hitsTaken = 0;
    /// Written as "frame_stats" when present.
    std::optional<FrameFigures> frameStats;

    /// The report as one JSON object, members in the documented order.
    nlohmann::ordered_json ToJson() const;
    /// Writes it as one line of compact JSON; std::runtime_error "Cannot write report <file>".
    void Write(const std::filesystem::path& file) const;
};

/// The frame figures of a windowed app; nothing when it is headless.
std::optional<FrameFigures> FrameFiguresOf(engine::App& app);

}  // namespace game
