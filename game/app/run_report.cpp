/*
 * Turns the figures gathered during a run into a single line of JSON. The caller fills a
 * RunReport, adding the frame figures taken from the app, and Write sends the object built by
 * ToJson to a file. Values that were never set stay visible as null, except the frame figures,
 * which are left out altogether.
 */
#include "game/app/run_report.h"

#include <fstream>
#include <stdexcept>

namespace game {

nlohmann::ordered_json RunReport::ToJson() const {
    nlohmann::ordered_json json;
    // The null keeps the key in place, so a reader finds level, seed and reason in every report.
    json["level"] = level ? nlohmann::ordered_json(*level) : nlohmann::ordered_json(nullptr);
    json["seed"] = seed ? nlohmann::ordered_json(*seed) : nlohmann::ordered_json(nullptr);
    json["result"] = result;
    json["reason"] = reason ? nlohmann::ordered_json(*reason) : nlohmann::ordered_json(nullptr);
    json["simulated_seconds"] = simulatedSeconds;
    json["frames"] = frames;
    json["steps"] = steps;
    json["bombs_planted"] = bombsPlanted;
    json["blocks_destroyed"] = blocksDestroyed;
    json["boosters_collected"] = boostersCollected;
    json["monsters_killed"] = monstersKilled;
    json["hits_taken"] = hitsTaken;
    if (frameStats) {
        json["frame_stats"] = {{"renderer", frameStats->renderer},
                               {"frames_presented", frameStats->framesPresented},
                               {"fps", frameStats->fps},
                               {"frame_cpu_ms_median", frameStats->frameCpuMsMedian},
                               {"draw_calls_median", frameStats->drawCallsMedian},
                               {"first_present_unix_seconds", frameStats->firstPresentUnixSeconds}};
    }
    return json;
}

void RunReport::Write(const std::filesystem::path& file) const {
    std::ofstream out(file);
    out << ToJson().dump() << '\n';
    // Flushing before the test brings out a failed write, such as on a full disk; a file that
    // could not be opened is caught by the same test.
    out.flush();
    if (!out) {
        throw std::runtime_error("Cannot write report " + file.string());
    }
}

std::optional<FrameFigures> FrameFiguresOf(engine::App& app) {
    // A headless run returns before the renderer is asked for.
    if (app.IsHeadless()) {
        return std::nullopt;
    }
    const engine::FrameStats& stats = app.Stats();
    FrameFigures figures;
    figures.renderer = app.GetRenderer().Description();
    figures.framesPresented = stats.Presented();
    figures.fps = stats.FramesPerSecond();
    figures.frameCpuMsMedian = stats.MedianFrameCpuMilliseconds();
    figures.drawCallsMedian = stats.MedianDrawCalls();
    figures.firstPresentUnixSeconds = stats.FirstPresentUnixSeconds();
    return figures;
}

}  // namespace game
