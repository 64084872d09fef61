/*
 * Checks which texts data::textFault takes as storable and what it reports for the others, then
 * how storableOrRefused turns the first fault among several fields into one message. Each row of
 * the table gives a text, the expected kind of fault or none, and the character the fault should
 * name.
 */
#include "Recorder.h"
#include "Widgets.h"

#include "data/TypedText.h"

#include <QTest>

using data::TextFault;

// Qt Test stores column values as QVariant, which needs the type declared; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(std::optional<TextFault::Kind>)

class TypedTextTest : public QObject {
    Q_OBJECT
private slots:
    void fault_data();
    void fault();
    void refusalNamesTheFirstField();
};

void TypedTextTest::fault_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<TextFault::Kind>>("kind");
    QTest::addColumn<QString>("character"); // the character named by the fault

    using Kind = TextFault::Kind;
    const std::optional<Kind> none;
    // The two UTF-16 halves of U+1F600. Together they are one character; either alone has no UTF-8
    // form.
    const QChar highHalf(0xD83D);
    const QChar lowHalf(0xDE00);
    QTest::newRow("plain") << "ACME TRADING" << none << QString();
    QTest::newRow("empty") << QString() << none << QString();
    QTest::newRow("letters of other languages") << "PEÑA Ürün 山田" << none << QString();
    QTest::newRow("a character pair")
        << QString("SMILE ") + highHalf + lowHalf << none << QString();
    QTest::newRow("tab") << "A\tB" << std::optional(Kind::Untypable) << "\t";
    QTest::newRow("0x01") << "A\x01" << std::optional(Kind::Untypable) << "\x01";
    QTest::newRow("DEL") << "A\x7F" << std::optional(Kind::Untypable) << "\x7F";
    QTest::newRow("line feed") << "A\nB" << std::optional(Kind::Untypable) << "\n";
    QTest::newRow("carriage return") << "A\rB" << std::optional(Kind::Untypable) << "\r";
    // A hex escape takes in all hex digits that follow; the bracket ends this one. A letter from A
    // to F there would become part of it.
    QTest::newRow("ESC") << "\x1B[0m" << std::optional(Kind::Untypable) << "\x1B";
    // Built from QChar because a plain string literal would end at the NUL.
    QTest::newRow("NUL first") << QString(QChar(0)) + "ADMIN" << std::optional(Kind::Untypable)
                               << QString(QChar(0));
    QTest::newRow("next line U+0085")
        << QString("A") + QChar(0x85) << std::optional(Kind::Untypable) << QString(QChar(0x85));
    // U+2028 and U+2029 are separators in Unicode, not control characters, so a test for controls
    // alone would let them pass.
    QTest::newRow("line separator")
        << QString("A") + QChar(0x2028) << std::optional(Kind::Untypable) << QString(QChar(0x2028));
    QTest::newRow("paragraph separator")
        << QString(QChar(0x2029)) + "A" << std::optional(Kind::Untypable) << QString(QChar(0x2029));
    QTest::newRow("first half of a pair alone")
        << QString("A") + highHalf + "B" << std::optional(Kind::NotUtf8) << QString(highHalf);
    // The lone half stands before a whole pair; the fault names the first character and is not
    // misled by the pair after it.
    QTest::newRow("second half of a pair alone")
        << QString(lowHalf) + highHalf + lowHalf << std::optional(Kind::NotUtf8)
        << QString(lowHalf);
    // No character follows the half, so the search for its partner meets the end of the text.
    QTest::newRow("first half at the end")
        << QString("AB") + highHalf << std::optional(Kind::NotUtf8) << QString(highHalf);
    QTest::newRow("as long as a box takes")
        << QString(data::textBoxLength, 'A') << none << QString();
    // One character over the limit. The whole text is at fault, so no character is named.
    QTest::newRow("longer than a box takes")
        << QString(data::textBoxLength + 1, 'A') << std::optional(Kind::TooLong) << QString();
    // This text is also one too long, but the tab is reported: a bad character goes before the
    // length.
    QTest::newRow("a character before the length")
        << QString(data::textBoxLength, 'A') + "\t" << std::optional(Kind::Untypable) << "\t";
}

void TypedTextTest::fault() {
    QFETCH(QString, text);
    QFETCH(std::optional<TextFault::Kind>, kind);
    QFETCH(QString, character);
    const std::optional<TextFault> found = data::textFault(text);
    QCOMPARE(found.has_value(), kind.has_value());
    // The comparison above makes both optionals empty or both filled, so kind holds a value from
    // here on.
    if (!found)
        return;
    QCOMPARE(found->kind, *kind);
    // An empty expectation, as in the row that is too long, has no first character to compare.
    if (!character.isEmpty())
        QCOMPARE(found->character, character[0]);
}

// The save's test tells the first field that cannot be stored, by its caption, and refuses;
// with every field storable it says nothing.
void TypedTextTest::refusalNamesTheFirstField() {
    MessageRecorder messages;
    QVERIFY(data::storableOrRefused({{"Company Name", "ACME"}, {"Address", "MAIN ST"}}));
    QVERIFY(messages.messages.isEmpty());

    // Address and Size are both at fault; only Address, the earlier one, is told.
    QVERIFY(!data::storableOrRefused(
        {{"Company Name", "ACME"}, {"Address", "MAIN\tST"}, {"Size", "\n"}}));
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(described(messages.last()), cannotBeStored("Address"));

    // Cleared so that the list below holds the length message alone.
    messages.clear();
    QVERIFY(!data::storableOrRefused({{"Lastname", QString(data::textBoxLength + 1, 'A')}}));
    QCOMPARE(messages.texts(), QStringList{"Lastname can hold at most 32767 characters."});
}

QTEST_MAIN(TypedTextTest)
#include "tst_typedtext.moc"
