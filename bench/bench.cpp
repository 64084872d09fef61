// Times the data control against raw SQLite doing the same work on 100,000 rows.
#include "data/Adodc.h"
#include "data/Connection.h"
#include "data/Names.h"
#include "data/NewDatabase.h"
#include "platform/MessageBox.h"
#include "platform/ProgramInfo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Up to this count the row numbers fit the five digits of the codes, so code order and table order
// agree.
constexpr int rows = 100000;
// Odd, so the median is one real middle run: the fourth smallest of seven.
constexpr int repeats = 7;
constexpr double maxRatio = 3.0;
constexpr double maxMilliseconds = 100.0;
constexpr double maxMegabytes = 64.0;

// Step results are checked here too, hence DONE and ROW pass. Status 2 marks a failed step, while
// main() returns 1 for a missed target.
void check(int rc, sqlite3* db, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
        std::exit(2);
    }
}

// The inserts name no columns, so they rely on Items having exactly four and Emp exactly six, in
// the order bound here. A change to either table has to be followed in this function.
void seed(sqlite3* db) {
    // One transaction for all 200,000 inserts; committing each by itself would mean a sync to disk
    // per row.
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db, "begin");
    sqlite3_stmt* item = nullptr;
    sqlite3_stmt* emp = nullptr;
    check(sqlite3_prepare_v2(db, "INSERT INTO Items VALUES (?, ?, ?, ?)", -1, &item, nullptr), db,
          "prepare items");
    check(sqlite3_prepare_v2(db, "INSERT INTO Emp VALUES (?, ?, ?, ?, ?, ?)", -1, &emp, nullptr),
          db, "prepare emp");
    // The buffers are reused for each row and by both statements, which is why the bindings below
    // ask SQLite to copy the text.
    char text[6][64];
    for (int i = 0; i < rows; ++i) {
        std::snprintf(text[0], sizeof text[0], "IC-%05d", i);
        std::snprintf(text[1], sizeof text[1], "ITEM DESCRIPTION NUMBER %d", i);
        std::snprintf(text[2], sizeof text[2], "SIZE %d", i % 12);
        // The 500 supplier codes repeat, so each is shared by 200 items.
        std::snprintf(text[3], sizeof text[3], "SUP-%04d", i % 500);
        for (int c = 0; c < 4; ++c)
            sqlite3_bind_text(item, c + 1, text[c], -1, SQLITE_TRANSIENT);
        check(sqlite3_step(item), db, "insert item");
        sqlite3_reset(item);

        std::snprintf(text[0], sizeof text[0], "KVA-%05d", i);
        std::snprintf(text[1], sizeof text[1], "LASTNAME%d", i);
        std::snprintf(text[2], sizeof text[2], "FIRSTNAME%d", i);
        std::snprintf(text[3], sizeof text[3], "%c", 'A' + i % 26);
        std::snprintf(text[4], sizeof text[4], "DEPARTMENT %d", i % 40);
        std::snprintf(text[5], sizeof text[5], "TEACHER");
        for (int c = 0; c < 6; ++c)
            sqlite3_bind_text(emp, c + 1, text[c], -1, SQLITE_TRANSIENT);
        check(sqlite3_step(emp), db, "insert emp");
        sqlite3_reset(emp);
    }
    sqlite3_finalize(item);
    sqlite3_finalize(emp);
    // Until this commit no other connection sees the rows, the data control's included.
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
}

// Reads every row and column of a statement's result, as a list would.
size_t readAll(sqlite3* db, const char* sql, const std::vector<const char*>& values = {}) {
    // Prepared anew on each call, so the raw times include parsing the statement.
    sqlite3_stmt* stmt = nullptr;
    check(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), db, sql);
    // The values are bound without a copy and must stay alive until the statement is finalised at
    // the end of this function.
    for (size_t i = 0; i < values.size(); ++i)
        sqlite3_bind_text(stmt, static_cast<int>(i) + 1, values[i], -1, SQLITE_STATIC);
    size_t bytes = 0;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            // The text is fetched first so that the byte count that follows is that of its UTF-8
            // form.
            sqlite3_column_text(stmt, c);
            bytes += static_cast<size_t>(sqlite3_column_bytes(stmt, c));
        }
    // An insert also works through this function: it yields no rows, steps straight to DONE and
    // commits by itself.
    check(rc, db, sql);
    sqlite3_finalize(stmt);
    return bytes;
}

