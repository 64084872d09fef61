#include "CatalogueRun.h"

#include "catalogues/frmItems.h"
#include "platform/PictureButton.h"

#include <QLabel>
#include <QLineEdit>

using catalogues::frmItems;
using platform::Icon;

namespace {

const QString nullRefusal = "exclamation | Saving Data Failed | Fields cannot contain null value.!";

// Two suppliers, and items IC-0000 to IC-0003 of the first.
void addCatalogue(const CatalogueRun& run) {
    run.addSupplier("SUP-0000", "ACME TRADING");
    run.addSupplier("SUP-0001", "BRIGHT OFFICE");
    run.addItem("IC-0000", "BOND PAPER", "A4", "SUP-0000");
    run.addItem("IC-0001", "BOND PAPER", "LEGAL", "SUP-0000");
    run.addItem("IC-0002", "BALLPEN", "BLACK", "SUP-0000");
    run.addItem("IC-0003", "STAPLER", "SMALL", "SUP-0000");
}

// Types the entry by keyboard as a user does: description and size each with Enter, then the
// supplier's name typed into the list and Enter there.
void typeEntry(frmItems& window, const QString& description, const QString& size,
               const QString& supplier) {
    typeEnter(window.Text1, description);
    typeEnter(window.Text2, size);
    QCOMPARE(focused(), window.DataCombo1);
    window.DataCombo1->lineEdit()->selectAll();
    typeEnter(window.DataCombo1, supplier);
}

QString itemsIn(const CatalogueRun& run) {
    return run.stored("SELECT * FROM Items ORDER BY rowid").join(", ");
}

} // namespace

class ItemsTest : public QObject {
    Q_OBJECT

private slots:
    // An empty catalogue starts at IC-0000; the whole entry by keyboard saves the first item
    // under the picked supplier's code and moves on to IC-0001.
    void firstItemIsSavedByKeyboard() {
        CatalogueRun run;
        run.addSupplier("SUP-0004", "ACME TRADING");
        frmItems window(run.state);
        QVERIFY(showActive(window));
        QCOMPARE(window.Label1->text(), QString("IC-0000"));
        QVERIFY(!window.Command1->isEnabled());
        QCOMPARE(focused(), window.Text1);

        typeEnter(window.Text1, "bond paper");
        QCOMPARE(window.Text1->text(), QString("BOND PAPER"));
        typeEnter(window.Text2, "a4");
        QCOMPARE(window.Text2->text(), QString("A4"));
        QCOMPARE(focused(), window.DataCombo1);
        // A keyboard choice in the list counts as a pick.
        QTest::keyClick(window.DataCombo1, Qt::Key_Down);
        QCOMPARE(window.DataCombo1->currentText(), QString("ACME TRADING"));
        QCOMPARE(window.Label10->text(), QString("SUP-0004"));
        QTest::keyClick(window.DataCombo1, Qt::Key_Return);
        QVERIFY(window.Command1->isEnabled());
        QCOMPARE(focused(), window.Command1);
        QTest::keyClick(window.Command1, Qt::Key_Return);

        QCOMPARE(run.messages.texts(), QStringList{"New item Added."});
        QCOMPARE(described(run.messages.last()),
                 described(Icon::Information, "Save Complete", "New item Added."));
        QCOMPARE(itemsIn(run), QString("IC-0000|BOND PAPER|A4|SUP-0004"));
        QCOMPARE(window.Label1->text(), QString("IC-0001"));
        QVERIFY(!window.Command1->isEnabled());
        QVERIFY(window.Text1->text().isEmpty() && window.Text2->text().isEmpty() &&
                window.DataCombo1->currentText().isEmpty());
        QCOMPARE(focused(), window.Text1);
        QCOMPARE(gridColumn(window.DataGrid1, 0), QStringList{"IC-0000"});
    }

