/*
 * Checks how data::nextKeyCode finds the next key code of a table. nextCode stores a list of codes
 * in a scratch database, row by row, and compares the code handed out, expecting no message on the
 * way. unreadableTable covers reading that fails: readOk is false, there is no code, and one
 * critical message names the table and the reason. The Connection is given no path, so both tests
 * set up their TestFolder first.
 */
#include "Recorder.h"
#include "TestFolder.h"

#include "data/Connection.h"
#include "data/KeyCode.h"

#include <QTest>

namespace {

// Returns a reference to one of the five rule objects, not a copy. A table name outside the list
// ends the program in qFatal, which does not return.
const data::KeyCodeRule& ruleOf(const QString& table) {
    for (const data::KeyCodeRule* rule :
         {&data::itemCodes, &data::supplierCodes, &data::employeeCodes, &data::issueCodes,
          &data::returnCodes})
        if (rule->table == table)
            return *rule;
    qFatal("no key-code rule for %s", qPrintable(table));
}

// Both ends are included. Padding fills up to four digits but cuts nothing off, so codes("INO-",
// 9995, 10000) runs from INO-9995 to INO-10000.
QStringList codes(const QString& prefix, int first, int last) {
    QStringList list;
    for (int n = first; n <= last; ++n)
        list << prefix + QString::number(n).rightJustified(4, '0');
    return list;
}

} // namespace

class KeyCodeTest : public QObject {
    Q_OBJECT
private slots:
    void nextCode_data();
    void nextCode();
    void unreadableTable_data();
    void unreadableTable();
};

void KeyCodeTest::nextCode_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("stored"); // in the order the rows were added
    QTest::addColumn<QString>("expected");   // empty: no code can be handed out

    QTest::newRow("empty Items starts at 0000") << "Items" << QStringList{} << "IC-0000";
    QTest::newRow("IC-0000 to IC-0007") << "Items" << codes("IC-", 0, 7) << "IC-0008";
    QTest::newRow("items: the highest code, not the last added")
        << "Items" << QStringList{"IC-0007", "IC-0002", "IC-0000"} << "IC-0008";
    // Only IC-0003 counts here. Were IC-099999 read as a number, the result would be IC-100000;
    // were ic-0009 accepted, it would be IC-0010.
    QTest::newRow("items: values of another shape take no part")
        << "Items" << QStringList{"IC-0003",   "IC-ABCD",  "ic-0009",
                                  "IC-099999", "SUP-0500", "IC-0001 ",
                                  "IC-12345X", "IC-",      "IC-" + QString(30, '9')}
        << "IC-0004";
    QTest::newRow("items: IC-9999 is followed by IC-10000")
        << "Items" << QStringList{"IC-9999", "IC-0005"} << "IC-10000";
    // Compared as text, IC-9999 is above IC-10001, and its successor IC-10000 is already stored.
    QTest::newRow("items: by number, not text, once codes have five digits")
        << "Items" << QStringList{"IC-9999", "IC-10000", "IC-10001", "IC-9998"} << "IC-10002";
    QTest::newRow("items: the most digits win")
        << "Items" << QStringList{"IC-99999", "IC-100000", "IC-0007"} << "IC-100001";
    // Eighteen nines are as far as the numbers go: one more would need nineteen digits, so no code
    // is given.
    QTest::newRow("items: a number of the most digits there is")
        << "Items" << QStringList{"IC-" + QString(18, '9')} << "";
    QTest::newRow("suppliers: SUP-10009 above SUP-9999")
        << "Supplier" << QStringList{"SUP-10009", "SUP-9999"} << "SUP-10010";
    QTest::newRow("SUP-0099 gives SUP-0100") << "Supplier" << codes("SUP-", 90, 99) << "SUP-0100";
    // SUP-0005 is free, yet the answer follows the highest code, SUP-0012.
    QTest::newRow("a deleted supplier's gap stays")
        << "Supplier" << codes("SUP-", 0, 4) + codes("SUP-", 6, 12) << "SUP-0013";
    QTest::newRow("empty ItemOut") << "ItemOut" << QStringList{} << "INO-0000";
    QTest::newRow("INO-0000 to INO-0004") << "ItemOut" << codes("INO-", 0, 4) << "INO-0005";
    QTest::newRow("KVA-0999 gives KVA-1000") << "Emp" << QStringList{"KVA-0999"} << "KVA-1000";
    // KVA-0002 was added last, so KVA-0003 follows although KVA-0005 exists.
    QTest::newRow("employees: the last added, not the highest")
        << "Emp" << QStringList{"KVA-0000", "KVA-0005", "KVA-0002"} << "KVA-0003";
    // The count starts from KVA-0000, the last added, finds 0001 and 0002 taken and stops at 0003.
    QTest::newRow("a code in use is stepped over")
        << "Emp" << QStringList{"KVA-0001", "KVA-0002", "KVA-0000"} << "KVA-0003";
    QTest::newRow("last added code not ending in digits")
        << "Emp" << QStringList{"KVA-0004", "KVA-00X1"} << "";
    // The empty braces make a null string, which nextCode() stores as NULL.
    QTest::newRow("last added code without a value") << "Emp" << QStringList{"KVA-0004", {}} << "";
    QTest::newRow("RNO-9999 gives RNO-10000") << "Return" << QStringList{"RNO-9999"} << "RNO-10000";
    QTest::newRow("stepping past RNO-9999 in use")
        << "Return" << QStringList{"RNO-9999", "RNO-9998"} << "RNO-10000";
    QTest::newRow("RNO-9998 gives RNO-9999") << "Return" << codes("RNO-", 9990, 9998) << "RNO-9999";
    QTest::newRow("INO-10000 gives INO-10001")
        << "ItemOut" << codes("INO-", 9995, 10000) << "INO-10001";
    QTest::newRow("stepping past INO-10000 in use")
        << "ItemOut" << QStringList{"INO-10000", "INO-10001", "INO-9999"} << "INO-10002";
    QTest::newRow("KVA-99999 gives KVA-100000")
        << "Emp" << QStringList{"KVA-99999"} << "KVA-100000";
    QTest::newRow("last added code of three digits") << "Emp" << QStringList{"KVA-123"} << "";
}

