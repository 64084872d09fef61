#pragma once

#include <QFont>
#include <QString>

namespace platform {

// Maps the forms' font families to fonts installed on this system.
void installFontSubstitutions();

QFont formFont(const QString& family, double points, bool bold = false);

inline QFont verdana(double points, bool bold = false) {
    return formFont("Verdana", points, bold);
}

} // namespace platform
