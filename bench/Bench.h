#pragma once

// What a window does, timed through the data layer and through raw SQLite doing the same
// user-visible work sensibly (statements prepared once, indexed look-ups, reading only what is
// shown), side by side in one run and at several table sizes.
//
// An area adds its actions in a file of its own, bench/<area>.cpp:
//
//     namespace {
//     const bool registered = bench::add("receipt log re-query", [](bench::Context& context) {
//         context.seed(data::table::Receive);
//         auto log = std::make_shared<data::Adodc>(...);
//         auto raw = std::make_shared<bench::RawQuery>(context, "SELECT ... LIMIT 25");
//         return bench::Action{[log] { log->Refresh(); }, [raw] { raw->readAll(); }};
//     });
//     }

#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace bench {

// One size of one run: a fresh database under a program folder of its own.
class Context {
public:
    Context(int rows, sqlite3* raw, sqlite3* elsewhere)
        : rows_(rows), raw_(raw), elsewhere_(elsewhere) {}

    // The number of rows the seeded tables hold.
    int rows() const { return rows_; }
    // A raw connection on the same database, for the reference side.
    sqlite3* raw() const { return raw_; }
    // A third connection, for writes by "another window" that both sides must then see
    // (so neither side reads with a page cache the write left warm).
    sqlite3* elsewhere() const { return elsewhere_; }

    // Fills one of the system's tables with rows() rows of plausible values (once per size).
    // Codes count up from 0 in table order: "IC-00000", "SUP-00000", "KVA-00000", ...
    void seed(const QString& table);
    // The code of row n (from 0) of a seeded table, as seed() wrote it.
    static QString codeOf(const QString& table, int n);

private:
    int rows_;
    sqlite3* raw_;
    sqlite3* elsewhere_;
    QStringList seeded_;
};

// An action with targets of its own (a report's layout or printing, say) is held to them
// instead of the data layer's: at `rows` rows under `milliseconds` and `megabytes` peak, with
// no ratio target (its raw side is a reference for scale).
struct OwnTarget {
    int rows;
    double milliseconds;
    double megabytes;
    // Held to the ratio target as well (its raw side does the same work).
    bool ratioToo = false;
};

// The two sides of one action. Each is run several times; the median counts. When given,
// before runs (untimed) ahead of every timed run of either side, e.g. a write by another
// window that the action must then see. An action whose setup returns no dataControl is not run at
// that size.
//
// A window's action (a window opened and painted, a popup, a save, a preview; see addWindow)
// costs the window's own work whatever the data. Its reference side is therefore the same
// action over a bare database (its setup run again there, on tables of bareRows rows)
// followed by raw; the ratio is then the cost of the data.
struct Action {
    std::function<void()> dataControl;
    std::function<void()> raw;
    std::function<void()> before = {};
    std::optional<OwnTarget> target = {};
};

// The rows of each seeded table of the bare database: enough for every window's setup to
// find the rows it names, too few to cost anything.
constexpr int bareRows = 50;

// Ends the timed part of the running side here (a window shown, before it is closed); what
// it does after is not timed.
void stopClock();

// Registers an action; setup runs once per size, after the previous actions of that size.
bool add(const char* name, std::function<Action(Context&)> setup);
// Registers a window's action: its setup runs once more over the bare database, and its raw
// side holds only the reads of the rows (the writes are the bare action's).
bool addWindow(const char* name, std::function<Action(Context&)> setup);

// A raw statement prepared once; each run binds the values and reads every column of every
// row it returns, as a list showing them would.
class RawQuery {
public:
    RawQuery(const Context& context, const char* sql) : RawQuery(context.raw(), sql) {}
    RawQuery(sqlite3* db, const char* sql);
    ~RawQuery();
    RawQuery(const RawQuery&) = delete;
    RawQuery& operator=(const RawQuery&) = delete;

    // The number of rows read.
    int readAll(const QVariantList& values = {});

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// The rows a grid shows at once.
constexpr int shownRows = 25;

// Stops the run with a message: a bench step failed.
[[noreturn]] void fail(const QString& what);

} // namespace bench
