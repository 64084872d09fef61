/*
 * Shows a laid-out report in a window with a toolbar, and keeps three things in step: the
 * printer's paper, the document's page breaks and the page view. Toolbar buttons and the page
 * number field call PageView, whose signals come back to update the field and the zoom label. Page
 * setup and printing let a Qt dialog change the printer, then layOutFor either lays the document
 * out for the new paper or puts the old paper back. The document is held by reference and must
 * outlive the window.
 */
#include "reports/ReportPreview.h"

#include "platform/MessageBox.h"
#include "platform/Modal.h"
#include "reports/PageView.h"
#include "reports/ReportPrinting.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace reports {

namespace {

// Zooming in multiplies by this and zooming out divides by it, so one of each cancels out: 100%
// goes to 125% and back to 100%.
constexpr double zoomStep = 1.25;

// A toolbar picture of the desktop's theme, or of Qt's own print preview; a button with
// neither shows its text.
QIcon previewIcon(const QString& name) {
    QIcon icon = QIcon::fromTheme(name);
    const QString prefix = ":/qt-project.org/dialogs/qprintpreviewdialog/images/" + name;
    for (const int size : {24, 32})
        if (const QString file = QString("%1-%2.png").arg(prefix).arg(size); QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    return icon;
}

// The print dialog names a new PDF file after the document only on some desktops, and in the
// current folder when that lies in the home folder; the report's file is at first its caption
// in the home folder. A file printed to before is offered again.
void nameThePdfFile(QPrintDialog& dialog, const QPrinter& printer) {
    // The field is looked up by its object name inside Qt's own dialog, so it may not be there;
    // the dialog then keeps the name it chose itself.
    auto* file = dialog.findChild<QLineEdit*>("filename");
    if (file && printer.outputFileName().isEmpty())
        file->setText(QDir::home().filePath(printer.docName() + ".pdf"));
}

} // namespace

// The signals are connected before pagesChanged() fills in the paper, page range and labels, so
// what the view reports during that first filling already reaches the toolbar.
ReportPreview::ReportPreview(ReportDocument& document, const QString& caption, QWidget* parent)
    : QDialog(parent), document_(document), pages_(new PageView(document, this)),
      pageNumber_(new QSpinBox(this)), pageTotal_(new QLabel(this)), zoomShown_(new QLabel(this)) {
    setWindowTitle(caption + " - Print Preview");
    preparePrinter(printer_, caption);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableSize() * 0.85);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* tools = new QToolBar(this);
    layout->addWidget(tools);
    layout->addWidget(pages_);

