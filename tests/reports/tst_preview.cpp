#include "ReportSteps.h"

#include "Widgets.h"
#include "reports/ReportDesigns.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>

using reports::FilterChoice;
using reports::Report;
using reports::ReportPreview;

class PreviewTest : public QObject {
    Q_OBJECT
private slots:
    void zoomByKeys();
    void pageSetupLaysTheReportOutAgain();
    void pageSetupFromTheKeyboard();
    void cancelledLayoutShowsNoPreview();
    void cancelledLayoutForNewPaperKeepsThePages();
    void cancelledPrintingLeavesNoFile_data();
    void cancelledPrintingLeavesNoFile();
    void pdfFileNamedAfterTheMenuCaption_data();
    void pdfFileNamedAfterTheMenuCaption();
    void progressWindowSaysWhatItDoesAndCancels();
};

namespace {

const QString layingOut = "Laying out the report's pages...";
const QString printing = "Printing the report...";

// Answers every long step while it lives, recording the texts of the steps; the step named
// `cancelled` is cancelled once `cancelAt` of its total is done.
class StepScript {
public:
    explicit StepScript(QString cancelled = {}, double cancelAt = 0)
        : cancelled_(std::move(cancelled)), cancelAt_(cancelAt) {
        reports::setLongStepHook([this](const QString& text, int done, int total) {
            if (steps.isEmpty() || steps.last() != text)
                steps << text;
            if (text != cancelled_ || done < std::min(cancelAt_ * total, total - 1.0))
                return true;
            ++cancels;
            return false;
        });
    }
    ~StepScript() { reports::setLongStepHook({}); }
    StepScript(const StepScript&) = delete;
    StepScript& operator=(const StepScript&) = delete;

    QStringList steps;
    int cancels = 0;

private:
    QString cancelled_;
    double cancelAt_;
};

// The number of pages of a PDF file, as pdfinfo reads it; -1 when it cannot be read.
int pdfPageCount(const QString& path) {
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {path});
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0)
        return -1;
    for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// Answers the print dialog as a user printing to a PDF file does: "Print to File (PDF)", the
// file's name, Print. The name the dialog offered first goes to *offered.
std::function<void(QDialog&)> printToFile(const QString& path, QString* offered = nullptr) {
    return [path, offered](QDialog& window) {
        auto* dialog = qobject_cast<QPrintDialog*>(&window);
        QVERIFY(dialog);
        auto* printers = dialog->findChild<QComboBox*>("printers");
        auto* file = dialog->findChild<QLineEdit*>("filename");
        QVERIFY(printers && file);
        if (offered)
            *offered = file->text();
        const int pdf = printers->findText("Print to File (PDF)");
        QVERIFY(pdf >= 0);
        printers->setCurrentIndex(pdf);
        file->setText(path);
        dialog->accept();
    };
}

// Answers the page setup with A5 paper.
void chooseA5(QDialog& window) {
    auto* setup = qobject_cast<QPageSetupDialog*>(&window);
    QVERIFY(setup);
    setup->printer()->setPageSize(QPageSize(QPageSize::A5));
    setup->accept();
}

const int a5Height = static_cast<int>(QPageSize(QPageSize::A5).sizePoints().height() * 20);

// The preview of a report of `rows` suppliers, with `look` run on it while it is open; other
// modal windows it opens are answered by the handlers `look` queues on `modals`.
void previewSuppliers(ModalScript& modals, int rows,
                      const std::function<void(ReportPreview&)>& look) {
    TestFolder folder;
    addRows(folder, Report::Supplier, rows);
    reports::DataEnvironment1 environment;
    modals.handlers.enqueue([&](QDialog& window) {
        auto* preview = dynamic_cast<ReportPreview*>(&window);
        QVERIFY(preview);
        look(*preview);
    });
    reports::ShowReport(environment, administrator(), Report::Supplier, FilterChoice::allRows());
}

// The zoom as the preview's toolbar shows it, in percent.
int zoomShown(const ReportPreview& preview) {
    for (const QLabel* label : preview.findChildren<QLabel*>())
        if (label->text().endsWith('%'))
            return label->text().chopped(1).toInt();
    return -1;
}

} // namespace

