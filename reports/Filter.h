#pragma once

#include <QString>

#include <optional>

namespace reports {

// A clause on one column: the rows whose value in the column matches the value by the Like
// rules (see Like.h). The value is always one literal: never SQL or filter text.
struct Clause {
    QString column;
    QString value;

    bool operator==(const Clause&) const = default;
};

// A command's filter: no clause keeps every row.
using Filter = std::optional<Clause>;

// What a showing does to its command's filter.
class FilterChoice {
public:
    enum class Kind { Clause, AllRows, Unchanged };

    // Replaces the command's filter with a clause; `column` is one of the command's filter
    // columns (DataEnvironment1.h), `value` the text typed or picked, exactly as it is.
    static FilterChoice clause(QString column, QString value) {
        return FilterChoice(Kind::Clause, Clause{std::move(column), std::move(value)});
    }
    // Clears the command's filter.
    static FilterChoice allRows() { return FilterChoice(Kind::AllRows, {}); }
    // Leaves the filter as it was last set in this run (every row if it never was).
    static FilterChoice unchanged() { return FilterChoice(Kind::Unchanged, {}); }

    Kind kind() const { return kind_; }
    // The clause of a clause choice.
    const Clause& theClause() const { return clause_; }

    // The filter that applying this choice to `current` gives.
    Filter appliedTo(const Filter& current) const {
        switch (kind_) {
        case Kind::Clause:
            return clause_;
        case Kind::AllRows:
            return std::nullopt;
        case Kind::Unchanged:
            break;
        }
        return current;
    }

private:
    FilterChoice(Kind kind, Clause clause) : kind_(kind), clause_(std::move(clause)) {}

    Kind kind_;
    Clause clause_;
};

} // namespace reports
