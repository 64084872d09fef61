/*
 * Records each failed read but reports at most one until a reset, marking it told beforehand so
 * that nested failures stay silent.
 */
#include "data/ReadFailures.h"

#include <QTimer>

namespace data {

void ReadFailures::note(const QString& what, const SharedConnection& connection,
                        const QObject* context, bool now) {
    failed_ = true;
    if (told_)
        return;
    told_ = true;
    if (now)
        connection->reportFailure({what});
    else
        QTimer::singleShot(0, context, [connection, what] { connection->reportFailure({what}); });
}

} // namespace data
