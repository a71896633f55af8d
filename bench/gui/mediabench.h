#ifndef KX30_MEDIABENCH_H
#define KX30_MEDIABENCH_H

// Prints the media library's scan time and signature-check time; 0 when all checks ran.
int runMediaBenchmark();

// The media-selection flood at the external display (mediaflood.cpp): resident memory
// and log growth; 0 when the goals were met.
int runMediaFloodBenchmark(int seconds);

// Pictures at the external display (pictures.cpp): selection to first frame, the GUI
// thread's longest stall, memory, and the CPU while an animation plays; 0 when all showed.
int runPictureBenchmark(int rounds);

#endif // KX30_MEDIABENCH_H
