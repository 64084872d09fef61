/*
 * Answers how many rows a selection has, which row id stands at a place and where a row id stands,
 * querying only when an answer is needed. reset empties the caches after a re-query; count then
 * fills count_ and sizes chunks_, idAt loads the chunk it needs, and positionOf searches loaded
 * chunks before it queries. The caches are filled from const methods, hence mutable. The selection
 * is held by reference and must outlive the index.
 */
#include "data/RowIndex.h"

#include "data/Connection.h"
#include "data/ListSelection.h"
#include "data/Statement.h"

#include <algorithm>

namespace data {

namespace {

// Row ids read together.
constexpr std::size_t chunkRows = 1024;

} // namespace

RowIndex::RowIndex(const ListSelection& selection, Failure failed)
    : selection_(selection), failed_(std::move(failed)) {}

void RowIndex::reset(bool hasRows, std::int64_t firstId) {
    hasRows_ = hasRows;
    firstId_ = firstId;
    // Without rows the count is already known to be 0, so no count query runs.
    count_ = hasRows ? unknownCount : 0;
    chunks_.clear();
    located_.clear();
}

int RowIndex::count(Connection& connection) const {
    if (count_ != unknownCount)
        return count_;
    // Counted when first asked for: a list scanned without being shown is never counted.
    const Sql sql = selection_.select("count(*)", {}, ListSelection::Order::None);
    Statement stmt(connection, sql.text, Statement::Reuse::Kept);
    stmt.bindAll(sql.values);
    // The count is set before the failure is told: what asks for it meanwhile gets it.
    count_ = stmt.next() ? static_cast<int>(stmt.integer(0)) : 0;
    // Rounds up so that a partly filled last chunk gets a slot: 2500 rows make 3 chunks, each
    // empty until idAt needs it.
    chunks_.assign((static_cast<std::size_t>(count_) + chunkRows - 1) / chunkRows, {});
    if (!stmt.ok())
        failed_(stmt.error());
    return count_;
}

std::int64_t RowIndex::idAt(Connection& connection, int position) const {
    // count must run before the lookup below, as it also sizes chunks_.
    if (position < 0 || position >= count(connection))
        return 0;
    const auto index = static_cast<std::size_t>(position);
    const std::size_t chunk = index / chunkRows;
    if (chunks_[chunk].empty())
        loadChunk(connection, chunk);
    const std::vector<std::int64_t>& ids = chunks_[chunk];
    const std::size_t at = index % chunkRows;
    return at < ids.size() ? ids[at] : 0;
}

void RowIndex::loadChunk(Connection& connection, std::size_t chunk) const {
    const auto count = static_cast<std::size_t>(count_);
    const std::size_t first = chunk * chunkRows;
    const std::size_t length = std::min(chunkRows, count - first);
    const bool fromEnd = first > count / 2;
    Sql sql = selection_.select(
        "rowid", {}, fromEnd ? ListSelection::Order::Reverse : ListSelection::Order::Forward);
    sql.text += " LIMIT ? OFFSET ?";
    // From the end, the offset counts the rows behind the chunk: with 5000 rows, chunk 3 starts at
    // 3072, past 2500, so 1024 ids are read in reverse after skipping 5000 - 3072 - 1024 = 904.
    sql.values << static_cast<qlonglong>(length)
               << static_cast<qlonglong>(fromEnd ? count - first - length : first);
    Statement stmt(connection, sql.text, Statement::Reuse::Kept);
    stmt.bindAll(sql.values);
    std::vector<std::int64_t> ids;
    ids.reserve(length);
    while (stmt.next())
        ids.push_back(stmt.integer(0));
    if (!stmt.ok()) {
        ids.clear();
        failed_(stmt.error());
    }
    if (fromEnd)
        std::reverse(ids.begin(), ids.end());
    // Padding with 0 makes the chunk non-empty even after a failed read, so it is not read again
    // before the next reset.
    ids.resize(length, 0);
    chunks_[chunk] = std::move(ids);
}

int RowIndex::positionOf(Connection& connection, std::int64_t rowId) const {
    if (const auto known = located_.find(rowId); known != located_.end())
        return known->second;
    for (std::size_t chunk = 0; chunk < chunks_.size(); ++chunk) {
        const auto& ids = chunks_[chunk];
        const auto found = std::find(ids.begin(), ids.end(), rowId);
        if (found != ids.end())
            return static_cast<int>(chunk * chunkRows) + static_cast<int>(found - ids.begin());
    }
    // Read the row ids from both ends at once: a row near either end is found at once.
    const Sql forward = selection_.select("rowid");
    const Sql backward = selection_.select("rowid", {}, ListSelection::Order::Reverse);
    Statement fromStart(connection, forward.text);
    Statement fromEnd(connection, backward.text);
    fromStart.bindAll(forward.values);
    fromEnd.bindAll(backward.values);
    int position = -1;
    const int rows = count(connection);
    // Each step tests a row from either end, so half the list is enough: 5 rows take steps 0 to 2,
    // and position 3 is met from the end at step 1.
    for (int step = 0; position < 0 && step <= (rows - 1) / 2; ++step) {
        const bool more = fromStart.next();
        if (more && fromStart.integer(0) == rowId)
            position = step;
        else if (fromEnd.next() && fromEnd.integer(0) == rowId)
            position = rows - 1 - step;
        else if (!more)
            break;
    }
    if (!fromStart.ok() || !fromEnd.ok())
        failed_(!fromStart.ok() ? fromStart.error() : fromEnd.error());
    // A row not found is remembered too, as -1, until the next reset.
    located_[rowId] = position;
    return position;
}

} // namespace data
