/*
 * Checks that data::quotedName turns a name into an SQL identifier, first as text and then by a
 * round trip through the database. The quoted name becomes a column alias, and the column name
 * read back has to equal the original.
 */
#include "TestFolder.h"

#include "data/Connection.h"
#include "data/Names.h"
#include "data/Statement.h"

#include <QTest>

class NamesTest : public QObject {
    Q_OBJECT

private slots:
    void quotedNameStandsForItself_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain") << "ItemCode"
                               << "\"ItemCode\"";
        QTest::newRow("a keyword") << "Return"
                                   << "\"Return\"";
        QTest::newRow("blank inside") << "Stock Entry"
                                      << "\"Stock Entry\"";
        QTest::newRow("embedded quote doubled") << "O\"Brien"
                                                << "\"O\"\"Brien\"";
        // Each of the two quotes is doubled to make four, and the enclosing pair brings the total
        // to six.
        QTest::newRow("quotes only") << "\"\""
                                     << "\"\"\"\"\"\"";
        QTest::newRow("SQL in a name") << "x\" FROM Table1; --"
                                       << "\"x\"\" FROM Table1; --\"";
    }
    void quotedNameStandsForItself() {
        QFETCH(QString, name);
        QFETCH(QString, quoted);
        QCOMPARE(data::quotedName(name), quoted);
        // The database reads the quoted name as that very name.
        TestFolder folder;
        // The folder above has to exist before this connection, which is given no path of its own.
        data::Connection connection;
        data::Statement select(connection, QString("SELECT 1 AS %1").arg(data::quotedName(name)));
        // A name that broke out of its quotes would make the statement fail here or change the
        // column name below.
        QVERIFY2(select.next(), qPrintable(select.error()));
        QCOMPARE(select.columnName(0), name);
    }
};

QTEST_GUILESS_MAIN(NamesTest)
#include "tst_names.moc"
