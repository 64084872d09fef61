// Creates the stock database DataBase/db2.sqlite under the program folder, once, with the
// first administrator, the unlock code and the two officers' names.

#include "data/NewDatabase.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <functional>
#include <iostream>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace {

constexpr qsizetype unlockCodeLength = 8; // the unlock window's box takes no more

// A refused value gets its reason; an accepted one the empty text.
using Check = std::function<QString(const QString&)>;

Check filled(const QString& what) {
    return [what](const QString& value) {
        return value.trimmed().isEmpty() ? QString("The %1 cannot be empty.").arg(what) : QString();
    };
}

QString oneCharacter(const QString& value) {
    return value.size() == 1 ? QString() : QString("The middle initial must be one character.");
}

QString unlockCode(const QString& value) {
    if (const QString refusal = filled("unlock code")(value); !refusal.isEmpty())
        return refusal;
    return value.size() <= unlockCodeLength
               ? QString()
               : QString("The unlock code can have at most %1 characters.").arg(unlockCodeLength);
}

// One value of the new database, in the order it is asked for. Secrets have no option, so
// they never show in a command line.
struct Entry {
    QString option;
    QString prompt;
    QString data::FirstValues::*value;
    Check check;
    bool secret = false;
    bool capitals = false; // stored in capitals, as the administrator window stores names
};

const QList<Entry>& entries() {
    using V = data::FirstValues;
    static const QList<Entry> list{
        {"lastname", "Last name", &V::lastname, filled("last name"), false, true},
        {"firstname", "First name", &V::firstname, filled("first name"), false, true},
        {"mi", "Middle initial", &V::middleInitial, oneCharacter, false, true},
        {"username", "User name", &V::username, filled("user name")},
        {{}, "Password", &V::password, filled("password"), true},
        {{}, "Unlock code (at most 8 characters)", &V::unlockCode, unlockCode, true},
        {"president", "School president's name", &V::schoolPresident,
         filled("school president's name")},
        {"hrmo", "HRMO officer's name", &V::hrmoOfficer, filled("HRMO officer's name")},
    };
    return list;
}

QString stored(const Entry& entry, const QString& typed) {
    return entry.capitals ? typed.toUpper() : typed;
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
std::optional<QString> readLine() {
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}

// Asks on the terminal; a secret is typed with echo off. Echo goes off before the prompt
// shows, and nothing typed ahead is thrown away.
std::optional<QString> ask(const QString& prompt, bool secret) {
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
        if (const QString refusal = entry.check(stored(entry, *value)); !refusal.isEmpty()) {
            tell(refusal);
            continue;
        }
        if (!entry.secret)
            return value;
        const auto again = ask(entry.prompt + ", again: ", true);
        if (!again)
            return std::nullopt;
        if (*again == *value)
            return value;
        tell("The two entries differ; type them again.");
    }
}

// Every value from its option, or asked on the terminal; with secretsFromStdin the secrets
// are the lines of standard input and nothing is asked. False after telling what is wrong.
bool collect(const QCommandLineParser& parser, bool secretsFromStdin, data::FirstValues& values) {
    for (const Entry& entry : entries()) {
        std::optional<QString> value;
        if (!entry.secret && parser.isSet(entry.option))
            value = parser.value(entry.option);
        else if (!secretsFromStdin)
            value = askUntilAccepted(entry);
        else if (entry.secret)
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
        values.*entry.value = stored(entry, *value);
        if (const QString refusal = entry.check(values.*entry.value); !refusal.isEmpty()) {
            tell(refusal);
            return false;
        }
    }
    return true;
}

// Makes the database; the folders this run made are taken away again when it fails.
bool create(const QString& folder, const data::FirstValues& values) {
    QStringList made;
    for (const QString name : {"DataBase", "DbBackup"})
        if (!QFileInfo::exists(QDir(folder).filePath(name)))
            made << name;
    const auto error = data::createDatabase(folder, values);
    if (!error)
        return true;
    for (const QString& name : made)
        QDir(folder).rmdir(name);
    tell(*error);
    return false;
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
    if (!collect(parser, secretsFromStdin, values) || !create(folder, values)) {
        tell("No database was created.");
        return 1;
    }
    std::cout << "The stock database was created at " << target.toStdString() << "." << std::endl;
    return 0;
}
