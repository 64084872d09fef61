#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace data {

class Connection;
class ListSelection;

// The rows a data control holds, by their row ids in the list's order: the count and the ids,
// each read from the database when first needed after a re-query, and the place of a row.
// Ids are read in chunks of 1024; chunks in the later half of the list are read from its end,
// so that the last rows cost as little as the first. A row gone from the database since the
// re-query keeps its place, without a row (id 0). A read that fails gives a count of 0 or ids
// 0, and tells `failed` the database's reason.
class RowIndex {
public:
    using Failure = std::function<void(const QString& reason)>;

    RowIndex(const ListSelection& selection, Failure failed);

    // After a re-query: whether the list has rows, and the first one's id.
    void reset(bool hasRows, std::int64_t firstId);
    bool hasRows() const { return hasRows_; }
    bool counted() const { return count_ != unknownCount; }
    std::int64_t firstId() const { return firstId_; }

    int count(Connection& connection) const;
    // The row id at a place; 0 for a place beyond the list or a row no longer there.
    std::int64_t idAt(Connection& connection, int position) const;
    // The place of a row in the list, or -1.
    int positionOf(Connection& connection, std::int64_t rowId) const;

private:
    static constexpr int unknownCount = -1;

    void loadChunk(Connection& connection, std::size_t chunk) const;

    const ListSelection& selection_;
    Failure failed_;
    bool hasRows_ = false;
    std::int64_t firstId_ = 0;
    mutable int count_ = 0;
    // An empty chunk is not read yet.
    mutable std::vector<std::vector<std::int64_t>> chunks_;
    mutable std::unordered_map<std::int64_t, int> located_;
};

} // namespace data
