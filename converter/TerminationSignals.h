// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <csignal>
#include <string>

namespace conv32 {

// Holds back the termination signals that can be caught, for a step that must
// not be cut in two (a rename, a name being registered); they arrive when the
// object goes.
class TerminationSignalsBlocked
{
public:
    TerminationSignalsBlocked();
    ~TerminationSignalsBlocked();
    TerminationSignalsBlocked(const TerminationSignalsBlocked&) = delete;
    TerminationSignalsBlocked& operator=(const TerminationSignalsBlocked&) = delete;

private:
    sigset_t previous_{};
};

// The dispositions of the signals that end a process, as inherited, to be
// put back after a library has taken them over: the image library's handlers
// end the process with an ordinary exit (status 15 for SIGTERM, after a
// message), where its caller expects a death by the signal.
class InheritedSignalDispositions
{
public:
    InheritedSignalDispositions();
    void restore() const;

private:
    struct sigaction inherited_[8]{};
};

// A named temporary file that SIGTERM, SIGINT or SIGHUP remove before they end
// the process as they would have; the object's end removes it too, unless it
// was kept. Register a file only while TerminationSignalsBlocked is in force,
// right after creating it, so that no signal falls between the two. One at a
// time in the process: threads take turns (replaceFileAtomically does).
class RemovedOnTermination
{
public:
    explicit RemovedOnTermination(const std::string& path);
    ~RemovedOnTermination();
    RemovedOnTermination(const RemovedOnTermination&) = delete;
    RemovedOnTermination& operator=(const RemovedOnTermination&) = delete;

    // The name now belongs to someone else (renamed over the target): leave it.
    void keep();

private:
    std::string path_;
    bool kept_ = false;
    struct sigaction previous_[3]{};
};

} // namespace conv32
