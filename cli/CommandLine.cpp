// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/CommandLine.h"

#include "cli/OptionTable.h"

#include <QFile>
#include <QHash>
#include <QThread>
#include <algorithm>
#include <getopt.h>
#include <vector>

namespace cli {

namespace {

using Command = Invocation::Command;

constexpr int largestScale = 3;
constexpr int mostJobs = 1024;

const QString supportedExtensions = QStringLiteral("use .png, .bmp, .tif, .jpg, .pcx, .tga or .svg");

// The options that take a value and the choice each sets.
const QHash<QString, QString>& choiceOptions()
{
    static const QHash<QString, QString> options{
        {QStringLiteral("--set"), QStringLiteral("set")},
        {QStringLiteral("--style"), QStringLiteral("style")},
        {QStringLiteral("--background"), QStringLiteral("background")},
        {QStringLiteral("--align"), QStringLiteral("align")},
        {QStringLiteral("--font"), QStringLiteral("font")},
        {QStringLiteral("--size"), QStringLiteral("size")},
        {QStringLiteral("--color"), QStringLiteral("color")},
        {QStringLiteral("--tint"), QStringLiteral("tint")},
        {QStringLiteral("--fit"), QStringLiteral("fit")},
        {QStringLiteral("--icon"), QStringLiteral("icon")},
        {QStringLiteral("--icon-position"), QStringLiteral("icon-position")},
        {QStringLiteral("--icon-size"), QStringLiteral("icon-size")},
    };
    return options;
}

const QStringList switchNames{QStringLiteral("bold"), QStringLiteral("italic"), QStringLiteral("underline"),
                              QStringLiteral("strikeout")};

// getopt_long's number for each option of the table: its short letter, or a
// number past every letter.
constexpr int firstLongOnly = 256;

int optionNumber(std::size_t row)
{
    const OptionSpec& option = optionTable()[row];
    return option.shortName != 0 ? option.shortName : firstLongOnly + static_cast<int>(row);
}

std::optional<std::size_t> optionRow(int number)
{
    const auto table = optionTable();
    for (std::size_t row = 0; row < table.size(); ++row) {
        if (optionNumber(row) == number) {
            return row;
        }
    }
    return std::nullopt;
}

// The long options whose names start with the word typed (without "--").
QStringList optionsStartingWith(const QString& typed)
{
    QStringList names;
    for (const OptionSpec& option : optionTable()) {
        const QString name = QString::fromLatin1(option.name);
        if (name.startsWith(typed)) {
            names.append(QStringLiteral("--") + name);
        }
    }
    return names;
}

// Why getopt_long refused an argument, as our own line: `number` is its
// optopt (0 for a long name it does not know), `typed` the argument it
// stopped at, which is the word itself but inside a group of short options.
QString refusedOption(int result, const QString& typed, int number)
{
    if (number == 0) {
        const QString name = typed.section(QLatin1Char('='), 0, 0);
        if (const QStringList matches = optionsStartingWith(name.mid(2)); matches.size() > 1) {
            return QStringLiteral("ambiguous option '%1' (%2)").arg(name, matches.join(QStringLiteral(", ")));
        }
        return QStringLiteral("unknown option '%1' (see --help)").arg(name);
    }
    const auto row = optionRow(number);
    if (!row) {
        return QStringLiteral("unknown option '-%1' (see --help)").arg(QChar(number));
    }
    const OptionSpec& option = optionTable()[*row];
    const QString name = option.shortName != 0 && !typed.startsWith(QLatin1String("--"))
                             ? QStringLiteral("-") + QLatin1Char(option.shortName)
                             : QStringLiteral("--") + QString::fromLatin1(option.name);
    return result == ':' ? QStringLiteral("%1 needs a value").arg(name)
                         : QStringLiteral("%1 takes no value").arg(name);
}

std::optional<QList<render::ButtonState>> statesFromText(const QString& text)
{
    QList<render::ButtonState> states;
    for (const QString& name : text.split(QLatin1Char(','))) {
        const auto state = render::buttonStateFromName(name.trimmed().toLower());
        if (!state) {
            return std::nullopt;
        }
        if (!states.contains(*state)) {
            states.append(*state);
        }
    }
    return states;
}

std::optional<QList<int>> scalesFromText(const QString& text)
{
    QList<int> scales;
    for (const QString& word : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int scale = word.trimmed().toInt(&ok);
        if (!ok || scale < 1 || scale > largestScale) {
            return std::nullopt;
        }
        if (!scales.contains(scale)) {
            scales.append(scale);
        }
    }
    return scales;
}

// Reads the options one by one; the checks that need all of them come after.
class Parser
{
public:
    std::variant<Invocation, UsageError> parse(QStringList arguments);

private:
    QString option(const QString& name, const QString& value);
    QString finish();
    QString takeFormat();
    QString takeSvg();

