// Creates the stock database DataBase/db2.sqlite under the program folder, once, with the
// first administrator, the unlock code and the two officers' names.

#include "data/NewDatabase.h"
#include "data/TypedText.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include <csignal>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>

#include <termios.h>
#include <unistd.h>

namespace {

constexpr qsizetype unlockCodeLength = 8;            // the unlock window's box takes no more
constexpr qsizetype boxLength = data::textBoxLength; // nor does any other text box

// A refused value gets its reason; an accepted one the empty text.
using Check = std::function<QString(const QString& what, const QString& value)>;

QString filled(const QString& what, const QString& value) {
    return value.trimmed().isEmpty() ? QString("The %1 cannot be empty.").arg(what) : QString();
}

QString oneCharacter(const QString& what, const QString& value) {
    return value.size() == 1 ? QString() : QString("The %1 must be one character.").arg(what);
}

QString characterName(QChar c) {
    const QString code = QString("U+%1").arg(c.unicode(), 4, 16, QChar('0')).toUpper();
    switch (c.unicode()) {
    case 0x00:
        return "a NUL character (" + code + ")";
    case 0x09:
        return "a tab (" + code + ")";
    case 0x0A:
    case 0x0D:
    case 0x2028:
    case 0x2029:
        return "a line break (" + code + ")";
    case 0x1B:
        return "an ESC character (" + code + ")";
    default:
        return "a control character (" + code + ")";
    }
}

// What every value must be to be typed again later in the window that takes it: the rule the
// windows hold their saves to.
QString typable(const QString& what, const QString& value, qsizetype limit) {
    const std::optional<data::TextFault> fault = data::textFault(value, limit);
    if (!fault)
        return {};
    switch (fault->kind) {
    case data::TextFault::Kind::Untypable:
        return QString("The %1 holds %2, which cannot be typed into a window.")
            .arg(what, characterName(fault->character));
    case data::TextFault::Kind::NotUtf8:
        return QString("The %1 is not UTF-8 text.").arg(what);
    case data::TextFault::Kind::TooLong:
        break;
    }
    return QString("The %1 can have at most %2 characters; it has %3.")
        .arg(what)
        .arg(limit)
        .arg(value.size());
}

// One value of the new database, in the order it is asked for. Secrets have no option, so
// they never show in a command line.
struct Entry {
    QString option;
    QString prompt;
    QString what; // the value's name in messages
    QString data::FirstValues::*value;
    Check check = filled;
    qsizetype limit = boxLength;
    bool secret = false;
    bool capitals = false; // stored in capitals, as the administrator window stores names

