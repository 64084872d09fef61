/*
 * Turns SQLite result columns into cells, reads rows in batches by id and keeps what was read. A
 * batch comes back as one flat array in the order of the requested ids, whatever order the
 * database returns them in. The cache does not notice changes in the database; its user has to
 * call forget() when the rows may have changed.
 */
#include "data/Cells.h"

#include "data/Quantities.h"
#include "data/Statement.h"
#include "data/TableSql.h"

#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <charconv>

namespace data {

namespace {

// An integer's text comes from the 64-bit value, not from the double beside it, which is exact
// only up to 2^53. A blob falls to the default branch and is read as text.
Cell cellOf(const Statement& stmt, int index) {
    Cell cell;
    switch (sqlite3_column_type(stmt.handle(), index)) {
    case SQLITE_NULL:
        break;
    case SQLITE_INTEGER:
        cell.type = CellType::Integer;
        cell.number = static_cast<double>(stmt.integer(index));
        cell.text = QString::number(stmt.integer(index));
        break;
    case SQLITE_FLOAT:
        cell.type = CellType::Real;
        cell.number = stmt.number(index);
        cell.text = quantityText(cell.number);
        break;
    default:
        cell.type = CellType::Text;
        cell.text = stmt.text(index);
    }
    return cell;
}

} // namespace

// from_chars ignores the locale and skips no leading blanks. It stops at the first character it
// cannot use, so "2,5" ends at the comma, short of the end, and gives no value; a number too large
// for a double gives none either.
std::optional<double> parseNumber(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    double value = 0;
    const char* end = bytes.constData() + bytes.size();
    const auto result = std::from_chars(bytes.constData(), end, value);
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

std::vector<Cell> readCells(Connection& connection, const QString& table,
                            const QStringList& columns, std::size_t width,
                            const std::vector<std::int64_t>& ids, int statementRows,
                            QString* error) {
    // Every slot starts as a null cell, which is what a row that is not found keeps. With width 3,
    // column 1 of the third id lands at 2 * 3 + 1 = 7.
    std::vector<Cell> cells(ids.size() * width);
    Statement stmt(connection, tablesql::cells(table, columns, statementRows),
                   Statement::Reuse::Kept);
    // Ids past statementRows would not be bound, so callers pass at most that many.
    for (std::size_t i = 0; i < static_cast<std::size_t>(statementRows); ++i)
        stmt.bind(static_cast<int>(i) + 1,
                  i < ids.size() ? QVariant(static_cast<qlonglong>(ids[i])) : QVariant());
    while (stmt.next()) {
        // Result column 0 is the row id, hence the + 1 below. An id listed twice fills only its
        // first slot.
        const auto slot = static_cast<std::size_t>(
            std::find(ids.begin(), ids.end(), stmt.integer(0)) - ids.begin());
        if (slot >= ids.size())
            continue;
        for (std::size_t c = 0; c < width; ++c)
            cells[slot * width + c] = cellOf(stmt, static_cast<int>(c) + 1);
    }
    if (!stmt.ok()) {
        *error = stmt.error();
        // None of the rows is taken as read.
        cells.assign(cells.size(), Cell());
    }
    return cells;
}

const Cell* CellCache::inBlock(int first, std::size_t at) const {
    for (const Block& block : blocks_)
        if (block.first == first)
            return &block.cells[at];
    return nullptr;
}

// Blocks go in order of arrival, not of last use. An earlier pointer into a block dies when that
// block is dropped. An existing block with the same start is not replaced and would still be found
// first, so ask inBlock() before keeping one.
const Cell* CellCache::keepBlock(int first, std::vector<Cell> cells, std::size_t at) {
    if (blocks_.size() >= keptBlocks)
        blocks_.erase(blocks_.begin());
    blocks_.push_back({first, std::move(cells)});
    return &blocks_.back().cells[at];
}

// Id 0 stands for no row kept, so forget() need only reset the id to make the old cells
// unreachable.
const std::vector<Cell>* CellCache::ofRow(std::int64_t rowId) const {
    return rowId != 0 && rowId == rowId_ ? &rowCells_ : nullptr;
}

const std::vector<Cell>& CellCache::keepRow(std::int64_t rowId, std::vector<Cell> cells) {
    rowId_ = rowId;
    rowCells_ = std::move(cells);
    return rowCells_;
}

void CellCache::forget() {
    blocks_.clear();
    rowId_ = 0;
}

} // namespace data