    Invocation m_run;
    bool m_linesGiven = false;
    bool m_batchGiven = false;
    bool m_outDirGiven = false;
    bool m_formatGiven = false;
    bool m_outputsGiven = false;
    bool m_classPrefixGiven = false;
    bool m_svgGiven = false;
    bool m_outlinesGiven = false;
    QString m_format = QStringLiteral("png");
    QStringList m_positional;
};

QString Parser::option(const QString& name, const QString& value)
{
    if (const auto choice = choiceOptions().find(name); choice != choiceOptions().end()) {
        return applyChoice(m_run.choices, *choice, value);
    }
    if (name == QLatin1String("--line")) {
        if (!m_linesGiven) {
            m_run.choices.lines.clear();
            m_linesGiven = true;
        }
        if (m_run.choices.lines.size() == render::ButtonDesign::maxLines) {
            return QStringLiteral("at most three caption lines (--line) can be given");
        }
        m_run.choices.lines.append(value);
    } else if (name == QLatin1String("--output")) {
        m_run.output = value;
    } else if (name == QLatin1String("--states")) {
        const auto states = statesFromText(value);
        if (!states) {
            return QStringLiteral("bad --states '%1' (a list of normal, hover, pressed, disabled)")
                .arg(value);
        }
        m_run.outputs.states = *states;
        m_outputsGiven = true;
    } else if (name == QLatin1String("--scale")) {
        const auto scales = scalesFromText(value);
        if (!scales) {
            return QStringLiteral("bad --scale '%1' (1, 2 or 3, or a list such as 1,2)").arg(value);
        }
        m_run.outputs.scales = *scales;
        m_outputsGiven = true;
    } else if (name == QLatin1String("--batch")) {
        m_run.batch = value;
        m_batchGiven = true;
    } else if (name == QLatin1String("--out-dir")) {
        m_run.outDir = value;
        m_outDirGiven = true;
    } else if (name == QLatin1String("--format")) {
        m_format = value;
        m_formatGiven = true;
    } else if (name == QLatin1String("--web")) {
        if (value.isEmpty()) {
            return QStringLiteral("--web needs a folder");
        }
        m_run.webDir = value;
    } else if (name == QLatin1String("--class-prefix")) {
        if (const auto problem = web::classPrefixProblem(value)) {
            return QStringLiteral("bad --class-prefix '%1' (%2)").arg(value, *problem);
        }
        m_run.classPrefix = value;
        m_classPrefixGiven = true;
    } else if (name == QLatin1String("--jobs")) {
        bool ok = false;
        m_run.jobs = value.toInt(&ok);
        if (!ok || m_run.jobs < 1 || m_run.jobs > mostJobs) {
            return QStringLiteral("bad --jobs '%1' (a number from 1 to %2)").arg(value).arg(mostJobs);
        }
    }
    return {};
}

std::variant<Invocation, UsageError> Parser::parse(QStringList arguments)
{
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("list")) {
        m_run.command = Command::List;
        arguments.removeFirst();
    } else if (!arguments.isEmpty() && arguments.first() == QLatin1String("info")) {
        m_run.command = Command::Info;
        arguments.removeFirst();
    }
    // getopt_long reads the words as the C library gives them, and takes
    // them in the order GNU tools do: options and other words mixed, "--"
    // ends the options, a unique start of a long name stands for it.
    std::vector<QByteArray> words{QByteArrayLiteral("quorvelle-render")};
    for (const QString& argument : std::as_const(arguments)) {
        words.push_back(argument.toLocal8Bit());
    }
    std::vector<char*> argv;
    for (QByteArray& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    std::vector<::option> longOptions;
    QByteArray shortOptions = ":"; // ':' for a missing value, '?' for the rest
    const auto table = optionTable();
    for (std::size_t row = 0; row < table.size(); ++row) {
        const OptionSpec& option = table[row];
        longOptions.push_back(
            {option.name, option.takesValue ? required_argument : no_argument, nullptr, optionNumber(row)});
        if (option.shortName != 0) {
            shortOptions += option.shortName;
            if (option.takesValue) {
                shortOptions += ':';
            }
        }
    }
    longOptions.push_back({});
    const int argc = static_cast<int>(words.size());
    ::opterr = 0;
    ::optind = 0; // from the start, with its state reset
    for (;;) {
        const int result =
            ::getopt_long(argc, argv.data(), shortOptions.constData(), longOptions.data(), nullptr);
        if (result == -1) {
            break;
        }
        const auto row = optionRow(result);
        if (result == ':' || result == '?' || !row) {
            return UsageError{refusedOption(result, QString::fromLocal8Bit(argv.at(::optind - 1)), ::optopt)};
        }
        const QString name = QString::fromLatin1(table[*row].name);
        if (name == QLatin1String("help")) {
            m_run.command = Command::Help;
            return m_run;
        }
        if (name == QLatin1String("version")) {
            m_run.command = Command::Version;
            return m_run;
        }
        if (name == QLatin1String("same-size")) {
            m_run.sameSize = true;
            continue;
        }
        if (name == QLatin1String("svg") || name == QLatin1String("caption-outlines")) {
            (name == QLatin1String("svg") ? m_svgGiven : m_outlinesGiven) = true;
            continue;
        }
        if (switchNames.contains(name) ||
            (name.startsWith(QLatin1String("no-")) && switchNames.contains(name.mid(3)))) {
            const bool on = !name.startsWith(QLatin1String("no-"));
            applyChoice(m_run.choices, on ? name : name.mid(3),
                        on ? QStringLiteral("yes") : QStringLiteral("no"));
            continue;
        }
        if (const QString why = option(QStringLiteral("--") + name, QString::fromLocal8Bit(::optarg));
            !why.isEmpty()) {
            return UsageError{why};
        }
    }
    for (int at = ::optind; at < argc; ++at) {
        m_positional.append(QString::fromLocal8Bit(argv.at(at)));
    }
    if (const QString why = finish(); !why.isEmpty()) {
        return UsageError{why};
    }
    if (const QString why = takeSvg(); !why.isEmpty()) {
        return UsageError{why};
    }
    return m_run;
}

QString Parser::finish()
{
    if (m_run.command == Command::List) {
        return m_positional.isEmpty() ? QString() : QStringLiteral("list takes no arguments");
    }
    if (m_run.command == Command::Info) {
        if (m_positional.size() != 1) {
            return QStringLiteral("info needs exactly one picture file");
        }
        m_run.infoFile = m_positional.first();
        return {};
    }
    if (!m_positional.isEmpty()) {
        return QStringLiteral("unexpected argument '%1' (see --help)").arg(m_positional.first());
    }
    if (!m_run.choices.background.isEmpty() &&
        (!m_run.choices.set.isEmpty() || !m_run.choices.style.isEmpty())) {
        return QStringLiteral("--background takes the place of --set and --style; give one or the other");
    }
    if (m_classPrefixGiven && m_run.webDir.isEmpty()) {
        return QStringLiteral("--class-prefix names the classes of a --web set; give --web too");
    }
    if (!m_run.choices.background.isEmpty() && m_run.choices.reshapesBackground()) {
        return QStringLiteral("--background keeps the picture's own size and colour: --size WIDTHxHEIGHT, "
                              "--tint and --fit grow are for the library's styles");
    }
    if (m_run.sameSize && !m_batchGiven) {
        return QStringLiteral(
            "--same-size sizes the buttons of a --batch alike; one button has its own size");
    }
    if (!m_run.webDir.isEmpty()) {
        // A web set has its own states, scales, format and names.
        if (m_outputsGiven || m_formatGiven || m_outDirGiven || !m_run.output.isEmpty()) {
            return QStringLiteral("--web writes every state at 1x and 2x as PNG into its folder; "
                                  "it takes no --states, --scale, --format, --out-dir or --output");
        }
        m_run.command = m_batchGiven ? Command::Batch : Command::Render;
        m_run.outputs.format = *conv32::formatForTarget(".png");
        m_run.extension = QStringLiteral(".png");
        if (m_svgGiven) {
            m_run.outputs.svg = vector::SvgOptions{};
            m_run.extension = vector::svgExtension;
        }
        m_run.outDir = m_run.webDir;
        return {};
    }
    if (m_batchGiven) {
        m_run.command = Command::Batch;
        if (!m_run.output.isEmpty()) {
            return QStringLiteral(
                "--output names one button; a batch names its files by --out-dir and the rows");
        }
        return takeFormat();
    }
    if (m_run.output == QLatin1String("-")) {
        if (m_outDirGiven) {
            return QStringLiteral("--out-dir belongs to --batch; -o - writes to standard output");
        }
        if (m_run.outputs.states.size() * m_run.outputs.scales.size() > 1) {
            return QStringLiteral("-o - writes one picture to standard output: give one state (--states) and "
                                  "one scale (--scale)");
        }
        return takeFormat();
    }
    if (m_outDirGiven || m_formatGiven) {
        return QStringLiteral(
            "--out-dir and --format belong to --batch; one button takes its name and format from --output");
    }
    if (m_run.output.isEmpty()) {
        return QStringLiteral("no output file: give -o FILE (or --batch CSV)");
    }
    if (m_run.output.endsWith(vector::svgExtension, Qt::CaseInsensitive)) {
        m_run.outputs.svg = vector::SvgOptions{};
        m_run.extension = m_run.output.right(4);
        return {};
    }
    const auto format = conv32::formatForTarget(QFile::encodeName(m_run.output).toStdString());
    if (!format) {
        return QStringLiteral("%1: That file format is not supported! (%2)")
            .arg(m_run.output, supportedExtensions);
    }
    m_run.outputs.format = *format;
    m_run.extension = m_run.output.right(4);
    return {};
}

// The format --format names (png without it), for a batch or standard output.
QString Parser::takeFormat()
{
    const QString extension =
        QLatin1Char('.') + (m_format.startsWith(QLatin1Char('.')) ? m_format.mid(1) : m_format).toLower();
    if (extension == vector::svgExtension) {
        m_run.outputs.svg = vector::SvgOptions{};
        m_run.extension = extension;
        return {};
    }
    const auto format = conv32::formatForTarget(extension.toStdString());
    if (!format || extension.size() != 4) {
        return QStringLiteral("bad --format '%1' (png, bmp, tif, jpg, pcx, tga or svg)").arg(m_format);
    }
    m_run.outputs.format = *format;
    m_run.extension = extension;
    return {};
}

// What asks for SVG files and what goes with them, once the outputs are known.
QString Parser::takeSvg()
{
    if (m_run.command != Command::Render && m_run.command != Command::Batch) {
        return {};
    }
    if (m_svgGiven && m_run.webDir.isEmpty()) {
        return QStringLiteral("--svg makes the pictures of a --web set SVG files; give --web too "
                              "(-o FILE.svg or --format svg writes SVG otherwise)");
    }
    if (!m_run.outputs.svg) {
        if (m_outlinesGiven) {
            return QStringLiteral("--caption-outlines is for SVG files: -o FILE.svg, --format svg, "
                                  "or --web DIR --svg");
        }
        return {};
    }
    if (m_run.outputs.scales != QList<int>{1}) {
        return QStringLiteral("an SVG file is sharp at every scale: --scale is for bitmaps");
    }
    m_run.outputs.svg->caption = m_outlinesGiven ? vector::CaptionForm::Outlines : vector::CaptionForm::Text;
    return {};
}

} // namespace

std::variant<Invocation, UsageError> parseCommandLine(const QStringList& arguments)
{
    return Parser().parse(arguments);
}

QString helpText()
{
    return QStringLiteral(
        "Usage: quorvelle-render [OPTION]... -o FILE\n"
        "       quorvelle-render [OPTION]... [--format EXT] -o -\n"
        "       quorvelle-render [OPTION]... --batch CSV [--out-dir DIR] [--format EXT]\n"
        "       quorvelle-render [OPTION]... [--batch CSV] --web DIR [--svg]\n"
        "       quorvelle-render list\n"
        "       quorvelle-render info FILE\n"
        "\n"
        "Writes graphic buttons as the Quorvelle wizard saves them: a background from the\n"
        "template library or a picture file, with up to three caption lines. Every option\n"
        "starts as the wizard starts: the first set and style, Arial 8.25 pt bold, black,\n"
        "one line \"Line 1\", centred. Long options may be shortened to any start that\n"
        "fits one alone, and take their value as --opt VALUE or --opt=VALUE.\n"
        "\n"
        "Background:\n"
        "  --set NAME          button set of the template library (default: the first)\n"
        "  --style NAME        style of that set (default: its first)\n"
        "  --background FILE   a picture file instead (BMP, RLE, ICO, WMF, EMF, JPG, PNG),\n"
        "                      at most 292 x 62 pixels, always at its own size and colour\n"
        "  --size WxH          a library style drawn at W x H pixels, each 8 to 2000\n"
        "                      (default: the style's own size)\n"
        "  --tint COLOR        the style's body in that colour, its light and grain kept\n"
        "                      (default: the style's own colour)\n"
        "  --fit MODE          none: the button keeps its size and a caption running past\n"
        "                      it is warned of (the default); grow: a library style widens\n"
        "                      and heightens to the caption; shrink: the font steps down\n"
        "                      to 6 pt until every line fits\n"
        "Caption:\n"
        "  --line TEXT         a caption line; give it up to three times\n"
        "  --align WHERE       left, center or right (default center)\n"
        "  --font FAMILY       font family (default Arial)\n"
        "  --size POINTS       font size in points (default 8.25); a size WxH is the\n"
        "                      button's (see Background)\n"
        "  --bold, --no-bold   bold (the default) or not\n"
        "  --italic, --underline, --strikeout   font effects (and --no-italic, ...)\n"
        "  --color COLOR       '#rrggbb', '#rgb' or a colour name (default black), or\n"
        "                      auto: black or white, whichever reads better on the\n"
        "                      background; a caption hard to read, with characters\n"
        "                      no font can draw, or cut off by the button's edge\n"
        "                      is warned of\n"
        "Icon:\n"
        "  --icon NAME|FILE    an icon beside the caption: a name of the breeze icon\n"
        "                      theme (such as document-save or go-next-symbolic; a\n"
        "                      -symbolic one takes the caption's colour) or a picture\n"
        "                      file (SVG, PNG, BMP, ICO, JPG, WMF, EMF)\n"
        "  --icon-position WHERE  before, after or above the caption (default before)\n"
        "  --icon-size PX      its height in pixels, 4 to 256 (default: one caption\n"
        "                      line's)\n"
        "Output:\n"
        "  -o, --output FILE   the button's file; .png, .bmp, .tif, .jpg, .pcx, .tga or\n"
        "                      .svg names the format; - writes it to standard output in\n"
        "                      the format of --format\n"
        "  --states LIST       some of normal,hover,pressed,disabled (default normal);\n"
        "                      home.png, home-hover.png, home-pressed.png, ...\n"
        "  --scale LIST        1, 2 or 3, or a list such as 1,2 (default 1);\n"
        "                      home.png, home@2x.png, ...; a style's own 2x drawing\n"
        "                      is used where it has one; an SVG takes none, being\n"
        "                      sharp at every scale\n"
        "  --caption-outlines  an SVG's caption as the glyphs' outlines, the same in\n"
        "                      any viewer, instead of text in the font (the default)\n"
        "Batch:\n"
        "  --batch CSV         one button per row: name,line1,line2,line3; a first row\n"
        "                      starting with 'name' names the columns, which may also be\n"
        "                      set, style, background, align, font, size, bold, italic,\n"
        "                      underline, strikeout, color (or auto), width, height,\n"
        "                      tint, fit, icon, icon-position and icon-size,\n"
        "                      overriding the options; - reads standard input\n"
        "  --same-size         every library style of the batch (or web set) at the size\n"
        "                      of the largest, so that a menu's buttons match\n"
        "  --out-dir DIR       where the batch's files go (default .), made if missing\n"
        "  --format EXT        png, bmp, tif, jpg, pcx, tga or svg (default png), for a\n"
        "                      batch or -o -\n"
        "  --jobs N            buttons drawn at once (default: one per core)\n"
        "Web page:\n"
        "  --web DIR           the button (named after its first line) or every row of\n"
        "                      the batch in all four states at 1x and 2x as PNG, with\n"
        "                      buttons.css and buttons.html that show them, into DIR\n"
        "                      (made if missing)\n"
        "  --svg               the --web set's pictures as SVG, one file a state, which\n"
        "                      buttons.css names with no @2x\n"
        "  --class-prefix TEXT what each button's class starts with (default qv-), so\n"
        "                      that a button named Home is .qv-Home; may be empty\n"
        "Information:\n"
        "  list                the button sets and styles, one SET/STYLE a line\n"
        "  info FILE           a picture's size and kind as the loader reads it\n"
        "  -h, --help          this help\n"
        "  --version           the version\n"
        "\n"
        "Exit status: 0 when every file was written, 1 when an input was refused or an\n"
        "output could not be written (other rows of a batch are still written), 2 when\n"
        "the command line is wrong; 1 also when standard output could not take all that\n"
        "was written to it. A file is replaced only once its new content is\n"
        "complete.\n");
}

int Invocation::threads() const
{
    return jobs > 0 ? jobs : std::max(1, QThread::idealThreadCount());
}

} // namespace cli