// Everything inside work() is timed, so anything that should not count must be done before the
// call.
double medianMilliseconds(const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Both limits must hold: 60 ms against 25 ms passes with ratio 2.40, while 90 ms against 25 ms
// fails with 3.60 although it is under 100 ms. A raw time of zero counts as ratio 0.
bool report(const char* name, double ours, double raw) {
    const double ratio = raw > 0 ? ours / raw : 0;
    const bool ok = ratio <= maxRatio && ours < maxMilliseconds;
    std::printf("%-28s %9.2f ms   raw SQLite %9.2f ms   ratio %5.2f   %s\n", name, ours, raw, ratio,
                ok ? "within target" : "OUT OF TARGET");
    return ok;
}

// Adds the blocks in use inside malloc's arenas to those it maps separately. Large allocations
// land in the second group and would be missed by the first figure alone.
size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Messages are printed and answered with Ok, so the run needs no window and goes on after
    // them.
    platform::setMessageResponder([](const platform::Message& message) {
        std::fprintf(stderr, "%s\n", qPrintable(message.text));
        return platform::Answer::Ok;
    });
    QTemporaryDir folder;
    // Set before databasePath() is asked for below, so that the raw connection and the data
    // controls meet on the same new file.
    platform::setProgramFolder(folder.path());
    if (const auto error =
            data::createDatabase(folder.path(), {"A", "B", "C", "admin", "x", "y", "P", "H"})) {
        std::fprintf(stderr, "%s\n", qPrintable(*error));
        return 2;
    }
    sqlite3* raw = nullptr;
    check(sqlite3_open_v2(data::databasePath().toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE,
                          nullptr),
          raw, "open");
    check(sqlite3_exec(raw, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;", nullptr,
                       nullptr, nullptr),
          raw, "pragmas");
    seed(raw);
    std::printf("Seeded %d rows into Items and Emp.\n\n", rows);

    bool ok = true;

    // Memory held by a data control over 100,000 employees.
    malloc_trim(0);
    // Taken just before the control is created; the difference after its refresh is the control's
    // memory.
    const size_t before = heapInUse();
    {
        // The inner block frees this control before the timings start.
        data::Adodc employees(data::RecordSource::of(data::query::EmpQuery));
        if (!employees.Refresh())
            return 2;
        // Measured while the control is still alive and holding its records.
        const double megabytes = static_cast<double>(heapInUse() - before) / (1024.0 * 1024.0);
        const bool memoryOk = megabytes < maxMegabytes;
        ok = ok && memoryOk;
        std::printf("%-28s %9.1f MB for %d rows (target under %.0f MB)   %s\n\n",
                    "memory of the data control", megabytes, employees.RecordCount(), maxMegabytes,
                    memoryOk ? "within target" : "OUT OF TARGET");
    }

    data::Adodc items(data::RecordSource::of(data::query::ItemsQuery));
    // Loads the control once outside the timings; the scan below needs its records.
    items.Refresh();

    ok &= report("re-query", medianMilliseconds([&] { items.Refresh(); }), medianMilliseconds([&] {
                     readAll(raw, "SELECT rowid, * FROM Items ORDER BY rowid");
                 }));

    char lastCode[16];
    // Uses the format seed() wrote, giving "IC-99999", the code of the last seeded row.
    std::snprintf(lastCode, sizeof lastCode, "IC-%05d", rows - 1);
    // A scan that finds nothing ends the program, so a quick miss cannot pass as a good time.
    ok &= report("scan for the last row", medianMilliseconds([&] {
                     if (!items.scan({data::Condition::equals("ItemCode", lastCode)}))
                         std::exit(2);
                 }),
                 medianMilliseconds([&] {
                     readAll(raw, "SELECT rowid, * FROM Items WHERE ItemCode = ?", {lastCode});
                 }));

    // A control of its own, so the search does not narrow the records in items, which the last
    // test refreshes again.
    data::Adodc searched(data::RecordSource::of(data::query::ItemsQuery));
    ok &= report(
        "live-search keystroke", medianMilliseconds([&] {
            searched.search(data::query::ItemsQuery, {"ItemCode", "ItemDescription"}, "ic-0");
        }),
        medianMilliseconds([&] {
            // LIKE ignores case for ASCII letters, so "ic-0%" matches IC-00000 to IC-09999, 10,000
            // rows. The seeded descriptions start with "ITEM" and add none.
            readAll(raw,
                    "SELECT rowid, * FROM Items WHERE ItemCode LIKE ? ESCAPE '\\' "
                    "OR ItemDescription LIKE ? ESCAPE '\\' ORDER BY rowid",
                    {"ic-0%", "ic-0%"});
        }));

    // Counts on across the repeats, so the new codes run from IC-X0 to IC-X6. The rows stay in the
    // table, which grows by one with each run of either side.
    int added = 0;
    ok &= report("add a row and re-query", medianMilliseconds([&] {
                     items.AddNew({{"ItemCode", QString("IC-X%1").arg(added++)},
                                   {"ItemDescription", "NEW"}});
                     items.Refresh();
                 }),
                 medianMilliseconds([&] {
                     readAll(raw, "INSERT INTO Items (ItemCode, ItemDescription) VALUES "
                                  "('IC-RAW', 'NEW')");
                     readAll(raw, "SELECT rowid, * FROM Items ORDER BY rowid");
                 }));

    // readAll() finalises its statements, so none is left to keep the connection open.
    sqlite3_close(raw);
    std::printf("\n%s\n", ok ? "All figures within target." : "Some figures are out of target.");
    return ok ? 0 : 1;
}
