// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "TerminationSignals.h"

#include <array>
#include <cassert>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace conv32 {

namespace {

constexpr std::array removingSignals{SIGTERM, SIGINT, SIGHUP};
// Every signal the image library catches at its start.
constexpr std::array endingSignals{SIGHUP, SIGINT, SIGQUIT, SIGABRT, SIGFPE, SIGTERM, SIGXCPU, SIGXFSZ};

// A signal handler receives no context, so the one name it removes lives here:
// a fixed buffer and a flag, all an asynchronous handler may touch.
char pendingPath[PATH_MAX];
volatile sig_atomic_t pendingArmed = 0;

void removePendingAndDie(int signal)
{
    if (pendingArmed != 0) {
        ::unlink(pendingPath);
    }
    // SA_RESETHAND has restored the default action: the signal ends the
    // process as it would have, with the status its sender expects.
    ::raise(signal);
}

} // namespace

TerminationSignalsBlocked::TerminationSignalsBlocked()
{
    sigset_t blocked;
    sigemptyset(&blocked);
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE}) {
        sigaddset(&blocked, signal);
    }
    sigprocmask(SIG_BLOCK, &blocked, &previous_);
}

TerminationSignalsBlocked::~TerminationSignalsBlocked()
{
    sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

InheritedSignalDispositions::InheritedSignalDispositions()
{
    static_assert(std::size(decltype(inherited_){}) == endingSignals.size());
    for (std::size_t i = 0; i < endingSignals.size(); ++i) {
        sigaction(endingSignals[i], nullptr, &inherited_[i]);
    }
}

void InheritedSignalDispositions::restore() const
{
    for (std::size_t i = 0; i < endingSignals.size(); ++i) {
        sigaction(endingSignals[i], &inherited_[i], nullptr);
    }
}

RemovedOnTermination::RemovedOnTermination(const std::string& path) : path_(path)
{
    assert(pendingArmed == 0);
    // A name that long cannot have been created.
    assert(path.size() < sizeof pendingPath);
    std::memcpy(pendingPath, path.c_str(), path.size() + 1);
    pendingArmed = 1;
    struct sigaction action
    {
    };
    action.sa_handler = removePendingAndDie;
    action.sa_flags = SA_RESETHAND;
    sigfillset(&action.sa_mask);
    for (std::size_t i = 0; i < removingSignals.size(); ++i) {
        sigaction(removingSignals[i], nullptr, &previous_[i]);
        // A signal the caller chose to ignore (nohup) stays ignored.
        if (previous_[i].sa_handler != SIG_IGN) {
            sigaction(removingSignals[i], &action, nullptr);
        }
    }
}

RemovedOnTermination::~RemovedOnTermination()
{
    pendingArmed = 0;
    for (std::size_t i = 0; i < removingSignals.size(); ++i) {
        sigaction(removingSignals[i], &previous_[i], nullptr);
    }
    if (!kept_) {
        ::unlink(path_.c_str());
    }
}

void RemovedOnTermination::keep()
{
    pendingArmed = 0;
    kept_ = true;
}

} // namespace conv32
