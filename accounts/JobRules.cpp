/*
 * Checks and stores jobs, and turns what is typed on the jobs screen into the keys and copies a
 * job keeps. The typed name of the person in charge goes through inchargeOf against the list from
 * inchargeChoices, and the result travels in JobInput to checkSaveJob and then saveJob. The save
 * relies on the check having passed. The job list and the printed card read the stored rows back.
 */
#include "accounts/JobRules.h"

#include "common/db/AmountLimit.h"
#include "common/db/Connection.h"
#include "common/db/Transaction.h"
#include "common/session/AccountList.h"
#include "common/text/NumberText.h"

#include <utility>

namespace kevra::accounts {

// Accepts plain digits with optional spaces around them: " 0042 " passes and is stored as 42,
// while "-5", "4.2" and an empty text fail.
bool isJobNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // Comparing with '0' to '9' keeps out signs and digits of other scripts.
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    // Digits alone are not enough: a number above 9223372036854775807 does not fit the 64-bit key
    // and is refused.
    bool fits = false;
    t.toLongLong(&fits);
    return fits;
}

namespace {
bool costWithinLimit(const QString &typed)
{
    // A text that does not parse gives no amount and fails; zero passes.
    const std::optional<Money> amount = Money::parse(typed);
    return amount && !amount->isNegative() && withinAmountLimit(*amount);
}
} // namespace

Check checkSaveJob(const JobInput &in)
{
    if (!isJobNumber(in.jobNo))
        return Refusal{"Job No. must be a numeric figure.", kCannotSave, QString()};
    if (in.customerName.isEmpty())
        return Refusal{"Select a correct customer.", kCannotSave, QString()};
    // Tests whether a value is present, not whether it is zero: 0 means deliberately left blank
    // and passes, while an empty optional means a typed name matched nobody.
    if (!in.inchargeId)
        return Refusal{"Select a correct employee or leave it blank if you do not want to save an employee "
                       "reference.",
                       kCannotSave, QString()};
    // The costs are kept as typed, but only amounts are kept: the list and the job ledger show
    // them as amounts.
    for (const auto &[typed, field] : {std::pair{&in.estimatedCost, "Estimated Cost"}, {&in.valueOfWork, "Value of Job"}}) {
        // A blank cost is allowed; the limit applies only once something is typed.
        if (!typed->trimmed().isEmpty() && !costWithinLimit(*typed))
            return Refusal{QString::fromLatin1(field) +
                               QStringLiteral(" must be an amount, not negative and not more than 999,999,999,999.99."),
                           kCannotSave, QString()};
    }
    return std::nullopt;
}

Refusal noJobToSave()
{
    return Refusal{kClickAddFirst, kCannotSave, QString()};
}

qint64 saveJob(db::Connection &conn, const JobInput &in)
{
    static const QStringList columns{"JobNo",         "JobDate",     "JobDesc",      "OrderRefDate",
                                     "ExpDeliveryDate", "CustomerCode", "CustomerName", "Address",
                                     "Telephone",     "Contact",     "EstimatedCost", "ValueofWork",
                                     "InchargeID",    "CompletionDate", "Status",    "DeliveryRefDate",
                                     "Remarks"};
    // A text that yields no account code is stored as null, while the customer's name and details
    // are still saved as text.
    const std::optional<qint64> code = text::accountCodeOf(in.customerCode);
    // Same order as the columns above. The conversion of the job number has no check of its own
    // and counts on isJobNumber having accepted the text.
    const QVariantList values{in.jobNo.trimmed().toLongLong(),
                              in.jobDate.toString(Qt::ISODate),
                              in.description,
                              in.orderRefDate,
                              in.expDeliveryDate,
                              code ? QVariant(*code) : QVariant(),
                              in.customerName,
                              in.address,
                              in.telephone,
                              in.contact,
                              in.estimatedCost,
                              in.valueOfWork,
                              in.inchargeId.value_or(0),
                              in.completionDate,
                              in.completed ? 1 : 0,
                              in.deliveryRefDate,
                              in.remarks};
    db::Transaction transaction(conn);
    qint64 key = 0;
    // A null key adds a job, another key rewrites that job in full. The commit comes after the
    // write, so an exception thrown by the write skips it.
    if (in.jobId.isNull()) {
        key = conn.insert(QStringLiteral("Jobs"), columns, values);
    } else {
        key = in.jobId.toLongLong();
        conn.update(QStringLiteral("Jobs"), columns, values, QStringLiteral("JobID = ?"), {key});
    }
    transaction.commit();
    return key;
}

// Takes the details from the account list in memory, not from the database. An unreadable or
// unknown code gives an empty copy, and a null column an empty text.
CustomerCopy customerCopy(const AccountList &accounts, const QString &codeText)
{
    const std::optional<qint64> code = text::accountCodeOf(codeText);
    if (!code || !accounts.contains(*code))
        return {};
    auto text = [&](const char *column) {
        const QVariant v = accounts.valueOf(*code, QString::fromLatin1(column));
        return v.isNull() ? QString() : v.toString();
    };
    return {text("AccName"), text("Address"), text("Phone"), text("Contact")};
}

// Employees who have left are not offered, except the one this job already names, so reopening an
// old job still finds its person in charge.
std::vector<InchargeEntry> inchargeChoices(db::Connection &conn, qint64 storedInchargeId)
{
    // A key of 0 (no person in charge) matches no employee.
    db::Recordset rs = conn.query(QStringLiteral("SELECT EmpID, EmpName FROM Employees "
                                                 "WHERE Status = 0 OR EmpID = ? ORDER BY EmpName, EmpID"),
                                  {storedInchargeId});
    std::vector<InchargeEntry> out;
    out.reserve(size_t(rs.recordCount()));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.push_back({rs.integer(QStringLiteral("EmpID")), rs.text(QStringLiteral("EmpName"))});
    return out;
}

// Three outcomes: blank text gives 0, a match gives the employee's key, and anything else gives no
// value, which checkSaveJob refuses. Case is ignored, so "ali" finds "Ali", and the first match in
// the list wins.
std::optional<qint64> inchargeOf(const std::vector<InchargeEntry> &choices, const QString &text)
{
    if (text.isEmpty())
        return 0;
    for (const InchargeEntry &e : choices)
        if (e.name.compare(text, Qt::CaseInsensitive) == 0)
            return e.id;
    return std::nullopt;
}

db::Recordset jobList(db::Connection &conn)
{
    // JobID settles the order of jobs that share a number.
    return conn.query(QStringLiteral("SELECT * FROM Jobs ORDER BY JobNo, JobID"));
}

db::Recordset jobCardRow(db::Connection &conn, qint64 jobId)
{
    // The name is looked up whatever the employee's status; with no match, as for key 0, IFNULL
    // makes it an empty text. Any nonzero Status prints as "Completed", zero as blank.
    return conn.query(QStringLiteral("SELECT Jobs.*, "
                                     "IFNULL((SELECT EmpName FROM Employees WHERE EmpID = Jobs.InchargeID), '') "
                                     "AS InchargeName, "
                                     "CASE WHEN Status <> 0 THEN 'Completed' ELSE '' END AS StatusText "
                                     "FROM Jobs WHERE JobID = ?"),
                      {jobId});
}

} // namespace kevra::accounts
