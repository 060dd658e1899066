/*
 * Sorts each frame's CPU time and each presented frame's draw calls into fixed histograms for the
 * run's medians, and sums the same figures in separate counters that become the last-second
 * snapshot. Record feeds both sets. RestartRun clears only the run's set, so the last-second
 * figures carry on across a restart.
 */
#include "platform/engine/app/frame_stats.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::size_t BucketOf(double value, double width) {
    // The negated comparison also sends NaN to bucket 0; converting NaN to an index would be
    // undefined.
    if (!(value > 0.0)) {
        return 0;
    }
    return std::min(static_cast<std::size_t>(value / width), FrameStats::Buckets - 1);
}

}  // namespace

void FrameStats::Record(double cpuSeconds, double wallSeconds, bool presented, std::uint32_t drawCalls) {
    ++_frames;
    _wallSeconds += wallSeconds;
    ++_cpuHistogram[BucketOf(cpuSeconds * 1000.0, BucketMilliseconds)];
    if (presented) {
        ++_presented;
        ++_drawCallHistogram[std::min<std::size_t>(drawCalls, Buckets - 1)];
    }

    _secondWall += wallSeconds;
    _secondCpu += cpuSeconds;
    ++_secondFrames;
    if (presented) {
        ++_secondPresents;
        _secondDrawCalls += drawCalls;
    }
    // The frame that crosses the mark closes the second, and the sums are divided by the time
    // really gathered: 60 frames over 1.2 s give 50 frames per second. The excess is not carried
    // over.
    if (_secondWall >= 1.0) {
        _lastSecond.framesPerSecond = _secondFrames / _secondWall;
        _lastSecond.presentsPerSecond = _secondPresents / _secondWall;
        _lastSecond.frameCpuMilliseconds = 1000.0 * _secondCpu / _secondFrames;
        _lastSecond.drawCalls =
            _secondPresents > 0 ? static_cast<double>(_secondDrawCalls) / _secondPresents : 0.0;
        _secondWall = 0.0;
        _secondCpu = 0.0;
        _secondFrames = 0;
        _secondPresents = 0;
        _secondDrawCalls = 0;
    }
}

void FrameStats::RestartRun() {
    _frames = 0;
    _presented = 0;
    _wallSeconds = 0.0;
    _cpuHistogram.fill(0);
    _drawCallHistogram.fill(0);
}

void FrameStats::NoteFirstPresent(double unixSeconds) {
    if (_firstPresent == 0.0) {
        _firstPresent = unixSeconds;
    }
}

// Walks the buckets until the running total reaches the middle sample, the lower one when the
// count is even (2nd of 4). `count` must equal the histogram's total. A 1.02 ms frame sits in
// bucket 20 and is reported as 20.5 × 0.05 = 1.025 ms.
double FrameStats::Median(const std::array<std::uint32_t, Buckets>& histogram, std::uint64_t count,
                          double bucketWidth) {
    if (count == 0) {
        return 0.0;
    }
    // The bucket holding the middle sample, reported at its middle.
    const std::uint64_t middle = (count + 1) / 2;
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < histogram.size(); ++i) {
        seen += histogram[i];
        if (seen >= middle) {
            return (static_cast<double>(i) + 0.5) * bucketWidth;
        }
    }
    return static_cast<double>(histogram.size()) * bucketWidth;
}

double FrameStats::MedianFrameCpuMilliseconds() const {
    return Median(_cpuHistogram, _frames, BucketMilliseconds);
}

double FrameStats::MedianDrawCalls() const {
    // Draw-call buckets are one call wide and start at 0 calls, not at a half.
    const double median = Median(_drawCallHistogram, _presented, 1.0);
    return _presented == 0 ? 0.0 : std::floor(median);
}

}  // namespace engine