void PreviewTest::zoomByKeys() {
    MessageRecorder messages;
    ModalScript modals;
    previewSuppliers(modals, 10, [](ReportPreview& preview) {
        QVERIFY(showActive(preview));
        const int fitted = zoomShown(preview);
        QVERIFY(fitted > 0);
        QTest::keySequence(&preview, QKeySequence::ZoomIn);
        QCOMPARE(zoomShown(preview), qRound(fitted * 1.25));
        QTest::keySequence(&preview, QKeySequence::ZoomOut);
        QTest::keySequence(&preview, QKeySequence::ZoomOut);
        QVERIFY(qAbs(zoomShown(preview) - fitted / 1.25) <= 1);
    });
    QCOMPARE(messages.texts(), QStringList{});
}

// A new paper from the page setup lays the report out again: more pages on smaller paper,
// every row once, from the first page. A cancelled page setup changes nothing.
void PreviewTest::pageSetupLaysTheReportOutAgain() {
    MessageRecorder messages;
    ModalScript modals;
    previewSuppliers(modals, 80, [&](ReportPreview& preview) {
        QVERIFY(showActive(preview));
        const reports::ReportDocument& document = preview.document();
        QCOMPARE(document.paperHeight(), reports::ReportDocument::letterHeight);
        const int letterPages = preview.pageCount();
        const QStringList rows = printedFirstColumn(document);
        QCOMPARE(rows.size(), 80);

        modals.handlers.enqueue([](QDialog& window) { window.reject(); });
        preview.pageSetup();
        QCOMPARE(document.paperHeight(), reports::ReportDocument::letterHeight);
        QCOMPARE(preview.pageCount(), letterPages);

        QTest::keyClick(&preview, Qt::Key_End, Qt::ControlModifier);
        modals.handlers.enqueue(chooseA5);
        preview.pageSetup();
        QCOMPARE(document.paperHeight(), a5Height);
        QVERIFY(preview.pageCount() > letterPages);
        QCOMPARE(preview.pageCount(), document.pageCount());
        QCOMPARE(preview.currentPage(), 1);
        QCOMPARE(printedFirstColumn(document), rows);
        QTest::keyClick(&preview, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(preview.currentPage(), preview.pageCount());
    });
    QCOMPARE(modals.opened, 3);
    QCOMPARE(messages.texts(), QStringList{});
}

// The page setup opens from the keyboard, as paging, zoom and printing do.
void PreviewTest::pageSetupFromTheKeyboard() {
    MessageRecorder messages;
    ModalScript modals;
    previewSuppliers(modals, 80, [&](ReportPreview& preview) {
        QVERIFY(showActive(preview));
        modals.handlers.enqueue(chooseA5);
        QTest::keyClick(&preview, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(preview.document().paperHeight(), a5Height);
    });
    QCOMPARE(modals.opened, 2);
    QCOMPARE(messages.texts(), QStringList{});
}

// Cancel while the pages are laid out: no preview, no message, and the next showing of the
// report goes ahead at once.
void PreviewTest::cancelledLayoutShowsNoPreview() {
    TestFolder folder;
    MessageRecorder messages;
    addRows(folder, Report::Receive, 1000);
    reports::DataEnvironment1 environment;
    {
        ModalScript modals;
        StepScript steps(layingOut, 0.5);
        reports::ShowReport(environment, administrator(), Report::Receive, FilterChoice::allRows());
        QCOMPARE(steps.cancels, 1);
        QCOMPARE(steps.steps, QStringList{layingOut});
        QCOMPARE(modals.opened, 0);
    }
    QCOMPARE(messages.texts(), QStringList{});
    QCOMPARE(printedBy(environment, Report::Receive, FilterChoice::unchanged()).size(), 1000);
}

// Cancel while the report is laid out for new paper: the preview stays open on the paper it
// had, with its pages.
void PreviewTest::cancelledLayoutForNewPaperKeepsThePages() {
    MessageRecorder messages;
    ModalScript modals;
    previewSuppliers(modals, 300, [&](ReportPreview& preview) {
        const reports::ReportDocument& document = preview.document();
        const int letterPages = preview.pageCount();
        const QStringList rows = printedFirstColumn(document);
        {
            StepScript steps(layingOut, 0.5);
            modals.handlers.enqueue(chooseA5);
            preview.pageSetup();
            QCOMPARE(steps.cancels, 1);
        }
        QCOMPARE(reports::paperOf(preview.printer()).height(),
                 reports::ReportDocument::letterHeight);
        QCOMPARE(document.paperHeight(), reports::ReportDocument::letterHeight);
        QCOMPARE(preview.pageCount(), letterPages);
        QCOMPARE(printedFirstColumn(document), rows);
        QVERIFY(preview.isVisible());
    });
    QCOMPARE(messages.texts(), QStringList{});
}

void PreviewTest::cancelledPrintingLeavesNoFile_data() {
    QTest::addColumn<double>("cancelAt");
    QTest::newRow("before the first page") << 0.0;
    QTest::newRow("halfway") << 0.5;
    QTest::newRow("at the last page") << 1.0;
}

// Cancel while printing to a PDF file: no file is left, the preview stays open, and the next
// printing writes the whole report.
void PreviewTest::cancelledPrintingLeavesNoFile() {
    QFETCH(double, cancelAt);
    MessageRecorder messages;
    ModalScript modals;
    QTemporaryDir dir;
    const QString path = dir.filePath("suppliers.pdf");
    previewSuppliers(modals, 300, [&](ReportPreview& preview) {
        QVERIFY(showActive(preview));
        {
            StepScript steps(printing, cancelAt);
            modals.handlers.enqueue(printToFile(path));
            QTest::keySequence(&preview, QKeySequence::Print);
            QCOMPARE(steps.cancels, 1);
            QCOMPARE(steps.steps, QStringList{printing});
        }
        QVERIFY(!QFile::exists(path));
        QVERIFY(preview.isVisible());
        QCOMPARE(preview.currentPage(), 1);

        StepScript steps;
        modals.handlers.enqueue(printToFile(path));
        preview.print();
        QCOMPARE(pdfPageCount(path), preview.pageCount());
        QVERIFY(preview.pageCount() > 5);
    });
    QCOMPARE(modals.opened, 3);
    QCOMPARE(messages.texts(), QStringList{});
}

void PreviewTest::pdfFileNamedAfterTheMenuCaption_data() {
    QTest::addColumn<Report>("report");
    QTest::addColumn<QString>("name");
    QTest::newRow("issued items") << Report::ItemOut << "Issued Items.pdf";
    QTest::newRow("received items") << Report::Receive << "Received Items.pdf";
    QTest::newRow("current stocks") << Report::Inventory << "Current Stocks.pdf";
    QTest::newRow("returned items") << Report::ReturnItems << "Returned Items.pdf";
}

// The print dialog offers the report's PDF file under the report's menu caption in the home
// folder, whatever the current folder; after a printing to a file it offers that file.
void PreviewTest::pdfFileNamedAfterTheMenuCaption() {
    QFETCH(Report, report);
    QFETCH(QString, name);
    TestFolder folder;
    MessageRecorder messages;
    addRows(folder, report, 3);
    reports::DataEnvironment1 environment;
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.pdf");
    // A home folder of the test's own, and a current folder inside it, while the test runs.
    struct Folders {
        QByteArray home = qgetenv("HOME");
        QString current = QDir::currentPath();
        ~Folders() {
            qputenv("HOME", home);
            QDir::setCurrent(current);
        }
    } kept;
    qputenv("HOME", dir.path().toUtf8());
    QVERIFY(QDir(dir.path()).mkdir("work"));
    QVERIFY(QDir::setCurrent(dir.filePath("work")));
    QString offered;
    QString offeredAgain;
    QVERIFY(showReport(environment, administrator(), report, FilterChoice::allRows(), std::nullopt,
                       [&](ReportPreview& preview) {
                           ModalScript modals;
                           modals.handlers.enqueue(printToFile(path, &offered));
                           modals.handlers.enqueue(printToFile(path, &offeredAgain));
                           preview.print();
                           preview.print();
                       }));
    QCOMPARE(offered, QDir(dir.path()).filePath(name));
    QCOMPARE(offeredAgain, path);
    QVERIFY(QFile::exists(path));
    QCOMPARE(messages.texts(), QStringList{});
}

// The real progress window: shown after a moment with the step's text, Cancel cancels the
// step, and the window is gone when the step ends.
void PreviewTest::progressWindowSaysWhatItDoesAndCancels() {
    QWidget caller;
    QVERIFY(showActive(caller));
    {
        reports::LongStep step(layingOut, &caller);
        QVERIFY(step(0, 10));
        QVERIFY(!QApplication::activeModalWidget());
        QTest::qSleep(600);
        QVERIFY(step(1, 10));
        auto* window = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        QVERIFY(window);
        QCOMPARE(window->labelText(), layingOut);
        auto* cancel = window->findChild<QPushButton*>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), "Cancel");
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!step(2, 10));
    }
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(caller.findChildren<QProgressDialog*>().isEmpty());
}

QTEST_MAIN(PreviewTest)
#include "tst_preview.moc"
