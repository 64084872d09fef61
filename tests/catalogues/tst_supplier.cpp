#include "CatalogueRun.h"

#include "catalogues/frmOption.h"
#include "catalogues/frmSupplier.h"
#include "platform/PictureButton.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using catalogues::frmOption;
using catalogues::frmSupplier;
using platform::Icon;

namespace {

QString code(int number) {
    return QString("SUP-%1").arg(number, 4, 10, QChar('0'));
}

// Suppliers SUP-0000 to SUP-(count - 1), named COMPANY 0 and so on.
void addSuppliers(const CatalogueRun& run, int count) {
    for (int i = 0; i < count; ++i)
        run.addSupplier(code(i), QString("COMPANY %1").arg(i));
}

QList<QLineEdit*> boxes(const frmSupplier& window) {
    return {window.Text1, window.Text2, window.Text3, window.Text4};
}

bool fieldsEmpty(const frmSupplier& window) {
    for (QLineEdit* box : boxes(window))
        if (!box->text().isEmpty())
            return false;
    return true;
}

// The row of the grid whose first column holds the code.
int rowOf(const frmSupplier& window, const QString& supplierCode) {
    return static_cast<int>(gridColumn(window.DataGrid1, 0).indexOf(supplierCode));
}

// Enter on the supplier's row; the options window that opens gets the step.
void loadSupplier(CatalogueRun& run, frmSupplier& window, const QString& supplierCode,
                  std::function<void(frmOption&)> step) {
    run.modals.handlers.enqueue([step](QDialog& dialog) {
        auto* options = qobject_cast<frmOption*>(&dialog);
        QVERIFY(options);
        QCOMPARE(options->windowTitle(), catalogues::supplierHeading);
        step(*options);
    });
    const int opened = run.modals.opened;
    enterOnRow(window.DataGrid1, rowOf(window, supplierCode));
    QCOMPARE(run.modals.opened, opened + 1);
}

QString supplierRow(const CatalogueRun& run, const QString& supplierCode) {
    return run.stored(QString("SELECT * FROM Supplier WHERE SupplierCode = '%1'").arg(supplierCode))
        .join(", ");
}

} // namespace

class SupplierTest : public QObject {
    Q_OBJECT

private slots:
    // An empty catalogue starts at SUP-0000; the Enter chain saves the first supplier from the
    // web-site box, and Save then stays enabled for the next one.
    void firstSupplierIsSavedByKeyboard() {
        CatalogueRun run;
        frmSupplier window(run.state);
        QVERIFY(showActive(window));
        QCOMPARE(window.Label1->text(), QString("SUP-0000"));
        QVERIFY(!window.Command1->isEnabled() && !window.Command2->isEnabled());
        QCOMPARE(window.Text5->text(), QString("Search here"));
        QCOMPARE(focused(), window.Text1);

        typeEnter(window.Text1, "acme trading");
        QCOMPARE(focused(), window.Text2);
        typeEnter(window.Text2, "0917-555");
        QCOMPARE(focused(), window.Text3);
        typeEnter(window.Text3, "main st");
        QCOMPARE(focused(), window.Text4);
        typeEnter(window.Text4, "www.Acme.ph");

        QCOMPARE(run.messages.texts(),
                 QStringList{"ACME TRADING  is added in the Supplier's List."});
        QCOMPARE(run.messages.last().icon, Icon::Information);
        QCOMPARE(run.messages.last().title, QString("Save Complete"));
        QCOMPARE(supplierRow(run, "SUP-0000"), QString("SUP-0000|ACME TRADING|0917-555|MAIN "
                                                       "ST|www.Acme.ph"));
        QCOMPARE(window.Label1->text(), QString("SUP-0001"));
        QVERIFY(fieldsEmpty(window));
        QCOMPARE(focused(), window.Text1);
        QVERIFY(window.Command1->isEnabled());

        for (QLineEdit* box : boxes(window))
            QTest::keyClicks(box, "B");
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        QCOMPARE(supplierRow(run, "SUP-0001"), QString("SUP-0001|B|B|B|B"));
        QCOMPARE(window.Label1->text(), QString("SUP-0002"));

        QTest::mouseClick(window.Command1, Qt::LeftButton);
        QCOMPARE(described(run.messages.last()),
                 described(Icon::Critical, "ProcessFailed", "Fields cannot contain null value.!"));
    }

