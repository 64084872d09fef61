// Runs every registered action at 10,000, 100,000 and 1,000,000 rows and prints a table of
// data-layer against raw SQLite times. Options:
//   --rows N[,N...]   sizes to run (default 10000,100000,1000000)
//   --only TEXT       only actions whose name contains TEXT (several: TEXT|TEXT|...)
//   --tsv             one tab-separated line per action and size:
//                     action, rows, data-control ms, raw ms, ratio, peak MB
#include "Bench.h"

#include "data/Connection.h"
#include "data/NewDatabase.h"
#include "platform/MessageBox.h"
#include "platform/ProgramInfo.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

namespace bench {

namespace {

// One action as add() or addWindow() recorded it. The window flag decides in runSize() whether the
// reference side is the raw work alone or the bare window's run followed by it.
struct Registered {
    QString name;
    std::function<Action(Context&)> setup;
    bool window;
};

// The list is a function-local static because the areas register from namespace-scope initialisers
// in their own source files. The first call builds it, so registration does not depend on the
// order in which those files are initialised.
std::vector<Registered>& registry() {
    static std::vector<Registered> actions;
    return actions;
}

// An action runs at least three times, then goes on until nine runs or 3000 ms of timed work. At
// 400 ms a run it stops after eight (3200 ms); at 2 s a run it still gets its three.
constexpr int maxRepeats = 9;
constexpr double budgetMilliseconds = 3000.0;
// The ratio limit applies at any size, while the time and memory limits below apply at targetRows
// rows only, unless the action brings targets of its own.
constexpr double maxRatio = 3.0;
constexpr double maxMilliseconds = 100.0;
constexpr double maxMegabytes = 64.0;
constexpr int targetRows = 100000;

// SQLITE_DONE and SQLITE_ROW pass as well, because the results of sqlite3_step() come through here
// too. Anything else ends the program through fail(), so callers need no error path.
void check(int rc, sqlite3* db, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        fail(QString("%1: %2").arg(what, QString::fromUtf8(sqlite3_errmsg(db))));
}

// One clock serves the whole process, which lets stopClock() reach it from inside an action
// without a handle. Timed runs must therefore not be nested.
QElapsedTimer& runClock() {
    static QElapsedTimer clock;
    return clock;
}

// When the running side stopped the clock, in nanoseconds from its start; -1 while it runs.
qint64& stoppedAt() {
    static qint64 nanoseconds = -1;
    return nanoseconds;
}

// One timed run of one side, up to its end or to its stopClock().
double timedRun(const std::function<void()>& work) {
    // Clears the stop left by the previous run; without this, that old time would be returned
    // again.
    stoppedAt() = -1;
    runClock().start();
    work();
    // A stop recorded by the action wins over the full time, though work() still runs to its end
    // before this line is reached.
    const qint64 elapsed = stoppedAt() >= 0 ? stoppedAt() : runClock().nsecsElapsed();
    return static_cast<double>(elapsed) / 1e6;
}

// The median time of a few runs (fewer when one run is slow).
double medianMilliseconds(const std::function<double()>& run, const std::function<void()>& before) {
    std::vector<double> times;
    double total = 0;
    while (times.size() < static_cast<std::size_t>(maxRepeats) &&
           (times.size() < 3 || total < budgetMilliseconds)) {
        // The preparation lies outside run(), so it counts neither in the median nor towards the
        // budget.
        if (before)
            before();
        const double elapsed = run();
        times.push_back(elapsed);
        total += elapsed;
    }
    // With an even number of runs the upper of the two middle values is taken: of eight, index 4,
    // the fifth smallest. At least three runs were made, so the list is not empty.
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The process's peak resident memory since the last reset, in MB (Linux).
void resetPeakMemory() {
    // Memory an earlier action freed goes back to the system first, so it is not counted here.
    malloc_trim(0);
    // Writing 5 here makes Linux lower the peak resident size (VmHWM) to the present one. If the
    // file cannot be opened, the earlier peak stays in force.
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The figure covers the whole process, Qt and loaded data included, not just what the action
// allocated. It is 0 when the status file or its VmHWM line is not there.
double peakMegabytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The line reads like "VmHWM:   204800 kB": the six characters of the label are cut, the first
    // word is the size in kB, and dividing by 1024 gives 200 MB.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// One line of the result table: median times of both sides in milliseconds and the peak in MB.
struct Figure {
    QString action;
    int rows;
    double ours;
    double raw;
    double peak;
    // Copied from the action's target; when set, it replaces the general time and memory limits.
    std::optional<OwnTarget> own;

    // A raw time of zero gives ratio 0 instead of a division by zero, and so meets the ratio
    // limit.
    double ratio() const { return raw > 0 ? ours / raw : 0; }
    // Targets of the action's own are decided first, and sizes other than their row count pass on
    // time and memory. Otherwise the ratio counts at any size: 8 ms against 2 ms fails at 10,000
    // rows, while 250 ms against 100 ms passes at 1,000,000 but would fail at 100,000. A ratio of
    // exactly 3 passes; a time of exactly 100 ms does not.
    bool withinTarget() const {
        if (own && own->ratioToo && ratio() > maxRatio)
            return false;
        if (own)
            return rows != own->rows || (ours < own->milliseconds && peak < own->megabytes);
        if (ratio() > maxRatio)
            return false;
        if (rows == targetRows)
            return ours < maxMilliseconds && peak < maxMegabytes;
        return true;
    }
};

// Values a seeded column takes in row n.
QString seededValue(const QString& table, const QString& column, int n) {
    if (column == "Qty" || column.startsWith("Stock") || column == "Additional")
        return QString::number(n % 50) + ".5";
    // Rows 0, 1 and 2 get 1/1, 8/14 and 3/27. Stepping by 7 visits all twelve months in twelve
    // rows, so a search for "1/" finds a twelfth of the table. Days end at 28 and so exist in any
    // month.
    if (column.startsWith("Date")) // short dates, not in table order
        return QString("%1/%2/2026").arg((n * 7) % 12 + 1).arg((n * 13) % 28 + 1);
    // Items share 500 supplier codes, written by the same codeOf() that numbers the Supplier
    // table, so the two tables can be joined on them.
    if (column == "SupplierCode" && table == "Items")
        return Context::codeOf("Supplier", n % 500);
    if (column == "userlevel")
        return "LIMITED";
    if (column == "password")
        return QString("pw%1").arg(n);
    if (column == "MI")
        return QString(QChar('A' + n % 26));
    if (column == "Department" && table != "Dep")
        return QString("DEPARTMENT %1").arg(n % 40);
    // The row number keeps the text distinct from row to row, as in "ITEMDESCRIPTION 12".
    return QString("%1 %2").arg(column.toUpper()).arg(n);
}

// The column holding each table's code, and the code's prefix.
const std::map<QString, std::pair<QString, QString>>& codeColumns() {
    // Items, Inventory and Receive share a column and prefix, so row n of each carries the same
    // item code. seed() and codeOf() both read this map, which keeps the codes an action asks for
    // equal to those stored.
    static const std::map<QString, std::pair<QString, QString>> codes{
        {"Items", {"ItemCode", "IC-"}},         {"Inventory", {"ItemCode", "IC-"}},
        {"Supplier", {"SupplierCode", "SUP-"}}, {"Emp", {"EmpID", "KVA-"}},
        {"ItemOut", {"TransNo", "INO-"}},       {"Return", {"TransNo", "RNO-"}},
        {"Table1", {"username", "user"}},       {"Dep", {"Department", "DEPARTMENT "}},
        {"Receive", {"ItemCode", "IC-"}},
    };
    return codes;
}

} // namespace

// The first call in a run counts and later ones change nothing, until timedRun() clears the stop
// again.
void stopClock() {
    if (stoppedAt() < 0)
        stoppedAt() = runClock().nsecsElapsed();
}

// Exit status 2 sets a broken run apart from status 1, which main() returns for a missed target.
void fail(const QString& what) {
    std::fprintf(stderr, "bench: %s\n", qPrintable(what));
    std::exit(2);
}

// Returns true so that a namespace-scope constant can be initialised with the call, which
// registers the action before main() starts.
bool add(const char* name, std::function<Action(Context&)> setup) {
    registry().push_back({QString::fromUtf8(name), std::move(setup), false});
    return true;
}

// The setup must be repeatable: runSize() calls it a second time with the bare context, while the
// program folder points at the bare database.
bool addWindow(const char* name, std::function<Action(Context&)> setup) {
    registry().push_back({QString::fromUtf8(name), std::move(setup), true});
    return true;
}

// Row 42 of Items gives "IC-00042". The padding never shortens a number, so from row 100,000 on
// codes have six digits and "IC-100000" sorts before "IC-10001": text order then differs from
// table order. A table missing from the map gets its own name and a space as prefix.
QString Context::codeOf(const QString& table, int n) {
    const auto found = codeColumns().find(table);
    const QString prefix = found == codeColumns().end() ? table + " " : found->second.second;
    return prefix + QString::number(n).rightJustified(5, '0');
}

void Context::seed(const QString& table) {
    // Actions of one size share the tables, so a later action finds the rows as earlier ones left
    // them, their writes included.
    if (seeded_.contains(table))
        return;
    seeded_ << table;
    QStringList columns;
    {
        sqlite3_stmt* stmt = nullptr;
        check(
            sqlite3_prepare_v2(raw_, "SELECT name FROM pragma_table_info(?1)", -1, &stmt, nullptr),
            raw_, "table columns");
        const QByteArray name = table.toUtf8();
        sqlite3_bind_text(stmt, 1, name.constData(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            columns << QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
    }
    if (table == "Receive")
        columns.removeAll("TransNo"); // numbered by the database
    const auto code = codeColumns().find(table);
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << "?";
    // Identifiers cannot be bound as parameters, so the names go into the text in double quotes;
    // the values themselves are bound.
    const QByteArray sql = QString("INSERT INTO \"%1\" (\"%2\") VALUES (%3)")
                               .arg(table, columns.join("\", \""), marks.join(", "))
                               .toUtf8();
    // One transaction holds all the rows. Without it each insert would be a commit of its own,
    // with a sync to disk under the synchronous=FULL set on this connection.
    check(sqlite3_exec(raw_, "BEGIN", nullptr, nullptr, nullptr), raw_, "begin");
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(raw_, sql.constData(), -1, &insert, nullptr), raw_, sql.constData());
    for (int n = 0; n < rows_; ++n) {
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const QString& column = columns[c];
            const int index = static_cast<int>(c) + 1;
            // The code column is tested before the general rules, so Department in Dep gets a code
            // while the same column elsewhere gets one of 40 repeating names.
            if (code != codeColumns().end() && column == code->second.first) {
                const QByteArray text = codeOf(table, n).toUtf8();
                sqlite3_bind_text(insert, index, text.constData(), -1, SQLITE_TRANSIENT);
            } else if (column == "Qty" || column.startsWith("Stock") || column == "Additional") {
                // Quantities are bound as numbers, from 0.5 to 49.5, not as text.
                sqlite3_bind_double(insert, index, n % 50 + 0.5);
            } else {
                const QByteArray text = seededValue(table, column, n).toUtf8();
                sqlite3_bind_text(insert, index, text.constData(), -1, SQLITE_TRANSIENT);
            }
        }
        check(sqlite3_step(insert), raw_, "seed");
        // Makes the statement ready for the next row. The old bindings survive a reset, but the
        // loop above overwrites each of them.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    // ANALYZE gathers the statistics SQLite's planner uses to choose indexes for the seeded
    // tables.
    check(sqlite3_exec(raw_, "COMMIT; ANALYZE;", nullptr, nullptr, nullptr), raw_, "commit");
}

// The persistent flag tells SQLite that the statement will be kept and reused. The connection is
// remembered for its error text.
RawQuery::RawQuery(sqlite3* db, const char* sql) : db_(db) {
    check(sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr), db_, sql);
}

// sqlite3_close() refuses a connection that still has statements, so a RawQuery has to go before
// the BenchDatabase it reads. runSize() sees to that by dropping each action at the end of its
// loop pass.
RawQuery::~RawQuery() {
    sqlite3_finalize(stmt_);
}

// Values fill the parameters from ?1 upwards. A reset keeps old bindings, so a call with fewer
// values than the one before reuses the rest.
int RawQuery::readAll(const QVariantList& values) {
    // Must come before the binding: SQLite rejects new values on a statement that is still being
    // stepped.
    sqlite3_reset(stmt_);
    for (qsizetype i = 0; i < values.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        // Numbers stay numbers, since SQLite does not treat the text "5" and the number 5 as equal
        // in general; other types go in as text.
        if (values[i].typeId() == QMetaType::Double)
            sqlite3_bind_double(stmt_, index, values[i].toDouble());
        else if (values[i].typeId() == QMetaType::Int || values[i].typeId() == QMetaType::LongLong)
            sqlite3_bind_int64(stmt_, index, values[i].toLongLong());
        else
            sqlite3_bind_text(stmt_, index, values[i].toString().toUtf8().constData(), -1,
                              SQLITE_TRANSIENT);
    }
    int rows = 0;
    int rc;
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
        ++rows;
        // The values are dropped, but fetching them makes SQLite decode each cell. Reals are read
        // as doubles, which avoids formatting them as text.
        for (int c = 0; c < sqlite3_column_count(stmt_); ++c)
            if (sqlite3_column_type(stmt_, c) == SQLITE_FLOAT)
                sqlite3_column_double(stmt_, c);
            else
                sqlite3_column_text(stmt_, c);
    }
    // The loop ends on SQLITE_DONE after the last row or on an error, and an error stops the bench
    // here.
    check(rc, db_, sqlite3_sql(stmt_));
    return rows;
}

} // namespace bench

namespace {

// A fresh database under a program folder of its own, with the two raw connections on it.
class BenchDatabase {
public:
    // createDatabase() builds the file below the temporary folder, and the path opened next has to
    // match its layout. The raw connection gets a rollback journal and full syncing, so its writes
    // pay for reaching the disk.
    BenchDatabase() {
        if (const auto error =
                data::createDatabase(folder_.path(), {"A", "B", "C", "admin", "x", "y", "P", "H"}))
            bench::fail(*error);
        const QByteArray path = QDir(folder_.path()).filePath("DataBase/db2.sqlite").toUtf8();
        bench::check(sqlite3_open_v2(path.constData(), &raw_, SQLITE_OPEN_READWRITE, nullptr), raw_,
                     "open");
        bench::check(sqlite3_exec(raw_, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;",
                                  nullptr, nullptr, nullptr),
                     raw_, "pragmas");
        bench::check(sqlite3_open_v2(path.constData(), &elsewhere_, SQLITE_OPEN_READWRITE, nullptr),
                     elsewhere_, "open");
        // A write from the third connection waits up to two seconds for another connection's lock
        // instead of failing at once.
        sqlite3_busy_timeout(elsewhere_, 2000);
    }
    // The body runs before the members are destroyed, so both connections are closed by the time
    // folder_ removes the directory.
    ~BenchDatabase() {
        sqlite3_close(elsewhere_);
        sqlite3_close(raw_);
    }
    BenchDatabase(const BenchDatabase&) = delete;
    BenchDatabase& operator=(const BenchDatabase&) = delete;

