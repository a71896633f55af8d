#ifndef KX30_IDLEWAKEUPSBENCH_H
#define KX30_IDLEWAKEUPSBENCH_H

// kx30-bench-gui --idle-wakeups [seconds]: how often each idle GUI wakes up (context
// switches a second, its main thread and all its threads) and the share of a core it
// takes, both displays on their start screens, over `seconds` (default 60).
int runIdleWakeupsBenchmark(int argc, char **argv);

#endif // KX30_IDLEWAKEUPSBENCH_H
