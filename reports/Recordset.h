#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace reports {

// The rows a report prints: every column of its command, as text (a cell holding no value
// reads as empty text), in the command's order.
class Recordset {
public:
    Recordset() = default;
    explicit Recordset(QStringList fields) : fields_(std::move(fields)) {}

    const QStringList& fields() const { return fields_; }
    int fieldIndex(const QString& field) const { return static_cast<int>(fields_.indexOf(field)); }

    int RecordCount() const {
        return fields_.isEmpty()
                   ? 0
                   : static_cast<int>(cells_.size()) / static_cast<int>(fields_.size());
    }
    // A cell by row and field index; empty text for an index out of range.
    QString value(int row, int field) const;
    QString value(int row, const QString& field) const { return value(row, fieldIndex(field)); }

    // Appends one row; `cells` holds one text per field.
    void append(std::vector<QString> cells);

private:
    QStringList fields_;
    std::vector<QString> cells_;
};

} // namespace reports
