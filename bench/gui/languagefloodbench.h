#ifndef KX30_LANGUAGEFLOODBENCH_H
#define KX30_LANGUAGEFLOODBENCH_H

// kx30-bench-gui --language-flood [changes] [seconds]: the internal GUI's resident memory
// before and after language reports back to back, and the growth of each process's log
// per minute under the floods a main control in trouble can send. 0 when it ran through.
int runLanguageFloodBenchmark(int argc, char **argv);

#endif // KX30_LANGUAGEFLOODBENCH_H
