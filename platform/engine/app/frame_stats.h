// Figures of the frames an app runs, for the frame-statistics view and a windowed run's report: how
// many frames ran and how many of them were presented, the process CPU time from one frame to the
// next (every thread, so a renderer's worker threads count), the draw calls a painted frame made, and
// when the first frame reached the screen. Recording a frame allocates nothing: the run's medians
// come from fixed histograms, the view's figures from the last second.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

class FrameStats {
  public:
    /// Histogram buckets of frame CPU time, 0.05 ms each; longer frames land in the last one.
    static constexpr double BucketMilliseconds = 0.05;
    static constexpr std::size_t Buckets = 4000;

    /// Ends one frame that took `cpuSeconds` of process CPU and `wallSeconds` of real time since the
    /// previous one; `presented` says whether it reached the screen, with `drawCalls` draw calls.
    void Record(double cpuSeconds, double wallSeconds, bool presented, std::uint32_t drawCalls);
    /// Starts the run's figures (frames, presents, time, medians) afresh, keeping the first present
    /// and the last second: the frames a program spins through while it starts up are not the
    /// frames a player sees.
    void RestartRun();
    /// Notes the wall-clock time (seconds since the Unix epoch) of the first present; later calls
    /// keep the first.
    void NoteFirstPresent(double unixSeconds);

    std::uint64_t Frames() const { return _frames; }
    std::uint64_t Presented() const { return _presented; }
    /// Seconds since the Unix epoch of the first present; 0 before it.
    double FirstPresentUnixSeconds() const { return _firstPresent; }
    /// Median process CPU milliseconds per frame over the run (0 before any frame).
    double MedianFrameCpuMilliseconds() const;
    /// Median draw calls of the presented frames over the run.
    double MedianDrawCalls() const;
    /// Frames per second over the run's real time.
    double FramesPerSecond() const { return _wallSeconds > 0.0 ? _frames / _wallSeconds : 0.0; }

    /// The last completed second, for an on-screen view: frames, presents, mean frame CPU, mean
    /// draw calls of the presents.
    struct Second {
        double framesPerSecond = 0.0;
        double presentsPerSecond = 0.0;
        double frameCpuMilliseconds = 0.0;
        double drawCalls = 0.0;
    };
    const Second& LastSecond() const { return _lastSecond; }

  private:
    static double Median(const std::array<std::uint32_t, Buckets>& histogram, std::uint64_t count,
                         double bucketWidth);

    std::uint64_t _frames = 0;
    std::uint64_t _presented = 0;
    double _wallSeconds = 0.0;
    double _firstPresent = 0.0;
    std::array<std::uint32_t, Buckets> _cpuHistogram{};
    // One bucket per draw call; frames with more land in the last.
    std::array<std::uint32_t, Buckets> _drawCallHistogram{};

    // The second being gathered.
    double _secondWall = 0.0;
    double _secondCpu = 0.0;
    std::uint32_t _secondFrames = 0;
    std::uint32_t _secondPresents = 0;
    std::uint64_t _secondDrawCalls = 0;
    Second _lastSecond;
};

}  // namespace engine