void KeyCodeTest::nextCode() {
    QFETCH(QString, table);
    QFETCH(QStringList, stored);
    QFETCH(QString, expected);
    const data::KeyCodeRule& rule = ruleOf(table);

    TestFolder folder;
    // One insert for each code keeps the rows in list order, on which the last-added cases depend.
    for (const QString& code : stored)
        folder.exec(QString("INSERT INTO \"%1\" (\"%2\") VALUES (?)").arg(rule.table, rule.column),
                    {code.isNull() ? QVariant() : QVariant(code)});

    // The recorder is in place before the connection, so messages from opening the database count
    // as well.
    MessageRecorder messages;
    data::Connection connection;
    const data::NextCode next = data::nextKeyCode(rule, connection);
    QVERIFY(next.readOk);
    // A missing code becomes an empty string here, which is how the data rows write "no code".
    // Such rows still need readOk, since the table itself could be read.
    QCOMPARE(next.code.value_or(QString()), expected);
    QVERIFY(messages.messages.isEmpty());
}

void KeyCodeTest::unreadableTable_data() {
    QTest::addColumn<bool>("withDatabase");
    QTest::addColumn<QString>("reason");

    QTest::newRow("table missing") << true << "no such table";
    QTest::newRow("database file missing") << false << "cannot be opened";
}

void KeyCodeTest::unreadableTable() {
    QFETCH(bool, withDatabase);
    QFETCH(QString, reason);

    TestFolder folder(withDatabase);
    // The file stays and only the table goes, so opening works and the query is what fails.
    if (withDatabase)
        folder.exec("DROP TABLE \"Items\"");

    MessageRecorder messages;
    data::Connection connection;
    const data::NextCode next = data::nextKeyCode(data::itemCodes, connection);
    QVERIFY(!next.readOk);
    QVERIFY(!next.code);
    // The size is checked first: a failed QCOMPARE leaves the test before last() is called on an
    // empty list.
    QCOMPARE(messages.messages.size(), 1);
    const platform::Message& message = messages.last();
    QCOMPARE(message.icon, platform::Icon::Critical);
    QCOMPARE(message.title, QString("Database Error"));
    QVERIFY2(message.text.contains("Items") && message.text.contains(reason),
             qPrintable(message.text));
}

QTEST_MAIN(KeyCodeTest)
#include "tst_keycode.moc"
