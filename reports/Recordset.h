#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace reports {

// The rows a report prints: every column of its command, as text (a cell holding no value
// reads as empty text), in the command's order. Cells are held as UTF-8 side by side, so a
// report of many rows costs little more memory than its text.
class Recordset {
public:
    Recordset() = default;
    explicit Recordset(QStringList fields) : fields_(std::move(fields)) {}

    const QStringList& fields() const { return fields_; }
    int fieldIndex(const QString& field) const { return static_cast<int>(fields_.indexOf(field)); }

    int RecordCount() const;
    // A cell by row and field index; empty text for an index out of range.
    QString value(int row, int field) const;
    QString value(int row, const QString& field) const { return value(row, fieldIndex(field)); }

    // Appends one row, one UTF-8 text per field (missing ones are empty).
    void append(const std::vector<std::string_view>& cells);
    void append(const QStringList& cells);

private:
    QStringList fields_;
    std::string text_;
    // Where each cell ends in text_, cell after cell and row after row.
    std::vector<std::uint32_t> ends_;
};

} // namespace reports
