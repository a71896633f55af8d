#ifndef KX30_MEDIABENCH_H
#define KX30_MEDIABENCH_H

// Prints the media library's scan time and signature-check time; 0 when all checks ran.
int runMediaBenchmark();

#endif // KX30_MEDIABENCH_H
