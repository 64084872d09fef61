// The received-items report: its rows read through the data environment, laid out into
// pages, printed to a PDF file, and shown in its preview; beside raw SQLite reading the same
// rows. Timed up to 100,000 receipts; the targets hold at 10,000, the preview's at 100,000.
#include "Bench.h"
#include "WindowSteps.h"

#include "data/Names.h"
#include "platform/Modal.h"
#include "reports/DataEnvironment1.h"
#include "reports/ReportDesigns.h"
#include "reports/ReportPreview.h"
#include "reports/ReportPrinting.h"
#include "reports/ShowReport.h"

#include <QDialog>
#include <QDir>
#include <QTemporaryDir>

namespace {

constexpr int largestReport = 100000;
constexpr bench::OwnTarget layoutTarget{10000, 1000, 200};
constexpr bench::OwnTarget pdfTarget{10000, 3000, 200};
// Reading the rows is data work like any other, within the reports' memory.
constexpr bench::OwnTarget readTarget{10000, 100, 200, true};
// The preview of 100,000 rows within the program's memory beside the sign-in's 64 MiB
// password check; its time is the ratio's, against the preview of the bare receipts.
constexpr bench::OwnTarget previewTarget{100000, 1000, 136, true};

std::optional<reports::Recordset> readReceipts(reports::DataEnvironment1& environment) {
    QString error;
    auto rows = environment.refresh(environment.Receive, reports::FilterChoice::allRows(), &error);
    if (!rows)
        bench::fail(error);
    return rows;
}

std::shared_ptr<reports::ReportDocument> receiveReport(bench::Context& context) {
    context.seed(data::table::Receive);
    reports::DataEnvironment1 environment;
    return std::make_shared<reports::ReportDocument>(
        reports::reportDesign(reports::Report::Receive), std::move(*readReceipts(environment)),
        "Friday, 1 January 2027");
}

std::shared_ptr<bench::RawQuery> rawReceipts(const bench::Context& context) {
    return std::make_shared<bench::RawQuery>(context, "select*from receivequery");
}

const bool rowsRead = bench::add("report rows read: received items", [](bench::Context& context) {
    if (context.rows() > largestReport)
        return bench::Action{};
    context.seed(data::table::Receive);
    auto environment = std::make_shared<reports::DataEnvironment1>();
    auto raw = rawReceipts(context);
    return bench::Action{
        [environment] { readReceipts(*environment); }, [raw] { raw->readAll(); }, {}, readTarget};
});

const bool laidOut = bench::add("report layout: received items", [](bench::Context& context) {
    if (context.rows() > largestReport)
        return bench::Action{};
    auto document = receiveReport(context);
    auto raw = rawReceipts(context);
    return bench::Action{
        [document] { document->layOut(); }, [raw] { raw->readAll(); }, {}, layoutTarget};
});

// From the last Enter of the report option to the preview's first page on the screen: the
// rows read, laid out, the preview opened and painted. Its closing is not timed.
const bool previewed = bench::addWindow(
    "report preview: received items, first page shown", [](bench::Context& context) {
        if (context.rows() > largestReport)
            return bench::Action{};
        context.seed(data::table::Receive);
        auto environment = std::make_shared<reports::DataEnvironment1>();
        auto raw = rawReceipts(context);
        return bench::Action{[environment] {
                                 int pages = 0;
                                 platform::setModalHook([&pages](QDialog& window) {
                                     auto& preview = dynamic_cast<reports::ReportPreview&>(window);
                                     preview.grab();
                                     bench::stopClock();
                                     pages = preview.pageCount();
                                 });
                                 reports::ShowReport(*environment, bench::administrator(),
                                                     reports::Report::Receive,
                                                     reports::FilterChoice::allRows());
                                 platform::setModalHook({});
                                 if (pages == 0)
                                     bench::fail("the preview was not shown");
                             },
                             [raw] { raw->readAll(); },
                             {},
                             previewTarget};
    });

const bool printed = bench::add("report to PDF: received items", [](bench::Context& context) {
    if (context.rows() > largestReport)
        return bench::Action{};
    auto document = receiveReport(context);
    document->layOut();
    auto folder = std::make_shared<QTemporaryDir>();
    auto raw = rawReceipts(context);
    return bench::Action{
        [document, folder] {
            QString error;
            if (!reports::printToPdf(*document, folder->filePath("report.pdf"), &error))
                bench::fail(error);
        },
        [raw] { raw->readAll(); },
        {},
        pdfTarget};
});

} // namespace
