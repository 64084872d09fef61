#pragma once

#include "data/Cells.h"
#include "data/RecordSource.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <utility>
#include <vector>

namespace data {

// How a scan's conditions are tested. Text columns are compared by the database. Number
// columns are found by the database by the number, then compared here by their text as read,
// so "5.0" finds no 5. Secrets are matched here against their stored credential form, after
// every other condition. No row holds a condition on a column the list does not have, on
// empty text, or on a number column with text that is no number.
struct ConditionTest {
    bool holdsForNone = false;
    // Tested by the database: conditions with their values.
    QStringList where;
    QVariantList values;
    // Tested here on the row's cells: the column's place and the condition, secrets last.
    std::vector<std::pair<int, const Condition*>> checks;
};

// The test of the conditions over the list's columns (names, and which hold texts).
ConditionTest conditionTest(const std::vector<Condition>& conditions,
                            const std::function<int(const ColumnRef&)>& columnIndex,
                            const QStringList& columns, const std::vector<bool>& textColumns);

// A cell holds a condition: text exactly, letter case kept, nothing trimmed; a secret by its
// stored form. A cell without a value or with empty text holds none.
bool holds(const Cell& cell, const Condition& condition);

} // namespace data
