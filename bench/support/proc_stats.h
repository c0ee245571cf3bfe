#pragma once

#include <sys/types.h>

#include <optional>

namespace twinlark::bench {

// What /proc tells of another process, summed over all its threads.

// CPU time so far, in nanoseconds; nothing once the process is gone.
std::optional<long long> CpuNs(pid_t pid);
// Context switches so far, voluntary and not: each is a wake-up of one of its threads.
long long ContextSwitches(pid_t pid);
// Resident memory now, in KiB.
double RssKiB(pid_t pid);

}  // namespace twinlark::bench
