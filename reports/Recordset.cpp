#include "reports/Recordset.h"

namespace reports {

int Recordset::RecordCount() const {
    return fields_.isEmpty() ? 0
                             : static_cast<int>(ends_.size()) / static_cast<int>(fields_.size());
}

QString Recordset::value(int row, int field) const {
    if (row < 0 || field < 0 || field >= fields_.size() || row >= RecordCount())
        return {};
    const std::size_t cell =
        static_cast<std::size_t>(row) * static_cast<std::size_t>(fields_.size()) +
        static_cast<std::size_t>(field);
    const std::uint32_t begin = cell == 0 ? 0 : ends_[cell - 1];
    return QString::fromUtf8(text_.data() + begin, static_cast<qsizetype>(ends_[cell] - begin));
}

void Recordset::append(const std::vector<std::string_view>& cells) {
    for (qsizetype field = 0; field < fields_.size(); ++field) {
        if (static_cast<std::size_t>(field) < cells.size())
            text_.append(cells[static_cast<std::size_t>(field)]);
        ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    }
}

void Recordset::append(const QStringList& cells) {
    std::vector<QByteArray> texts;
    for (const QString& cell : cells)
        texts.push_back(cell.toUtf8());
    std::vector<std::string_view> views;
    for (const QByteArray& text : texts)
        views.emplace_back(text.constData(), static_cast<std::size_t>(text.size()));
    append(views);
}

} // namespace reports
