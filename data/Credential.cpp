/*
 * Hashes typed passwords with libsodium and checks typed text against a stored value, which may be
 * a hash or still plain text. The shape of the stored value alone decides which comparison is
 * used.
 */
#include "data/Credential.h"

#include <QRegularExpression>

#include <sodium.h>

namespace data::credential {

namespace {

bool sodiumReady() {
    // Runs once; a failed start is remembered and not tried again.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

QString store(const QString& typed) {
    if (!sodiumReady())
        return {};
    const QByteArray text = typed.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // Each call draws a new salt, so storing the same text twice gives different results: compare
    // through match(), not by equality.
    if (crypto_pwhash_str(out, text.constData(), static_cast<unsigned long long>(text.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QString::fromLatin1(out);
}

bool isStoredForm(const QString& stored) {
    // The closing \z, unlike $, also refuses a trailing line break.
    static const QRegularExpression shape(
        R"(^\$argon2id\$v=\d+\$m=\d+,t=\d+,p=\d+\$[A-Za-z0-9+/]+\$[A-Za-z0-9+/]+\z)");
    return stored.size() < static_cast<qsizetype>(crypto_pwhash_STRBYTES) &&
           shape.match(stored).hasMatch();
}

Match match(const QString& typed, const std::optional<QString>& stored) {
    if (!stored || stored->isEmpty())
        return {};
    // Tested first, so typing the hash text itself does not count as a match.
    if (isStoredForm(*stored)) {
        if (!sodiumReady())
            return {};
        const QByteArray hash = stored->toLatin1();
        const QByteArray text = typed.toUtf8();
        const bool ok = crypto_pwhash_str_verify(hash.constData(), text.constData(),
                                                 static_cast<unsigned long long>(text.size())) == 0;
        return {ok, false};
    }
    const bool ok = *stored == typed;
    return {ok, ok};
}

} // namespace data::credential
