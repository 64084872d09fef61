/*
 * Turns on password echo and appends the mask character's rule, keeping the existing style rules.
 */
#include "platform/MaskedBox.h"

#include <QLineEdit>

namespace platform {

void maskAsSecret(QLineEdit* box) {
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(box->styleSheet() + "QLineEdit { lineedit-password-character: 176; }");
}

} // namespace platform
