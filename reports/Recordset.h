#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace reports {

// The rows a report prints: every column of its command, as text (a cell holding no value
// reads as empty text), in the command's order. Each row is held as UTF-8 side by side with
// where its cells end, in blocks that are filled and never moved, so a report of many rows
// costs little more memory than its text and is read without copying it again. It is moved,
// never copied.
class Recordset {
public:
    Recordset() = default;
    explicit Recordset(QStringList fields) : fields_(std::move(fields)) {}
    Recordset(Recordset&&) noexcept = default;
    Recordset& operator=(Recordset&&) noexcept = default;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    const QStringList& fields() const { return fields_; }
    int fieldIndex(const QString& field) const { return static_cast<int>(fields_.indexOf(field)); }

    int RecordCount() const { return static_cast<int>(rows_.size()); }
    // A cell by row and field index; empty text for an index out of range.
    QString value(int row, int field) const;
    QString value(int row, const QString& field) const { return value(row, fieldIndex(field)); }
    // The same cell as it is held, in UTF-8, without a copy; valid while the rows are kept.
    std::string_view utf8(int row, int field) const;

    // Appends one row, one UTF-8 text per field (missing ones are empty).
    void append(const std::vector<std::string_view>& cells);
    void append(const QStringList& cells);

private:
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
        std::size_t used = 0;
    };
    // Room for `bytes` more in the last block, a new one when it is full.
    char* room(std::size_t bytes);

    QStringList fields_;
    std::vector<Block> blocks_;
    // Where each row begins in its block: the end of each of its cells (as a 32-bit count of
    // bytes from the row's text), then its text.
    std::vector<const char*> rows_;
};

} // namespace reports