    // The handler may be a lambda or a member function, since connect takes both with `this` as
    // receiver. An empty key gives the action no shortcut.
    auto add = [this, tools](const QString& text, const QString& icon, const QKeySequence& key,
                             auto handler) {
        QAction* action = tools->addAction(previewIcon(icon), text);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    add("First page", "go-first", QKeySequence(Qt::CTRL | Qt::Key_Home),
        [this] { pages_->showPage(0); });
    add("Previous page", "go-previous", QKeySequence(Qt::CTRL | Qt::Key_PageUp),
        [this] { pages_->showPage(pages_->currentPage() - 1); });
    tools->addWidget(pageNumber_);
    tools->addWidget(pageTotal_);
    add("Next page", "go-next", QKeySequence(Qt::CTRL | Qt::Key_PageDown),
        [this] { pages_->showPage(pages_->currentPage() + 1); });
    add("Last page", "go-last", QKeySequence(Qt::CTRL | Qt::Key_End),
        [this] { pages_->showPage(pages_->pageCount() - 1); });
    tools->addSeparator();
    add("Fit width", "zoom-fit-width", {}, [this] { pages_->fitWidth(); });
    add("Fit page", "zoom-fit-page", {}, [this] { pages_->fitPage(); });
    add("Zoom in", "zoom-in", QKeySequence::ZoomIn,
        [this] { pages_->setZoom(pages_->zoom() * zoomStep); });
    add("Zoom out", "zoom-out", QKeySequence::ZoomOut,
        [this] { pages_->setZoom(pages_->zoom() / zoomStep); });
    tools->addWidget(zoomShown_);
    tools->addSeparator();
    add("Page setup", "page-setup", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
        &ReportPreview::pageSetup);
    add("Print", "printer", QKeySequence::Print, &ReportPreview::print);

    pageTotal_->setContentsMargins(4, 0, 8, 0);
    zoomShown_->setContentsMargins(8, 0, 8, 0);
    // The field counts pages from 1 and the view from 0: typing 3 shows page 2 of the view.
    connect(pageNumber_, &QSpinBox::valueChanged, this,
            [this](int page) { pages_->showPage(page - 1); });
    connect(pages_, &PageView::currentPageChanged, this, [this](int page) {
        // Without the blocker, setValue would emit valueChanged and ask the view to show the page
        // it has just reported.
        const QSignalBlocker quiet(pageNumber_);
        pageNumber_->setValue(page + 1);
    });
    connect(pages_, &PageView::zoomChanged, this, [this](double zoom) {
        zoomShown_->setText(QString("%1%").arg(std::lround(zoom * 100)));
    });
    pagesChanged();
    // Otherwise the page number field could take the focus and with it the keys meant for the
    // pages.
    pages_->setFocus();
}

int ReportPreview::pageCount() const {
    return pages_->pageCount();
}

int ReportPreview::currentPage() const {
    return pages_->currentPage() + 1;
}

// The order matters. The paper is set before the pages are counted, and the range is set before
// page 0 is shown, because the field clamps its value to its range. Going from 10 pages to 4 while
// on page 10, setRange itself moves the field to 4 and the view with it; showPage(0) then returns
// to the start. A report without pages gets the range 1 to 1 and the text "of 0".
void ReportPreview::pagesChanged() {
    pages_->setPaper(paperOf(printer_));
    const int count = pages_->pageCount();
    pageNumber_->setRange(1, std::max(count, 1));
    pageTotal_->setText(QString("of %1").arg(count));
    pages_->showPage(0);
    zoomShown_->setText(QString("%1%").arg(std::lround(pages_->zoom() * 100)));
}

bool ReportPreview::layOutFor(const QPageLayout& previous) {
    // Page breaks depend on the height alone. A paper of another width but the same height is just
    // handed to the view, which keeps the page breaks; Letter turned to landscape goes from 15840
    // to 12240 twips high and needs a new layout.
    if (paperOf(printer_).height() == document_.paperHeight()) {
        pages_->setPaper(paperOf(printer_));
        return true;
    }
    // The inner block ends the LongStep, and so closes its progress window, before anything below
    // runs.
    bool done = false;
    {
        LongStep step("Laying out the report's pages...", this);
        done = document_.layOut(paperOf(printer_).height(), step.progress());
    }
    if (!done) {
        // The printer goes back first, because the layout after it reads its height from the
        // printer. That second layout gets no progress callback and so cannot be cancelled from a
        // window.
        printer_.setPageLayout(previous);
        document_.layOut(paperOf(printer_).height());
    }
    pagesChanged();
    return done;
}

void ReportPreview::pageSetup() {
    // Copied before the dialog opens, since the dialog writes its choice straight into printer_.
    const QPageLayout previous = printer_.pageLayout();
    QPageSetupDialog dialog(&printer_, this);
    platform::showModal(dialog);
    if (dialog.result() == QDialog::Accepted)
        layOutFor(previous);
}

void ReportPreview::print() {
    const QPageLayout previous = printer_.pageLayout();
    QPrintDialog dialog(&printer_, this);
    // The upper limit is kept at 1 or more so that an empty report does not give a reversed range.
    dialog.setMinMax(1, std::max(document_.pageCount(), 1));
    nameThePdfFile(dialog, printer_);
    platform::showModal(dialog);
    // The print dialog can change the paper too, so the report is laid out again before it is
    // printed. Cancelling that layout also gives up the printing.
    if (dialog.result() != QDialog::Accepted || !layOutFor(previous))
        return;
    QString error;
    // An empty error means the user cancelled, which needs no message.
    if (!printReport(document_, printer_, this, &error) && !error.isEmpty())
        platform::msgBox({"The report could not be printed.", error}, platform::Icon::Critical,
                         "Print Failed");
}

} // namespace reports
