#include "data/KeyCode.h"

namespace data {

std::optional<QString> codeAfter(const QString&, const std::optional<QString>&) {
    return {};
}

NextCode nextKeyCode(const KeyCodeRule&, Connection&) {
    return {};
}

} // namespace data
