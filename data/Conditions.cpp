/*
 * Splits a scan's conditions into a WHERE part with bound values and checks made on the cells
 * read, which holds() then carries out one by one. The checks point into the caller's conditions,
 * so that vector must stay alive and unchanged while the test is used.
 */
#include "data/Conditions.h"

#include "data/Credential.h"
#include "data/Names.h"

namespace data {

namespace {

ConditionTest holdsForNone() {
    ConditionTest test;
    test.holdsForNone = true;
    return test;
}

} // namespace

ConditionTest conditionTest(const std::vector<Condition>& conditions,
                            const std::function<int(const ColumnRef&)>& columnIndex,
                            const QStringList& columns, const std::vector<bool>& textColumns) {
    ConditionTest test;
    std::vector<std::pair<int, const Condition*>> secrets;
    for (const Condition& condition : conditions) {
        const int index = columnIndex(condition.column);
        // One condition that cannot hold settles the whole test, since all must hold together. An
        // empty secret is let through here and left to the match.
        if (index < 0 || (!condition.secret && condition.value.isEmpty()))
            return holdsForNone();
        const QString name = quotedName(columns[index]);
        if (condition.secret) {
            secrets.emplace_back(index, &condition);
        } else if (textColumns[static_cast<std::size_t>(index)]) {
            test.where << name + " = ?";
            test.values << condition.value;
        } else {
            // For "05" the database looks for 5, and holds() then turns the row down because its
            // text is "5".
            const std::optional<double> number = parseNumber(condition.value);
            if (!number)
                return holdsForNone();
            test.where << name + " = ?";
            test.values << *number;
            test.checks.emplace_back(index, &condition);
        }
    }
    // Verifying a stored form runs a deliberately slow hash, so the cheap text comparisons come
    // first.
    test.checks.insert(test.checks.end(), secrets.begin(), secrets.end());
    return test;
}

bool holds(const Cell& cell, const Condition& condition) {
    if (cell.type == CellType::Null || cell.text.isEmpty())
        return false;
    // Only the match counts here; a plain stored value that matches is not converted by a scan.
    if (condition.secret)
        return credential::match(condition.value, cell.text).matched;
    return cell.text == condition.value;
}

} // namespace data
