/*
 * Packs rows into large byte blocks and reads cells back by their offsets. append measures a whole
 * row, takes one unbroken stretch from room, and writes the cell ends followed by the text; utf8
 * follows the same layout to find a cell. When the list of blocks grows only the owning pointers
 * move, so row pointers and the views handed out stay valid.
 */
#include "reports/Recordset.h"

#include <algorithm>
#include <cstring>

namespace reports {

namespace {

// Blocks are taken from the system as they are filled, not touched before.
constexpr std::size_t blockBytes = std::size_t{1} << 20;

} // namespace

QString Recordset::value(int row, int field) const {
    const std::string_view cell = utf8(row, field);
    return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
}

std::string_view Recordset::utf8(int row, int field) const {
    if (row < 0 || field < 0 || field >= fields_.size() || row >= RecordCount())
        return {};
    const char* begin = rows_[static_cast<std::size_t>(row)];
    const char* text = begin + sizeof(std::uint32_t) * static_cast<std::size_t>(fields_.size());
    // For the cells "ab", "" and "cde" the ends are 2, 2 and 5, so the last cell runs from 2 to 5.
    // The first has no end before it and starts at 0. Rows follow one another without padding, so
    // the ends may be unaligned and are copied out with memcpy.
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    if (field > 0)
        std::memcpy(&from, begin + sizeof(std::uint32_t) * static_cast<std::size_t>(field - 1),
                    sizeof from);
    std::memcpy(&to, begin + sizeof(std::uint32_t) * static_cast<std::size_t>(field), sizeof to);
    return {text + from, to - from};
}

char* Recordset::room(std::size_t bytes) {
    // A row never spans blocks: what is left of the old block stays unused, and a row larger than
    // blockBytes gets a block of its own size.
    if (blocks_.empty() || blocks_.back().size - blocks_.back().used < bytes) {
        const std::size_t size = std::max(blockBytes, bytes);
        blocks_.push_back({std::make_unique_for_overwrite<char[]>(size), size, 0});
    }
    Block& block = blocks_.back();
    char* at = block.bytes.get() + block.used;
    block.used += bytes;
    return at;
}

void Recordset::append(const std::vector<std::string_view>& cells) {
    const auto fields = static_cast<std::size_t>(fields_.size());
    if (fields == 0)
        return;
    std::size_t textBytes = 0;
    // Cells beyond the last field are ignored.
    for (std::size_t field = 0; field < fields && field < cells.size(); ++field)
        textBytes += cells[field].size();
    char* row = room(sizeof(std::uint32_t) * fields + textBytes);
    char* text = row + sizeof(std::uint32_t) * fields;
    std::uint32_t end = 0;
    for (std::size_t field = 0; field < fields; ++field) {
        if (field < cells.size() && !cells[field].empty()) {
            std::memcpy(text + end, cells[field].data(), cells[field].size());
            end += static_cast<std::uint32_t>(cells[field].size());
        }
        std::memcpy(row + sizeof(std::uint32_t) * field, &end, sizeof end);
    }
    // Listed only once its bytes are complete.
    rows_.push_back(row);
}

void Recordset::append(const QStringList& cells) {
    std::vector<QByteArray> texts;
    for (const QString& cell : cells)
        texts.push_back(cell.toUtf8());
    // The views point into texts, which must live until append has copied them.
    std::vector<std::string_view> views;
    for (const QByteArray& text : texts)
        views.emplace_back(text.constData(), static_cast<std::size_t>(text.size()));
    append(views);
}

} // namespace reports
