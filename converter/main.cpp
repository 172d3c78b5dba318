// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// conv32 SOURCE.bmp TARGET: writes the bitmap SOURCE as TARGET, in the format
// that TARGET's last four characters name. Both arguments are paths, taken
// literally. Exit status 0 only when TARGET was written completely; otherwise
// one line on standard error says why.

#include "AtomicReplace.h"
#include "Encoding.h"
#include "Failure.h"
#include "SourceFile.h"
#include "TargetFormat.h"
#include "TerminationSignals.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

void printHelp()
{
    std::printf("Usage: conv32 SOURCE.bmp TARGET\n"
                "Writes the bitmap SOURCE (24-bit, or 32-bit with an alpha mask) as TARGET, in the\n"
                "format that the last four characters of TARGET name, in any case. Both are taken as\n"
                "paths exactly as given. An existing TARGET is replaced only once the new file is\n"
                "complete, and keeps its permissions, owner and group; a symbolic link is written\n"
                "through (the link stays); a read-only TARGET is refused. Exit status 0 when TARGET\n"
                "was written; otherwise one line on standard error says why.\n"
                "\n"
                "A source with transparency keeps its alpha channel in PNG, TIF and TGA; BMP, JPG and\n"
                "PCX get it flattened on white. An opaque source gives 24-bit files.\n"
                "\n");
    for (const conv32::TargetFormat& format : conv32::targetFormats()) {
        std::printf("  %.*s  %.*s\n", static_cast<int>(format.extension.size()), format.extension.data(),
                    static_cast<int>(format.encoding.size()), format.encoding.data());
    }
}

// Control characters in a reason (a path with a line break, say) would break
// the one line.
std::string printable(std::string text)
{
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            c = '?';
        }
    }
    return text;
}

void reportFailure(const std::string& reason)
{
    std::fprintf(stderr, "conv32: %s\n", printable(reason).c_str());
}

void convert(const std::string& source, const std::string& target)
{
    const std::optional<conv32::TargetFormat> format = conv32::formatForTarget(target);
    if (!format) {
        throw conv32::Failure("unsupported target extension (use .png, .bmp, .tif, .jpg, .pcx or .tga)");
    }
    const std::string bmp = conv32::readSourceFile(source);
    const std::string encoded = conv32::encodeBitmap(bmp, *format);
    conv32::replaceFileAtomically(target, encoded);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        printHelp();
        return 0;
    }
    if (argc != 3) {
        reportFailure("expected two arguments, SOURCE.bmp and TARGET (see conv32 --help)");
        return exitUsage;
    }
    try {
        convert(argv[1], argv[2]);
        // Done: the library's tear-down (freeing every cache and registry)
        // would only delay the exit the kernel makes anyway.
        std::fflush(stdout);
        std::_Exit(0);
    } catch (const conv32::Failure& failure) {
        reportFailure(failure.what());
    } catch (const std::exception& error) {
        reportFailure(std::string("conversion failed: ") + error.what());
    }
    return exitFailure;
}
