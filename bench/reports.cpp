// Times a received-items report of 1,000, 10,000 and 100,000 receipts: reading its rows
// (beside raw SQLite reading the same rows), laying them out into pages, and printing the
// pages to a PDF file; with the process's peak memory after each size.
#include "data/Connection.h"
#include "data/NewDatabase.h"
#include "platform/Fonts.h"
#include "platform/ProgramInfo.h"
#include "reports/DataEnvironment1.h"
#include "reports/ReportDesigns.h"
#include "reports/ReportPrinting.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr double maxLayoutSeconds = 1.0;
constexpr double maxPdfSeconds = 3.0;
constexpr double maxMegabytes = 200.0;
constexpr int checkedRows = 10000;

void check(int rc, sqlite3* db, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
        std::exit(2);
    }
}

sqlite3* open(const QString& path) {
    sqlite3* db = nullptr;
    check(sqlite3_open(path.toUtf8().constData(), &db), db, "open");
    return db;
}

// Receipts as a year of a property office writes them: a few dozen suppliers and items,
// descriptions long enough that some wrap in their column.
void seedReceipts(int count) {
    sqlite3* db = open(data::databasePath());
    check(sqlite3_exec(db, "BEGIN; DELETE FROM Receive;", nullptr, nullptr, nullptr), db, "clear");
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(db,
                             "INSERT INTO Receive (Supplier, ItemCode, Description, Size, Qty, "
                             "DateReceived, RecievedBy) VALUES (?, ?, ?, ?, ?, ?, ?)",
                             -1, &insert, nullptr),
          db, "prepare");
    char text[5][80];
    for (int i = 0; i < count; ++i) {
        std::snprintf(text[0], sizeof text[0], "SUPPLIER COMPANY %d", i % 40);
        std::snprintf(text[1], sizeof text[1], "IC-%04d", i % 900);
        std::snprintf(text[2], sizeof text[2], i % 3 ? "MONITOR %d" : "LCD MONITOR WITH STAND %d",
                      i % 900);
        std::snprintf(text[3], sizeof text[3], "%dIN", 14 + i % 10);
        std::snprintf(text[4], sizeof text[4], "%d/%d/2009", 1 + i % 12, 1 + i % 28);
        for (int c = 0; c < 4; ++c)
            sqlite3_bind_text(insert, c + 1, text[c], -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 5, 1 + i % 50);
        sqlite3_bind_text(insert, 6, text[4], -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 7, "SANTOS, ANA  R.", -1, SQLITE_STATIC);
        check(sqlite3_step(insert), db, "insert");
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    sqlite3_close(db);
}

// Raw SQLite reading every cell of the same rows as text.
double rawReadMilliseconds() {
    sqlite3* db = open(data::databasePath());
    QElapsedTimer clock;
    clock.start();
    sqlite3_stmt* select = nullptr;
    check(sqlite3_prepare_v2(db, "select*from receivequery", -1, &select, nullptr), db, "select");
    std::size_t bytes = 0;
    while (sqlite3_step(select) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(select); ++c) {
            sqlite3_column_text(select, c);
            bytes += static_cast<std::size_t>(sqlite3_column_bytes(select, c));
        }
    sqlite3_finalize(select);
    const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    sqlite3_close(db);
    if (bytes == 0)
        std::fprintf(stderr, "no receipts read\n");
    return elapsed;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double millisecondsOf(QElapsedTimer& clock) {
    const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    return elapsed;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    QTemporaryDir folder;
    platform::setProgramFolder(folder.path());
    if (const auto error =
            data::createDatabase(folder.path(), {"A", "B", "C", "admin", "x", "y", "P", "H"})) {
        std::fprintf(stderr, "%s\n", qPrintable(*error));
        return 2;
    }

    std::printf("%9s %9s %9s %6s %10s %9s %7s %10s %8s\n", "receipts", "read ms", "raw ms", "ratio",
                "layout ms", "pdf ms", "pages", "pdf MB", "peak MB");
    bool withinTargets = true;
    for (const int count : {1000, 10000, 100000}) {
        seedReceipts(count);
        const double raw = rawReadMilliseconds();
        reports::DataEnvironment1 environment;
        QString error;
        QElapsedTimer clock;
        clock.start();
        auto rows =
            environment.refresh(environment.Receive, reports::FilterChoice::allRows(), &error);
        const double read = millisecondsOf(clock);
        if (!rows) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        reports::ReportDocument document(reports::reportDesign(reports::Report::Receive),
                                         std::move(*rows), "Friday, 1 January 2027");
        clock.restart();
        document.layOut();
        const double layout = millisecondsOf(clock);
        const QString pdf = QDir(folder.path()).filePath("receive.pdf");
        if (!reports::printToPdf(document, pdf, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        const double printing = millisecondsOf(clock);
        const double peak = peakMegabytes();
        std::printf("%9d %9.1f %9.1f %6.2f %10.1f %9.1f %7d %10.1f %8.1f\n", count, read, raw,
                    read / raw, layout, printing, document.pageCount(),
                    static_cast<double>(QFileInfo(pdf).size()) / 1e6, peak);
        if (count == checkedRows)
            withinTargets = layout < maxLayoutSeconds * 1000 && printing < maxPdfSeconds * 1000 &&
                            peak < maxMegabytes;
    }
    std::printf("targets at %d receipts (layout < %.0f s, PDF < %.0f s, peak < %.0f MB): %s\n",
                checkedRows, maxLayoutSeconds, maxPdfSeconds, maxMegabytes,
                withinTargets ? "met" : "NOT MET");
    return withinTargets ? 0 : 1;
}
