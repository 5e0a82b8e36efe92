// The one main of the benchmarks of every subsystem: the application first,
// then Google Benchmark.
#include "app/windows.h"
#include "bench/benchsupport.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchsupport::application();
    appwindows::declareAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
