#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace data {

// A column reached by its name or by its position (counted from 0).
class ColumnRef {
public:
    ColumnRef(const QString& name) : name_(name) {}
    ColumnRef(const char* name) : name_(QString::fromUtf8(name)) {}
    ColumnRef(int position) : position_(position), byPosition_(true) {}

    bool byPosition() const { return byPosition_; }
    int position() const { return position_; }
    const QString& name() const { return name_; }

private:
    QString name_;
    int position_ = -1;
    bool byPosition_ = false;
};

// One condition of a scan. Text compares exactly: letter case kept, nothing trimmed. A column
// that holds no value or empty text satisfies no condition.
// A secret condition matches a typed password or code against its stored credential form.
struct Condition {
    ColumnRef column;
    QString value;
    bool secret = false;

    static Condition equals(ColumnRef column, QString value) {
        return {std::move(column), std::move(value), false};
    }
    static Condition matchesSecret(ColumnRef column, QString typed) {
        return {std::move(column), std::move(typed), true};
    }
};

// A value written to a column: a QString, a number (double or integer), or null.
struct Assignment {
    ColumnRef column;
    QVariant value;
};

// What a data control reads: a table or stored query, some or all of its columns, and an
// order. Without an order rows come in table order (the order they were stored).
struct RecordSource {
    QString source;
    QStringList columns;
    QString orderBy;

    static RecordSource of(const QString& source) { return {source, {}, {}}; }
};

} // namespace data
