// The entry point of every benchmark without pairs to compare: its status
// is 1 when a benchmark ended with an error, so that a run which stopped
// measuring is seen (Google Benchmark's own main returns 0 then).
#include "BenchRatio.h"

int main(int argc, char** argv) { return varnel::bench::RunWithRatios(argc, argv, {}); }
