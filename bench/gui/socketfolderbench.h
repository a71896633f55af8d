#ifndef KX30_SOCKETFOLDERBENCH_H
#define KX30_SOCKETFOLDERBENCH_H

// kx30-bench-gui --socket-folder [entries]: seconds from the broker's start to the first
// registration while a folder of `entries` files (default 200,000) stands at the socket
// folder's place, and until that folder is gone. 0 when it ran through.
int runSocketFolderBenchmark(int argc, char **argv);

#endif // KX30_SOCKETFOLDERBENCH_H
