// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture/HelperBounds.h"

#include <algorithm>
#include <sys/resource.h>

namespace picture {

namespace {

constexpr rlim_t helperLifeCpuSeconds = 3600; // then it is replaced

} // namespace

void limitHelper()
{
#ifndef QUORVELLE_SANITIZE
    const rlimit memory{rlim_t(helperAddressSpaceBytes), rlim_t(helperAddressSpaceBytes)};
    setrlimit(RLIMIT_AS, &memory);
#endif
    const rlimit cpu{helperCpuSecondsPerPicture, helperLifeCpuSeconds};
    setrlimit(RLIMIT_CPU, &cpu);
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);  // a crash leaves no core file behind
    setrlimit(RLIMIT_FSIZE, &none); // the helper writes no files
}

void renewCpuAllowance()
{
    rusage used{};
    rlimit cpu{};
    if (getrusage(RUSAGE_SELF, &used) != 0 || getrlimit(RLIMIT_CPU, &cpu) != 0) {
        return;
    }
    const rlim_t seconds = rlim_t(used.ru_utime.tv_sec + used.ru_stime.tv_sec) + 1;
    cpu.rlim_cur = std::min<rlim_t>(seconds + helperCpuSecondsPerPicture, cpu.rlim_max);
    setrlimit(RLIMIT_CPU, &cpu);
}

} // namespace picture