    // A company name on file (after upper-casing) or a web site on file is refused; the
    // web-site refusal keeps the other boxes. After a search only the found suppliers count.
    void duplicateChecks_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("website");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("company name in small letters")
            << QString() << "company 1"
            << ""
            << "COMPANY 1 - is already exist in the List.!\n \nDuplicate Data.";
        QTest::newRow("web site on file")
            << QString() << "new company"
            << "www.sup-0002.ph"
            << "www.sup-0002.ph\nis already exist in the List.!\n \nDuplicate Data.";
        QTest::newRow("web site in other letters") << QString() << "new company"
                                                   << "WWW.SUP-0002.PH" << QString();
        QTest::newRow("company outside the search") << "sup-0002"
                                                    << "company 1"
                                                    << "www.new.ph" << QString();
    }
    void duplicateChecks() {
        QFETCH(QString, search);
        QFETCH(QString, company);
        QFETCH(QString, website);
        QFETCH(QString, refusal);
        CatalogueRun run;
        addSuppliers(run, 3);
        frmSupplier window(run.state);
        QVERIFY(showActive(window));
        if (!search.isEmpty()) {
            QTest::mouseClick(window.Text5, Qt::LeftButton);
            QTest::keyClicks(window.Text5, search);
            QCOMPARE(gridColumn(window.DataGrid1, 0), QStringList{search.toUpper()});
        }
        typeEnter(window.Text1, company);
        if (website.isEmpty()) {
            QCOMPARE(run.messages.texts(), QStringList{refusal});
            QCOMPARE(run.messages.last().icon, Icon::Critical);
            QCOMPARE(run.messages.last().title, QString("Invalid Input"));
            QVERIFY(fieldsEmpty(window));
            QCOMPARE(window.Label1->text(), QString("SUP-0003"));
            QCOMPARE(focused(), window.Text1);
            return;
        }
        typeEnter(window.Text2, "0917");
        typeEnter(window.Text3, "main st");
        typeEnter(window.Text4, website);
        if (refusal.isEmpty()) {
            QCOMPARE(run.messages.texts(),
                     QStringList{company.toUpper() + "  is added in the Supplier's List."});
            return;
        }
        QCOMPARE(run.messages.texts(), QStringList{refusal});
        QVERIFY(window.Text4->text().isEmpty());
        QCOMPARE(focused(), window.Text4);
        QCOMPARE(window.Text1->text(), QString("NEW COMPANY"));
        QCOMPARE(window.Text3->text(), QString("MAIN ST"));
        QVERIFY(!window.Command1->isEnabled());
        QCOMPARE(run.folder.scalar("SELECT count(*) FROM Supplier").toInt(), 3);
    }

    // Enter on a row loads it; Edit enables "Update Changes", which writes the boxes back into
    // the loaded supplier only, even after the grid moved to another row.
    void editChangesOnlyTheLoadedSupplier() {
        CatalogueRun run;
        addSuppliers(run, 5);
        frmSupplier window(run.state);
        QVERIFY(showActive(window));
        loadSupplier(run, window, "SUP-0003", [](frmOption& options) {
            QTest::mouseClick(options.Command1, Qt::LeftButton);
        });
        QCOMPARE(window.Label1->text(), QString("SUP-0003"));
        QCOMPARE(window.Text1->text(), QString("COMPANY 3"));
        QCOMPARE(window.Text2->text(), QString("0917"));
        QCOMPARE(window.Text3->text(), QString("MAIN ST"));
        QCOMPARE(window.Text4->text(), QString("www.sup-0003.ph"));
        QVERIFY(window.Command2->isEnabled());

        window.Text2->setText("0918-111");
        window.DataGrid1->setFocus();
        QTest::keyClick(window.DataGrid1, Qt::Key_Down);
        QTest::mouseClick(window.Command2, Qt::LeftButton);
        QVERIFY(run.messages.texts().isEmpty());
        QCOMPARE(supplierRow(run, "SUP-0003"),
                 QString("SUP-0003|COMPANY 3|0918-111|MAIN ST|www.sup-0003.ph"));
        QCOMPARE(supplierRow(run, "SUP-0004"),
                 QString("SUP-0004|COMPANY 4|0917|MAIN ST|www.sup-0004.ph"));
        QVERIFY(fieldsEmpty(window));
        QCOMPARE(window.Label1->text(), QString("SUP-0005"));
        QVERIFY(!window.Command2->isEnabled());
    }

    // A Save while the loaded supplier is being changed (by the Save button, or by Enter in
    // the web-site box, whose check passes on a changed web site) is refused with the loaded
    // code kept and the user told how to store the change; "Update Changes" then stores it on
    // the loaded row, and no second supplier is ever added.
    void saveOfALoadedSupplierKeepsItUpdatable_data() {
        QTest::addColumn<bool>("byWebSiteEnter");
        QTest::newRow("Save clicked") << false;
        QTest::newRow("Enter in the web-site box") << true;
    }
    void saveOfALoadedSupplierKeepsItUpdatable() {
        QFETCH(bool, byWebSiteEnter);
        CatalogueRun run;
        addSuppliers(run, 3);
        frmSupplier window(run.state);
        QVERIFY(showActive(window));
        // Save stays enabled after a first save.
        typeEnter(window.Text1, "new company");
        typeEnter(window.Text2, "1");
        typeEnter(window.Text3, "2");
        typeEnter(window.Text4, "www.new.ph");
        QCOMPARE(window.Label1->text(), QString("SUP-0004"));
        run.messages.clear();
        loadSupplier(run, window, "SUP-0001", [](frmOption& options) {
            QTest::mouseClick(options.Command1, Qt::LeftButton);
        });
        window.Text4->selectAll();
        if (byWebSiteEnter)
            typeEnter(window.Text4, "www.one.ph");
        else {
            QTest::keyClicks(window.Text4, "www.one.ph");
            QTest::mouseClick(window.Command1, Qt::LeftButton);
        }
        const QString refusal = "critical | ProcessFailed | SUP-0001 is already the code of a "
                                "supplier.!\nThe change was not saved: press Update Changes to "
                                "store it on SUP-0001.";
        QCOMPARE(run.messages.messages.size(), 1);
        QCOMPARE(described(run.messages.last()), refusal);
        QCOMPARE(window.Label1->text(), QString("SUP-0001"));
        QCOMPARE(window.Text4->text(), QString("www.one.ph"));
        // Saving again adds nothing.
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        QCOMPARE(described(run.messages.last()), refusal);
        QVERIFY(window.Command2->isEnabled());
        QTest::mouseClick(window.Command2, Qt::LeftButton);
        QCOMPARE(run.stored("SELECT * FROM Supplier ORDER BY rowid"),
                 QStringList({"SUP-0000|COMPANY 0|0917|MAIN ST|www.sup-0000.ph",
                              "SUP-0001|COMPANY 1|0917|MAIN ST|www.one.ph",
                              "SUP-0002|COMPANY 2|0917|MAIN ST|www.sup-0002.ph",
                              "SUP-0003|NEW COMPANY|1|2|www.new.ph"}));
        QVERIFY(fieldsEmpty(window));
        QCOMPARE(window.Label1->text(), QString("SUP-0004"));
        // A new supplier is then saved under the next code as before.
        typeEnter(window.Text1, "other company");
        typeEnter(window.Text2, "3");
        typeEnter(window.Text3, "4");
        typeEnter(window.Text4, "www.other.ph");
        QCOMPARE(run.stored("SELECT SupplierCode, CompanyName FROM Supplier WHERE rowid = 5"),
                 QStringList{"SUP-0004|OTHER COMPANY"});
    }

    // Enter in the company box of a loaded supplier finds the supplier itself and lets it go:
    // the boxes are emptied and the next code shown. A change typed afterwards and stored with
    // "Update Changes" has no row to go to: nothing is written, and the user is told so.
    void updateWithoutTheLoadedSupplierIsTold() {
        CatalogueRun run;
        addSuppliers(run, 3);
        frmSupplier window(run.state);
        QVERIFY(showActive(window));
        loadSupplier(run, window, "SUP-0001", [](frmOption& options) {
            QTest::mouseClick(options.Command1, Qt::LeftButton);
        });
        typeEnter(window.Text1, "");
        QCOMPARE(run.messages.messages.size(), 1);
        QCOMPARE(run.messages.last().title, QString("Invalid Input"));
        QVERIFY(fieldsEmpty(window));
        QCOMPARE(window.Label1->text(), QString("SUP-0003"));
        QVERIFY(window.Command2->isEnabled());
        const QStringList before = run.stored("SELECT * FROM Supplier ORDER BY rowid");

        for (QLineEdit* box : boxes(window))
            QTest::keyClicks(box, "CHANGED");
        QTest::mouseClick(window.Command2, Qt::LeftButton);
        QCOMPARE(run.messages.messages.size(), 2);
        QCOMPARE(described(run.messages.last()),
                 QString("critical | ProcessFailed | No supplier has the code SUP-0003: the "
                         "change was not saved.\nChoose the supplier in the list again, change "
                         "it and press Update Changes."));
        QCOMPARE(run.stored("SELECT * FROM Supplier ORDER BY rowid"), before);
        QVERIFY(!window.Command2->isEnabled());
    }

    // Past SUP-9999 the numbering goes on with five digits, shown whole in the code display.
    void codesGoOnPastSUP9999() {
        CatalogueRun run;
        run.addSupplier("SUP-9999", "COMPANY 9999");
        run.addSupplier("SUP-10000", "COMPANY 10000");
        frmSupplier window(run.state);
        QVERIFY(showActive(window));
        QCOMPARE(window.Label1->text(), QString("SUP-10001"));
        QVERIFY(QFontMetrics(window.Label1->font()).horizontalAdvance(window.Label1->text()) <=
                window.Label1->contentsRect().width());
    }

    // Delete through the options window: only the loaded supplier goes, also while a search
    // shows; the next code comes after the highest code of suppliers and items together, so
    // a code that items still hold is never handed out again.
    void deleteAndTheNextCode_data() {
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("itemHolds");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("next");
        QTest::newRow("a supplier in the middle")
            << "SUP-0005" << QString() << QString() << "SUP-0013";
        QTest::newRow("the last supplier, held by an item")
            << "SUP-0012"
            << "SUP-0012" << QString() << "SUP-0013";
        QTest::newRow("the last supplier, held by no item")
            << "SUP-0012" << QString() << QString() << "SUP-0012";
        QTest::newRow("an item holds a higher code") << "SUP-0003"
                                                     << "SUP-0040" << QString() << "SUP-0041";
        QTest::newRow("while a search shows") << "SUP-0011" << QString() << "sup-001"
                                              << "SUP-0013";
    }
    void deleteAndTheNextCode() {
        QFETCH(QString, deleted);
        QFETCH(QString, itemHolds);
        QFETCH(QString, search);
        QFETCH(QString, next);
        CatalogueRun run;
        addSuppliers(run, 13);
        if (!itemHolds.isEmpty())
            run.addItem("IC-0000", "BOND PAPER", "A4", itemHolds);
        frmSupplier window(run.state);
        QVERIFY(showActive(window));
        if (!search.isEmpty()) {
            QTest::mouseClick(window.Text5, Qt::LeftButton);
            QTest::keyClicks(window.Text5, search);
        }
        const QStringList shown = gridColumn(window.DataGrid1, 0);
        loadSupplier(run, window, deleted, [&](frmOption& options) {
            QTest::mouseClick(options.Command2, Qt::LeftButton);
        });
        QCOMPARE(run.messages.texts().last(), QString("Record is successfully deleted."));
        QCOMPARE(run.folder.scalar("SELECT count(*) FROM Supplier").toInt(), 12);
        QVERIFY(supplierRow(run, deleted).isEmpty());
        QStringList expected = shown;
        expected.removeOne(deleted);
        QCOMPARE(gridColumn(window.DataGrid1, 0), expected);
        QVERIFY(fieldsEmpty(window));
        QCOMPARE(window.Label1->text(), next);
    }

    // The options window is worked by keyboard alone: it opens on Edit, Tab moves to Delete
    // and Enter presses the focused button.
    void recordOptionsByKeyboard() {
        CatalogueRun run;
        addSuppliers(run, 3);
        frmSupplier window(run.state);
        QVERIFY(showActive(window));
        loadSupplier(run, window, "SUP-0001", [](frmOption& options) {
            options.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&options));
            QTRY_VERIFY(options.isActiveWindow());
            QCOMPARE(focused(), options.Command1);
            QTest::keyClick(focused(), Qt::Key_Tab);
            QCOMPARE(focused(), options.Command2);
            QTest::keyClick(focused(), Qt::Key_Return);
        });
        QCOMPARE(run.messages.messages.first().title, QString("Confirm Delete"));
        QCOMPARE(run.stored("SELECT SupplierCode FROM Supplier ORDER BY rowid"),
                 QStringList({"SUP-0000", "SUP-0002"}));
        QCOMPARE(window.Label1->text(), QString("SUP-0003"));
    }

    // Back leaves the loaded supplier: the fields are emptied and the next code shown.
    void backEmptiesTheFields() {
        CatalogueRun run;
        addSuppliers(run, 2);
        frmSupplier window(run.state);
        QVERIFY(showActive(window));
        loadSupplier(run, window, "SUP-0000", [](frmOption& options) {
            QTest::mouseClick(options.Command3, Qt::LeftButton);
        });
        QVERIFY(fieldsEmpty(window));
        QCOMPARE(window.Label1->text(), QString("SUP-0002"));
        QVERIFY(!window.Command2->isEnabled());
        QCOMPARE(run.folder.scalar("SELECT count(*) FROM Supplier").toInt(), 2);
    }

    // A change the database refuses shows "Database Error"; the boxes keep what was typed and
    // "Update Changes" stays enabled.
    void refusedUpdateKeepsTheFields() {
        CatalogueRun run;
        addSuppliers(run, 2);
        run.refuseWritesTo("Supplier");
        frmSupplier window(run.state);
        QVERIFY(showActive(window));
        loadSupplier(run, window, "SUP-0001", [](frmOption& options) {
            QTest::mouseClick(options.Command1, Qt::LeftButton);
        });
        window.Text3->setText("NEW ADDRESS");
        QTest::mouseClick(window.Command2, Qt::LeftButton);
        QCOMPARE(run.messages.messages.size(), 1);
        QCOMPARE(run.messages.last().title, QString("Database Error"));
        QCOMPARE(window.Text3->text(), QString("NEW ADDRESS"));
        QCOMPARE(window.Label1->text(), QString("SUP-0001"));
        QVERIFY(window.Command2->isEnabled());
    }

    // The supplies panel lists exactly the picked supplier's items, nothing for a supplier
    // without items, and keeps its state between Hide and View.
    void suppliesPanel() {
        CatalogueRun run;
        addSuppliers(run, 3);
        run.addItem("IC-0000", "BOND PAPER", "A4", "SUP-0001");
        run.addItem("IC-0001", "STAPLER", "SMALL", "SUP-0002");
        run.addItem("IC-0002", "BALLPEN", "BLACK", "SUP-0001");
        frmSupplier window(run.state);
        QVERIFY(showActive(window));
        QVERIFY(!window.Frame1->isVisible());
        QTest::mouseClick(window.Command4, Qt::LeftButton);
        QVERIFY(window.Frame1->isVisible());
        QVERIFY(!window.Command4->isVisible() && window.Command5->isVisible());
        QCOMPARE(window.DataCombo1->currentText(), QString("Select Supplier"));
        QVERIFY(gridColumn(window.DataGrid2, 0).isEmpty());

        window.DataCombo1->setFocus();
        QTest::keyClick(window.DataCombo1, Qt::Key_Down);
        QTest::keyClick(window.DataCombo1, Qt::Key_Down);
        QCOMPARE(window.DataCombo1->currentText(), QString("COMPANY 1"));
        QCOMPARE(gridColumn(window.DataGrid2, 0), QStringList({"IC-0000", "IC-0002"}));
        QTest::keyClick(window.DataCombo1, Qt::Key_Up);
        QCOMPARE(window.DataCombo1->currentText(), QString("COMPANY 0"));
        QVERIFY(gridColumn(window.DataGrid2, 0).isEmpty());
        // A name typed and confirmed with Enter counts as a pick.
        window.DataCombo1->setEditText("COMPANY 2");
        QTest::keyClick(window.DataCombo1, Qt::Key_Return);
        QCOMPARE(gridColumn(window.DataGrid2, 0), QStringList{"IC-0001"});

        QTest::mouseClick(window.Command5, Qt::LeftButton);
        QVERIFY(!window.Frame1->isVisible() && window.Command4->isVisible());
        QTest::mouseClick(window.Command4, Qt::LeftButton);
        QCOMPARE(window.DataCombo1->currentText(), QString("COMPANY 2"));
        QCOMPARE(gridColumn(window.DataGrid2, 0), QStringList{"IC-0001"});
        QVERIFY(run.messages.texts().isEmpty());
    }

    // By keyboard: Enter on "View Supplies" takes the focus into the panel's list, whose
    // arrow keys pick at once; Enter on "Hide Supplies" gives the focus back to "View
    // Supplies", so the same key shows the panel again.
    void suppliesPanelByKeyboard() {
        CatalogueRun run;
        addSuppliers(run, 2);
        run.addItem("IC-0000", "BOND PAPER", "A4", "SUP-0000");
        frmSupplier window(run.state);
        QVERIFY(showActive(window));
        window.Command4->setFocus();
        QTest::keyClick(window.Command4, Qt::Key_Return);
        QVERIFY(window.Frame1->isVisible());
        QCOMPARE(focused(), window.DataCombo1);
        QTest::keyClick(window.DataCombo1, Qt::Key_Down);
        QCOMPARE(gridColumn(window.DataGrid2, 0), QStringList{"IC-0000"});

        window.Command5->setFocus();
        QTest::keyClick(window.Command5, Qt::Key_Return);
        QVERIFY(!window.Frame1->isVisible());
        QCOMPARE(focused(), window.Command4);
        QTest::keyClick(window.Command4, Qt::Key_Return);
        QVERIFY(window.Frame1->isVisible());
        QCOMPARE(focused(), window.DataCombo1);
    }

    // Save and "Update Changes" test the level themselves: a limited user is refused.
    void limitedUserIsRefusedAtEveryWrite() {
        CatalogueRun run(data::limitedLevel);
        addSuppliers(run, 1);
        frmSupplier window(run.state);
        QVERIFY(showActive(window));
        for (QLineEdit* box : boxes(window))
            box->setText("X");
        for (QPushButton* write : {static_cast<QPushButton*>(window.Command1),
                                   static_cast<QPushButton*>(window.Command2)}) {
            window.Label1->setText(write == window.Command1 ? "SUP-0001" : "SUP-0000");
            write->setEnabled(true);
            QTest::mouseClick(write, Qt::LeftButton);
            QCOMPARE(run.messages.last().title, QString("Request Denied"));
        }
        QCOMPARE(run.messages.messages.size(), 2);
        QCOMPARE(run.stored("SELECT * FROM Supplier"),
                 QStringList{"SUP-0000|COMPANY 0|0917|MAIN ST|www.sup-0000.ph"});
    }

    // Tab moves through the controls in reading order.
    void tabFollowsReadingOrder() {
        CatalogueRun run;
        addSuppliers(run, 1);
        frmSupplier window(run.state);
        QVERIFY(showActive(window));
        window.Command1->setEnabled(true);
        window.Command2->setEnabled(true);
        const QList<QWidget*> order{window.Text1,    window.Text2,     window.Text3,
                                    window.Text4,    window.DataGrid1, window.Command1,
                                    window.Command2, window.Command4,  window.Text5,
                                    window.Command3, window.Text1};
        QCOMPARE(focused(), order.first());
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            QCOMPARE(focused(), order[i]);
        }
    }
};

QTEST_MAIN(SupplierTest)
#include "tst_supplier.moc"
