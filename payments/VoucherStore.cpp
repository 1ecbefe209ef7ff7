/*
 * Reads, saves and deletes vouchers as one header row in Transactions with its postings in
 * SubTransactions. For kinds with a balancing side, one posting is the voucher's own account; it
 * is told from the grid lines only by which of Debit and Credit is NULL, and loading, line writing
 * and balancing all rely on that. post() claims the version and the serial, writes the header,
 * then the lines, then the balancing posting, all in one transaction. It runs none of the voucher
 * checks itself, so validateVoucher belongs before it.
 */
#include "payments/VoucherStore.h"

#include "common/db/Connection.h"
#include "common/db/DbError.h"
#include "common/db/RowsInPlace.h"
#include "common/db/Transaction.h"
#include "common/session/PostingContext.h"
#include "common/text/NumberToWords.h"
#include "payments/SerialClaim.h"
#include "payments/VoucherRules.h"

#include <algorithm>

namespace kevra::payments {

namespace {
// Year first and zero-padded, so these texts sort in date order. VoucherSearch compares TranDate
// with the same form.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kMomentFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QVariant amountOrNull(const std::optional<Money> &m)
{
    // A missing amount must stay NULL and not become 0. On a payment, a line with Credit 0 would
    // no longer meet "Credit IS NULL" and would be taken for the balancing posting.
    return m ? m->toDb() : QVariant();
}
} // namespace

const QStringList &headerInsertColumns()
{
    // headerValues lists its values in exactly this order, 44 of each. A column added, removed or
    // moved here needs the same change there, or values land in the wrong columns.
    static const QStringList columns = {
        "DocNo",    "DocNo2",    "TranDate", "Nature",   "EmpID",      "JobIDFrom",     "JobIDTo", "Desc",
        "TranType", "D1",        "D1Date",   "D2",       "D2Date",     "PartyCode",     "PartyCode2",
        "Text1",    "Text2",     "Text3",    "Text4",    "Text5",      "Text6",         "Text7",   "Text8",
        "Text9",    "Text10",    "Text11",   "Text12",   "Numeric1",   "Numeric2",      "Discount",
        "Tax1",     "Tax2",      "AdditionalTax",        "Carriage",   "TrAmount",      "Received",
        "Balance",  "WordsAmt",  "FYID",     "UserAdded", "TimeAdded", "UserEdited",    "TimeEdited",
        "Cancel"};
    return columns;
}

QStringList headerUpdateColumns()
{
    // Derived from the insert list so the order stays the same. Without these two columns an edit
    // leaves the original user and time of entry in place.
    QStringList columns = headerInsertColumns();
    columns.removeAll(QStringLiteral("UserAdded"));
    columns.removeAll(QStringLiteral("TimeAdded"));
    return columns;
}

VoucherStore::VoucherStore(const PostingContext &ctx, const VoucherKind &kind) : m_ctx(ctx), m_kind(kind) {}

std::vector<HeaderKey> VoucherStore::headerSet() const
{
    // TranNo settles the order of documents that share a serial, so the sequence is the same on
    // each read.
    const db::Recordset rs = m_ctx.conn.query(
        QStringLiteral("SELECT TranNo, DocNo FROM Transactions WHERE TranType = ? AND FYID = ? ORDER BY DocNo, TranNo"),
        {m_kind.tranType, m_ctx.fyid});
    std::vector<HeaderKey> keys;
    keys.reserve(size_t(rs.recordCount()));
    for (int r = 0; r < rs.recordCount(); ++r)
        keys.push_back({rs.valueAt(r, 0).toLongLong(), rs.valueAt(r, 1).toLongLong()});
    return keys;
}

qint64 VoucherStore::proposeSerial() const
{
    return payments::proposeSerial(m_ctx.conn, m_kind.tranType, m_ctx.fyid);
}

QString VoucherStore::linesCondition() const
{
    // The grid never shows the balancing posting.
    switch (m_kind.balancing) {
    // On a payment the lines have only Debit, so a filled Credit marks the balancing posting.
    // writeLines uses this condition as well; without it the balancing row could be reused for a
    // line or deleted as a removed one.
    case BalancingSide::Credit: return QStringLiteral(" AND Credit IS NULL");
    case BalancingSide::Debit: return QStringLiteral(" AND Debit IS NULL");
    case BalancingSide::None: break;
    }
    return {};
}

std::optional<StoredVoucher> VoucherStore::load(qint64 tranNo) const
{
    db::Connection &conn = m_ctx.conn;
    db::Recordset h = conn.query(QStringLiteral("SELECT TranNo, DocNo, TranDate, PartyCode2, D1, D1Date, JobIDFrom, EmpID, "
                                                "\"Desc\", Cancel, Version FROM Transactions "
                                                "WHERE TranNo = ? AND TranType = ? AND FYID = ?"),
                                 {tranNo, m_kind.tranType, m_ctx.fyid});
    // Also the result for a number that exists but belongs to another type or year.
    if (h.recordCount() == 0)
        return std::nullopt;
    StoredVoucher v;
    v.tranNo = h.integer("TranNo");
    v.docNo = h.integer("DocNo");
    v.date = QDate::fromString(h.text("TranDate"), kDateFormat);
    v.accountCode = h.integer("PartyCode2");
    v.chequeNo = h.text("D1");
    v.chequeDate = h.text("D1Date");
    // 0 means no job, and likewise no employee below, because headerValues stores a missing id as
    // 0.
    v.jobId = h.integer("JobIDFrom");
    v.empId = h.integer("EmpID");
    v.desc = h.text("Desc");
    v.cancel = h.flag("Cancel");
    // Handed back as VoucherInput::storedVersion on saving, this is what lets post() notice a
    // change made in the meantime.
    v.version = h.integer("Version");
    v.lines = conn.query(QStringLiteral("SELECT * FROM SubTransactions WHERE TranNo = ?") + linesCondition() +
                             QStringLiteral(" ORDER BY Serial"),
                         {tranNo});
    // The total is added up from the side the lines use, not read from the header: credits for a
    // receipt, debits for a payment or the journal.
    const QString side = m_kind.balancing == BalancingSide::Debit ? QStringLiteral("Credit") : QStringLiteral("Debit");
    for (int r = 0; r < v.lines.recordCount(); ++r)
        v.total += Money::fromDb(v.lines.valueAt(r, side));
    return v;
}

QVariantList VoucherStore::headerValues(const VoucherInput &in, const QDateTime &now) const
{
    // The serial goes into both DocNo and DocNo2. One that does not parse becomes 0, which is why
    // SerialNumeric has to pass before a save.
    const qint64 serial = serialValue(in.docNo).value_or(0);
    const Money total = voucherTotal(m_kind, in.lines);
    const bool balanced = m_kind.balancing != BalancingSide::None;
    const qint64 job = in.jobId.value_or(0);
    const QString moment = now.toString(kMomentFormat);
    const QString empty;
    QVariantList v;
    // Runs from DocNo to Text3, the first 18 columns. Account code and name are filled only for
    // kinds with a balancing side, and cheque data only for kinds that store it, so leftovers in
    // the input are not saved.
    v << serial << serial << in.date.toString(kDateFormat) << empty << in.empId.value_or(0) << job << job << in.desc
      << m_kind.tranType << (m_kind.storesCheque ? in.chequeNo : empty) << (m_kind.storesCheque ? in.chequeDate : empty)
      << empty << empty << 0 << (balanced ? in.accountCode : 0) << empty << (balanced ? in.accountName : empty)
      << m_kind.text3;
    for (int i = 4; i <= 12; ++i)
        v << empty;
    v << 0.0 << 0.0;                   // Numeric1, Numeric2
    for (int i = 0; i < 5; ++i)        // Discount, Tax1, Tax2, AdditionalTax, Carriage
        v << qlonglong(0);
    // Runs from TrAmount to Cancel. Received repeats the total for payments and receipts and is 0
    // for the journal. User and moment appear twice, for added and edited; an update drops the
    // first pair.
    v << total.toDb() << (balanced ? total.toDb() : QVariant(qlonglong(0))) << qlonglong(0)
      << text::NumberToWords(total) + QStringLiteral(" only.") << m_ctx.fyid << m_ctx.user << moment
      << m_ctx.user << moment << int(in.cancel ? 1 : 0);
    return v;
}

qint64 VoucherStore::post(const VoucherInput &in) const
{
    db::Connection &conn = m_ctx.conn;
    // Taken once, so a new document gets the same time for added and edited.
    const QDateTime now = m_ctx.now();
    QVariantList values = headerValues(in, now);
    // Header, lines and balancing posting belong to this one transaction. An exception on the way
    // leaves before commit() is reached.
    db::Transaction tx(conn);
    qint64 tranNo = in.tranNo;
    // Comes before any write, so a document changed since the screen opened it is refused with its
    // rows untouched.
    if (!in.newRecord)
        claimVersion(conn, tranNo, in.storedVersion);
    // The last argument is the document's own number, or 0 for a new one, which has no number
    // until the insert below.
    claimSerial(conn, m_kind.tranType, m_ctx.fyid, serialValue(in.docNo).value_or(0), in.newRecord ? 0 : tranNo);
    if (in.newRecord) {
        tranNo = conn.insert(QStringLiteral("Transactions"), headerInsertColumns(), values);
    } else {
        const QStringList all = headerInsertColumns();
        // The later column goes first. TimeAdded is at index 40 and UserAdded at 39; removing 39
        // first would move TimeAdded there, and removing 40 would then drop UserEdited.
        values.removeAt(all.indexOf(QStringLiteral("TimeAdded")));
        values.removeAt(all.indexOf(QStringLiteral("UserAdded")));
        const int changed = conn.update(QStringLiteral("Transactions"), headerUpdateColumns(), values,
                                        QStringLiteral("TranNo = ? AND TranType = ? AND FYID = ?"),
                                        {tranNo, m_kind.tranType, m_ctx.fyid});
        // No row matched the number, type and year. Throwing here keeps postings from being
        // written for a header that is gone.
        if (changed != 1)
            throw db::DbError(0, QStringLiteral("The voucher being saved no longer exists. It may have been deleted."));
    }
    // Follows the header because a new document's postings need the number the insert returned.
    writeLines(tranNo, in);
    if (m_kind.balancing != BalancingSide::None)
        writeBalancing(tranNo, in, voucherTotal(m_kind, in.lines));
    tx.commit();
    return tranNo;
}

void VoucherStore::writeLines(qint64 tranNo, const VoucherInput &in) const
{
    db::Connection &conn = m_ctx.conn;
    // Read with the same condition as in load(), so the serials here are those of the rows the
    // grid was filled from.
    const db::Recordset stored = conn.query(
        QStringLiteral("SELECT Serial FROM SubTransactions WHERE TranNo = ?") + linesCondition() +
            QStringLiteral(" ORDER BY Serial"),
        {tranNo});
    std::vector<qint64> storedSerials;
    for (int r = 0; r < stored.recordCount(); ++r)
        storedSerials.push_back(stored.valueAt(r, 0).toLongLong());
    // Serial 0 marks a line typed in the grid. A serial that is not among this voucher's stored
    // lines counts as new too.
    const auto isStored = [&](qint64 serial) {
        return serial != 0 && std::find(storedSerials.begin(), storedSerials.end(), serial) != storedSerials.end();
    };
    // Lines read from the grid carry the Serial they were loaded with: each keeps its row, typed
    // lines are added after them, and the rows of lines removed in the grid are deleted. Lines
    // that carry none (a voucher built elsewhere) take the stored rows in order.
    const bool tracked = std::any_of(in.lines.begin(), in.lines.end(),
                                     [&](const PostingLine &l) { return l.accCode != 0 && isStored(l.serial); });
    // Serves twice: it stops two lines from claiming the same row, and the rows missing from it at
    // the end are deleted.
    std::vector<qint64> kept;
    size_t reused = 0;
    const QStringList columns = {"TranNo", "AccCode", "AccName", "Desc", "Debit", "Credit"};
    for (const PostingLine &l : in.lines) {
        if (l.accCode == 0)
            continue;
        // A line without its own description takes the voucher's, and this copy is stored with the
        // line.
        const QVariantList values = {tranNo, l.accCode, l.accName, l.desc.isEmpty() ? in.desc : l.desc,
                                     amountOrNull(l.debit), amountOrNull(l.credit)};
        qint64 serial = 0;
        if (tracked) {
            // Stored rows 11, 12 and 13, with 11, 13 and a typed line coming back: 11 and 13 are
            // updated, the typed line is inserted and 12 is deleted below. If 11 came twice, the
            // second would be inserted.
            if (isStored(l.serial) && std::find(kept.begin(), kept.end(), l.serial) == kept.end())
                serial = l.serial;
        } else if (reused < storedSerials.size()) {
            // Without known serials, two lines over stored rows 11, 12 and 13 update 11 and 12,
            // and 13 is deleted below. Four lines would update all three and insert one.
            serial = storedSerials[reused++];
        }
        if (serial != 0) {
            conn.update(QStringLiteral("SubTransactions"), columns, values, QStringLiteral("Serial = ?"), {serial});
            kept.push_back(serial);
        } else {
            conn.insert(QStringLiteral("SubTransactions"), columns, values);
        }
    }
    for (const qint64 serial : storedSerials) {
        if (std::find(kept.begin(), kept.end(), serial) == kept.end())
            conn.exec(QStringLiteral("DELETE FROM SubTransactions WHERE Serial = ?"), {serial});
    }
}

void VoucherStore::writeBalancing(qint64 tranNo, const VoucherInput &in, Money total) const
{
    // Over the stored balancing line, so a voucher saved unchanged keeps it as it was.
    const QString side = m_kind.balancingColumn();
    // The condition is the opposite of linesCondition(), so it selects the posting writeLines left
    // alone. The single row given leaves the other side unset, which keeps it recognisable on the
    // next load.
    db::writeRowsInPlace(m_ctx.conn, QStringLiteral("SubTransactions"),
                         QStringLiteral("TranNo = ? AND %1 IS NOT NULL").arg(side), {tranNo},
                         {"TranNo", "AccCode", "AccName", "Desc", side},
                         {{tranNo, in.accountCode, in.accountName, in.desc, total.toDb()}});
}

void VoucherStore::remove(qint64 tranNo, std::optional<qint64> openedVersion) const
{
    db::Connection &conn = m_ctx.conn;
    db::Transaction tx(conn);
    // Claimed inside the transaction, so the version check and both deletes stand or fall
    // together.
    claimVersion(conn, tranNo, openedVersion);
    // The children go by their foreign keys' cascade too; deleting the postings by name keeps
    // the rule visible where the delete happens.
    conn.exec(QStringLiteral("DELETE FROM SubTransactions WHERE TranNo = ?"), {tranNo});
    // Type and year are part of the condition, as in load() and post(), so a header of another
    // kind or year is not deleted.
    conn.exec(QStringLiteral("DELETE FROM Transactions WHERE TranNo = ? AND TranType = ? AND FYID = ?"),
              {tranNo, m_kind.tranType, m_ctx.fyid});
    tx.commit();
}

} // namespace kevra::payments