    QString folder() const { return folder_.path(); }
    // Each context starts with an empty list of seeded tables. Make one per database and keep it,
    // or seed() would insert the rows a second time.
    bench::Context context(int rows) const { return {rows, raw_, elsewhere_}; }

private:
    QTemporaryDir folder_;
    sqlite3* raw_ = nullptr;
    sqlite3* elsewhere_ = nullptr;
};

// While it lives, the program works on another folder's database.
class InFolder {
public:
    // The program folder is global state. The old value is saved before the new one is set, so
    // nested objects restore it correctly in reverse order.
    explicit InFolder(const QString& folder) : previous_(platform::programFolder()) {
        platform::setProgramFolder(folder);
    }
    ~InFolder() { platform::setProgramFolder(previous_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    QString previous_;
};

// The reference side of a window's action: the same action over the bare database, then raw
// SQLite reading the rows.
std::pair<std::function<double()>, std::function<void()>>
windowReference(const bench::Action& action, const bench::Action& bare, const QString& folder) {
    // Two separate timed runs are added, so a stopClock() in the bare window's action does not cut
    // off the raw reads. With 12 ms bare and 3 ms raw the reference is 15 ms, and a window taking
    // 30 ms has ratio 2.
    auto run = [action, bare, folder] {
        double elapsed = 0;
        {
            const InFolder there(folder);
            elapsed += bench::timedRun(bare.dataControl);
        }
        return elapsed + bench::timedRun(action.raw);
    };
    // The action's own preparation runs first, while the main database is still current, and the
    // bare one after the switch. Swapping them would send the first one's data-layer writes to the
    // wrong database.
    auto before = [action, bare, folder] {
        if (action.before)
            action.before();
        const InFolder there(folder);
        if (bare.before)
            bare.before();
    };
    return {run, before};
}

std::vector<bench::Figure> runSize(int rows, const QStringList& only, bool tsv) {
    BenchDatabase database;
    BenchDatabase bareDatabase;
    // Comes before the setups below, because the data controls they create work on the current
    // program folder.
    platform::setProgramFolder(database.folder());

    std::vector<bench::Figure> figures;
    {
        bench::Context context = database.context(rows);
        bench::Context bareContext = bareDatabase.context(bench::bareRows);
        for (const bench::Registered& registered : bench::registry()) {
            // An empty filter lets everything through; otherwise one matching part is enough. The
            // comparison is case-sensitive.
            if (!only.isEmpty() && std::none_of(only.begin(), only.end(), [&](const QString& part) {
                    return registered.name.contains(part);
                }))
                continue;
            bench::Action action = registered.setup(context);
            if (!action.dataControl)
                continue;
            std::function<double()> reference = [raw = action.raw] { return bench::timedRun(raw); };
            std::function<void()> referenceBefore = action.before;
            if (registered.window) {
                // The lambda limits the switch of folder to the setup, so the main database is
                // current again before anything is timed.
                const bench::Action bare = [&] {
                    const InFolder there(bareDatabase.folder());
                    return registered.setup(bareContext);
                }();
                std::tie(reference, referenceBefore) =
                    windowReference(action, bare, bareDatabase.folder());
            }
            // Done after the setups and read before the reference runs, so neither the seeding's
            // peak nor the raw side's is charged to the data layer.
            bench::resetPeakMemory();
            const double ours = bench::medianMilliseconds(
                [work = action.dataControl] { return bench::timedRun(work); }, action.before);
            const double peak = bench::peakMegabytes();
            const double raw = bench::medianMilliseconds(reference, referenceBefore);
            figures.push_back({registered.name, rows, ours, raw, peak, action.target});
            const bench::Figure& figure = figures.back();
            if (tsv)
                std::printf("%s\t%d\t%.3f\t%.3f\t%.2f\t%.1f\n", qPrintable(figure.action), rows,
                            figure.ours, figure.raw, figure.ratio(), figure.peak);
            else
                std::printf("%-44s %9d %12.3f %12.3f %7.2f %8.1f   %s\n", qPrintable(figure.action),
                            rows, figure.ours, figure.raw, figure.ratio(), figure.peak,
                            figure.withinTarget() ? "ok" : "OUT OF TARGET");
            // Shows each figure as soon as it is measured, even when the output goes to a file or
            // pipe.
            std::fflush(stdout);
        }
    }
    QString ignored;
    // Placed after the block that releases the actions and before the two BenchDatabase objects
    // remove their folders.
    data::Connection::closeAll(&ignored);
    platform::setProgramFolder({});
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform when the QApplication is built, so this has to come first. A value
    // already set wins, which allows a run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's notes on popups (no keyboard grab, no raise) are no figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    // An unexpected message ends the run instead of waiting for a click. Benches that expect one
    // install a responder of their own; the return only satisfies the signature.
    platform::setMessageResponder([](const platform::Message& message) {
        bench::fail("message shown: " + message.text);
        return platform::Answer::Ok;
    });

    std::vector<int> sizes{10000, 100000, 1000000};
    QStringList only;
    bool tsv = false;
    // Taken from the application, which has already removed the options Qt handles itself.
    const QStringList arguments = app.arguments();
    // An option without its value falls through to the usage text, like an unknown one.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--tsv") {
            tsv = true;
        } else if (arguments[i] == "--only" && i + 1 < arguments.size()) {
            only = arguments[++i].split('|');
        } else if (arguments[i] == "--rows" && i + 1 < arguments.size()) {
            sizes.clear();
            for (const QString& size : arguments[++i].split(','))
                sizes.push_back(size.toInt());
        } else {
            std::fprintf(stderr, "usage: ledgrim-bench [--rows N[,N...]] [--only TEXT] [--tsv]\n");
            return 2;
        }
    }

    if (!tsv)
        std::printf("%-44s %9s %12s %12s %7s %8s\n", "action", "rows", "data ms", "raw ms", "ratio",
                    "peak MB");
    // A missed target does not stop the run: the remaining sizes are still measured and printed,
    // and the miss shows in the exit status.
    bool ok = true;
    for (const int rows : sizes)
        for (const bench::Figure& figure : runSize(rows, only, tsv))
            ok = ok && figure.withinTarget();
    if (!tsv)
        std::printf("\nTargets: ratio at most %.0f; at %d rows under %.0f ms and under %.0f MB "
                    "peak.\n%s\n",
                    bench::maxRatio, bench::targetRows, bench::maxMilliseconds, bench::maxMegabytes,
                    ok ? "All figures within target." : "Some figures are out of target.");
    return ok ? 0 : 1;
}
