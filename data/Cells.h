#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace data {

class Connection;

// A cell as the database holds it. Its text is what a reader is shown: empty for no value,
// integers and reals as a person writes them ("5", "2.5", "-5"; never "5.0"), the same under
// every locale.
enum class CellType : std::uint8_t { Null, Integer, Real, Text };
struct Cell {
    CellType type = CellType::Null;
    QString text;
    double number = 0;
};

// The whole text as a number, read the same under every locale; no value for text that is no
// number (blanks and a decimal comma included).
std::optional<double> parseNumber(const QString& text);

// The cells of rows found by their row ids, `width` cells a row in the columns listed (all
// when none are), read in one statement of `statementRows` ids (unused ones bound as null, so
// that statements of one size are kept and reused). A row gone from the database shows no
// values; on failure no row shows any and `error` tells why.
std::vector<Cell> readCells(Connection& connection, const QString& table,
                            const QStringList& columns, std::size_t width,
                            const std::vector<std::int64_t>& ids, int statementRows,
                            QString* error);

// The cells of a data control once read, until they are forgotten: blocks of `blockRows`
// consecutive rows by their first place, the `keptBlocks` read last (the oldest goes first),
// and apart from them the cells of one row known by its id.
class CellCache {
public:
    static constexpr int blockRows = 32;
    static constexpr std::size_t keptBlocks = 32;

    // A cell of the block that begins at `first`; null when the block is not kept.
    const Cell* inBlock(int first, std::size_t at) const;
    const Cell* keepBlock(int first, std::vector<Cell> cells, std::size_t at);
    // The cells of the row; null when they are not kept.
    const std::vector<Cell>* ofRow(std::int64_t rowId) const;
    const std::vector<Cell>& keepRow(std::int64_t rowId, std::vector<Cell> cells);
    void forget();

private:
    struct Block {
        int first = 0;
        std::vector<Cell> cells;
    };
    std::vector<Block> blocks_;
    std::vector<Cell> rowCells_;
    std::int64_t rowId_ = 0;
};

} // namespace data
