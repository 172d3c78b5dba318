// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "picture/WmfProbe.h"

#include "picture/HelperBounds.h"
#include "picture/PictureLimits.h"
#include "picture/WmfPlayback.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <libwmf/ipa.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace picture {

namespace {

using Outcome = WmfProbe::Outcome;
using Answer = std::array<std::int32_t, 3>; // outcome, width, height

// ---- in the child: a device that draws nothing -------------------------------

struct Silence
{
    int answerFd;
};

void answer(int fd, const Answer& words)
{
    // One small write to a pipe: whole or not at all.
    [[maybe_unused]] const ssize_t written = ::write(fd, words.data(), sizeof(Answer));
}

void nothing(wmfAPI*) {}
template <typename Record> void nothingWith(wmfAPI*, Record*) {}

void noBitmap(wmfAPI*, wmfBMP_Read_t* read)
{
    read->bmp.data = nullptr;
    read->bmp.width = 0;
    read->bmp.height = 0;
}

void noFont(wmfAPI*, wmfFont*) {}

// Text's width is what Qt's fonts say; without them this child cannot tell.
float textNeedsFonts(wmfAPI* api, wmfFont*, char*)
{
    answer(static_cast<Silence*>(api->device_data)->answerFd, {int(Outcome::Undecided), 0, 0});
    _exit(0);
}

void installSilence(wmfAPI* api)
{
    auto* functions = static_cast<wmfFunctionReference*>(api->function_reference);
    functions->device_open = nothing;
    functions->device_close = nothing;
    functions->device_begin = nothing;
    functions->device_end = nothing;
    functions->flood_interior = nothingWith<wmfFlood_t>;
    functions->flood_exterior = nothingWith<wmfFlood_t>;
    functions->draw_pixel = nothingWith<wmfDrawPixel_t>;
    functions->draw_pie = nothingWith<wmfDrawArc_t>;
    functions->draw_chord = nothingWith<wmfDrawArc_t>;
    functions->draw_arc = nothingWith<wmfDrawArc_t>;
    functions->draw_ellipse = nothingWith<wmfDrawArc_t>;
    functions->draw_line = nothingWith<wmfDrawLine_t>;
    functions->poly_line = nothingWith<wmfPolyLine_t>;
    functions->draw_polygon = nothingWith<wmfPolyLine_t>;
    functions->draw_polypolygon = nothingWith<wmfPolyPoly_t>;
    functions->draw_rectangle = nothingWith<wmfDrawRectangle_t>;
    functions->rop_draw = nothingWith<wmfROP_Draw_t>;
    functions->bmp_draw = nothingWith<wmfBMP_Draw_t>;
    functions->bmp_read = noBitmap;
    functions->bmp_free = nothingWith<wmfBMP>;
    functions->draw_text = nothingWith<wmfDrawText_t>;
    functions->udata_init = nothingWith<wmfUserData_t>;
    functions->udata_copy = nothingWith<wmfUserData_t>;
    functions->udata_set = nothingWith<wmfUserData_t>;
    functions->udata_free = nothingWith<wmfUserData_t>;
    functions->region_frame = nothingWith<wmfPolyRectangle_t>;
    functions->region_paint = nothingWith<wmfPolyRectangle_t>;
    functions->region_clip = nothingWith<wmfPolyRectangle_t>;
    auto* fonts = static_cast<wmfFontData*>(wmf_malloc(api, sizeof(wmfFontData)));
    if (fonts) {
        fonts->map = noFont;
        fonts->stringwidth = textNeedsFonts;
        fonts->user_data = nullptr;
    }
    api->font_data = fonts;
}

[[noreturn]] void playInChild(std::string_view bytes, int answerFd)
{
    // The library may print; nothing of it reaches the user.
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0) {
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
    }
    limitHelper();
    renewCpuAllowance();
    alarm(static_cast<unsigned>(limits::metafileMilliseconds / 1000 + 1));
    Silence silence{answerFd};
    WmfMemory memory;
    const WmfPlayed played = playWmf(bytes, memory, {installSilence, &silence, {}});
    answer(answerFd, {int(played.refusal ? Outcome::NotDrawn : Outcome::Drawn), played.width, played.height});
    _exit(0);
}

// ---- in the caller ---------------------------------------------------------------

struct Try
{
    WmfProbe probe;
    bool died = false;
};

Try tryOnce(std::string_view bytes)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        playInChild(bytes, ends[1]);
    }
    ::close(ends[1]);
    if (child < 0) {
        ::close(ends[0]);
        return {};
    }
    // The child stops itself after the time limit; this is the backstop.
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(limits::metafileMilliseconds + 2000);
    Answer words{};
    std::size_t got = 0;
    bool late = false;
    while (got < sizeof(Answer)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd wait{ends[0], POLLIN, 0};
        const int ready = left <= 0 ? 0 : ::poll(&wait, 1, int(left));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready == 0) {
            late = true;
            break;
        }
        const ssize_t n = ::read(ends[0], reinterpret_cast<char*>(words.data()) + got, sizeof(Answer) - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        got += std::size_t(n);
    }
    ::close(ends[0]);
    if (late) {
        ::kill(child, SIGKILL);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (late) {
        return {{Outcome::TooLong, 0, 0}, false};
    }
    const bool answered = got == sizeof(Answer) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!answered) {
        return {{Outcome::NotDrawn, 0, 0}, true};
    }
    const auto outcome = Outcome(words[0]);
    if (words[0] < int(Outcome::Drawn) || words[0] > int(Outcome::Undecided) ||
        (outcome == Outcome::Drawn && !limits::sizeAllowed(words[1], words[2]))) {
        return {{Outcome::NotDrawn, 0, 0}, false};
    }
    return {{outcome, words[1], words[2]}, false};
}

} // namespace

WmfProbe probeWmf(std::string_view bytes)
{
    Try first = tryOnce(bytes);
    return first.died ? tryOnce(bytes).probe : first.probe;
}

} // namespace picture
