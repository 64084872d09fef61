#include "stock/Inventory.h"

#include "data/Connection.h"
#include "data/Names.h"
#include "platform/MessageBox.h"

#include <QVariant>

#include <sqlite3.h>

#include <optional>
#include <vector>

namespace stock {

namespace {

// The table behind the stored query every posting reads and writes through.
QString inventoryTable() {
    return '"' + data::baseTable(data::query::InventoryQuery) + '"';
}

// The first row of the item (?1) in stored order that also meets `condition`.
QString firstRowOf(const QString& condition = {}) {
    return QString("rowid = (SELECT rowid FROM %1 WHERE \"ItemCode\" = ?1%2 ORDER BY rowid "
                   "LIMIT 1)")
        .arg(inventoryTable(), condition.isEmpty() ? QString() : " AND " + condition);
}

const QString additionalIsZero = "coalesce(\"Additional\", 0) = 0";
const QString additionalIsNotZero = "coalesce(\"Additional\", 0) <> 0";

Posting failed(const QString& itemCode, const QString& reason) {
    platform::msgBox(
        QStringList{QString("The stock balance of %1 could not be saved.").arg(itemCode), reason},
        platform::Icon::Critical, "Database Error");
    return Posting::Failed;
}

// Runs one statement with its values bound; the number of rows it changed, or no value
// when the database refused it (the reason is left in the connection).
std::optional<int> run(data::Connection& connection, const QString& sql,
                       const std::vector<QVariant>& values) {
    sqlite3* db = connection.handle();
    if (!db)
        return std::nullopt;
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    bool ok = sqlite3_prepare_v2(db, text.constData(), -1, &stmt, nullptr) == SQLITE_OK;
    for (std::size_t i = 0; ok && i < values.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        if (values[i].typeId() == QMetaType::Double)
            ok = sqlite3_bind_double(stmt, index, values[i].toDouble()) == SQLITE_OK;
        else
            ok = sqlite3_bind_text(stmt, index, values[i].toString().toUtf8().constData(), -1,
                                   SQLITE_TRANSIENT) == SQLITE_OK;
    }
    int rc = ok ? sqlite3_step(stmt) : SQLITE_ERROR;
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        connection.takeErrorFromHandle();
        sqlite3_finalize(stmt);
        return std::nullopt;
    }
    const int changes =
        rc == SQLITE_ROW ? 1 : (sqlite3_stmt_readonly(stmt) ? 0 : sqlite3_changes(db));
    sqlite3_finalize(stmt);
    return changes;
}

// An update of the item's row: Posted when it changed, NoInventoryRow when there is none.
Posting updateRow(data::Connection& connection, const QString& itemCode, const QString& sql,
                  const std::vector<QVariant>& values) {
    const std::optional<int> changed = run(connection, sql, values);
    if (!changed)
        return failed(itemCode, connection.lastError());
    return *changed > 0 ? Posting::Posted : Posting::NoInventoryRow;
}

} // namespace

Posting postReceipt(data::Connection& connection, const ReceivedItem& item, double quantity) {
    const Posting added =
        updateRow(connection, item.code,
                  QString("UPDATE %1 SET \"Additional\" = coalesce(\"Additional\", 0) + ?2, "
                          "\"StockOnHand\" = coalesce(\"StockOnHand\", 0) + ?2 WHERE %2")
                      .arg(inventoryTable(), firstRowOf()),
                  {item.code, quantity});
    if (added != Posting::NoInventoryRow)
        return added;
    const std::optional<int> created =
        run(connection,
            QString("INSERT INTO %1 (\"ItemCode\", \"Description\", \"Size\", \"StockEntry\", "
                    "\"Additional\", \"StockIssue\", \"StockOnHand\") "
                    "VALUES (?1, ?2, ?3, ?4, 0, 0, ?4)")
                .arg(inventoryTable()),
            {item.code, item.description, item.size, quantity});
    return created ? Posting::Posted : failed(item.code, connection.lastError());
}

Posting postEntryCorrection(data::Connection& connection, const ReceivedItem& item,
                            double oldQuantity, double newQuantity) {
    return updateRow(
        connection, item.code,
        QString("UPDATE %1 SET \"StockOnHand\" = coalesce(\"StockOnHand\", 0) + ?2, "
                "\"StockEntry\" = ?3, \"ItemCode\" = ?1, \"Description\" = ?4, "
                "\"Size\" = ?5 WHERE %2")
            .arg(inventoryTable(), firstRowOf(additionalIsZero)),
        {item.code, newQuantity - oldQuantity, newQuantity, item.description, item.size});
}

Posting postAdditionalCorrection(data::Connection& connection, const ReceivedItem& item,
                                 double oldQuantity, double newQuantity) {
    if (newQuantity == oldQuantity) {
        // The row is left untouched; it only has to be there.
        const std::optional<int> found =
            run(connection,
                QString("SELECT 1 FROM %1 WHERE \"ItemCode\" = ?1 AND %2 LIMIT 1")
                    .arg(inventoryTable(), additionalIsNotZero),
                {item.code});
        if (!found)
            return failed(item.code, connection.lastError());
        return *found > 0 ? Posting::Posted : Posting::NoInventoryRow;
    }
    const double difference = newQuantity - oldQuantity;
    return updateRow(connection, item.code,
                     QString("UPDATE %1 SET \"StockOnHand\" = coalesce(\"StockOnHand\", 0) + ?2, "
                             "\"Additional\" = coalesce(\"Additional\", 0) + ?2, "
                             "\"ItemCode\" = ?1, \"Description\" = ?3, \"Size\" = ?4 WHERE %2")
                         .arg(inventoryTable(), firstRowOf(additionalIsNotZero)),
                     {item.code, difference, item.description, item.size});
}

Posting postIssue(data::Connection& connection, const QString& itemCode, double quantity) {
    return updateRow(connection, itemCode,
                     QString("UPDATE %1 SET \"StockIssue\" = coalesce(\"StockIssue\", 0) + ?2, "
                             "\"StockOnHand\" = coalesce(\"StockOnHand\", 0) - ?2 WHERE %2")
                         .arg(inventoryTable(), firstRowOf()),
                     {itemCode, quantity});
}

Posting postReturn(data::Connection& connection, const QString& itemCode, double newOnHand,
                   double newIssued) {
    return updateRow(connection, itemCode,
                     QString("UPDATE %1 SET \"StockOnHand\" = ?2, \"StockIssue\" = ?3 WHERE %2")
                         .arg(inventoryTable(), firstRowOf()),
                     {itemCode, newOnHand, newIssued});
}

} // namespace stock
