/*
 * Compares typed texts with stored values through match(), both for values kept as plain text and
 * for the form that store() produces. A plain match also sets needsConversion, which asks the
 * caller to write back store()'s result; from then on the same text is accepted without that
 * request. isStoredForm() tells the two kinds apart, so near misses of the form have to count as
 * plain text.
 */
#include "data/Credential.h"

#include <QTest>

using data::credential::isStoredForm;
using data::credential::match;
using data::credential::store;

class CredentialTest : public QObject {
    Q_OBJECT
private slots:
    void plainValueThenConverted_data();
    void plainValueThenConverted();
    void freshSaltEachStore_data();
    void freshSaltEachStore();
    void emptyOrAbsentMatchesNothing_data();
    void emptyOrAbsentMatchesNothing();
    void lookalikeIsPlain_data();
    void lookalikeIsPlain();
};

void CredentialTest::plainValueThenConverted_data() {
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("typed exactly") << "Secret1"
                                   << "Secret1" << true;
    QTest::newRow("lower case") << "Secret1"
                                << "secret1" << false;
    QTest::newRow("upper case") << "Secret1"
                                << "SECRET1" << false;
    QTest::newRow("trailing blank") << "Secret1"
                                    << "Secret1 " << false;
    QTest::newRow("leading blank") << "Secret1"
                                   << " Secret1" << false;
    // Letter case counts outside ASCII too.
    QTest::newRow("accented letter case") << "peña"
                                          << "PEÑA" << false;
    QTest::newRow("accented exactly") << "peña"
                                      << "peña" << true;
}

// A plain value from an existing database is accepted typed exactly and asks for conversion;
// after the caller's rewrite with the stored form the same texts are accepted and refused.
void CredentialTest::plainValueThenConverted() {
    QFETCH(QString, plain);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);

    const auto before = match(typed, plain);
    QCOMPARE(before.matched, accepted);
    // Conversion is requested only together with a match, so a wrong text does not lead to a
    // rewrite.
    QCOMPARE(before.needsConversion, accepted);

    // Converted in the refused rows as well, so "secret1" is tried against the stored form of
    // "Secret1" and has to fail there too.
    const QString converted = store(plain);
    QVERIFY(isStoredForm(converted));
    QVERIFY(!converted.contains(plain));
    const auto after = match(typed, converted);
    QCOMPARE(after.matched, accepted);
    QVERIFY(!after.needsConversion);
}

void CredentialTest::freshSaltEachStore_data() {
    QTest::addColumn<QString>("secret");
    QTest::newRow("word") << "secret1";
    // The stored form of an empty text is not itself empty, so an empty typed text matches it,
    // unlike the empty stored values in emptyOrAbsentMatchesNothing().
    QTest::newRow("empty text") << "";
    QTest::newRow("non-ASCII") << "contraseña€";
    QTest::newRow("long") << QString(300, 'x');
}

void CredentialTest::freshSaltEachStore() {
    QFETCH(QString, secret);
    const QString first = store(secret);
    const QString second = store(secret);
    QVERIFY(isStoredForm(first) && isStoredForm(second));
    // The same secret gives a different text each time, so two stored forms cannot be compared
    // directly; match() has to do it.
    QVERIFY(first != second);
    for (const QString& stored : {first, second}) {
        QVERIFY(match(secret, stored).matched);
        QVERIFY(!match(secret + "x", stored).matched);
        // Typing the stored form itself is refused, whereas a plain value matches its own text.
        QVERIFY(!match(stored, stored).matched);
    }
}

void CredentialTest::emptyOrAbsentMatchesNothing_data() {
    QTest::addColumn<std::optional<QString>>("stored");
    QTest::addColumn<QString>("typed");
    QTest::newRow("absent, empty typed") << std::optional<QString>() << "";
    QTest::newRow("absent, text typed") << std::optional<QString>() << "secret1";
    // Compared as plain text, these two empty values would be equal; the rule for empty stored
    // values has to come first.
    QTest::newRow("empty, empty typed") << std::optional<QString>("") << "";
    QTest::newRow("empty, text typed") << std::optional<QString>("") << "secret1";
}

void CredentialTest::emptyOrAbsentMatchesNothing() {
    QFETCH(std::optional<QString>, stored);
    QFETCH(QString, typed);
    const auto result = match(typed, stored);
    QVERIFY(!result.matched);
    QVERIFY(!result.needsConversion);
}

void CredentialTest::lookalikeIsPlain_data() {
    const QString real = store("secret1");
    QTest::addColumn<QString>("plain");
    QTest::newRow("marker alone") << "$argon2id$";
    QTest::newRow("marker and a word") << "$argon2id$secret1";
    // Cut at the last '$', which removes the final field and leaves the rest intact.
    QTest::newRow("stored form cut short") << real.left(real.lastIndexOf('$'));
    QTest::newRow("stored form with a character added") << real + "!";
    QTest::newRow("stored form with a blank before it") << " " + real;
    // A pattern that ends in '$' commonly lets one final line break through, so this row checks
    // that the whole text is tested.
    QTest::newRow("stored form with a line break after it") << real + "\n";
}

// A plain value that merely looks like the stored form is compared as typed text.
void CredentialTest::lookalikeIsPlain() {
    QFETCH(QString, plain);
    QVERIFY(!isStoredForm(plain));
    const auto exact = match(plain, plain);
    QVERIFY(exact.matched);
    QVERIFY(exact.needsConversion);
    // Several rows contain the form made from "secret1", yet that word must not open them: they
    // are not verified as stored forms.
    QVERIFY(!match("secret1", plain).matched);
}

QTEST_MAIN(CredentialTest)
#include "tst_credential.moc"
