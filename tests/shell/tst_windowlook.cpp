#include "SignedInSession.h"

#include "shell/WorkingWindows.h"

#include <QDialog>
#include <QHeaderView>
#include <QImage>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>

using shell::WorkingWindow;

namespace {

// The points of the window's outer edge whose colour is not the border's, as "x,y colour"
// texts (the first few only).
QStringList edgeGaps(QDialog& window) {
    const QImage image = window.grab().toImage();
    const QColor border = window.palette().color(QPalette::Dark);
    QStringList gaps;
    // The colour as painted may differ from the palette's in the last bit.
    const auto isBorder = [&](const QColor& colour) {
        return std::abs(colour.red() - border.red()) <= 2 &&
               std::abs(colour.green() - border.green()) <= 2 &&
               std::abs(colour.blue() - border.blue()) <= 2;
    };
    const auto check = [&](int x, int y) {
        if (gaps.size() < 5 && !isBorder(image.pixelColor(x, y)))
            gaps << QString("%1,%2 %3").arg(x).arg(y).arg(image.pixelColor(x, y).name());
    };
    for (int x = 0; x < image.width(); ++x) {
        check(x, 0);
        check(x, image.height() - 1);
    }
    for (int y = 0; y < image.height(); ++y) {
        check(0, y);
        check(image.width() - 1, y);
    }
    return gaps;
}

} // namespace

class WindowLookTest : public QObject {
    Q_OBJECT

private slots:
    // A window without a title bar shows its single border all round: no heading band,
    // picture or grid painted over its edge hides it.
    void borderIsDrawnAboveEveryControl_data() {
        QTest::addColumn<QString>("menuItem");
        for (const WorkingWindow& row : shell::workingWindows())
            QTest::newRow(row.menuItem) << QString(row.menuItem);
    }
    void borderIsDrawnAboveEveryControl() {
        QFETCH(QString, menuItem);
        SignedInSession session;
        for (const WorkingWindow& row : shell::workingWindows()) {
            if (menuItem != row.menuItem)
                continue;
            const std::unique_ptr<QDialog> window = row.create(session.form);
            QVERIFY(showActive(*window));
            QCOMPARE(edgeGaps(*window).join(" "), QString());
        }
    }

    // Every grid heading fits its column: none is cut off.
    void gridHeadingsFitTheirColumns_data() { borderIsDrawnAboveEveryControl_data(); }
    void gridHeadingsFitTheirColumns() {
        QFETCH(QString, menuItem);
        SignedInSession session;
        for (const WorkingWindow& row : shell::workingWindows()) {
            if (menuItem != row.menuItem)
                continue;
            const std::unique_ptr<QDialog> window = row.create(session.form);
            QVERIFY(showActive(*window));
            QStringList cut;
            for (const QTableView* grid : window->findChildren<QTableView*>()) {
                const QHeaderView* header = grid->horizontalHeader();
                if (!grid->isVisibleTo(window.get()) || header->isHidden())
                    continue;
                // The width the heading's text and margins ask for, in the style's terms.
                for (int section = 0; section < header->count(); ++section) {
                    QStyleOptionHeader heading;
                    heading.initFrom(header);
                    heading.text = grid->model()->headerData(section, Qt::Horizontal).toString();
                    const QSize needed = header->style()->sizeFromContents(
                        QStyle::CT_HeaderSection, &heading, QSize(), header);
                    if (needed.width() > header->sectionSize(section))
                        cut << grid->objectName() + ": " + heading.text;
                }
            }
            QCOMPARE(cut.join(", "), QString());
        }
    }
};

QTEST_MAIN(WindowLookTest)
#include "tst_windowlook.moc"