    QString refusalOf(const QString& value) const {
        if (const QString refused = typable(what, value, limit); !refused.isEmpty())
            return refused;
        return check(what, value);
    }
};

const QList<Entry>& entries() {
    using V = data::FirstValues;
    static const QList<Entry> list{
        {"lastname", "Last name", "last name", &V::lastname, filled, boxLength, false, true},
        {"firstname", "First name", "first name", &V::firstname, filled, boxLength, false, true},
        {"mi", "Middle initial", "middle initial", &V::middleInitial, oneCharacter, boxLength,
         false, true},
        {"username", "User name", "user name", &V::username},
        {{}, "Password", "password", &V::password, filled, boxLength, true},
        {{},
         QString("Unlock code (at most %1 characters)").arg(unlockCodeLength),
         "unlock code",
         &V::unlockCode,
         filled,
         unlockCodeLength,
         true},
        {"president", "School president's name", "school president's name", &V::schoolPresident},
        {"hrmo", "HRMO officer's name", "HRMO officer's name", &V::hrmoOfficer},
    };
    return list;
}

QString stored(const Entry& entry, const QString& typed) {
    return entry.capitals ? typed.toUpper() : typed;
}

// The text of bytes that must be UTF-8; no value when they are not.
std::optional<QString> fromUtf8(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text =
        decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// A value as typed or given; not UTF-8 text when its bytes are not (no window could match
// what they stand for).
struct Typed {
    QString text;
    bool isUtf8 = true;
};

Typed typed(std::string_view bytes) {
    const auto text = fromUtf8(bytes);
    return text ? Typed{*text} : Typed{{}, false};
}

// Why the value cannot be stored for the entry; empty when it can.
QString refusal(const Entry& entry, const Typed& value) {
    if (!value.isUtf8)
        return QString("The %1 is not UTF-8 text.").arg(entry.what);
    return entry.refusalOf(stored(entry, value.text));
}

// Values given on the command line are held to UTF-8 as well: the first argument that is not
// is named by its option. Empty when all are.
QString nonUtf8Argument(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (fromUtf8(argument))
            continue;
        std::string_view option = argument.substr(0, argument.find('='));
        if (!option.starts_with("--") && i > 1)
            option = argv[i - 1];
        for (const Entry& entry : entries())
            if (!entry.option.isEmpty() && option == ("--" + entry.option).toStdString())
                return QString("The %1 (--%2) is not UTF-8 text.").arg(entry.what, entry.option);
        return QString("Argument %1 of the command line is not UTF-8 text.").arg(i);
    }
    return {};
}

void tell(const QString& text) {
    std::cerr << text.toStdString() << std::endl;
}

// The terminal's settings while echo is off, put back when a signal ends the tool.
termios savedTerminal;
volatile std::sig_atomic_t echoIsOff = 0;

extern "C" void restoreTerminal(int signal) {
    if (echoIsOff)
        tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// One line of standard input without its line break; no value at the end of input.
std::optional<Typed> readLine() {
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return typed(line);
}

// Asks on the terminal; a secret is typed with echo off. Echo goes off before the prompt
// shows, and nothing typed ahead is thrown away.
std::optional<Typed> ask(const QString& prompt, bool secret) {
    const bool quiet = secret && tcgetattr(STDIN_FILENO, &savedTerminal) == 0;
    if (quiet) {
        termios noEcho = savedTerminal;
        noEcho.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        noEcho.c_lflag |= ECHONL;
        echoIsOff = 1;
        tcsetattr(STDIN_FILENO, TCSADRAIN, &noEcho);
    }
    std::cout << prompt.toStdString() << std::flush;
    const auto line = readLine();
    if (quiet) {
        tcsetattr(STDIN_FILENO, TCSADRAIN, &savedTerminal);
        echoIsOff = 0;
    }
    return line;
}

// Asks until the value passes its check and, for a secret, is typed the same twice. No
// value when the input ends.
std::optional<QString> askUntilAccepted(const Entry& entry) {
    for (;;) {
        const auto value = ask(entry.prompt + ": ", entry.secret);
        if (!value)
            return std::nullopt;
        if (const QString refused = refusal(entry, *value); !refused.isEmpty()) {
            tell(refused);
            continue;
        }
        if (!entry.secret)
            return value->text;
        const auto again = ask(entry.prompt + ", again: ", true);
        if (!again)
            return std::nullopt;
        if (again->isUtf8 && again->text == value->text)
            return value->text;
        tell("The two entries differ; type them again.");
    }
}

// Every value from its option, or asked on the terminal; with secretsFromStdin the secrets
// are the lines of standard input and nothing is asked. False after telling what is wrong.
bool collect(const QCommandLineParser& parser, bool secretsFromStdin, data::FirstValues& values) {
    for (const Entry& entry : entries()) {
        std::optional<Typed> value;
        if (!entry.secret && parser.isSet(entry.option))
            value = Typed{parser.value(entry.option)};
        else if (!secretsFromStdin) {
            if (const auto accepted = askUntilAccepted(entry))
                value = Typed{*accepted};
        } else if (entry.secret)
            value = readLine();
        else {
            tell(QString("--%1 is needed with --secrets-from-stdin.").arg(entry.option));
            return false;
        }
        if (!value) {
            tell(secretsFromStdin ? "Standard input must hold the password on its first line "
                                    "and the unlock code on its second."
                                  : "The input ended.");
            return false;
        }
        if (const QString refused = refusal(entry, *value); !refused.isEmpty()) {
            tell(refused);
            return false;
        }
        values.*entry.value = stored(entry, value->text);
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("ledgrim-newdb");

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Creates the Ledgrim stock database DataBase/db2.sqlite under the program folder, with "
        "the first administrator account, the unlock code and the officers' names. On a "
        "terminal it asks for every value not given by an option; for scripts give every value "
        "by its option and the password and the unlock code on the first two lines of standard "
        "input with --secrets-from-stdin.");
    parser.addHelpOption();
    parser.addOption({"folder", "The program folder (default: the folder of this tool).", "dir"});
    for (const Entry& entry : entries())
        if (!entry.secret)
            parser.addOption({entry.option, entry.prompt + ".", "text"});
    parser.addOption({"secrets-from-stdin", "Read the password (first line) and the unlock code "
                                            "(second line) from standard input."});
    parser.process(app);
    if (const QString refused = nonUtf8Argument(argc, argv); !refused.isEmpty()) {
        tell(refused);
        tell("No database was created.");
        return 1;
    }

    const QString folder =
        QDir(parser.isSet("folder") ? parser.value("folder") : app.applicationDirPath())
            .absolutePath();
    if (!QFileInfo(folder).isDir()) {
        tell(QString("The folder %1 does not exist; no database was created.").arg(folder));
        return 1;
    }
    const QString target = QDir(folder).filePath("DataBase/db2.sqlite");
    if (QFileInfo::exists(target)) {
        tell(QString("A database already exists at %1; it is left as it is.").arg(target));
        return 1;
    }

    const bool secretsFromStdin = parser.isSet("secrets-from-stdin");
    if (!secretsFromStdin) {
        if (!isatty(STDIN_FILENO)) {
            tell("Standard input is not a terminal: give every value by its option and the "
                 "password and the unlock code with --secrets-from-stdin.");
            return 1;
        }
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            std::signal(signal, restoreTerminal);
        std::cout << "New stock database at " << target.toStdString() << std::endl;
    }

    data::FirstValues values;
    if (!collect(parser, secretsFromStdin, values)) {
        tell("No database was created.");
        return 1;
    }
    if (const auto error = data::createDatabase(folder, values)) {
        tell(*error);
        tell("No database was created.");
        return 1;
    }
    std::cout << "The stock database was created at " << target.toStdString() << "." << std::endl;
    return 0;
}
