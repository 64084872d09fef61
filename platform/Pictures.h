#pragma once

#include <QString>

namespace platform {

// Resource path of one of the program's pictures, by its name ("save", "back", "logo").
inline QString picture(const QString& name) {
    return ":/pictures/" + name + ".png";
}

} // namespace platform
