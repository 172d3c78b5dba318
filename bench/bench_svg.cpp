// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Writing one button as SVG, every style of the library at its own size with
// the one-line caption "Products": for each finish the slowest style (median
// of several writes, caption as text and as outlines) against the goal of at
// most 1 ms. Each write is timed cold, with options of its own (so its
// surfaces are drawn and encoded anew), and warm, with options kept from the
// write before (as the files of one run share them); the goal is judged on
// each. Then the size of each style's file as quorvelle-render writes it:
// SVG with text, SVG with outlines, PNG at 1x and at 2x.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_svg

#include "output/ButtonFiles.h"
#include "render/StyleFit.h"
#include "styles/StyleTable.h"
#include "vector/ButtonSvg.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr double goalMs = 1.0;
constexpr int writes = 21;

render::ButtonDesign designFor(const styles::StyleSpec& style)
{
    render::ButtonDesign design;
    design.style = render::LibraryStyle::own(style);
    design.lines.at(0) = QStringLiteral("Products");
    return render::fittedDesign(design);
}

double medianMs(const render::ButtonDesign& design, vector::CaptionForm form, bool warm)
{
    const vector::SvgOptions kept{form};
    std::vector<double> times;
    for (int write = 0; write < writes; ++write) {
        const vector::SvgOptions fresh{form};
        QElapsedTimer timer;
        timer.start();
        const auto svg = vector::buttonSvg(design, render::ButtonState::Normal, warm ? kept : fresh);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!std::holds_alternative<QByteArray>(svg)) {
            std::fprintf(stderr, "refused: %s\n", qPrintable(std::get<vector::SvgRefusal>(svg).reason));
        }
    }
    std::nth_element(times.begin(), times.begin() + qsizetype(times.size() / 2), times.end());
    return times[times.size() / 2];
}

qsizetype fileSize(const render::ButtonDesign& design, const output::OutputSet& outputs, int scale)
{
    const auto bytes = output::encodedButton(design, render::ButtonState::Normal, scale, outputs, {});
    return std::holds_alternative<std::string>(bytes) ? qsizetype(std::get<std::string>(bytes).size()) : -1;
}

const char* finishName(styles::Finish finish)
{
    static const std::map<styles::Finish, const char*> names{
        {styles::Finish::Gel, "gel"},         {styles::Finish::Glass, "glass"},
        {styles::Finish::Metal, "metal"},     {styles::Finish::Bevel, "bevel"},
        {styles::Finish::Flat, "flat"},       {styles::Finish::Pill, "pill"},
        {styles::Finish::Texture, "texture"}, {styles::Finish::Outline, "outline"},
        {styles::Finish::Round, "round"},     {styles::Finish::Raised, "raised"},
    };
    return names.at(finish);
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication app(argc, argv);
    struct Slowest
    {
        double ms = 0;
        const char* style = "";
    };
    struct ColdAndWarm
    {
        Slowest cold;
        Slowest warm;
    };
    std::map<std::pair<styles::Finish, vector::CaptionForm>, ColdAndWarm> slowest;
    for (const styles::StyleSpec& style : styles::styleTable()) {
        const render::ButtonDesign design = designFor(style);
        for (const auto form : {vector::CaptionForm::Text, vector::CaptionForm::Outlines}) {
            ColdAndWarm& s = slowest[{style.finish, form}];
            for (const bool warm : {false, true}) {
                Slowest& worst = warm ? s.warm : s.cold;
                const double ms = medianMs(design, form, warm);
                if (ms > worst.ms) {
                    worst = {ms, style.name};
                }
            }
        }
    }
    bool coldMet = true;
    bool warmMet = true;
    const auto verdict = [](const Slowest& s) { return s.ms <= goalMs ? "met" : "NOT met"; };
    for (const auto& [key, s] : slowest) {
        coldMet = coldMet && s.cold.ms <= goalMs;
        warmMet = warmMet && s.warm.ms <= goalMs;
        std::printf("one SVG, %-8s caption as %-8s slowest cold %7.3f ms (%s), warm %7.3f ms (%s); "
                    "goal <= %.0f ms: cold %s, warm %s\n",
                    finishName(key.first), key.second == vector::CaptionForm::Text ? "text" : "outlines",
                    s.cold.ms, s.cold.style, s.warm.ms, s.warm.style, goalMs, verdict(s.cold),
                    verdict(s.warm));
    }
    std::printf("all goals: cold %s, warm %s\n\n", coldMet ? "met" : "NOT met", warmMet ? "met" : "NOT met");

    output::OutputSet png;
    png.format = *conv32::formatForTarget(".png");
    output::OutputSet text = png;
    text.svg = vector::SvgOptions{vector::CaptionForm::Text};
    output::OutputSet outlines = png;
    outlines.svg = vector::SvgOptions{vector::CaptionForm::Outlines};
    std::printf(
        "| Style | Size | SVG, text | SVG, outlines | PNG 1x | PNG 2x |\n|---|---|---|---|---|---|\n");
    for (const styles::StyleSpec& style : styles::styleTable()) {
        const render::ButtonDesign design = designFor(style);
        std::printf("| %s/%s | %dx%d | %lld | %lld | %lld | %lld |\n", style.set, style.name,
                    design.background.width(), design.background.height(),
                    static_cast<long long>(fileSize(design, text, 1)),
                    static_cast<long long>(fileSize(design, outlines, 1)),
                    static_cast<long long>(fileSize(design, png, 1)),
                    static_cast<long long>(fileSize(design, png, 2)));
    }
    return coldMet && warmMet ? 0 : 1;
}
