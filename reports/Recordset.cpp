#include "reports/Recordset.h"

namespace reports {

QString Recordset::value(int row, int field) const {
    if (row < 0 || field < 0 || field >= fields_.size() || row >= RecordCount())
        return {};
    return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(fields_.size()) +
                  static_cast<std::size_t>(field)];
}

void Recordset::append(std::vector<QString> cells) {
    cells.resize(static_cast<std::size_t>(fields_.size()));
    for (QString& cell : cells)
        cells_.push_back(std::move(cell));
}

} // namespace reports
