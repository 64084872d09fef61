#pragma once

class QLineEdit;

namespace platform {

// Password and code boxes show every typed character as a degree sign.
void maskAsSecret(QLineEdit* box);

} // namespace platform
