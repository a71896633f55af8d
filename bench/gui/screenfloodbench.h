#ifndef KX30_SCREENFLOODBENCH_H
#define KX30_SCREENFLOODBENCH_H

// kx30-bench-gui --screen-flood [changes] [seconds]: both GUIs' resident memory before and
// after reports that change the screen, sent back to back, and their CPU once the line is
// quiet again. 0 when it ran through and the last state was shown.
int runScreenFloodBenchmark(int argc, char **argv);

#endif // KX30_SCREENFLOODBENCH_H
