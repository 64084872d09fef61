#pragma once

#include "data/Connection.h"

#include <QString>

class QObject;

namespace data {

// Whether a data control's reads failed since its last re-query, and the telling of it: once
// until the next re-query, at once when a step of a handler met it, or from the event loop
// when an accessor did (which may run inside a paint, or while a message is up).
class ReadFailures {
public:
    bool any() const { return failed_; }
    // A re-query read the rows anew.
    void reset() { failed_ = told_ = false; }
    // A failure already told (a re-query's own).
    void toldNow() { failed_ = told_ = true; }
    // Tells the failure through the connection, from the event loop of `context` when later.
    void note(const QString& what, const SharedConnection& connection, const QObject* context,
              bool now);

private:
    bool failed_ = false;
    bool told_ = false;
};

} // namespace data