    // The duplicate check: description, size and supplier all equal, exactly; a refusal
    // clears the boxes and shows the next code again, Save keeping its state.
    void duplicateCheck_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("supplier");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("duplicate");
        QTest::newRow("same item, same supplier") << "bond paper"
                                                  << "a4"
                                                  << "ACME TRADING" << QString() << true;
        QTest::newRow("same item, another supplier") << "bond paper"
                                                     << "a4"
                                                     << "BRIGHT OFFICE" << QString() << false;
        QTest::newRow("same description, other size") << "bond paper"
                                                      << "a3"
                                                      << "ACME TRADING" << QString() << false;
        QTest::newRow("duplicate outside the search")
            << "bond paper"
            << "a4"
            << "ACME TRADING" << QString("stapler") << false;
        QTest::newRow("duplicate inside the search") << "bond paper"
                                                     << "a4"
                                                     << "ACME TRADING" << QString("bond") << true;
    }
    void duplicateCheck() {
        QFETCH(QString, description);
        QFETCH(QString, size);
        QFETCH(QString, supplier);
        QFETCH(QString, search);
        QFETCH(bool, duplicate);
        CatalogueRun run;
        addCatalogue(run);
        frmItems window(run.state);
        QVERIFY(showActive(window));
        if (!search.isEmpty()) {
            QTest::mouseClick(window.Text3, Qt::LeftButton);
            QTest::keyClicks(window.Text3, search);
            window.Text1->setFocus();
        }
        typeEntry(window, description, size, supplier);
        if (!duplicate) {
            QVERIFY(run.messages.texts().isEmpty());
            QVERIFY(window.Command1->isEnabled());
            QCOMPARE(focused(), window.Command1);
            return;
        }
        QCOMPARE(run.messages.texts(),
                 QStringList{"BOND PAPER-A4 is already Exist with the same Supplier.!\n"
                             "You cannot Save the item."});
        QCOMPARE(run.messages.last().icon, Icon::Critical);
        QCOMPARE(run.messages.last().title, QString("Invalid Input"));
        QVERIFY(window.Text1->text().isEmpty() && window.Text2->text().isEmpty() &&
                window.DataCombo1->currentText().isEmpty());
        QCOMPARE(focused(), window.Text1);
        QCOMPARE(window.Label1->text(), QString("IC-0004"));
        QVERIFY(!window.Command1->isEnabled());
    }

    // Text typed in small letters and left without Enter is not upper-cased and matches no
    // stored capitals.
    void comparisonsAreCaseSensitive() {
        CatalogueRun run;
        addCatalogue(run);
        frmItems window(run.state);
        QVERIFY(showActive(window));
        QTest::keyClicks(window.Text1, "bond paper");
        window.Text2->setFocus();
        typeEnter(window.Text2, "a4");
        typeEnter(window.DataCombo1, "ACME TRADING");
        QVERIFY(run.messages.texts().isEmpty());
        QCOMPARE(window.Text1->text(), QString("bond paper"));
        QVERIFY(window.Command1->isEnabled());
    }

    // The next code is worked out over the whole table, whatever the search shows, and a
    // click in the search box lists every item again.
    void numberingAndSearch() {
        CatalogueRun run;
        run.addSupplier("SUP-0000", "ACME TRADING");
        for (int i = 0; i <= 10; ++i)
            run.addItem(QString("IC-%1").arg(i, 4, 10, QChar('0')), QString("ITEM %1").arg(i),
                        "ONE", "SUP-0000");
        frmItems window(run.state);
        QVERIFY(showActive(window));
        QCOMPARE(window.Text3->text(), QString("Search Here"));
        QCOMPARE(window.Label1->text(), QString("IC-0011"));
        QCOMPARE(gridColumn(window.DataGrid1, 0).size(), 11);

        QTest::mouseClick(window.Text3, Qt::LeftButton);
        QTest::keyClicks(window.Text3, "ic-0003");
        QCOMPARE(gridColumn(window.DataGrid1, 0), QStringList{"IC-0003"});
        // Enter in the search box has no action of its own and presses no button, not even
        // an enabled Save.
        window.Command1->setEnabled(true);
        QTest::keyClick(window.Text3, Qt::Key_Return);
        QVERIFY(run.messages.texts().isEmpty());
        window.Command1->setEnabled(false);
        QTest::mouseClick(window.Command2, Qt::LeftButton);
        QCOMPARE(window.Label1->text(), QString("IC-0011"));
        QCOMPARE(gridColumn(window.DataGrid1, 0), QStringList{"IC-0003"});

        window.Text3->setFocus();
        QTest::keyClicks(window.Text3, "x");
        QVERIFY(gridColumn(window.DataGrid1, 0).isEmpty());
        QTest::keyClick(window.Text3, Qt::Key_Backspace);
        QTest::keyClicks(window.Text3, "'%_[");
        QVERIFY(gridColumn(window.DataGrid1, 0).isEmpty());
        QVERIFY(run.messages.texts().isEmpty());
        QTest::mouseClick(window.Text3, Qt::LeftButton);
        QVERIFY(window.Text3->text().isEmpty());
        QCOMPARE(gridColumn(window.DataGrid1, 0).size(), 11);
        QVERIFY(run.messages.texts().isEmpty());
    }

    // Enter on a grid row shows that item; Cancel shows the next code again. A Save of the
    // shown code of an existing item is refused with the next code shown and the typed fields
    // kept; Save then waits for the duplicate check, which lets a changed entry be added as a
    // new item and refuses an unchanged copy of the loaded one.
    void loadedItemIsNeverSavedUnderItsCode_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("checkAgain"); // the message of the second duplicate check
        QTest::newRow("changed entry") << "BLUE" << QString();
        QTest::newRow("unchanged copy")
            << "BLACK"
            << "BALLPEN-BLACK is already Exist with the same Supplier.!\n"
               "You cannot Save the item.";
    }
    void loadedItemIsNeverSavedUnderItsCode() {
        QFETCH(QString, size);
        QFETCH(QString, checkAgain);
        CatalogueRun run;
        addCatalogue(run);
        frmItems window(run.state);
        QVERIFY(showActive(window));
        enterOnRow(window.DataGrid1, 2);
        QCOMPARE(window.Label1->text(), QString("IC-0002"));
        QCOMPARE(window.Text1->text(), QString("BALLPEN"));
        QCOMPARE(window.Text2->text(), QString("BLACK"));
        QCOMPARE(window.Label10->text(), QString("SUP-0000"));
        QCOMPARE(window.DataCombo1->currentText(), QString("ACME TRADING"));

        QTest::mouseClick(window.Command2, Qt::LeftButton);
        QCOMPARE(window.Label1->text(), QString("IC-0004"));
        QVERIFY(window.Text1->text().isEmpty());

        // Save is enabled by a check that passed on another entry, then a row is loaded.
        typeEntry(window, "glue", "big", "ACME TRADING");
        QVERIFY(window.Command1->isEnabled());
        enterOnRow(window.DataGrid1, 2);
        window.Text2->setText(size);
        QVERIFY(window.Command1->isEnabled());
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        QCOMPARE(run.messages.texts(),
                 QStringList{"IC-0002 is already the code of an item.!\nNothing was saved; "
                             "items are not changed here. To add a new item, press Enter in "
                             "the Supplier list to check it first."});
        QCOMPARE(run.messages.last().icon, Icon::Critical);
        QCOMPARE(window.Label1->text(), QString("IC-0004"));
        QCOMPARE(window.Text2->text(), size);
        QVERIFY(!window.Command1->isEnabled());
        QCOMPARE(focused(), window.DataCombo1);

        run.messages.clear();
        QTest::keyClick(window.DataCombo1, Qt::Key_Return);
        if (checkAgain.isEmpty()) {
            QTest::keyClick(focused(), Qt::Key_Return);
            QCOMPARE(run.messages.texts(), QStringList{"New item Added."});
        } else
            QCOMPARE(run.messages.texts(), QStringList{checkAgain});
        QCOMPARE(run.stored("SELECT * FROM Items WHERE ItemCode IN ('IC-0002', 'IC-0004')"),
                 checkAgain.isEmpty() ? QStringList({"IC-0002|BALLPEN|BLACK|SUP-0000",
                                                     "IC-0004|BALLPEN|BLUE|SUP-0000"})
                                      : QStringList({"IC-0002|BALLPEN|BLACK|SUP-0000"}));
    }

    // The save takes the supplier whose name the list shows exactly, picked or typed; a name
    // that no supplier has is refused, and so is an empty list text while a code is held.
    void saveTakesTheSupplierByItsName_data() {
        QTest::addColumn<QString>("listText");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("savedCode");
        QTest::newRow("typed name of another supplier")
            << "BRIGHT OFFICE" << QString() << "SUP-0001";
        QTest::newRow("name no supplier has")
            << "BRIGHT OFFICES"
            << "critical | Saving Data Failed | No supplier with a supplier code has the name "
               "BRIGHT OFFICES.!\nChoose the supplier from the list."
            << QString();
        QTest::newRow("name in other letter case")
            << "bright office"
            << "critical | Saving Data Failed | No supplier with a supplier code has the name "
               "bright office.!\nChoose the supplier from the list."
            << QString();
        QTest::newRow("empty list text") << "" << nullRefusal << QString();
    }
    void saveTakesTheSupplierByItsName() {
        QFETCH(QString, listText);
        QFETCH(QString, refusal);
        QFETCH(QString, savedCode);
        CatalogueRun run;
        addCatalogue(run);
        frmItems window(run.state);
        QVERIFY(showActive(window));
        // A pick of the first supplier holds its code.
        typeEnter(window.Text1, "folder");
        typeEnter(window.Text2, "long");
        QTest::keyClick(window.DataCombo1, Qt::Key_Down);
        QCOMPARE(window.Label10->text(), QString("SUP-0000"));
        window.DataCombo1->setEditText(listText);
        QTest::keyClick(window.DataCombo1, Qt::Key_Return);
        QVERIFY(window.Command1->isEnabled());
        QTest::keyClick(window.Command1, Qt::Key_Return);
        if (savedCode.isEmpty()) {
            QCOMPARE(run.messages.messages.size(), 1);
            QCOMPARE(described(run.messages.last()), refusal);
            QCOMPARE(run.folder.scalar("SELECT count(*) FROM Items").toInt(), 4);
            QCOMPARE(window.Text1->text(), QString("FOLDER"));
            QVERIFY(window.Command1->isEnabled());
            return;
        }
        QCOMPARE(run.messages.texts(), QStringList{"New item Added."});
        QCOMPARE(run.stored("SELECT * FROM Items WHERE ItemCode = 'IC-0004'"),
                 QStringList{"IC-0004|FOLDER|LONG|" + savedCode});
    }

    // An item whose supplier is gone leaves the list's text as it was.
    void loadingAnItemOfAGoneSupplierKeepsTheListText() {
        CatalogueRun run;
        addCatalogue(run);
        run.addItem("IC-0004", "GLUE", "BIG", "SUP-0009");
        frmItems window(run.state);
        QVERIFY(showActive(window));
        window.DataCombo1->setEditText("BRIGHT OFFICE");
        enterOnRow(window.DataGrid1, 4);
        QCOMPARE(window.Text1->text(), QString("GLUE"));
        QCOMPARE(window.Label10->text(), QString("SUP-0009"));
        QCOMPARE(window.DataCombo1->currentText(), QString("BRIGHT OFFICE"));
    }

    // A write the database refuses shows "Database Error" and no success; the entry stays
    // and Save stays enabled, so that it can be saved again.
    void refusedWriteKeepsTheEntry() {
        CatalogueRun run;
        addCatalogue(run);
        run.refuseWritesTo("Items");
        frmItems window(run.state);
        QVERIFY(showActive(window));
        typeEntry(window, "folder", "long", "ACME TRADING");
        QTest::keyClick(window.Command1, Qt::Key_Return);
        QCOMPARE(run.messages.messages.size(), 1);
        QCOMPARE(run.messages.last().title, QString("Database Error"));
        QVERIFY(run.messages.last().text.contains("value refused"));
        QCOMPARE(window.Text1->text(), QString("FOLDER"));
        QCOMPARE(window.Text2->text(), QString("LONG"));
        QCOMPARE(window.DataCombo1->currentText(), QString("ACME TRADING"));
        QCOMPARE(window.Label1->text(), QString("IC-0004"));
        QVERIFY(window.Command1->isEnabled());
    }

    // The save tests the level itself: a limited user is refused even with every field set.
    void limitedUserIsRefusedAtTheSave() {
        CatalogueRun run(data::limitedLevel);
        addCatalogue(run);
        frmItems window(run.state);
        QVERIFY(showActive(window));
        window.Text1->setText("FOLDER");
        window.Text2->setText("LONG");
        window.DataCombo1->setEditText("ACME TRADING");
        window.Command1->setEnabled(true);
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        QCOMPARE(run.messages.messages.size(), 1);
        QCOMPARE(run.messages.last().title, QString("Request Denied"));
        QVERIFY(run.messages.last().text.endsWith(
            "Please contact the ADMINISTRATOR of this system.\nYou are a LIMITED User."));
        QCOMPARE(run.folder.scalar("SELECT count(*) FROM Items").toInt(), 4);
    }

    // Past IC-9999 the numbering goes on with five digits, and the item is saved under it.
    void codesGoOnPastIC9999() {
        CatalogueRun run;
        addCatalogue(run);
        run.addItem("IC-9999", "GLUE", "BIG", "SUP-0000");
        frmItems window(run.state);
        QVERIFY(showActive(window));
        QCOMPARE(window.Label1->text(), QString("IC-10000"));
        typeEntry(window, "folder", "long", "ACME TRADING");
        QTest::keyClick(window.Command1, Qt::Key_Return);
        QCOMPARE(run.messages.texts(), QStringList{"New item Added."});
        QCOMPARE(run.stored("SELECT * FROM Items WHERE ItemCode = 'IC-10000'"),
                 QStringList{"IC-10000|FOLDER|LONG|SUP-0000"});
        QCOMPARE(window.Label1->text(), QString("IC-10001"));
    }

    // Tab moves through the controls in reading order.
    void tabFollowsReadingOrder() {
        CatalogueRun run;
        addCatalogue(run);
        frmItems window(run.state);
        QVERIFY(showActive(window));
        window.Command1->setEnabled(true);
        const QList<QWidget*> order{window.Text1,     window.Text2,    window.DataCombo1,
                                    window.DataGrid1, window.Command1, window.Command2,
                                    window.Text3,     window.Command3, window.Text1};
        QCOMPARE(focused(), order.first());
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            QCOMPARE(focused(), order[i]);
        }
    }
};

QTEST_MAIN(ItemsTest)
#include "tst_items.moc"
