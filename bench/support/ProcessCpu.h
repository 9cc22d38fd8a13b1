#pragma once
// The processor time of every thread of the process over the measured stretches of a benchmark,
// with the graphics driver's own work finished inside each stretch: on a software renderer the
// driver's threads rasterize the frame, and that is most of what a drawn frame costs.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/Clock.h"
#include "platform/DrawingDevice.h"

class ProcessCpu {
public:
    explicit ProcessCpu(platform::IDrawingDevice& device) : device_(device) {}

    // The start of a measured stretch.
    void Start() { start_ = platform::ReadProcessCpuTime(); }
    // The end of a measured stretch: the driver's work is finished first and counted.
    void Stop() {
        device_.Finish();
        total_ += platform::ReadProcessCpuTime() - start_;
    }
    // Adds the counter `process_cpu_ms`: the milliseconds of a stretch, averaged over the iterations.
    void Report(benchmark::State& state) const {
        state.counters["process_cpu_ms"] =
            benchmark::Counter(static_cast<double>(total_) * 1e-6, benchmark::Counter::kAvgIterations);
    }

private:
    platform::IDrawingDevice& device_;
    std::uint64_t start_ = 0;
    std::uint64_t total_ = 0;
};
